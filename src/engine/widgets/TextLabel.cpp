/*
 * Parses a string into characters, sets them in lines and draws them. The parsed characters and
 * three layouts are kept: without bounds for the width, at a given width for the height, and in
 * the padded box for drawing. A new text, icon or size goes through `Forget`, which drops them and
 * asks for a new layout; the caret and the number of visible characters just ask for a repaint.
 * Code that reads `boxed` directly must run after `TextRect` or `Typeset`, which bring it up to
 * date.
 */
#include "engine/widgets/TextLabel.h"

#include "engine/content/Palette.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/LayoutBox.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void TextLabel::Describe(Type<TextLabel>& type) {
    type.Base<Graphic>();
    type.Field("text", &TextLabel::text);
    type.Field("icon", &TextLabel::icon);
    type.Field("font", &TextLabel::font);
    type.Field("size", &TextLabel::size);
    type.Field("minSize", &TextLabel::minSize);
    type.Field("lineHeight", &TextLabel::lineHeight);
    type.Field("align", &TextLabel::align);
    type.Field("wrap", &TextLabel::wrap);
    type.Field("ellipsis", &TextLabel::ellipsis);
    type.Field("rich", &TextLabel::rich);
    type.Field("outline", &TextLabel::outline);
    type.Field("outlineColor", &TextLabel::outlineColor);
    type.Field("shadow", &TextLabel::shadow);
    type.Field("shadowColor", &TextLabel::shadowColor);
    type.Operation("SetText", &TextLabel::SetText);
}
VARUK_REGISTER(TextLabel);

void TextLabel::SetText(std::string_view value) {
    if (Assign(text, value)) Forget();
}

void TextLabel::SetIcon(const Sprite* value) {
    if (Assign(icon, value)) Forget();
}

void TextLabel::SetFontSize(float value) {
    if (Assign(size, value)) Forget();
}

void TextLabel::SetVisibleCharacters(int count) {
    if (Assign(visibleCharacters, count)) Repaint();
}

void TextLabel::SetCaret(int index) {
    if (Assign(caret, index)) Repaint();
}

void TextLabel::Forget() {
    parsed.reset();
    // An empty room equals no real one, so the next `SetIn` sets the text again even if the widget
    // keeps its size.
    unbounded.room = wrapped.room = boxed.room = std::nullopt;
    Invalidate();
}

RichText TextLabel::Parse(std::string_view value) const {
    if (!rich) return PlainText(value);
    const Content& content = GetWorld().GetContent();
    const RichTextContext context{[&](std::string_view name) { return Palette::Find(content, name); },
                                  [&](std::string_view name) { return Sprite::Find(content, name); }, size};
    return ParseRichText(value, context);
}

const RichText& TextLabel::Parsed() {
    if (parsed) return *parsed;
    parsed = Parse(text);
    // Both go in at the front, so the space goes first to end up behind the icon. With an icon,
    // "Go" becomes four characters: icon, space, G, o. Indices for the caret and for visible
    // characters count these two as well.
    if (icon && !text.empty()) parsed->insert(parsed->begin(), {U' '});
    if (icon) parsed->insert(parsed->begin(), {.sprite = icon});
    return *parsed;
}

int TextLabel::CharacterCount() {
    return std::ssize(Parsed());
}

int TextLabel::CharacterCountOf(std::string_view start) {
    return std::ssize(Parse(start));
}

Typesetting TextLabel::Setting(Vec2 room) const {
    const Typeface* face = font ? font : &GetWorld().GetContent().Get<Typeface>("regular");
    // The least size never exceeds the size itself: a label of size 12 with a `minSize` of 18
    // stays at 12.
    return {face, size, std::min(minSize, size), lineHeight, room, wrap, ellipsis};
}

const TextLayout& TextLabel::SetIn(Vec2 room, Kept& kept) {
    // The reference that this returns shows other content once the same `Kept` is set for another
    // room.
    if (kept.room != room) kept = {room, TextLayout::Of(Parsed(), Setting(room))};
    return kept.layout;
}

Span TextLabel::Measure(const LayoutBox& box, Axis axis) {
    // Gives the least and the preferred extent. At size 22 and `minSize` 18 the factor is about
    // 0.82: a text 100 wide that may not wrap asks for 82 to 100, and one that wraps, with a
    // widest word of 50, for 41 to 100.
    const float shrunk = std::min(minSize, size) / size;
    if (axis == kAcross) {
        const TextLayout& layout = SetIn(Vec2(kInfinity), unbounded);
        const float width = std::ceil(layout.extent.x);
        return {std::min(width, std::ceil((wrap ? layout.widestWord : width) * shrunk)), width};
    }
    const Vec2 room(box.Room(kAcross), kInfinity);
    // Must come before `SetIn` below, which stores the new room: after it the two would be equal
    // and `leastHeight` would stay that of the old width.
    if (wrapped.room != room) {
        Typesetting smallest = Setting(room);
        smallest.size = smallest.minSize;
        leastHeight = std::ceil(TextLayout::Of(Parsed(), smallest).extent.y);
    }
    const float height = std::ceil(SetIn(room, wrapped).extent.y);
    return {std::min(leastHeight, height), height};
}

