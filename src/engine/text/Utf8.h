#pragma once

#include <string>
#include <string_view>

namespace varuk::Utf8 {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace varuk::Utf8
