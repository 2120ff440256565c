/*
 * Plays tool upgrades on the phone through real input, once by touch and once by keys and mouse.
 * Each test writes a save with set money, XP and tool tiers, opens the app and buys a brush
 * upgrade, then compares what the screen shows with the state the managers hold. One test goes on
 * to a refused purchase, locked tools and a restart; the other puts the phone away while the
 * fanfare is still up.
 */
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/texts/LanguageLibraryManager.h"
#include "player/tools/ToolsManager.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The tools' upgrades from the phone, by touch or by keyboard and mouse.
class ToolAppPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ToolAppPlaythrough() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    // Tiers count from 0 while the screen counts from 1, so tier 1 reads "Lv.2". The manager is
    // looked up on each call, so no reference is held across Restart.
    static int Tier(ToolTypeEnum tool) { return ToolsManager::Instance()->GetToolCurrTier(tool); }
    bool IsShown(std::string_view path) { return GetDriver().Find(path).IsActive(); }
    // The wait lets the list come to rest before anything is looked for or tapped. One call moves
    // the list only part of the way, so the first test repeats it as it works through the tools.
    void Scroll() {
        Do("drag 640 250 640 430");
        Do("wait 1.5");
    }
    void OpenApp() {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/Tools");
        Do("wait 0.5");
    }
};

TEST_P(ToolAppPlaythrough, UpgradesABrushWithAFanfareAndTheTierStaysAfterARestart) {
    StartInTown([](LiveData& save) {
        // Enough for the brush but not for the watering can after it: 300 - 250 leaves 50, and the
        // can costs 200.
        save.money = 300;
        save.totalLevelXP = 50;  // level 2
        // Gunting is left out on purpose: a tool with no entry here reads as tier -1 and shows as
        // locked.
        save.toolsDataList = {{.typeEnum = static_cast<int>(ToolTypeEnum::Brush), .currTier = 0},
                              {.typeEnum = static_cast<int>(ToolTypeEnum::Wrench), .currTier = 2},
                              {.typeEnum = static_cast<int>(ToolTypeEnum::WateringCan), .currTier = 0},
                              {.typeEnum = static_cast<int>(ToolTypeEnum::Roller), .currTier = 0}};
    });
    OpenApp();
    ExpectFitsEverywhere("the tool app");
    EXPECT_TRUE(IsShown("Tools/Wrench/Single")) << "at its top tier";
    EXPECT_TRUE(IsShown("Tools/Wrench/Bottom/Maxed"));
    EXPECT_FALSE(IsShown("Tools/Wrench/Bottom/Upgrade"));
    EXPECT_TRUE(Sees("40% of a stain a stroke"));
    EXPECT_TRUE(Sees("70% of a stain a stroke"));

    // Declining comes first, to show that the tier changes only after Yes.
    Tap("Tools/Brush/Bottom/Upgrade");
    EXPECT_TRUE(Sees("Upgrade your Brush for"));
    Tap("Confirm/Card/Body/Buttons/No");
    EXPECT_FALSE(Sees("Upgrade your Brush for"));
    EXPECT_EQ(Tier(ToolTypeEnum::Brush), 0);

    Tap("Tools/Brush/Bottom/Upgrade");
    Tap("Confirm/Card/Body/Buttons/Yes");
    EXPECT_TRUE(Sees("Upgraded!"));
    EXPECT_TRUE(Sees("Sturdy Brush"));
    EXPECT_TRUE(Sees("Lv.2"));
    EXPECT_EQ(Tier(ToolTypeEnum::Brush), 1);
    EXPECT_FLOAT_EQ(Money(), 50);
    Do("wait 3");
    EXPECT_FALSE(Sees("Upgraded!")) << "the fanfare goes by itself";
    EXPECT_TRUE(Sees("100% of a stain a stroke")) << "the next level's stat";

    Scroll();
    Tap("Tools/WateringCan/Bottom/Upgrade");
    EXPECT_TRUE(IsShown("Tools App/No Money")) << "50 Kp is short of 200";
    Tap("No Money/Card/Body/OK");
    EXPECT_EQ(Tier(ToolTypeEnum::WateringCan), 0);
    EXPECT_TRUE(Sees("Garden Shears")) << "a locked tool shows its first tier";
    Scroll();
    EXPECT_TRUE(IsShown("Tools/Gunting/Bottom/Locked")) << "the shears are still in the toolbox";
    EXPECT_FALSE(IsShown("Tools/Gunting/Stats"));
    EXPECT_TRUE(IsShown("Tools/Roller/Bottom/Level Needed"));
    EXPECT_FALSE(IsShown("Tools/Roller/Bottom/Upgrade"));
    Scroll();
    EXPECT_TRUE(Sees("Reach level 3"));
    EXPECT_TRUE(IsShown("Tools App/Body/List/Content/Bag")) << "the bag grows here too";

    Restart();
    ReachTown();
    EXPECT_EQ(Tier(ToolTypeEnum::Brush), 1);
    EXPECT_EQ(Tier(ToolTypeEnum::Gunting), -1);
}

TEST_P(ToolAppPlaythrough, PuttingThePhoneAwayDuringTheFanfareEndsIt) {
    StartInTown([](LiveData& save) {
        save.money = 300;
        save.totalLevelXP = 50;  // level 2
        save.toolsDataList = {{.typeEnum = static_cast<int>(ToolTypeEnum::Brush), .currTier = 0}};
    });
    OpenApp();
    Tap("Tools/Brush/Bottom/Upgrade");
    Tap("Confirm/Card/Body/Buttons/Yes");
    ASSERT_TRUE(Sees("Upgraded!"));
    Tap("Put Away");
    // Longer than the 3 seconds in which the fanfare ends by itself in the other test, and checked
    // before the phone comes out again.
    Do("wait 4");
    EXPECT_FALSE(GameInputManager::Instance()->IsEscapeDisabled()) << "the keys work again";
    OpenApp();
    EXPECT_TRUE(Sees("100% of a stain a stroke")) << "the phone came out again";
    EXPECT_FALSE(Sees("Upgraded!")) << "the fanfare ended with the phone";
}

INSTANTIATE_TEST_SUITE_P(, ToolAppPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
