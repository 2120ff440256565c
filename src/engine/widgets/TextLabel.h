#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// Shows a text, with the tags of `ParseRichText`. One that lacks room wraps, then shrinks, then ends in "…".
class TextLabel : public Graphic {
public:
    /// The least size that is comfortable to read on a telephone.
    static constexpr float kSmallestLegible = 18;

    static void Describe(Type<TextLabel>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Stands before the text; null for none.
    void SetIcon(const Sprite* value);
    float FontSize() const { return size; }
    void SetFontSize(float value);

    /// Tags count for nothing and a sprite for one.
    int CharacterCount();
    /// How many of those the start of a text would have, such as the part of it typed so far; the icon is
    /// not counted.
    int CharacterCountOf(std::string_view start);
    /// Shows only the first so many, each where it stands in the whole text; -1 shows all.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count);

    /// What a reader sees: no tags, and "[ID]" for a sprite.
    std::string ShownText();
    /// The text as it is set in the widget, and the rectangle that it takes in the widget's space.
    const TextLayout& Typeset();
    Rect TextRect();

    /// Where the pen stands before that character, along a text of one line.
    float PenAt(int index);
    /// Draws a caret there; -1 for none.
    void SetCaret(int index);

private:
    /// A layout that is kept while its room stays the same.
    struct Kept {
        std::optional<Vec2> room;
        TextLayout layout;
    };

    Span Measure(const LayoutBox& box, Axis axis) override;
    void Paint(Painter& painter, const Rect& rect) override;

    void Forget();
    RichText Parse(std::string_view value) const;
    const RichText& Parsed();
    Typesetting Setting(Vec2 room) const;
    const TextLayout& SetIn(Vec2 room, Kept& kept);
    /// One pass over the glyphs: an outline or shadow when `backing` is given, else the text itself.
    void PaintPass(Painter& painter, const Rect& rect, std::optional<Color> backing);

    std::string text;
    const Sprite* icon = nullptr;
    /// Without one, the typeface called "regular".
    const Typeface* font = nullptr;
    float size = 22;
    float minSize = kSmallestLegible;
    float lineHeight = 1.25f;
    Anchor align;
    bool wrap = true;
    bool ellipsis = true;
    /// Off for what the player has typed.
    bool rich = true;
    float outline = 0;
    Color outlineColor = kBlack;
    /// The shadow's offset.
    Vec2 shadow;
    Color shadowColor = kBlack.WithAlpha(0.3f);

    int visibleCharacters = -1;
    int caret = -1;
    std::optional<RichText> parsed;
    Kept unbounded;
    Kept wrapped;
    Kept boxed;
    /// The height of `wrapped` at the least size.
    float leastHeight = 0;
};

}  // namespace varuk
