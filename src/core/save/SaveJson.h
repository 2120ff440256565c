#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/PlayerData.h"

// The two texts of a save. A parser gives nothing for a blank or broken text, or one with a value of the
// wrong type; it passes over unknown keys.
namespace varuk {

std::string ToLocalJson(const PlayerData_Storage& data);
/// A key that the text lacks has the value that it has in `base`.
std::optional<PlayerData_Storage> ParseLocalJson(std::string_view json, PlayerData_Storage base = {});

std::string ToCloudJson(const PlayerData_Storage& data);
std::optional<PlayerData_Storage> ParseCloudJson(std::string_view json);

}  // namespace varuk
