/*
 * Checks levels, skills, achievements and the HUD by preparing a save, playing from it and reading
 * both the screen and the managers behind it. The tests fill in money, XP or lists through
 * StartInTown, work the screens, and where persistence matters call Restart and ReachTown before
 * reading again. They lean on one XP scale, in which level 2 begins at 50 XP and level 3 at 130,
 * so a change to that scale touches several expected numbers.
 */
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "player/hub/PlayerScript.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/level/LevelXPManager.h"
#include "progression/skills/SkillManager.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

// Reads the speed that the movement controller holds, so a test sees a skill's effect and not just
// its unlocked flag.
float WalkSpeed() {
    return PlayerScript::Existing()->playerMovementScript->controller->walkSpeed;
}

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

using ProgressionPlaythrough = Playthrough;

TEST_F(ProgressionPlaythrough, BuysASkillAndWalksFasterAlsoAfterARestart) {
    StartInTown([](LiveData& save) {
        // Learning Speed 1 takes 120 of these 130 Kp, and 50 XP is just enough for the level 2 it
        // asks for.
        save.money = 130;
        save.totalLevelXP = 50;
    });
    const float before = WalkSpeed();
    Do("key l");
    Do("wait 0.6");
    ASSERT_TRUE(Sees(Translate("skills-title")));
    ExpectFitsEverywhere("skills");
    // Speed 2 is looked at first, while Speed 1 is still locked, to get the message about the
    // missing earlier skill.
    Tap("Speed 2");
    EXPECT_TRUE(Sees(Translate("ui-skill-purchase-previous-skill")));
    Tap("Speed 1");
    Tap("Detail/Learn");
    ExpectFitsEverywhere("the question");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_TRUE(Sees(Translate("skill-bought")));
    EXPECT_FLOAT_EQ(Kp(), 10);
    Tap("Window/Close");
    EXPECT_FLOAT_EQ(WalkSpeed(), before * 1.05f);

    Restart();
    ReachTown();
    // The value to compare with comes from the first run, so a bonus lost on loading (1.0) or
    // applied twice (1.1025) would fail.
    EXPECT_FLOAT_EQ(WalkSpeed(), before * 1.05f);
    EXPECT_FLOAT_EQ(Kp(), 10);
    EXPECT_TRUE(SkillManager::Existing()->IsSkillUnlocked(SkillIDEnum::MovementSpeed1));
    EXPECT_THAT(OfflineDataManager::Instance()->unlockedSkillList, testing::ElementsAre("MovementSpeed1"));
}

TEST_F(ProgressionPlaythrough, ASkillAboveThePlayersLevelCannotBeBought) {
    // Plenty of money, so that the level is what stops the purchase.
    StartInTown([](LiveData& save) { save.money = 5000; });
    Do("key l");
    Do("wait 0.6");
    Tap("Speed 1");
    EXPECT_TRUE(Sees(Translate("skill-min-level", {{"{value}", 2}})));
    // The refusal shows as an error entry in the result of the tap; the balance check then proves
    // that nothing was paid.
    EXPECT_TRUE(Try("tap Detail/Learn").Find("error"));
    EXPECT_FLOAT_EQ(Kp(), 5000);
}

/// By touch, or by keyboard and mouse.
class ProgressionByInput : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ProgressionByInput() { options.touch = GetParam(); }

    void Open(std::string_view key, std::string_view button) {
        Do(GetParam() ? fmt::format("tap {}", button) : fmt::format("key {}", key));
        Do("wait 0.6");
    }
};

INSTANTIATE_TEST_SUITE_P(TouchOrKeys, ProgressionByInput, testing::Bool());

TEST_P(ProgressionByInput, OpensBothScreensAndClosesThemAgain) {
    StartInTown();
    Open("tab", "Phone Button");
    Tap("Icons/Skills");
    EXPECT_TRUE(Sees(Translate("skills-line-speed")));
    Tap("Window/Close");
    EXPECT_FALSE(Sees(Translate("skills-line-speed")));
    // The phone is still out after the skills screen closes, and the same key, or its own button
    // by touch, puts it away.
    Open("tab", "Put Away");
    Open("k", "Achievements Button");
    EXPECT_TRUE(Sees(Translate("achievements-title")));
    Tap("Window/Close");
    EXPECT_FALSE(Sees(Translate("achievements-title")));
}

