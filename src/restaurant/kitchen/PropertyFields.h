#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varuk {

/// The fields of a property string, split at every "|"; empty fields are kept.
std::vector<std::string_view> SplitPropertyFields(std::string_view text);
/// "true" or "false" in any letter case, between blanks; nothing for anything else.
std::optional<bool> ReadBooleanWord(std::string_view field);
/// A decimal integer with an optional sign, between blanks; nothing for anything else.
std::optional<int> ReadInteger(std::string_view field);
/// "True" or "False".
inline std::string WriteBooleanWord(bool value) {
    return value ? "True" : "False";
}

}  // namespace varuk
