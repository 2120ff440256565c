#pragma once

#include <string>

namespace varuk {

/// Keeps a save that is about to be replaced in the data folder, as "<name>.txt" or the next free name.
void SetAside(const std::string& save, const std::string& name);

}  // namespace varuk
