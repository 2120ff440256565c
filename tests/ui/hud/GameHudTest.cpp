/*
 * The HUD is switched on and off by named sources, by scene changes, by device type and by tool,
 * and its objects are then checked for being active. The notices are watched as well, since hiding
 * the HUD stops them and showing it lets them through again.
 */
#include "ui/ScreensTest.h"
#include "ui/hud/GameHud.h"
#include "ui/notices/PopupTextManager.h"

namespace varuk {
namespace {

using GameHudTest = ScreensTest;

TEST_F(GameHudTest, ShowsOnlyWhileNoSourceHidesIt) {
    Begin();
    // Sources are kept by name and not counted: "stranger" may show without having hidden
    // anything, and two hides by "default" are undone by one show. The HUD returns when the last
    // name, "timeline", lets go.
    const struct {
        bool enabled;
        const char* source;
        bool isShown;
    } steps[] = {{true, "stranger", true},   {false, "default", false}, {false, "default", false},
                 {false, "timeline", false}, {true, "default", false},  {true, "timeline", true}};
    for (const auto& step : steps) {
        GameHud::Instance()->SetHUD(step.enabled, step.source);
        GameHud::Instance()->SetHotbar(step.enabled, step.source);
        Settle();
        EXPECT_EQ(Find("Pause Button").IsActive(), step.isShown);
        EXPECT_EQ(Find("Hotbar").IsActiveSelf(), step.isShown);
        EXPECT_EQ(PopupTextManager::Instance()->StopNotify(), !step.isShown);
    }
}

TEST_F(GameHudTest, ComingBackInAnotherSceneDoesNotStopItsNotices) {
    Begin("- {Scene: Elsewhere, order: 99}");
    GameHud::Instance()->SetHUD(false, "timeline");
    // The scene changes between hide and show, so the stop set in the old scene must still be
    // lifted from the new one.
    The<Scenes>().Load("Elsewhere");
    Settle();
    GameHud::Instance()->SetHUD(true, "timeline");
    EXPECT_FALSE(PopupTextManager::Instance()->StopNotify());
}

TEST_F(GameHudTest, TouchControlsAreForTouchDevicesAndToolPanelsForTheirTool) {
    for (const bool isMobile : {false, true}) {
        StartWithRealContent(R"(
- {HudElement: thumb, template: {name: Thumb}, slot: Touch}
- {HudElement: palette, template: {name: Paints, ToolHUDContainer: {toolType: Roller}}}
)");
        // The device type is set after the start, so the touch slot has to follow the change.
        The<Display>().SetMobile(isMobile);
        GameHud& hud = *GameHud::Instance();
        EXPECT_EQ(Find("Thumb").IsActive(), isMobile);
        EXPECT_FALSE(Find("Paints").IsActive());
        hud.ActivateToolHUD("Roller");
        EXPECT_TRUE(Find("Paints").IsActive());
        // Choosing another tool must put the first one's panel away.
        hud.ActivateToolHUD("Wrench");
        EXPECT_FALSE(Find("Paints").IsActive());
    }
}

}  // namespace
}  // namespace varuk
