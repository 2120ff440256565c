#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace varuk {

/// Packs glyphs into textures as they are first drawn.
class GlyphAtlas {
public:
    /// Larger glyphs are to be drawn enlarged.
    static constexpr float kLargestEm = 256;

    struct Entry {
        /// Null for a glyph without ink.
        const Texture* texture = nullptr;
        Rect uv;
        /// Around the pen.
        Rect pixels;
    };

    /// Pages of `pageSize` pixels a side hold glyphs up to `kLargestEm` at least. The first is
    /// `firstPageSize` a side, enough for what most screens show.
    GlyphAtlas(TextureOptions options, int pageSize, int firstPageSize)
        : options(options), pageSize(pageSize), firstPageSize(firstPageSize) {}

    const Entry& Get(Glyph glyph, const GlyphRaster& raster);

    /// Starts afresh if it has grown large, as after many changes of the window's size. Not while drawing.
    void Trim();
    /// Rises whenever all entries have become void.
    int Generation() const { return generation; }

private:
    /// The top left corner of a free space on the last page.
    IVec2 Reserve(IVec2 size);

    TextureOptions options;
    int pageSize;
    int firstPageSize;
    std::map<std::tuple<const Typeface*, int, GlyphRaster>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    IVec2 cursor;
    int rowHeight = 0;
    int generation = 0;
};

}  // namespace varuk
