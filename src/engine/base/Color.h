#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varuk {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBB", followed by the alpha when that is not 1.
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; the alpha stays.
    Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace varuk
