#pragma once

#include <string>

#include "engine/content/Node.h"
#include "engine/content/Problems.h"

namespace varuk {

/// The document in `text`, or a null node and a problem when it is broken.
Node ParseYaml(const std::string& text, std::string fileName, Problems& problems);

}  // namespace varuk
