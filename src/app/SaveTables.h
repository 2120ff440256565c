/*
 * Declares the tables that load and save the managers' state.
 */
#pragma once

#include "core/save/SaveOrder.h"

namespace varuk {

LoadOrder MakeLoadOrder();
SaveOrder MakeSaveOrder();

}  // namespace varuk
