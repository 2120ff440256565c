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
    const int gutter = options.mipmaps ? 4 : 1;
    const IVec2 needed = bitmap.size + 2 * gutter;
    if (bitmap.pixels.empty() || std::max(needed.x, needed.y) > pageSize) return entry;

    const IVec2 corner = Reserve(needed) + gutter;
    Image& page = pages.back()->Edit(corner, bitmap.size);
    for (int y = 0; y < bitmap.size.y; ++y) {
        void* row = &page.At(corner.x, corner.y + y);
        std::memcpy(row, &bitmap.pixels[4 * y * bitmap.size.x], 4 * bitmap.size.x);
    }
    // One clear pixel all round keeps the edges smooth when the glyph is turned or scaled.
    const Vec2 low = Vec2(corner - 1) / static_cast<float>(pageSize);
    const Vec2 high = Vec2(corner + bitmap.size + 1) / static_cast<float>(pageSize);
    entry = {pages.back().get(),
             {{low.x, high.y}, {high.x, low.y}},
             {bitmap.bearing - 1, bitmap.bearing + bitmap.size + 1}};
    return entry;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    if (cursor.x + size.x > pageSize) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > pageSize) {
        pages.push_back(std::make_unique<Texture>(Image(IVec2(pageSize), kWhite.WithAlpha(0)), options));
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
