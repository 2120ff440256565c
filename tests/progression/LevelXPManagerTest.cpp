/*
 * Checks how experience turns into levels, rewards, notices and multipliers, on a table small
 * enough to add up by hand. Most tests launch a game whose stored total is set beforehand, then
 * grant XP or raise item events and read the manager, the money and the pop-ups. The level and the
 * XP within it follow from the total, so a launch at a chosen total is the way to begin at any
 * level. The cap is also checked on plain rows without a game.
 */
#include "progression/level/LevelXPManager.h"
#include "support/LoadedGameTest.h"
#include "ui/notices/PlayerProgressionUI.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

// Three levels of 10, 20 and 30 XP: the cap is 59, and level 3 stops 1 short of its end.
constexpr const char* kSmallTable = R"(
    - {from: Managers/PopupTextManager}
    - from: Managers/LevelXPManager
      LevelXPManager:
        laundryScene: Game
        levels:
          - {level: 1, requiredXPThisLevel: 10}
          - {level: 2, requiredXPThisLevel: 20, mobileReward: 5}
          - {level: 3, requiredXPThisLevel: 30, mobileReward: 7}
)";

class PlayerLevel : public LoadedGameTest {
protected:
    void LaunchWith(float totalXP) {
        LaunchLoaded(kSmallTable, [&](PlayerData_Storage& stored) { stored.totalLevelXP = totalXP; });
    }
    static LevelXPManager& Level() { return *LevelXPManager::Existing(); }
};

TEST_F(PlayerLevel, LoadsFromTheTotalWithoutPaying) {
    // 30 is exactly 10 + 20 and so begins level 3 with 0, while 29.5 is still level 2 with 19.5.
    // 500 is cut to the cap of 59, which leaves 29. The money stays 0 although levels with rewards
    // were passed.
    for (const auto& [total, level, inLevel] :
         {std::tuple{0.0f, 1, 0.0f}, {30, 3, 0}, {29.5f, 2, 19.5f}, {500, 3, 29}}) {
        LaunchWith(total);
        EXPECT_EQ(Level().Level(), level) << total;
        EXPECT_FLOAT_EQ(Level().currXPThisLevel, inLevel) << total;
        EXPECT_EQ(Kp(), 0) << total;
    }
    EXPECT_TRUE(Level().IsCurrXPMaxed());
    EXPECT_FLOAT_EQ(Level().totalXP, 59);
}

TEST_F(PlayerLevel, AGrantThatCrossesLevelsPaysEachAndShowsTheFirst) {
    LaunchWith(0);
    std::vector<float> changes;
    Level().OnXPChanged.Add(&roles, [&](float xp) { changes.push_back(xp); });

    // 35 uses up 10 and 20 and leaves 5 in level 3. Levels 2 and 3 pay 5 + 7 = 12. Listeners hear
    // once, with the XP inside the level and not the total.
    EXPECT_FLOAT_EQ(Level().AddXP(35, true), 35);
    EXPECT_EQ(Level().Level(), 3);
    EXPECT_FLOAT_EQ(Level().currXPThisLevel, 5);
    EXPECT_EQ(Kp(), 12);
    EXPECT_THAT(changes, testing::ElementsAre(5));
    EXPECT_TRUE(Shows(Translate("level-up-title")));
    // The pop-up names level 2, the first one reached, although the player is already at 3.
    EXPECT_TRUE(Shows("2"));
    EXPECT_TRUE(Shows("5")) << "the reward of the level shown";
    EXPECT_TRUE(Save().IsSaveRequired());
}

TEST_F(PlayerLevel, TheLastLevelStopsOneShortAndThenGrantsNothing) {
    LaunchWith(30);
    // Only 29 of the 100 fit between 30 and the cap of 59, and the amount really granted is
    // returned.
    EXPECT_FLOAT_EQ(Level().AddXP(100, true), 29);
    EXPECT_FLOAT_EQ(Level().currXPThisLevel, 29);
    EXPECT_TRUE(Level().IsCurrXPMaxed());
    int raised = 0;
    // Added after the first grant, so it counts only what the second one raises.
    Level().OnXPChanged.Add(&roles, [&](float) { ++raised; });
    EXPECT_LE(Level().AddXP(5, true), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(Level().totalXP, 59);
}

TEST_F(PlayerLevel, APopUpThatShowsDropsTheNextAndClosesInGameTime) {
    LaunchWith(0);
    PlayerProgressionUI& popUp = *PopupTextManager::Existing()->progressionUI;
    popUp.ShowLevelUp(4, {.amount = 0});
    // This request is dropped, not queued: once the first pop-up has closed, the status is NONE
    // and no rank-up follows.
    popUp.ShowRankUp(2);
    EXPECT_EQ(popUp.Status(), ShowStatus::LevelUp);
    EXPECT_FALSE(Shows(Translate("rank-up-title")));
    Time::SetScale(0);
    RunSeconds(6);
    EXPECT_EQ(popUp.Status(), ShowStatus::LevelUp) << "it waits while the game is paused";
    // The scale has to be restored before the second wait, because the pop-up counts game time.
    Time::SetScale(1);
    RunSeconds(6);
    EXPECT_EQ(popUp.Status(), ShowStatus::NONE);
}

TEST_F(PlayerLevel, AKindOfMultiplierItemCountsOnceAndIsToldOnce) {
    LaunchWith(0);
    Level().AddXPMultiplierItem("radio", 1, 0.1f, false);
    // A second item of the same kind adds nothing, but the bonus lasts until both ids are removed:
    // 1.1 after the first removal, 1 after the second.
    Level().AddXPMultiplierItem("radio", 2, 0.1f, false);
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(PopupTextManager::Existing()->topPopup->ShownID(), "popularity-rating-multiplier-increased");
    Level().RemoveXPMultiplierItem("radio", 1);
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1.1f);
    Level().RemoveXPMultiplierItem("radio", 2);
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1);
}

TEST_F(PlayerLevel, TheLuckyCatAddsATenthWhileItStandsPlaced) {
    // The added entry is indented like those of the table, since it continues the same YAML list.
    LaunchLoaded(std::string(kSmallTable) + "    - {name: Cat, from: items/cat-statue}\n",
                 [](PlayerData_Storage&) {});
    PickablesScript& cat = *World::Current().FindObject("Cat")->Get<PickablesScript>();
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1);
    cat.OnPlaced.Raise();
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1.1f);
    cat.onItemPickedUp.Raise();
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1);
    // A statue that comes from a save raises this event instead of OnPlaced, and must add the same
    // tenth.
    cat.OnLoadedAsPlacedItem.Raise();
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1.1f);
    cat.OnDestroyed.Raise();
    EXPECT_FLOAT_EQ(Level().XPMultiplier(), 1);
}

TEST(LevelTable, TheCapIsTheSumLessOneOrTheFirstMaxLevelRows) {
    const std::vector<LevelProperty> rows{{1, 10}, {2, 20}, {3, 30}};
    // A limit beyond the table uses all the rows: 10 + 20 + 30 - 1 = 59. A limit of 2 gives the
    // full 10 + 20 = 30, where level 3 would begin, and an empty table gives 0 and not -1.
    EXPECT_FLOAT_EQ(LevelTable::MaxXP(rows, 20), 59);
    EXPECT_FLOAT_EQ(LevelTable::MaxXP(rows, 2), 30);
    EXPECT_FLOAT_EQ(LevelTable::MaxXP({}, 20), 0);
}

}  // namespace
}  // namespace varuk
