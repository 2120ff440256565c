#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace varuk {

class Typeface;

/// One shape of a typeface. Index 0 is the face's mark for a character that it lacks.
struct Glyph {
    const Typeface* face = nullptr;
    int index = 0;
};

/// How a glyph becomes pixels; all in pixels.
struct GlyphRaster {
    float em = 16;
    /// Thickens it all round.
    float grow = 0;
    /// Moves it to the right, for a pen that stands between two pixels.
    float shift = 0;

    auto operator<=>(const GlyphRaster&) const = default;
};

/// A glyph as pixels: RGBA with straight alpha, top row first. Plain glyphs are white.
struct GlyphBitmap {
    IVec2 size;
    /// From the pen to the lower left corner, with y up.
    IVec2 bearing;
    std::vector<std::uint8_t> pixels;
};

/// A closed polygon whose last point joins its first. With y up, ink lies to the left of each edge: outer
/// contours run counter-clockwise and holes clockwise.
using Contour = std::vector<Vec2>;

/// A font file of an installed package. Lengths are in ems, from a pen that stands on the baseline.
class Typeface : public Asset {
public:
    static void Describe(Type<Typeface>& type);

    /// The character's glyph in this face, or else in the first fallback that has one.
    Glyph Find(char32_t character) const;
    /// The character that an icon font calls `name`; 0 when there is none.
    char32_t CharacterNamed(std::string_view name) const;
    /// The heavier face that goes with this one, or this one.
    const Typeface& Bold() const { return bold ? *bold : *this; }
    /// Whether its glyphs are pictures with colours of their own, and no outlines.
    bool IsColored() const;

    float CapHeight() const;
    float Advance(int glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(int left, int right) const;

    GlyphBitmap Render(int glyph, const GlyphRaster& raster) const;
    /// The glyph's contours, which stray at most about `tolerance` from its curves.
    std::vector<Contour> Outline(int glyph, float tolerance = 0.01f) const;

    /// A line of UTF-8 text as contours.
    struct Lettering {
        /// Those of each character that has any, already moved to its place.
        std::vector<std::vector<Contour>> glyphs;
        float width = 0;
    };
    Lettering Letter(std::string_view text, float tolerance = 0.01f) const;

    void Validate(Validation& validation) const override;

private:
    struct Loaded;

    /// A `Fault` when the file is not installed.
    Loaded& Font() const;

    /// Both are relative to the system's data folders, such as /usr/share.
    std::string file;
    std::string iconNames;
    const Typeface* bold = nullptr;
    std::vector<const Typeface*> fallbacks;
    mutable std::shared_ptr<Loaded> loaded;
};

}  // namespace varuk
