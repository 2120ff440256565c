/*
 * Converts between UTF-8 bytes and code points. `Decode` calls `Take` until the text is empty,
 * which ends because `Take` removes at least one byte each time; malformed input turns into
 * replacement characters instead of an error.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace varuk::Utf8 {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For C3 A9 the length is 2 and the mask 1F, which leaves 3; the next byte adds 29, giving E9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so C3 41 yields a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses longer forms than needed, such as C0 80 for 0.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character < 0xE000;
    return character < kLeastOfLength[length] || character > 0x10FFFF || isSurrogate ? kReplacement
                                                                                     : character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace varuk::Utf8
