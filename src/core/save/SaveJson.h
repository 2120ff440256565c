#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/PlayerData.h"

// The two texts of a save. A parser gives nothing for a blank or broken text, or one with a value of the
// wrong type; it passes over unknown keys. A missing key reads as nought or empty, except for the stall's
// name and the few settings where that would leave the game silent or unplayable.
namespace varuk {

std::string ToLocalJson(const PlayerData_Storage& data);
std::optional<PlayerData_Storage> ParseLocalJson(std::string_view json);

std::string ToCloudJson(const PlayerData_Storage& data);
std::optional<PlayerData_Storage> ParseCloudJson(std::string_view json);

}  // namespace varuk
