/*
 * Renders each glyph on its first request, packs it in rows on the last page and remembers the
 * entry by face, index and raster. Trim discards entries and pages together, since entries point
 * into the pages, and raises the generation so that holders can tell.
 */
#include "engine/text/GlyphAtlas.h"

#include <cstring>

namespace varuk {
namespace {

constexpr std::size_t kMostPages = 6;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Glyph glyph, const GlyphRaster& raster) {
    const auto [found, isNew] = entries.try_emplace({glyph.face, glyph.index, raster});
    Entry& entry = found->second;
    if (!isNew) return entry;

    const GlyphBitmap bitmap = glyph.face->Render(glyph.index, raster);
    // Mipmaps blend neighbouring pixels, so they need a wider gutter. A 20 by 30 glyph then
    // reserves 28 by 38.
    const int gutter = options.mipmaps ? 4 : 1;
    const IVec2 needed = bitmap.size + 2 * gutter;
    // The empty entry stays in the map, so a blank or oversized glyph is not rendered again.
    if (bitmap.pixels.empty() || std::max(needed.x, needed.y) > pageSize) return entry;

    const IVec2 corner = Reserve(needed) + gutter;
    Image part(bitmap.size);
    std::memcpy(&part.At(0, 0), bitmap.pixels.data(), 4 * bitmap.size.x * bitmap.size.y);
    pages.back()->AddPatch(corner, std::move(part));
    // One clear pixel all round keeps the edges smooth when the glyph is turned or scaled.
    const Vec2 side(pages.back()->Size());
    const Vec2 low = Vec2(corner - 1) / side;
    const Vec2 high = Vec2(corner + bitmap.size + 1) / side;
    entry = {pages.back().get(),
             {{low.x, high.y}, {high.x, low.y}},
             {bitmap.bearing - 1, bitmap.bearing + bitmap.size + 1}};
    return entry;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    const int side = pages.empty() ? 0 : pages.back()->Size().x;
    // With no page yet the side is 0, which leads through here to a new page.
    if (cursor.x + size.x > side) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    // Only the first page can be small; a glyph too large for it opens a full-sized one.
    if (pages.empty() || cursor.y + size.y > side || size.x > side) {
        const int newSide =
            pages.empty() && std::max(size.x, size.y) <= firstPageSize ? firstPageSize : pageSize;
        pages.push_back(Texture::Patched(IVec2(newSide), options));
        cursor = {};
        rowHeight = 0;
    }
    const IVec2 corner = cursor;
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return corner;
}

void GlyphAtlas::Trim() {
    if (pages.size() <= kMostPages) return;
    entries.clear();
    pages.clear();
    ++generation;
}

}  // namespace varuk
