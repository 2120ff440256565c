/*
 * Checks the life of a set of daily challenges: drawing, progress, claiming, and replacement when
 * its period of 24 hours is over. The fixture supplies the real manager, and the tests load a
 * reset stamp before the saved set, because the age of the stamp decides whether the set is kept
 * or paid out and redrawn. Other tests write the active list directly to get exact targets. Rank
 * affects both whether progress counts and what can be drawn, so many tests set it first.
 */
#include "progression/challenges/DailyChallengeTest.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"

namespace varuk {
namespace {

using enum DailyChallengeObjEnum;
using DailyChallengeManagerTest = DailyChallengeTest;

TEST_F(DailyChallengeManagerTest, ANewGameDrawsSilentlyAndTheFirstNextDayDrawsAgainAndStamps) {
    // A zero counter, an empty stamp and an empty list are what a new game has to load.
    Daily().LoadResetCounter(0, "");
    Daily().Load({});
    EXPECT_EQ(Daily().activeChallengesList.size(), 3u);
    // Drawing the first set leaves the stamp empty, and an empty stamp reads as no time left. That
    // is why the first NextDay draws again.
    EXPECT_EQ(Daily().mobileLastResetTimestamp, "");
    EXPECT_EQ(Daily().GetTimeLeftUntilReset(), "0 " + Translate("minutes"));
    RunFrames(2);
    EXPECT_EQ(PopupTextManager::Instance()->topPopup->ShownID(), "");

    int resets = 0;
    Daily().OnResetTimeProgressed.Add(&roles, [&] { ++resets; });
    Daily().NextDay();
    Daily().NextDay();
    RunFrames(2);
    // Listeners hear both days.
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(PopupTextManager::Instance()->topPopup->ShownID(), "popup-daily-challenge-reset");
    // Formatting drops the fraction of a second, so the stamp lies slightly in the past. A little
    // under 24 hours remain, and hours are rounded down, hence 23 below.
    EXPECT_TRUE(DailyChallengeManager::ParseTimestamp(Daily().mobileLastResetTimestamp));
    // The stamp keeps whole seconds.
    EXPECT_EQ(Daily().GetTimeLeftUntilReset(), "23 " + Translate("hours"));
}

TEST_F(DailyChallengeManagerTest, ASavedSetStaysWithinItsPeriodAndIsPaidOutAfterIt) {
    SetRank(2);
    const float before = Kp();
    const std::vector saved = {Saved(ServeCust, 5, 5, 70), Saved(CookRice, 8, 2, 50)};
    // At 23 hours the period is still running, so the finished challenge is kept and not paid yet.
    Daily().LoadResetCounter(7, HoursAgo(23));
    Daily().Load(saved);
    EXPECT_EQ(Daily().Save()[1].currProg, 2);
    EXPECT_EQ(Daily().SavePcDayCounter(), 7);
    EXPECT_EQ(Kp(), before);

    // At 25 hours the period is over. The finished, unclaimed challenge pays its 70, the rice at 2
    // of 8 pays nothing, and a fresh set takes their place.
    Daily().LoadResetCounter(7, HoursAgo(25));
    Daily().Load(saved);
    EXPECT_EQ(Kp(), before + 70);
    EXPECT_EQ(Daily().activeChallengesList.size(), 3u);
    EXPECT_TRUE(
        std::ranges::none_of(Daily().activeChallengesList, [](const auto& c) { return c.currProg > 0; }));
}

TEST_F(DailyChallengeManagerTest, ProgressCountsFromRankTwoUpToTheTarget) {
    // Two entries share an objective on purpose, so that one call has to move both. The numbers
    // are target, progress and reward.
    Daily().activeChallengesList = {{ServeCust, 2, 0, 50}, {ServeCust, 3, 0, 60}, {CookRice, 4, 0, 40}};
    int heard = 0;
    Daily().OnChallengeProgressed.Add(&roles, [&] { ++heard; });
    Daily().AddChallengeProgress(ServeCust, 1);
    EXPECT_EQ(Daily().activeChallengesList[0].currProg, 0);
    // A refused claim returns -1, which cannot be mistaken for a reward.
    EXPECT_EQ(Daily().ClaimCompletedChallengeReward(ServeCust), -1);
    EXPECT_FALSE(Daily().IsAllDailyChallengesClaimed());

    SetRank(2);
    Daily().AddChallengeProgress(ServeCust, 1);
    // The event is raised once for each entry that moved, not once per call.
    EXPECT_EQ(heard, 2);
    Daily().AddChallengeProgress(ServeCust, 5);
    Daily().AddChallengeProgress(ServeCust, 5);
    // The first 5 fills both entries to their targets of 2 and 3 and raises two more events. The
    // second finds nothing left to move and stays silent.
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(Daily().activeChallengesList[0].currProg, 2);
    EXPECT_EQ(Daily().activeChallengesList[1].currProg, 3);
    EXPECT_FALSE(Daily().IsAllDailyChallengesCompleted());
    // The rice challenge alone has room. It goes from 0 to its target of 4, so one more event is
    // heard.
    Daily().AddAllChallengeProgress(9);
    EXPECT_TRUE(Daily().IsAllDailyChallengesCompleted());
    EXPECT_EQ(heard, 5);
}

TEST_F(DailyChallengeManagerTest, TheShiftsMoneyMustReachTheTargetInOneGo) {
    SetRank(3);
    Daily().activeChallengesList = {{EarnMoneyIn1Shift, 500, 0, 90}};
    // An amount below the target leaves no partial progress, so shifts do not add up: 499 counts
    // as nothing, and 500 completes it at once.
    Daily().AddChallengeProgress(EarnMoneyIn1Shift, 499);
    EXPECT_EQ(Daily().activeChallengesList[0].currProg, 0);
    Daily().AddChallengeProgress(EarnMoneyIn1Shift, 500);
    EXPECT_TRUE(Daily().activeChallengesList[0].IsComplete());
}

TEST_F(DailyChallengeManagerTest, AClaimPaysOnceAndTheLastClearsTheTrackedChallenges) {
    SetRank(2);
    const float before = Kp();
    Daily().activeChallengesList = {{CookRice, 4, 4, 40}, {AssembleVaruk, 3, 3, 55}};
    Save().playerMarkedQuestID = kDailyChallengeMarker;
    EXPECT_EQ(Daily().ClaimCompletedChallengeReward(CookRice), 40);
    EXPECT_EQ(Daily().ClaimCompletedChallengeReward(CookRice), -1);
    // The marker has to stay while a finished challenge is still unclaimed.
    EXPECT_EQ(Save().playerMarkedQuestID, kDailyChallengeMarker);
    EXPECT_EQ(Daily().ClaimCompletedChallengeReward(AssembleVaruk), 55);
    // 40 + 55 = 95; the repeated claim added nothing.
    EXPECT_EQ(Kp(), before + 95);
    EXPECT_TRUE(Daily().IsAllDailyChallengesClaimed());
    EXPECT_EQ(Save().playerMarkedQuestID, "");
}

TEST_F(DailyChallengeManagerTest, TimeStampsAreExactAndTheTimeLeftNeverGoesNegative) {
    // Hours run from 00 to 23 and the AM or PM is written as well, so the two must agree when a
    // stamp is read back.
    EXPECT_EQ(DailyChallengeManager::FormatTimestamp(*DateTime::FromIso("2025-03-07T14:05:09")),
              "03/07/2025 14:05:09 PM");
    EXPECT_EQ(DailyChallengeManager::FormatTimestamp(*DateTime::FromIso("2025-03-07T00:30:00")),
              "03/07/2025 00:30:00 AM");
    for (const char* text : {"03/07/2025 09:05:09 AM", "12/31/2024 23:59:59 PM"}) {
        EXPECT_TRUE(DailyChallengeManager::ParseTimestamp(text)) << text;
    }
    // In turn: a half of the day that contradicts the hour, month and day without leading zeros, a
    // date that does not exist, a missing half of the day, and text that is no date.
    for (const char* text : {"03/07/2025 14:05:09 AM", "3/7/2025 14:05:09 PM", "02/30/2025 10:00:00 AM",
                             "03/07/2025 14:05:09", "garbage", ""}) {
        EXPECT_FALSE(DailyChallengeManager::ParseTimestamp(text)) << text;
    }

    // A stamp 21.5 hours old leaves 2.5 hours, shown as 2 hours; 23.24 hours leave 45.6 minutes,
    // shown as 45. Stamps in the future are held at 24 hours and expired ones at 0 minutes.
    const struct {
        double hoursAgo;
        std::string left;
    } cases[] = {{21.5, "2 hours"},       {23.24, "45 minutes"},        {-0.01, "24 hours"},
                 {-24 * 400, "24 hours"}, {24 + 5.0 / 60, "0 minutes"}, {24 * 3 + 1, "0 minutes"}};
    for (const auto& [hoursAgo, left] : cases) {
        Daily().mobileLastResetTimestamp = HoursAgo(hoursAgo);
        // The number and the unit are split because the unit alone goes through translation.
        const auto space = left.find(' ');
        EXPECT_EQ(Daily().GetTimeLeftUntilReset(),
                  left.substr(0, space) + " " + Translate(left.substr(space + 1)))
            << hoursAgo;
    }
}

TEST_F(DailyChallengeManagerTest, ADamagedSavedChallengeIsLeftOut) {
    SetRank(2);
    Daily().LoadResetCounter(0, HoursAgo(1));
    // The first three are each damaged in one way: an unknown objective, a target of zero and a
    // negative reward. The last is sound.
    Daily().Load({{42, 3, 0, 10, false},
                  Saved(CookRice, 0, 0, 10),
                  Saved(CookRice, 2, 0, -500),
                  Saved(AssembleVaruk, 3, 1, 30)});
    // The remaining set is not filled up again to three.
    ASSERT_EQ(Daily().activeChallengesList.size(), 1u);
    EXPECT_EQ(Daily().activeChallengesList[0].objective, AssembleVaruk);
}

TEST_F(DailyChallengeManagerTest, TheRewardMovesWithTheTarget) {
    const struct {
        int target;
        IntPair progress, reward;
        int paid;
    } cases[] = {{13, {10, 20}, {100, 200}, 130},
                 {13, {10, 20}, {200, 100}, 170},
                 {5, {5, 5}, {80, 90}, 80},
                 {20, {10, 20}, {100, 200}, 200}};
    // The reward follows the target's place in its range: 13 in 10 to 20 is 0.3 of the way, so 100
    // to 200 gives 130 and 200 to 100 gives 170. A range of no width, 5 to 5, must not divide by
    // zero and gives the first reward.
    for (const auto& [target, progress, reward, paid] : cases) {
        EXPECT_EQ(DailyChallengeClass::GetRewardBasedOnMaxProg(target, progress, reward), paid) << target;
    }
}

TEST_F(DailyChallengeManagerTest, TheDrawFollowsRankAndUnlocksAndStopsWhenTemplatesRunOut) {
    // Five challenges are asked for but three templates exist, so the draw has to end early and
    // not repeat one.
    Launch("", R"(
    - {from: Managers/BusinessTierSystem}
    - {from: Managers/BusinessUpgradeManager}
    - name: Daily
      DailyChallengeManager:
        activeChallengesAmount: 5
        availableChallengesList:
          - {objective: CookRice, randomMaxProgress: {x: 10, y: 10}, randomReward: {x: 50, y: 50},
             rankBasedProgressReward: [{laundryRank: 3, randomMaxProgress: {x: 30, y: 30}, randomReward: {x: 99, y: 99}}]}
          - {objective: ServeCust, minBusinessRank: 3, randomMaxProgress: {x: 2, y: 4}, randomReward: {x: 20, y: 40}}
          - {objective: UlekSambel, checkFeature: true, featureId: Sambel, randomMaxProgress: {x: 2, y: 2}, randomReward: {x: 9, y: 9}}
)");
    Enter("Game");
    Daily().ResetChallenges(false);
    // At the starting rank ServeCust is held back by its minimum of 3 and UlekSambel by its
    // feature, which leaves the rice alone.
    ASSERT_EQ(Daily().activeChallengesList.size(), 1u);
    EXPECT_EQ(Daily().activeChallengesList[0].maxProg, 10);

    SetRank(3);
    Daily().ResetChallenges(false);
    // Rank 3 admits ServeCust and switches the rice to its entry for that rank. The locked feature
    // still keeps UlekSambel out.
    ASSERT_EQ(Daily().activeChallengesList.size(), 2u);
    for (const DailyChallengeInProgressClass& drawn : Daily().activeChallengesList) {
        // ServeCust draws a target from 2 to 4, and its reward must match: 2 pays 20, 3 pays 30
        // and 4 pays 40.
        const int expected = drawn.objective == CookRice ? 99 : 20 + (drawn.maxProg - 2) * 10;
        EXPECT_EQ(drawn.reward, expected);
    }
}

}  // namespace
}  // namespace varuk
