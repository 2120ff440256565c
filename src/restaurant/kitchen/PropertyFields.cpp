/*
 * Takes property strings apart at the bars and reads words and numbers from the fields. The fields
 * are views into the caller's text, which must outlive them.
 */
#include "restaurant/kitchen/PropertyFields.h"

#include <charconv>

namespace varuk {
namespace {

std::string_view Trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t\r\n");
    // A blank field becomes an empty one, which both readers turn down.
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(" \t\r\n") - first + 1);
}

// `lower` must already be in lower case, since only the letters A to Z of `text` are folded.
bool EqualsFolded(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

}  // namespace

std::vector<std::string_view> SplitPropertyFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto bar = text.find('|', start);
        // The last field runs to the end: "8|FALSE" gives "8" and "FALSE", and an empty text gives
        // one empty field.
        fields.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

std::optional<bool> ReadBooleanWord(std::string_view field) {
    field = Trimmed(field);
    if (EqualsFolded(field, "true")) return true;
    if (EqualsFolded(field, "false")) return false;
    return std::nullopt;
}

std::optional<int> ReadInteger(std::string_view field) {
    field = Trimmed(field);
    // std::from_chars accepts no plus sign, so it is dropped here. "+-5" keeps it and therefore
    // fails.
    if (field.size() > 1 && field[0] == '+' && field[1] != '-') field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, so "8x" gives nothing, and neither does a number too large
    // for an int.
    if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace varuk
