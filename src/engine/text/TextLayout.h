#pragma once

#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

namespace varuk {

/// How a text is to be set.
struct Typesetting {
    const Typeface* face = nullptr;
    float size = 20;
    /// It shrinks as far as this before it breaks a word or leaves its room.
    float minSize = kInfinity;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.25f;
    Vec2 room{kInfinity};
    bool wrap = true;
    /// Whether what does not fit gives way to "…".
    bool ellipsis = false;
};

/// A text broken into lines, which all start at x = 0 and run downwards from y = 0.
struct TextLayout {
    /// The side of an inline sprite, in ems.
    static constexpr float kSpriteSize = 1.15f;

    struct Item {
        RichCharacter character;
        /// Without a face for blanks and sprites.
        Glyph glyph;
        float size = 0;
        float x = 0;
        float advance = 0;
    };
    struct Line {
        /// Its items; blanks at its end count here, but not towards its width.
        int first = 0;
        int end = 0;
        float width = 0;
        float baseline = 0;
    };

    static TextLayout Of(const RichText& text, const Typesetting& setting);

    /// One for each character, unless the text is cut.
    std::vector<Item> items;
    std::vector<Line> lines;
    Vec2 extent;
    /// After shrinking.
    float size = 0;
    float widestWord = 0;
    bool isCut = false;
    bool breaksWord = false;
};

}  // namespace varuk
