#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace varuk {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    static std::uint8_t Byte(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, the top row first.
class Image {
public:
    Image() = default;
    explicit Image(IVec2 size, Color fill = kClear);

    IVec2 Size() const { return size; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Copies `other` with its top left corner at `corner`; what falls outside is left out.
    void Paste(const Image& other, IVec2 corner);
    /// Half as wide and high, each pixel the mean of four.
    Image Halved() const;
    /// The bytes of a PNG file.
    std::string EncodePng() const;

private:
    IVec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace varuk
