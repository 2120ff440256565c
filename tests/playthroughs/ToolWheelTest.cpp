/*
 * Plays the game in town and takes tools from the wheel, once by touch and once by keyboard and
 * mouse, checking what ends up in the hand and what it changes in the scene. The test parameter is
 * the input kind: helpers send a tap or a key by it, though the wheel's entries are tapped in both
 * runs. Pick() opens the wheel itself, so it must start closed, as the key that opens it also
 * closes it. The tools come from the save edited at the start.
 */
#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/tools/ToolsManager.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

// Appends to the list already in the save. Tier 0 is the first tier of an owned tool; a tool that
// is locked has no entry at all.
void UnlockAllTools(LiveData& save) {
    for (const ToolTypeEnum tool : {ToolTypeEnum::Brush, ToolTypeEnum::Wrench, ToolTypeEnum::WateringCan,
                                    ToolTypeEnum::Gunting, ToolTypeEnum::Roller})
        save.toolsDataList.push_back({.typeEnum = static_cast<int>(tool), .currTier = 0});
}

/// The tools taken from the wheel, by touch or by keyboard and mouse.
class ToolWheelPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ToolWheelPlaythrough() { options.touch = GetParam(); }

    void OpenWheel() {
        Do(GetParam() ? "tap Tool Wheel Button" : "key q");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Empty hands"));
    }
    /// The entry in that place round the wheel, counted clockwise from the top.
    void Pick(int place) {
        OpenWheel();
        Tap(fmt::format("Tool Wheel/Wheel/Tool {}", place));
        Do("wait 0.6");
        EXPECT_FALSE(Sees("Empty hands")) << "the wheel closes";
    }
    // The index in the hands, not the place on the wheel: for the five tools it is the place plus
    // two, so the wrench at place 2 gives 4. Zero means empty hands.
    int Held() { return PickupPlaceScript::Current()->CurrSelectedItemIdx(); }
    // With no standAt the player walks to the target itself. The last wait lets the tool finish
    // its work before the scene is checked.
    void WorkOn(std::string_view target, std::string_view standAt = {}) {
        Do(fmt::format("walk {}", standAt.empty() ? target : standAt));
        Do(fmt::format("face {}", target));
        Do("wait 0.3");
        Do(GetParam() ? "tap Buttons/Use" : "key mouse/left");
        Do("wait 1.2");
    }
    // Reads the first match without a check, so the path must find an object even when it is
    // hidden.
    bool Shown(std::string_view path) {
        return Do(fmt::format("find {}", path))["objects"].Items().front()["active"].Text() == "true";
    }
};

TEST_P(ToolWheelPlaythrough, EachToolComesFromTheWheelForItsJobAndTheCentreEmptiesTheHands) {
    StartInTown(UnlockAllTools);
    Pick(1);
    EXPECT_EQ(Held(), 3) << "the brush";
    EXPECT_TRUE(Shown("Brush Panel"));
    EXPECT_TRUE(Sees("Cleans stains off the stall floor.")) << "the panel of the tool in the hand";
    ExpectFitsEverywhere("the panel of the tool in the hand");
    WorkOn("Stain 1");
    EXPECT_FALSE(Shown("Stain 1"));

    Pick(2);
    EXPECT_EQ(Held(), 4) << "the wrench";
    EXPECT_FALSE(Shown("Brush Panel"));
    EXPECT_TRUE(Shown("Wrench Panel"));
    WorkOn("Leaky Tap");
    EXPECT_FALSE(Shown("Leaky Tap/Drip"));

    Pick(3);
    EXPECT_EQ(Held(), 5) << "the watering can";
    WorkOn("Thirsty Plant");
    EXPECT_TRUE(Shown("Thirsty Plant/Chillies"));

    Pick(4);
    EXPECT_EQ(Held(), 6) << "the shears";
    WorkOn("Overgrown Hedge");
    EXPECT_FALSE(Shown("Overgrown Hedge/Overgrowth"));

    Pick(5);
    EXPECT_EQ(Held(), 7) << "the roller";
    // Stands at a given point but still faces the wall.
    WorkOn("Tired Wall", "7.2 0 3.8");
    EXPECT_FALSE(Shown("Tired Wall/Peeling"));

    OpenWheel();
    EXPECT_TRUE(Shown("Tool Wheel/Wheel/Tool 5/Face/Held")) << "the roller is marked as the one in the hand";
    EXPECT_FALSE(Shown("Tool Wheel/Wheel/Tool 1/Face/Held"));
    EXPECT_TRUE(Shown("Tool Wheel/Wheel/Tool 6")) << "the bat, which every player has, takes the sixth place";
    Tap("Empty hands");
    EXPECT_EQ(Held(), 0);
    EXPECT_FALSE(Sees("Empty hands"));
    EXPECT_FALSE(Shown("Roller Panel"));
    if (GetParam()) {
        // A finger puts the tool away from its panel too.
        Pick(2);
        Tap("Wrench Panel/Put Away");
        EXPECT_EQ(Held(), 0);
        EXPECT_FALSE(Shown("Wrench Panel"));
    }
    // Opened without picking anything, to check that the wheel also closes with nothing chosen.
    Do(GetParam() ? "tap Tool Wheel Button" : "key q");
    Do("wait 0.5");
    Do(GetParam() ? "tap Tool Wheel/Close" : "key q");
    Do("wait 0.5");
    EXPECT_FALSE(Sees("Empty hands")) << "closes by its key or its button";
}

TEST_P(ToolWheelPlaythrough, ALockedToolIsLeftOffTheWheel) {
    // Replaces the whole list, so the wrench is the only tool in it.
    StartInTown([](LiveData& save) {
        save.toolsDataList = {{.typeEnum = static_cast<int>(ToolTypeEnum::Wrench), .currTier = 0}};
    });
    OpenWheel();
    EXPECT_FALSE(Shown("Tool Wheel/Wheel/Tool 1"));
    // Places are fixed per tool: the wrench stays at 2 and does not move up into the brush's empty
    // place.
    EXPECT_TRUE(Shown("Tool Wheel/Wheel/Tool 2"));
    Tap("Tool Wheel/Wheel/Tool 2");
    EXPECT_EQ(Held(), 4);
}

INSTANTIATE_TEST_SUITE_P(, ToolWheelPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
