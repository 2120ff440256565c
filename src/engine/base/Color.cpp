/*
 * Turns colours into hex text and back, dividing each group of digits by the largest value it can
 * hold.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace varuk {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Channels the text leaves out stay 1, so "#f80" gives 15/15, 8/15 and 0/15 with full alpha.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so "1g" ends one short and
        // is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto hex = [](float channel) { return fmt::format("{:02X}", std::lround(Clamp01(channel) * 255)); };
    return "#" + hex(r) + hex(g) + hex(b) + (a == 1 ? "" : hex(a));
}

}  // namespace varuk
