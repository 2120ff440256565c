#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

class Sprite;

/// Draws in a widget's own space, with the look that the widget has inherited.
class Painter {
public:
    struct Target {
        /// For a widget that is not scaled.
        float pixelsPerUnit = 1;
        /// Whether the canvas's space is pixels, to which edges and glyphs are then aligned.
        bool isOnScreen = true;
    };

    Painter(DrawList& list, GlyphAtlas& atlas, Target target);

    /// Moves on to another widget.
    void Begin(const Mat4& toCanvas, const Look& widgetLook);

    void PushClip(const Rect& rect, float radius = 0) { list.PushClip(Snapped(rect), radius); }
    /// Keeps what lies to the right of the line from `point` along `direction`.
    void PushHalfPlane(Vec2 point, Vec2 direction);
    void PopClip() { list.PopClip(); }

    void DrawBox(const Rect& rect, BoxStyle style);
    /// Shades between the colours of the lower left, lower right, upper right and upper left corner.
    void DrawGradient(const Rect& rect, const std::array<Color, 4>& corners);
    /// A glyph with colours of its own takes only the alpha. `grow` thickens it all round.
    void DrawGlyph(Glyph glyph, Vec2 pen, float size, Color color, float grow = 0);
    /// An icon or emoji that fills the square.
    void DrawIcon(Glyph glyph, const Rect& square, Color color, float grow = 0);
    void DrawTexture(const Rect& rect, const Texture& texture, Color color);
    /// Boxes and sliced pictures fill the rectangle; other sprites keep their shape, in its middle.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);

private:
    Color Seen(Color color) const;
    Rect Snapped(const Rect& rect) const;
    void DrawRaster(Glyph glyph, Vec2 pen, float size, Color color, float grow);
    void DrawBoxSprite(const Sprite& sprite, const Rect& rect, Color tint);
    void DrawSliced(const Texture& texture, const Insets& slice, const Rect& rect, Color color);

    DrawList& list;
    GlyphAtlas& atlas;
    Target target;

    Mat4 transform{1};
    Look look;
    /// The pixels to the unit with which glyphs are made.
    float density = 1;
    /// Whether the widget lies on the screen unturned and unscaled.
    bool isAligned = false;
};

/// The largest rectangle of that shape in the middle of another.
Rect FittedInto(const Rect& rect, Vec2 shape);

}  // namespace varuk
