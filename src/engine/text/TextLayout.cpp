/*
 * Breaks a rich text into lines of positioned items, at the largest size tried that fits its room.
 * `TextLayout::Of` builds a fresh `Typesetter` for each size; its constructor shapes the
 * characters and then adds lines until the items run out. `Fits` judges the result, and `Finish`
 * cuts it if asked and moves the layout out, so it comes last and once. The height of
 * `layout.extent` is also the cursor for the next line, so lines must be added from top to bottom.
 */
#include "engine/text/TextLayout.h"

#include <utility>

namespace varuk {
namespace {

using Item = TextLayout::Item;
using Line = TextLayout::Line;

/// A text must fit the room that was measured for it, whatever the rounding on the way.
constexpr float kSlack = 0.05f;

bool IsBlank(const Item& item) {
    return item.character.code == ' ' || item.character.code == '\n';
}

Item Shaped(const RichCharacter& character, const Typeface& face, float size) {
    Item item{character, {}, size * character.scale};
    if (character.sprite) {
        item.advance = item.size * TextLayout::kSpriteSize;
    } else if (character.code != '\n') {
        // `Find` may answer with a fallback face, so the advance comes from the glyph's own face.
        const Glyph glyph = (character.isBold ? face.Bold() : face).Find(character.code);
        item.advance = item.size * glyph.face->Advance(glyph.index);
        if (!IsBlank(item)) item.glyph = glyph;
    }
    return item;
}

/// Sets a text in one size.
class Typesetter {
public:
    Typesetter(const RichText& text, const Typesetting& setting, float size) : setting(setting) {
        layout.size = size;
        Shape(text);
        for (int first = 0; first < std::ssize(items); first = layout.lines.back().end)
            AddLine(first, LineEnd(first));
    }

    bool Fits() const {
        return !layout.breaksWord && glm::all(glm::lessThanEqual(layout.extent, setting.room + kSlack));
    }

    TextLayout Finish() {
        if (setting.ellipsis) Cut();
        return std::move(layout);
    }

private:
    void Shape(const RichText& text) {
        for (const RichCharacter& character : text) {
            const Item item = Shaped(character, *setting.face, layout.size);
            // Glyph indices can be paired only within one face. Blanks have no face, so two of
            // them would compare equal without the first test.
            if (item.glyph.face && !items.empty() && items.back().glyph.face == item.glyph.face) {
                items.back().advance +=
                    item.size * item.glyph.face->Kerning(items.back().glyph.index, item.glyph.index);
            }
            items.push_back(item);
        }
        float word = 0;
        for (int i = 0; i < std::ssize(items); ++i) {
            word = (MayBreakBefore(i) ? 0 : word) + items[i].advance;
            if (!IsBlank(items[i])) layout.widestWord = std::max(layout.widestWord, word);
        }
    }

    /// A currency sprite stays with the amount that follows it.
    bool MayBreakBefore(int i) const {
        // A blank never starts a new piece, so spaces stay at the end of the line before.
        if (i == 0 || IsBlank(items[i])) return false;
        const char32_t before = items[i - 1].character.code;
        if (before == ' ') return i < 2 || !items[i - 2].character.sprite;
        // "well-known" may break after its hyphen, but in "at -5" a blank precedes the hyphen, so
        // the minus stays with its number.
        return before == '\n' || (before == '-' && i >= 2 && !IsBlank(items[i - 2]));
    }

    int LineEnd(int first) {
        float width = 0;
        int lastBreak = first;
        for (int i = first; i < std::ssize(items); ++i) {
            if (items[i].character.code == '\n') return i + 1;
            if (MayBreakBefore(i)) lastBreak = i;
            width += items[i].advance;
            // The first item is taken however wide it is, so every line advances. Blanks may hang
            // over the edge.
            if (!setting.wrap || i == first || IsBlank(items[i]) || width <= setting.room.x + kSlack)
                continue;
            if (lastBreak > first) return lastBreak;
            // No break since `first`: with a room of 100 and letters 30 wide, the fourth reaches
            // 120, so the line ends after three.
            layout.breaksWord = true;
            return i;
        }
        return std::ssize(items);
    }

    void AddLine(int first, int end) {
        Line line{first, end};
        float pen = 0;
        float tallest = 0;
        for (int i = first; i < end; ++i) {
            items[i].x = pen;
            pen += items[i].advance;
            if (!IsBlank(items[i])) line.width = pen;
            tallest = std::max(tallest, items[i].size);
        }
        // Capitals sit in the middle of their line, so that a centred text looks centred.
        const float height = tallest * setting.lineHeight;
        // `extent.y` is still the bottom of the previous line here. With size 20, line height 1.25
        // and capitals of 0.7, the first line is 25 high and its baseline lies at -19.5, leaving
        // 5.5 above and below the capitals.
        line.baseline = -layout.extent.y - (height + tallest * setting.face->CapHeight()) / 2;
        layout.extent = {std::max(layout.extent.x, line.width), layout.extent.y + height};
        layout.lines.push_back(line);
        bottoms.push_back(layout.extent.y);
    }

    /// Drops the lines that are below the room, and ends those that lose anything with an ellipsis.
    void Cut() {
        const std::vector<Item> all = std::exchange(items, {});
        const std::vector<Line> lines = std::exchange(layout.lines, {});
        // Counts the lines whose bottom is inside the room: bottoms of 25, 50 and 75 in a room of
        // 60 give 2. The loop keeps one line even when this is 0.
        const auto fitting = std::ranges::upper_bound(bottoms, setting.room.y + kSlack) - bottoms.begin();
        layout.extent = {};
        for (int i = 0; i < std::ssize(lines) && i < std::max<int>(fitting, 1); ++i) {
            const int first = std::ssize(items);
            items.insert(items.end(), all.begin() + lines[i].first, all.begin() + lines[i].end);
            const bool losesLines = i + 1 >= fitting && i + 1 < std::ssize(lines);
            if (losesLines || lines[i].width > setting.room.x + kSlack) EndWithEllipsis(first);
            AddLine(first, std::ssize(items));
        }
    }

    void EndWithEllipsis(int first) {
        RichCharacter dots = items.back().character;
        dots.code = U'…';
        dots.sprite = nullptr;
        const Item ellipsis = Shaped(dots, *setting.face, layout.size);
        // The `x` values are still those of the first pass. At worst the ellipsis stands alone on
        // its line.
        while (std::ssize(items) > first &&
               (IsBlank(items.back()) ||
                items.back().x + items.back().advance + ellipsis.advance > setting.room.x)) {
            items.pop_back();
        }
        items.push_back(ellipsis);
        layout.isCut = true;
    }

    const Typesetting& setting;
    TextLayout layout;
    std::vector<Item>& items = layout.items;
    std::vector<float> bottoms;
};

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const Typesetting& setting) {
    for (float size = setting.size;; size = std::max(setting.minSize, std::floor(size * 0.96f))) {
        Typesetter typesetter(text, setting, size);
        // The last size is accepted even if it does not fit. Sizes run 20, 19, 18 and so on; the
        // floor of 2 ends the loop when `minSize` is smaller, and an infinite `minSize` means no
        // shrinking.
        if (typesetter.Fits() || size <= std::max(setting.minSize, 2.0f)) return typesetter.Finish();
    }
}

}  // namespace varuk
