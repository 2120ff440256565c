#pragma once

#include "engine/content/Codec.h"

// The values in which widgets are measured. Lengths are canvas units: pixels of a 1280x720 screen.
namespace varuk {

/// Indexes a `Vec2`.
enum Axis { kAcross = 0, kUpright = 1 };

/// A point of a rectangle, from (0, 0) at its lower left to (1, 1). Content gives `[x, y]` or one of
/// `Center`, `Left`, `Right`, `Top`, `Bottom`, `TopLeft`, `TopRight`, `BottomLeft` and `BottomRight`.
struct Anchor {
    Vec2 point{0.5f};

    bool operator==(const Anchor&) const = default;
};

/// Content gives one number, `[sides, top and bottom]`, or `[left, top, right, bottom]`.
struct Insets {
    /// Left and bottom.
    Vec2 low;
    /// Right and top.
    Vec2 high;

    Vec2 Sum() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

/// How a widget gets its width or its height. Content gives a number, `40%`, `fill`, `fit` or `auto`.
struct Extent {
    enum class Kind {
        Auto,   ///< `Fit` if it has an anchor, and along a row or column; else `Fill`
        Fit,    ///< as much as its contents need, within the room there is
        Fill,   ///< all the room; along a row or column, a share of what is left
        Fixed,  ///< `value` units
        Share,  ///< the fraction `value` of the room
    };

    static Extent Fit() { return {Kind::Fit}; }
    static Extent Fill() { return {Kind::Fill}; }
    static Extent Fixed(float units) { return {Kind::Fixed, units}; }
    static Extent Share(float fraction) { return {Kind::Share, fraction}; }

    Kind kind = Kind::Auto;
    float value = 0;

    bool operator==(const Extent&) const = default;
};

/// Content gives `[width, height]`, or one extent for both.
struct Extents {
    Extent width;
    Extent height;

    const Extent& operator[](Axis axis) const { return axis == kAcross ? width : height; }
};

/// The length that something would like along one axis, and the least it can be squeezed to.
struct Span {
    float least = 0;
    float preferred = 0;

    Span operator+(float length) const { return {least + length, preferred + length}; }
    void Include(Span other) { *this = {std::max(least, other.least), std::max(preferred, other.preferred)}; }
};

/// The smallest upright rectangle around `rect` after the transformation, whose depth is dropped.
Rect BoundsOf(const Rect& rect, const Mat4& transform);

VARUK_CODEC(Anchor);
VARUK_CODEC(Insets);
VARUK_CODEC(Extent);
VARUK_CODEC(Extents);

}  // namespace varuk