const TextLayout& TextLabel::Typeset() {
    return SetIn(GetWidget().GetSizing().padding.Shrink(GetWidget().LocalRect()).Size(), boxed);
}

Rect TextLabel::TextRect() {
    const Rect room = GetWidget().GetSizing().padding.Shrink(GetWidget().LocalRect());
    const Vec2 extent = SetIn(room.Size(), boxed).extent;
    // The room left over is shared out by the alignment: a text 120 wide in a room of 200, aligned
    // at 0.5, starts 40 in.
    const Vec2 corner = room.min + (room.Size() - extent) * align.point;
    return {corner, corner + extent};
}

std::string TextLabel::ShownText() {
    std::string shown;
    int left = visibleCharacters;
    for (const TextLayout::Item& item : Typeset().items) {
        // -1 counts down away from 0 and so never stops the loop; 0 stops it at the first item.
        if (left-- == 0) break;
        const Sprite* sprite = item.character.sprite;
        shown += sprite ? "[" + sprite->Name() + "]" : Utf8::Encode({&item.character.code, 1});
    }
    return shown;
}

float TextLabel::PenAt(int index) {
    // Also refreshes `boxed`, whose items are read next. The index must be 0 or more; one past the
    // last item gives the place behind it.
    const float start = TextRect().min.x;
    const auto& items = boxed.layout.items;
    if (items.empty()) return start;
    return start + (index < std::ssize(items) ? items[index].x : items.back().x + items.back().advance);
}

void TextLabel::Paint(Painter& painter, const Rect&) {
    const Rect rect = TextRect();
    // Later passes cover earlier ones: shadow, outline, text, caret.
    if (shadow != Vec2(0)) PaintPass(painter, {rect.min + shadow, rect.max + shadow}, shadowColor);
    if (outline > 0) PaintPass(painter, rect, outlineColor);
    PaintPass(painter, rect, {});
    if (caret >= 0) {
        const Vec2 middle(PenAt(caret), rect.Center().y);
        // Half of a bar 2 wide and 1.1 times the font size high. It follows `size`, even where the
        // layout has shrunk the text.
        const Vec2 half(1, size * 0.55f);
        painter.DrawBox({middle - half, middle + half}, {.fill = GetColor()});
    }
}

void TextLabel::PaintPass(Painter& painter, const Rect& rect, std::optional<Color> backing) {
    const TextLayout& layout = boxed.layout;
    const float capHeight = Setting({}).face->CapHeight();
    for (const TextLayout::Line& line : layout.lines) {
        // Each line is aligned within the widest extent of the text, which `TextRect` has already
        // aligned within the widget.
        const float left = rect.min.x + (layout.extent.x - line.width) * align.point.x;
        // Lines index one shared list of items. With 14 visible, a line of items 10 to 20 draws 10
        // to 13, and a line that starts at 20 draws none.
        const int end = visibleCharacters < 0 ? line.end : std::min(line.end, visibleCharacters);
        for (int i = line.first; i < end; ++i) {
            const TextLayout::Item& item = layout.items[i];
            const Vec2 pen(left + item.x, rect.max.y + line.baseline);
            const std::optional<Color> own = backing ? backing : item.character.color;
            // A colour from a tag or a backing still fades with the label: a shadow at 0.3 on a
            // label at 0.5 is drawn at 0.15.
            const Color ink = own ? own->WithAlpha(own->a * Alpha()) : GetColor();

            // Coloured glyphs get no backing. The shadow pass uses the outline's width too, so the
            // shadow is as broad as the outlined letters.
            if (item.glyph.face && !(backing && item.glyph.face->IsColored())) {
                painter.DrawGlyph(item.glyph, pen, item.size, ink, backing ? outline : 0);
            } else if (const Sprite* sprite = item.character.sprite) {
                // Centres the square on the height of a capital: with size 20, cap height 0.7 and
                // advance 20, it reaches from 3 below the baseline to 17 above.
                const Vec2 corner = pen + Vec2(0, item.size * capHeight - item.advance) / 2.0f;
                const Rect square{corner, corner + item.advance};
                // An icon without a colour of its own is drawn like a letter.
                if (!sprite->icon.empty() && (backing || sprite->color == kWhite)) {
                    painter.DrawIcon(sprite->GetGlyph(), square, ink, backing ? outline : 0);
                } else if (!backing) {
                    painter.DrawSprite(*sprite, square, kWhite.WithAlpha(Alpha()));
                }
            }
        }
    }
}

}  // namespace varuk
