/*
 * Follows a paint's ID from a can to a wall and into the saved records, and compares the material
 * shown with the catalogue's. The ID and the material are checked apart, because an object may
 * keep the ID of a paint the catalogue lacks while it still shows the last known colour.
 */
#include "engine/render/MeshRenderer.h"
#include "support/SavedGameTest.h"
#include "world/decor/PaintableSurfaces.h"

namespace varuk {
namespace {

class Paint : public SavedGameTest {
protected:
    void SetUp() override {
        Launch("Game", R"(
    - {name: Paints, from: Managers/PaintColorManager}
    - {name: Can, from: items/paint-can-mint}
    - {name: Wall, from: home/paintable-wall, with: {surface: wall-a, paint: sky}, MeshRenderer: {model: home/back-wall}}
    - {name: Bare, from: home/paintable-wall, with: {surface: wall-b, paint: ""}, MeshRenderer: {model: home/back-wall}}
    - {name: Surfaces, PaintableSurfaceManager: {paintableSurfacesList: [Wall, Bare]}}
)");
    }
    const Material* PaintOf(std::string_view name) {
        // Reads only the slot named "Paint" and gives null when that slot has no material.
        return Find(name).Get<MeshRenderer>()->GetSlot("Paint").material;
    }
    static const Material* Catalogue(std::string_view id) {
        return PaintColorManager::Instance()->GetPaint(id)->mat;
    }
};

TEST_F(Paint, ACanReadsItsPaintAndChargesAndKeepsThemWhenThePaintIsUnknown) {
    struct Case {
        std::string properties;
        std::string paint;
        int charge;
        std::string label;
    };
    // Each row starts from the previous one's can.
    const Case cases[] = {
        {"sky", "sky", 20, "x20"}, {"rose|7", "rose", 7, "x7"},     {"", "rose", 7, "x7"},
        {"tar|3", "tar", 7, "x7"}, {"peach|abc", "peach", 0, "x7"},
    };
    auto& can = Find<PaintCanScript>("Can");
    auto& label = *Find("Can/Coats/Count").Get<TextLabel>();
    EXPECT_EQ(can.GetItemProperties(), "mint|20");
    EXPECT_EQ(label.Text(), "x20");
    // A bare ID sets 20 charges, an empty text changes nothing, and an unknown paint such as
    // "tar|3" takes over the name but leaves the charge at 7.
    for (const Case& c : cases) {
        can.SetItemProperties(c.properties);
        EXPECT_EQ(can.PaintID(), c.paint) << c.properties;
        EXPECT_EQ(can.CurrCharge(), c.charge) << c.properties;
        EXPECT_EQ(label.Text(), c.label) << c.properties;
    }
    EXPECT_EQ(PaintOf("Can"), Catalogue("peach"));
    can.PaintUsed();
    EXPECT_EQ(can.GetItemProperties(), "peach|-1");
    EXPECT_EQ(label.Text(), "x-1");
}

TEST_F(Paint, ASurfaceKeepsAnUnknownPaintAndFallsBackToItsDefaultWithoutARecord) {
    auto& wall = Find<PaintableSurfaceScript>("Wall");
    auto& surfaces = *PaintableSurfaceManager::Instance();
    wall.ApplyPaintWith(Find("Can"));
    EXPECT_EQ(wall.AppliedPaintID(), "mint");
    EXPECT_EQ(PaintOf("Wall"), Catalogue("mint"));
    // Painting with the can uses up one of its 20 charges.
    EXPECT_EQ(Find<PaintCanScript>("Can").CurrCharge(), 19);

    wall.ApplyPaint("tar");
    EXPECT_EQ(wall.AppliedPaintID(), "tar");
    EXPECT_EQ(PaintOf("Wall"), Catalogue("mint"));
    // The wall still shows mint, but the record carries "tar", so the unknown ID is not lost by
    // saving.
    const auto saved = surfaces.Save();
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved[0].surfaceID, "wall-a");
    EXPECT_EQ(saved[0].appliedPaintID, "tar");
    EXPECT_EQ(saved[1].appliedPaintID, "");

    // Records are matched by surface ID. "elsewhere" belongs to no surface here, and the wall,
    // having no record, returns from "tar" to its default "sky".
    surfaces.Load({{.surfaceID = "elsewhere", .appliedPaintID = "rose"},
                   {.surfaceID = "wall-b", .appliedPaintID = "rose"}});
    EXPECT_EQ(wall.AppliedPaintID(), "sky");
    EXPECT_EQ(PaintOf("Wall"), Catalogue("sky"));
    EXPECT_EQ(PaintOf("Bare"), Catalogue("rose"));

    // Without a record or a default paint, the scene's own colour stays.
    auto& bare = Find<PaintableSurfaceScript>("Bare");
    // The slot is emptied first, so that a paint applied by the load would be seen. It stays empty
    // while the ID stays "rose".
    Find("Bare").Get<MeshRenderer>()->GetSlot("Paint") = {};
    surfaces.Load({});
    EXPECT_EQ(bare.AppliedPaintID(), "rose");
    EXPECT_EQ(PaintOf("Bare"), nullptr);
}

}  // namespace
}  // namespace varuk
