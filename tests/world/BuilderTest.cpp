/*
 * Builds and removes furniture in a real scene by sending raw input events, then counts the
 * pickable objects by item. The B key opens the item menu, a finger tap picks the item, and the
 * mouse aims the ghost and places it. The R key then turns on the remover, which deletes the
 * object under the pointer. Frames run after each event, so that the game has taken it in before
 * the next one is sent.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "support/WorldTest.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/Builder.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

/// The yard in which the free-building menu and the remover are tried, worked by keys and the mouse.
class Builder : public WorldTest {
protected:
    void SetUp() override {
        StartWithRealContent();
        The<Scenes>().LoadNow("Builder Yard");
        RunFrames(3);
    }
    void Press(const std::string& control) {
        The<Input>().Push(ControlEvent{control, {1, 0}});
        RunFrames();
        The<Input>().Push(ControlEvent{control, {0, 0}});
        RunFrames();
    }
    // The point must be in the main camera's view, since its screen position is where the mouse is
    // moved.
    void PointAt(Vec3 point) {
        const Vec3 screen = Camera::Main()->WorldToScreen(point);
        The<Input>().Push(MouseMoveEvent{Vec2(screen), {}});
        RunFrames(2);
    }
    void Click(Object& button) {
        const Vec2 at = button.Get<Widget>()->ScreenRect().Center();
        The<Input>().Push(FingerEvent{0, PointerPhase::Began, at});
        RunFrames();
        The<Input>().Push(FingerEvent{0, PointerPhase::Ended, at});
        RunFrames();
    }
    static std::vector<std::string> Items() {
        std::vector<std::string> ids;
        for (const auto& item : World::Current().FindAll<PickablesScript>())
            ids.push_back(item->itemToPlace->ItemID());
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(Builder, TheMenuBuildsTheChosenItemAndTheRemoverDeletesWhatThePointerIsOn) {
    auto& selector = Find<ObjectSelector>("Builder");
    auto& placer = Find<ObjectPlacer>("Builder");
    EXPECT_FALSE(selector.IsOpen());
    Press("key/b");
    ASSERT_TRUE(selector.IsOpen());
    EXPECT_TRUE(placer.CanPlace());

    // The third button makes the side table the ghost's item.
    const auto buttons = World::Current().FindAll<BuilderObjectUI>();
    ASSERT_EQ(buttons.size(), 5U);
    Click(buttons[2]->GetObject());
    PointAt({-1.5f, 0, 3});
    EXPECT_TRUE(placer.IsOnSurface());
    Press("mouse/left");
    EXPECT_EQ(std::ranges::count(Items(), "side-table"), 1);

    Press("key/b");
    EXPECT_FALSE(selector.IsOpen());
    auto& remover = Find<ObjectRemover>("Builder");
    Press("key/r");
    ASSERT_TRUE(remover.IsEnabled());
    // Aims 0.3 above the stool's position, so the pointer meets the stool itself and not the
    // ground at its foot.
    PointAt(Find("Old Stool").Position() + Vec3(0, 0.3f, 0));
    EXPECT_EQ(remover.Selected(), &Find("Old Stool"));
    Press("mouse/left");
    RunFrames();
    EXPECT_EQ(std::ranges::count(Items(), "plastic-stool"), 0);
    // The new side table must survive, as the remover may take only the object under the pointer.
    EXPECT_EQ(std::ranges::count(Items(), "side-table"), 1);
}

}  // namespace
}  // namespace varuk