TEST_F(ProgressionPlaythrough, ClaimsADoneAchievementOnceAndKeepsItAfterARestart) {
    StartInTown([](LiveData& save) {
        save.money = 40;
        // An entry holds the id, the progress and whether it was claimed.
        save.achievementDataList = {{"achievementSpendMoney1", 300, false},
                                    {"achievementSpendMoney2", 300, false}};
    });
    Do("key k");
    Do("wait 0.6");
    ASSERT_TRUE(Sees(Translate("achievements-title")));
    ExpectFitsEverywhere("achievements");
    Tap("Claim");
    // The XP is already counted here, before Panel/Claim dismisses the claim screen.
    EXPECT_FLOAT_EQ(LevelXPManager::Existing()->totalXP, 60);
    EXPECT_TRUE(Sees(Translate("claim-title")));
    Do("wait 1.5");
    ExpectFitsEverywhere("the claim screen");
    Tap("Panel/Claim");
    Do("wait 0.5");
    EXPECT_TRUE(Sees(Translate("achievements-title")));
    EXPECT_EQ(Time::Scale(), 0) << "the screen below still holds the game";
    EXPECT_EQ(LevelXPManager::Existing()->Level(), 2);
    EXPECT_TRUE(Sees(Translate("achievement-claimed")));
    EXPECT_TRUE(Try("tap Claim").Find("error")) << "a second claim";
    EXPECT_TRUE(Sees("0 / ")) << "the group has more to claim";
    Do("key escape");
    Do("wait 0.6");

    Restart();
    ReachTown();
    EXPECT_FLOAT_EQ(LevelXPManager::Existing()->totalXP, 60);
    EXPECT_TRUE(AchievementManager::Existing()->GetSaveData(AchievementID::achievementSpendMoney1)->claimed);
    // Asks the manager directly as well, so the refusal does not hang on the button alone.
    EXPECT_FALSE(AchievementManager::Existing()->Claim(AchievementID::achievementSpendMoney1));
    Do("key k");
    Do("wait 0.6");
    EXPECT_TRUE(Try("tap Claim").Find("error"));
}

TEST_F(ProgressionPlaythrough, TheHudShowsTheLevelTheHealthAndTheWallets) {
    StartInTown([](LiveData& save) {
        save.money = 130;
        save.moneyMp = 7;
        // 37.2 appears as 38: the HUD rounds health up.
        save.currHealth = 37.2f;
        // 90 XP is 40 into level 2, which starts at 50 and is 80 wide, hence 40/80.
        save.totalLevelXP = 90;
    });
    EXPECT_TRUE(Sees("38/100"));
    EXPECT_TRUE(Sees("40/80"));
    EXPECT_TRUE(Sees("130"));
    EXPECT_FALSE(Sees(Translate("level-max")));
    ExpectFitsEverywhere("the HUD");
}

TEST_F(ProgressionPlaythrough, TheTopLevelShowsThatItIsFull) {
    StartInTown([](LiveData& save) { save.totalLevelXP = 1e6f; });
    // A million XP still gives level 20, the cap.
    EXPECT_EQ(LevelXPManager::Existing()->Level(), 20);
    EXPECT_TRUE(Sees(Translate("level-max")));
    EXPECT_FALSE(Sees("1349/1350"));
}

TEST_F(ProgressionPlaythrough, AResetInTheMenuReachesTheLevelSkillsAndAchievements) {
    StartInTown([](LiveData& save) {
        save.totalLevelXP = 300;
        save.unlockedSkillList = {"MovementSpeed1"};
        save.achievementDataList = {{"achievementSpendMoney1", 300, true}};
    });
    // Shows first that the save took hold, so that level 1 after the reset is a real drop.
    ASSERT_EQ(LevelXPManager::Existing()->Level(), 4);
    Pause();
    Tap(Translate("pause-main-menu"));
    ReachMenu();
    Tap("Corner/Reset");
    Do("type RESET");
    Tap(Translate("menu-reset-confirm"));
    Do("wait 2.5");
    ReachTown();
    EXPECT_EQ(LevelXPManager::Existing()->Level(), 1);
    EXPECT_FALSE(SkillManager::Existing()->IsSkillUnlocked(SkillIDEnum::MovementSpeed1));
    EXPECT_FALSE(AchievementManager::Existing()->GetSaveData(AchievementID::achievementSpendMoney1)->claimed);
}

TEST_F(ProgressionPlaythrough, TheXPSkillRaisesWhatAnAchievementPays) {
    StartInTown([](LiveData& save) {
        save.unlockedSkillList = {"BuffPlayerXP1", "BuffPlayerXP2"};
        save.achievementDataList = {{"achievementSpendMoney1", 300, false}};
    });
    Do("key k");
    Do("wait 0.6");
    Tap("Claim");
    // The same achievement pays 60 without the two skills, as the claim test above shows; 60 * 1.2
    // = 72.
    EXPECT_FLOAT_EQ(LevelXPManager::Existing()->totalXP, 72) << "60 and a fifth";
}

TEST_F(ProgressionPlaythrough, TheEyeHidesAndShowsTheCompletedCards) {
    StartInTown([](LiveData& save) { save.achievementDataList = {{"achievementRank2", 1, true}}; });
    Do("key k");
    Do("wait 0.6");
    const std::string done = Translate("achievementRank2");
    EXPECT_TRUE(Sees(done));
    EXPECT_TRUE(Sees(Translate("achievement-complete")));
    EXPECT_TRUE(Sees("1 / "));
    // The eye is a toggle, so the second tap must bring the card back.
    Tap("Window/Head/Eye");
    EXPECT_FALSE(Sees(done));
    Tap("Window/Head/Eye");
    EXPECT_TRUE(Sees(done));
}

}  // namespace
}  // namespace varuk
