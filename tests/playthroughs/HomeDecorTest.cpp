/*
 * Plays the decorating of the house as a player would: painting a wall, hanging a painting,
 * changing its picture and writing on a plank. Each test walks up to a thing, looks at it and uses
 * the prompt that appears, then reads the outcome from the live world. It then saves, restarts and
 * reads the same things again, so every look-up has to go to the world of the moment. Both tests
 * run once by touch and once by keyboard and mouse.
 */
#include "core/save/LiveData.h"
#include "engine/render/MeshRenderer.h"
#include "player/hands/PickupPlaceScript.h"
#include "support/Playthrough.h"
#include "world/decor/PaintableSurfaces.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

/// By touch, or by keyboard and mouse.
class HomeDecor : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    HomeDecor() { options.touch = GetParam(); }

    // The prompt only counts once the player stands and looks right, hence the short wait before
    // it is checked. By keyboard the key is read from the prompt itself, so the same helper serves
    // interactions on different keys. A failed ASSERT leaves this helper only, and the calling
    // test goes on.
    void Use(std::string_view from, std::string_view target, std::string_view text) {
        Do(fmt::format("walk {}", from));
        Do(fmt::format("face {}", target));
        Do("wait 0.4");
        ASSERT_TRUE(Sees(text)) << text;
        Do(GetParam() ? fmt::format("tap {}", text) : fmt::format("key {}", KeyOf(text)));
        Do("wait 0.6");
    }
    void EnterHouse() {
        Use("0.8 0 14.8", "0.8 1.3 17.5", "Open the door");
        Do("walk 0.8 0 19");
    }
    void PickUp(std::string_view from, std::string_view object) {
        Do(fmt::format("walk {}", from));
        Do(fmt::format("face {}", object));
        Do("wait 0.5");
        Press("f", "Pick Up");
        ASSERT_TRUE(PickupPlaceScript::Current()->GetCurrHeldItem()) << object;
    }
    // The restart does not lead back into the town by itself, so ReachTown must come before
    // anything in the world is looked up.
    void SaveAndRestart() {
        Pause();
        Tap("Pause/Save");
        Restart();
        ReachTown();
        Do("wait 1");
    }
    /// Looks at the wall there from where the player stands, and hangs the held item.
    void PutOnWall(std::string_view standAt, Vec3 point) {
        Do(fmt::format("walk {}", standAt));
        Do(fmt::format("face {} {} {}", point.x, point.y, point.z));
        Do("wait 0.5");
        // The placer has to accept the spot first; without this check a bad point would only show
        // up as an item still in hand.
        ASSERT_TRUE(PickupPlaceScript::Current()->Placer().IsOnSurface());
        Press("f", "Buttons/Place");
        EXPECT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    }
    /// The property of the one copy of the item that is in the world.
    static std::string Painted(std::string_view itemID) {
        for (const auto& pickable : World::Current().FindAll<PickablesScript>()) {
            if (pickable->itemToPlace->ItemID() == itemID) return ItemPropertiesOf(pickable->GetObject());
        }
        return "none";
    }
    PaintableSurfaceScript& Wall(std::string_view name) {
        return *GetDriver().Find(fmt::format("House/{}", name)).Get<PaintableSurfaceScript>();
    }
    // Null when the wall has no such slot. The test rules that out for the first reading, so that
    // a different pointer later means a different material.
    const Material* PaintOf(std::string_view wall) {
        const auto renderer = Wall(wall).GetObject().Get<MeshRenderer>();
        const MeshRenderer::Slot* slot = renderer->FindSlot("Paint");
        return slot ? slot->material : nullptr;
    }
};

TEST_P(HomeDecor, AWallTakesPaintFromTheCanInHandAndKeepsItThroughARestart) {
    StartInTown();
    EnterHouse();
    ASSERT_EQ(Wall("Back Wall").AppliedPaintID(), "peach");
    const Material* peach = PaintOf("Back Wall");
    ASSERT_NE(peach, nullptr);

    PickUp("3.0 0 18.6", "3.3 0.1 19.2");
    // The number after the bar is what is left in the can: one wall takes it from 20 to 19.
    EXPECT_EQ(ItemPropertiesOf(PickupPlaceScript::Current()->GetCurrHeldItem()), "mint|20");
    Use("0.2 0 22.6", "0.2 2.5 24.46", "Paint the wall");
    EXPECT_EQ(Wall("Back Wall").AppliedPaintID(), "mint");
    EXPECT_NE(PaintOf("Back Wall"), peach);
    EXPECT_EQ(ItemPropertiesOf(PickupPlaceScript::Current()->GetCurrHeldItem()), "mint|19");
    EXPECT_TRUE(Sees("x19"));

    SaveAndRestart();
    EXPECT_EQ(Wall("Back Wall").AppliedPaintID(), "mint");
    // A second wall with another paint shows that loading gives each its own, and does not spread
    // the mint.
    EXPECT_EQ(Wall("Left Wall").AppliedPaintID(), "lemon");
    EXPECT_EQ(ItemPropertiesOf(PickupPlaceScript::Current()->GetCurrHeldItem()), "mint|19");
}

TEST_P(HomeDecor, APaintingHungOnTheWallAndAPlankWrittenOnKeepTheirPictureAndLine) {
    StartInTown();
    EnterHouse();
    // The painting by the batik comes down and goes up again beside the milestone board.
    PickUp("-2.4 0 22.8", "-2.4 1.75 24.4");
    EXPECT_EQ(PickupPlaceScript::Current()->GetCurrHeldItemData()->ItemID(), "painting");
    PutOnWall("-0.35 0 22.6", Vec3(-0.35f, 2.0f, 24.45f));
    Use("-0.35 0 22.6", "-0.35 2.0 24.4", "Hang another picture");
    Do("wait 0.5");
    // Searches the world at each call, so it still works after the restart.
    auto painting = [&] { return Painted("painting"); };
    EXPECT_EQ(painting(), "1");

    Use("-2.3 0 19.6", "-2.3 2.55 17.6", "Write on the plank");
    ASSERT_TRUE(Sees("What should it say?"));
    Do("type Fresh tombi today!");
    Tap("OK");
    EXPECT_TRUE(Sees("Fresh tombi today!"));

    SaveAndRestart();
    EXPECT_EQ(painting(), "1");
    EXPECT_EQ(Painted("plank"), "Fresh tombi today!");
    EXPECT_TRUE(Sees("Fresh tombi today!"));
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouse, HomeDecor, testing::Bool());

}  // namespace
}  // namespace varuk
