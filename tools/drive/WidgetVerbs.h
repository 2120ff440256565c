#pragma once

#include "drive/Driver.h"

namespace varuk {

/// The texts that nothing covers, and what can be tapped.
Driver::Answer SeeWidgets();

}  // namespace varuk
