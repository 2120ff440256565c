/*
 * Follows text from tagged UTF-8 through typesetting to glyph pixels in atlas pages. Tests of tags
 * and typing go through a TextLabel, tests of wrapping call TextLayout directly, and the last ones
 * look at the outlines and bitmaps of the typeface itself. Widths are measured from the real
 * typeface rather than written down, so most limits hold relative to it.
 */
#include <map>
#include <set>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/TextLabel.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;

class TextTest : public WorldTest {
protected:
    // The real content is needed because the tests use its "bold" typeface, its sprites and its
    // colors.
    TextTest() { StartWithRealContent("- {Template: label, Canvas: {}, TextLabel: {size: 20}}"); }

    // Each call spawns another label, which belongs to the world and lives on after the call.
    TextLabel& Showing(std::string_view text) {
        TextLabel& label = *Spawn("label").Get<TextLabel>();
        label.SetText(text);
        return label;
    }
    const Typeface& Face() { return world->GetContent().Get<Typeface>("bold"); }
    // The face in the given setting is replaced, so callers fill in only size limits, room and
    // ellipsis.
    TextLayout Set(std::string_view text, Typesetting setting = {}) {
        setting.face = &Face();
        return TextLayout::Of(PlainText(text), setting);
    }
    // A line covers the items from first up to but not including end. The space at which it was
    // wrapped still belongs to it, hence "nasi tombi " with its blank.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            std::u32string characters;
            for (int i = line.first; i < line.end; ++i) characters += layout.items[i].character.code;
            lines.push_back(Utf8::Encode(characters));
        }
        return lines;
    }
};

