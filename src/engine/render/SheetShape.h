#pragma once

#include "engine/render/Texture.h"

namespace varuk {

class Content;

/// White figures on a clear ground, for particles, lines and sprites.
enum class SheetShape {
    Square,
    Soft,  ///< a round glow
    Disc,
    Ring,
    Sparkle,  ///< a star with four thin rays
    Star,     ///< a solid star with five points
    Puff,     ///< a lumpy ball of steam or dust
    Dash,     ///< a stroke between gaps, for dashed lines
    Chevron,  ///< an arrowhead that points right, or along a line
    Blob,     ///< dense in the middle and soft at the rim, as a shadow is
};

/// Null for `Square`, which needs none.
const Texture* ShapeTexture(const Content& content, SheetShape shape);

/// An image whose pixels are `paint(point)`, with the point from -1 to 1 and y up.
template <class Paint>
Image PaintImage(IVec2 size, Paint paint) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            image.At(x, y) =
                Pixel::From(paint(((Vec2(x, y) + 0.5f) / Vec2(size) * 2.0f - 1.0f) * Vec2(1, -1)));
        }
    }
    return image;
}

}  // namespace varuk