TEST_F(TextTest, WhatIsNoTagOrNoCharacterIsShownAndHarmsNothing) {
    // Tags left open or closed without an opening just vanish, while malformed or unknown ones are
    // shown as written. A sprite reads as the last part of its name in brackets. Each broken byte
    // sequence becomes a single replacement mark, however many bytes it has.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>open <#FF0000>for ever", "open for ever"},
        {"</b></color></size>closed", "closed"},
        {"<sprite=\"Uang\" index=0> 5<sprite=icon/star>", "[Uang] 5[star]"},
        {"KEY <menu-play> NOT FOUND!", "KEY <menu-play> NOT FOUND!"},
        {"1 < 2 <b>é</b> <", "1 < 2 é <"},
        {"<><#12><color=><size=-3><size=><sprite=\"none\"><sprite=\"",
         "<><#12><color=><size=-3><size=><sprite=\"none\"><sprite=\""},
        {"<color=#ff00", "<color=#ff00"},
        {"é€🐟\uFE0F<br>", "é€🐟\n"},
        {"a\xFF\xE2\x82<b>z\xF0", "a��z�"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", "���"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Showing(text).ShownText(), shown);
}

TEST_F(TextTest, TagsNestAndRestore) {
    const auto& items =
        Showing("<#FF0000>a<color=ui-leaf><b><size=40>b</size></b></color>c</color>d").Typeset().items;
    // Asserted, since the checks below index the items.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].character.color, (Color{1, 0, 0}));
    EXPECT_NE(items[1].character.color, items[0].character.color);
    EXPECT_EQ(items[1].glyph.face, &Face());
    EXPECT_EQ(items[1].size, 40);
    // Closing the inner color returns to the red around it; after the outer one is closed, d has
    // no color of its own at all.
    EXPECT_EQ(items[2].character.color, items[0].character.color);
    EXPECT_NE(items[2].glyph.face, &Face());
    EXPECT_EQ(items[2].size, 20);
    EXPECT_FALSE(items[3].character.color);
}

TEST_F(TextTest, TypingOutCountsCharactersNotBytesOrTags) {
    TextLabel& label = Showing("<b>é</b>🐟<sprite=Uang>xy");
    // The letter, the fish, the sprite, x and y: a sprite counts as one character, and tags count
    // as none.
    EXPECT_EQ(label.CharacterCount(), 5);
    const Rect whole = label.TextRect();
    label.SetVisibleCharacters(3);
    EXPECT_EQ(label.ShownText(), "é🐟[Uang]");
    // Hidden characters keep their place, so a text does not shift while it is typed out.
    EXPECT_EQ(label.TextRect(), whole);
}

TEST_F(TextTest, ATextWrapsThenShrinksThenIsCut) {
    const std::string text = "nasi tombi sambal-terasi";
    const float width = Set("nasi tombi").extent.x;
    // The room is just as wide as the first two words, so the blank after them must not count
    // against the width. A hyphen is also a place to break.
    EXPECT_THAT(Lines(Set(text, {.room = {width, 100}})), ElementsAre("nasi tombi ", "sambal-", "terasi"));

    // A height of 45 is too low for three lines, so the text shrinks until "sambal-terasi" fits on
    // one. It stops well before the smallest size allowed.
    const TextLayout shrunk = Set(text, {.minSize = 10, .room = {width, 45}, .ellipsis = true});
    EXPECT_THAT(Lines(shrunk), ElementsAre("nasi tombi ", "sambal-terasi"));
    EXPECT_LE(shrunk.extent.x, width);
    EXPECT_GT(shrunk.size, 12);

    // With 19 as the smallest size shrinking cannot help, so what does not fit gives way to the
    // ellipsis.
    const TextLayout cut = Set(text, {.minSize = 19, .room = {width, 50}, .ellipsis = true});
    EXPECT_THAT(Lines(cut), ElementsAre("nasi tombi ", "sambal-…"));
    // Even without any width a line takes one character, or wrapping would never get on.
    EXPECT_THAT(Lines(Set("ab", {.room = {0, 100}})), ElementsAre("a", "b"));
    EXPECT_THAT(Lines(Set("ab\n\ncd", {.room = {0, 0}, .ellipsis = true})), ElementsAre("…"));
}

TEST_F(TextTest, PairsAreKerned) {
    EXPECT_LT(Set("To").extent.x, Set("T").extent.x + Set("o").extent.x - 1);
}

TEST_F(TextTest, AnOutlineKeepsItsInkOnTheLeft) {
    std::vector<float> areas;
    for (const Contour& contour : Face().Outline(Face().Find('O').index)) {
        float& area = areas.emplace_back();
        for (std::size_t i = 0; i < contour.size(); ++i) {
            // Half the cross product of neighbouring points, summed around the contour, is its
            // signed area, positive when it runs counterclockwise. The square (0,0), (1,0), (1,1),
            // (0,1) gives 0 + 0.5 + 0.5 + 0 = 1. The modulo joins the last point to the first.
            area += glm::determinant(glm::mat2(contour[i], contour[(i + 1) % contour.size()])) / 2;
        }
    }
    std::ranges::sort(areas);
    ASSERT_EQ(areas.size(), 2u);
    // The hole of the O runs the other way round and so comes out negative, and the outer contour
    // must enclose more than it.
    EXPECT_LT(areas[0], 0);
    EXPECT_GT(areas[1], -areas[0]);
}

TEST_F(TextTest, GlyphsFillASmallFirstPageThenFullOnesAndEachIsFoundWhereItWasPut) {
    GlyphAtlas atlas({}, 128, 64);
    const GlyphRaster raster{.em = 24};
    // The entries are kept by address while more glyphs are added, so the atlas must not move
    // them, even when it begins a new page.
    std::vector<std::pair<int, const GlyphAtlas::Entry*>> placed;
    for (char32_t character = U'A'; character <= U'z'; ++character) {
        const Glyph glyph = Face().Find(character);
        placed.emplace_back(glyph.index, &atlas.Get(glyph, raster));
    }
    // A page keeps no pixels of its own; what the renderer would copy is laid out here.
    std::map<const Texture*, Image> pages;
    for (const auto& [index, entry] : placed) {
        ASSERT_NE(entry->texture, nullptr);
        auto [page, isNew] = pages.try_emplace(entry->texture, entry->texture->Size());
        // The patches of a texture are taken once, at its first entry, and cover all the glyphs on
        // that page.
        if (!isNew) continue;
        for (const Texture::Patch& patch : entry->texture->TakePatches())
            page->second.Paste(patch.part, patch.corner);
    }
    std::set<IVec2::value_type> sides;
    for (const auto& [index, entry] : placed) {
        const Image& page = pages.at(entry->texture);
        sides.insert(page.Size().x);
        // Inside the clear pixel that rings it.
        const IVec2 corner =
            IVec2(glm::round(Vec2(entry->uv.min.x, entry->uv.max.y) * Vec2(page.Size()))) + 1;
        const GlyphBitmap bitmap = Face().Render(index, raster);
        // The bitmap has four bytes to a pixel with alpha last: in a bitmap 10 wide, x = 2 and y =
        // 1 lead to 4 * 12 + 3 = 51. Comparing every pixel would reveal glyphs that overlap or
        // were put elsewhere.
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x)
                ASSERT_EQ(page.At(corner.x + x, corner.y + y).a,
                          bitmap.pixels[4 * (y * bitmap.size.x + x) + 3]);
        }
    }
    // Both sizes must occur, which shows that the glyphs outgrew the small page and went on to a
    // full one.
    EXPECT_EQ(sides, (std::set<IVec2::value_type>{64, 128}));
}

}  // namespace
}  // namespace varuk
