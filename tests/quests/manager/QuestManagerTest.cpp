/*
 * Checks the quest manager's rules from start to claim: progress, rewards, chains, the tutorial,
 * saving, stat bonuses and the tracker. The tests act through the manager and then read the save,
 * the quest data or the text log from Events, which grows in the order things happen. Quests m1,
 * m2 and m3 form one chain, f1 and f2 another, and s1 stands in its own. Complete takes a quest
 * all the way through its claim, so tests about the state before a claim use StartQuest and
 * AddQuestProgress instead.
 */
#include "quests/manager/QuestTest.h"

namespace varuk {
namespace {

using QuestManagerTest = QuestTest;

TEST_F(QuestManagerTest, ProgressCountsOnlyOnAStartedUnfinishedQuestAndIsNotClamped) {
    // Called for its effect alone, before the first action, so that the log covers everything the
    // test does.
    Events();
    Quests().AddQuestProgress("m1", 1);
    EXPECT_EQ(Data("m1").CurrentProgress, -1);
    EXPECT_EQ(Events(), "");

    Quests().StartQuest("m1");
    // The maximum is 3, so 2 is still short and the next 5 finishes the quest at 7, with the
    // surplus kept. The finish is logged before the progress that caused it. Later progress and a
    // second start add nothing to the log.
    Quests().AddQuestProgress("m1", 2);
    Quests().AddQuestProgress("m1", 5);
    EXPECT_EQ(Data("m1").CurrentProgress, 7);
    EXPECT_EQ(Events(), "start:m1 progress:m1 finish:m1 progress:m1 ");
    Quests().AddQuestProgress("m1", 1);
    Quests().StartQuest("m1");
    EXPECT_EQ(Events(), "start:m1 progress:m1 finish:m1 progress:m1 ");
    EXPECT_TRUE(Quests().IsQuestComplete("m1"));
    EXPECT_FALSE(Quests().IsCompletedQuestClaimed("m1"));

    // Setting a value directly is no way round StartQuest: an unstarted quest stays unstarted.
    Quests().SetQuestProgressValue("m2", 1);
    EXPECT_FALSE(Quests().IsQuestStarted("m2"));
}

// An unknown ID is harmless to ask about: the answers are false, an empty string, null or -1, and
// claiming it leaves the completed count at 0.
TEST_F(QuestManagerTest, UnknownQuestsAreAbsentEverywhere) {
    Quests().StartQuest("nope");
    Quests().AddQuestProgress("nope", 1);
    Quests().ClaimCompletedQuest("nope");
    EXPECT_FALSE(Quests().IsCompletedQuestClaimed("nope"));
    EXPECT_FALSE(Quests().IsCompletedQuestClaimed(""));
    EXPECT_FALSE(Quests().IsQuestStarted("nope"));
    EXPECT_EQ(Quests().GetQuestChainName("nope"), "");
    EXPECT_EQ(Quests().GetQuestNext("nope"), "");
    EXPECT_EQ(Quests().GetQuestDataOngoingProgress("nope"), nullptr);
    EXPECT_FALSE(Quests().GetQuestIcon("nope"));
    EXPECT_EQ(Quests().GetMaxProgress(QuestData{.QuestID = "nope"}), -1);
    EXPECT_FALSE(Quests().IsRewardAvailableToClaim("nope"));
    EXPECT_EQ(Save().mainQuestCompleted, 0);
}

TEST_F(QuestManagerTest, ClaimsCountByKindAndPayOnce) {
    Complete("m1");
    // Complete has already claimed it, so this second claim must leave the payment at 50.
    Quests().ClaimCompletedQuest("m1");
    EXPECT_EQ(Kp(), 50);
    Complete("s1");
    Complete("f1");
    // The friendship quest f1 counts as a main quest, which makes 2 together with m1.
    EXPECT_EQ(Save().mainQuestCompleted, 2);
    EXPECT_EQ(Save().sideQuestCompleted, 1);
    EXPECT_EQ(std::ranges::count(Save().redeemedQuestRewardsList, "m1"), 1);

    // A reset clears the progress but not the record of the payment, so completing the quest again
    // pays nothing and adds no second entry.
    Quests().ResetQuestProgress("m1");
    EXPECT_FALSE(Quests().IsQuestStarted("m1"));
    Complete("m1");
    EXPECT_EQ(std::ranges::count(Save().redeemedQuestRewardsList, "m1"), 1);
    EXPECT_EQ(Kp(), 50);
}

TEST_F(QuestManagerTest, RewardsThatWaitAreCollectedOnceForTheChain) {
    const QuestNPCHolder& side = *Quests().GetQuestChain("s1");
    EXPECT_FALSE(Quests().IsRewardAvailableToClaim(side));
    EXPECT_EQ(Quests().GetQuestRewards(side, false, true).size(), 2u);
    EXPECT_THAT(Quests().GetQuestRewards(side, true, false), testing::IsEmpty());
    Complete("s1");
    // Unlike m1, this quest does not pay on its claim. The reward waits until it is collected for
    // the chain.
    EXPECT_EQ(Kp(), 0);
    // Whatever its wording suggests, this key stands for the chain of s1.
    EXPECT_TRUE(Quests().IsRewardAvailableToClaim("quest-chain-tutorial-desc"));
    EXPECT_TRUE(Quests().IsAnyQuestAvailable());

    Quests().ClaimAllAvailableQuestRewards("quest-chain-tutorial-desc");
    // The first call collects by key and this one by holder. They share one record, so the total
    // stays at 25.
    Quests().ClaimAllAvailableQuestRewards(side);
    EXPECT_EQ(Kp(), 25);
    EXPECT_FALSE(Quests().IsRewardAvailableToClaim(side));
    EXPECT_THAT(Quests().GetQuestRewards(side, true, true), testing::IsEmpty());
}

TEST_F(QuestManagerTest, TheOngoingQuestFollowsTheChain) {
    // Asking with m1 gives the quest the chain has reached, whichever that is, and null once m3 is
    // claimed.
    EXPECT_EQ(Quests().GetQuestDataOngoingProgress("m1")->QuestID, "m1");
    Complete("m1");
    Complete("m2");
    EXPECT_EQ(Quests().GetQuestDataOngoingProgress("m1")->QuestID, "m3");
    Complete("m3");
    EXPECT_EQ(Quests().GetQuestDataOngoingProgress("m1"), nullptr);
    EXPECT_TRUE(Quests().GetQuestChain("m1")->IsQuestChainCompleted());
    // One that names itself as its next is where its chain stays.
    Complete("s1");
    EXPECT_EQ(Quests().GetQuestDataOngoingProgress("s1")->QuestID, "s1");
}

TEST_F(QuestManagerTest, SleepingCompletesOneQuestOfEachChainThatWaitsForIt) {
    Complete("m1");
    Complete("m2");
    // Drops what completing m1 and m2 logged, so that the expected text holds the sleep quest
    // alone. The second call below must add nothing to it.
    Events().clear();
    Quests().CompleteCurrentSleepQuests();
    Quests().CompleteCurrentSleepQuests();
    EXPECT_EQ(Events(), "start:m3 finish:m3 progress:m3 claim:m3 slept:m3 ");
}

TEST_F(QuestManagerTest, ADaytimeQuestAsksTheHourWhileThePhaseSaysNight) {
    Begin({}, 21);
    const QuestNPC& dayQuest = *Quests().GetQuestNPC("m2");
    EXPECT_FALSE(dayQuest.IsQuestAvailableTime());
    // The hour is written directly and no frame runs, so the phase still says night at 8. Calling
    // JumpTo or running frames here would bring the two together and leave nothing to tell apart.
    Clock().timeOfDay = 8;  // before the next frame tells the phase
    EXPECT_TRUE(Clock().IsNight());
    EXPECT_TRUE(dayQuest.IsQuestAvailableTime());
    EXPECT_TRUE(Quests().IsQuestAvailableTime("m1"));
}

TEST_F(QuestManagerTest, LevelGatesAndTheLevelUpEvent) {
    std::vector<std::string> reached;
    Quests().OnNewQuestLevelReached.Add(&roles, [&](const std::string& id) { reached.push_back(id); });
    // The event goes by the level passed in, and names s1, which waits for level 3. The
    // requirement itself is still unmet afterwards.
    Quests().LeveledUpCheckQuest(3);
    EXPECT_THAT(reached, testing::ElementsAre("s1"));
    EXPECT_FALSE(Quests().IsQuestLevelRequirementMet("s1"));
    EXPECT_TRUE(Quests().IsQuestLevelRequirementMet("m1"));
}

// Skipping claims each step with a progress of 1 whatever its maximum, which is why tutorial-2
// ends up claimed but not complete. It also moves the day on by one, clears the tracker and leaves
// the count of main quests at 0, all without a quest event in the log.
TEST_F(QuestManagerTest, SkippingTheTutorialClaimsItsStepsAtOneAndPaysTheLastOnce) {
    Quests().isInTutorial = true;
    Save().playerMarkedQuestID = "tutorial-4";
    const float day = Stats().GetTotalStatValue(StatTypeEnum::CurrentDay);
    Events();
    Quests().SkipTutorial();

    EXPECT_FALSE(Quests().IsInTutorial());
    for (const std::string& id : kTutorialQuestIDs) {
        EXPECT_TRUE(Quests().IsCompletedQuestClaimed(id)) << id;
        EXPECT_EQ(Data(id).CurrentProgress, 1) << id;
    }
    EXPECT_FALSE(Quests().IsQuestComplete("tutorial-2"));
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Stats().GetTotalStatValue(StatTypeEnum::CurrentDay), day + 1);
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_TRUE(Save().HasMarker("skipTutorialPopupShown"));
    EXPECT_EQ(Save().mainQuestCompleted, 0);
    // The last step's payment is recorded, so collecting the chain's rewards cannot pay it again.
    EXPECT_THAT(Save().redeemedQuestRewardsList, testing::ElementsAre(kLastTutorialQuest));
    Quests().ClaimAllAvailableQuestRewards("quest-chain-tutorial");
    EXPECT_EQ(std::ranges::count(Save().redeemedQuestRewardsList, kLastTutorialQuest), 1);
    // After the collection the record holds as many entries as there are steps with rewards, so
    // the last step is in it once and not twice.
    const auto& steps = RealContent()->Get<QuestNPCHolder>("tutorial").questNPCs;
    EXPECT_EQ(Save().redeemedQuestRewardsList.size(),
              std::ranges::count_if(steps, [](const QuestNPC& step) { return !step.rewardsMobile.empty(); }));
}

TEST_F(QuestManagerTest, SkippingAllQuestsFillsThemAndEndsTheTutorial) {
    Quests().isInTutorial = true;
    Quests().SkipAllQuests();
    EXPECT_FALSE(Quests().isInTutorial);
    // Here quests are filled to their own maximum, 3 for m1, where skipping the tutorial alone
    // stops at 1.
    EXPECT_EQ(Data("m1").CurrentProgress, 3);
    EXPECT_TRUE(Quests().IsQuestComplete("tutorial-2"));
    EXPECT_TRUE(Quests().GetQuestChain("f2")->IsQuestChainCompleted());
}

TEST_F(QuestManagerTest, SavingWritesEveryQuestInChainOrderAndLoadingKeepsTheFirst) {
    // The entries give the ID, the progress and whether it is claimed. The ID "gone" matches no
    // quest and is dropped, so it is missing from the next save too.
    Begin({{"m2", 0, false}, {"gone", 4, true}, {"tutorial-3", 1, true}});
    EXPECT_EQ(Data("m2").CurrentProgress, 0);
    EXPECT_EQ(Data("m2").maxProgress, 1);
    EXPECT_TRUE(Quests().IsCompletedQuestClaimed("tutorial-3"));
    // Data for m2 is already loaded, so this later entry is ignored and its claim does not take
    // hold.
    Quests().LoadQuestData({{"m2", 5, true}});
    EXPECT_FALSE(Quests().IsCompletedQuestClaimed("m2"));

    Quests().SaveQuestData();
    const std::vector<Quest_Data>& saved = Save().questDataList;
    // The six are m1, m2, m3, s1, f1 and f2, after the tutorial's steps. With n steps m1 is at
    // index n and m2 at n + 1. Quests that were not started are written as well, with a progress
    // of -1.
    ASSERT_EQ(saved.size(), kTutorialQuestIDs.size() + 6);
    EXPECT_EQ(saved.front().questID, "tutorial-1");
    EXPECT_EQ(saved.front().currProgress, -1);
    EXPECT_EQ(saved[kTutorialQuestIDs.size() + 1].questID, "m2");
    EXPECT_EQ(saved.back().questID, "f2");
    EXPECT_EQ(std::ranges::count(saved, "gone", &Quest_Data::questID), 0);
}

TEST_F(QuestManagerTest, AClaimedLastTutorialStepMarksItsPopUpsShownAtLoad) {
    EXPECT_FALSE(Save().HasMarker("skipTutorialPopupShown"));
    // Loading a save with the last step claimed sets the same marker that skipping the tutorial
    // does.
    Begin({{kLastTutorialQuest, 1, true}});
    EXPECT_TRUE(Save().HasMarker("skipTutorialPopupShown"));
}

TEST_F(QuestManagerTest, AChainGivesTheBonusOfItsPresentLevelOnly) {
    const auto maxHp = [] {
        std::vector<std::pair<QuestStatBuffValueType, float>> totals;
        for (const QuestStatBuff& buff : Quests().GetStatBuff(QuestStatBuffTypeEnum::MaxHP)) {
            totals.emplace_back(buff.valueType, buff.value);
        }
        return totals;
    };
    using enum QuestStatBuffValueType;
    std::vector<QuestStatBuffTypeEnum> raised;
    Quests().OnTotalStatBuffChanged.Add(&roles, [&](QuestStatBuffTypeEnum type) { raised.push_back(type); });

    // The second level without the first counts for nothing.
    Complete("f2");
    EXPECT_THAT(maxHp(), testing::IsEmpty());
    EXPECT_EQ(raised.size(), 2u);
    Complete("f1");
    // Calculating again must start afresh. With both levels claimed the points are the 20 of the
    // second level, not added to the first level's own bonus and not doubled by the repeated
    // calls.
    Quests().CalculateTotalStatBuff();
    Quests().CalculateTotalStatBuff();
    EXPECT_THAT(maxHp(), testing::ElementsAre(std::pair{Point, 20.0f}, std::pair{Percentage, 5.0f}));
    EXPECT_EQ(Quests().GetQuestChain("f1")->GetBuffPositions(), (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(Quests().GetQuestChain("f1")->GetChainCompletionPercentage(), 1);
}

TEST_F(QuestManagerTest, TheTrackerFollowsStartsAndClaimsButLeavesAChallengeBe) {
    Quests().StartQuest("m1");
    EXPECT_EQ(Save().playerMarkedQuestID, "m1");
    EXPECT_TRUE(Quests().GetQuestChain("m1")->IsQuestChainTracked());
    Complete("m1");
    EXPECT_EQ(Save().playerMarkedQuestID, "");

    // Marking the next quest gives way to a challenge that is being tracked, but starting a quest
    // takes the tracker over.
    Save().playerMarkedQuestID = kDailyChallengeMarker;
    Quests().MarkNextQuest("m1", "m2", true);
    EXPECT_EQ(Save().playerMarkedQuestID, kDailyChallengeMarker);
    Quests().StartQuest("m2");
    EXPECT_EQ(Save().playerMarkedQuestID, "m2");
    Quests().MarkNextQuest("m2", "m3", true);
    EXPECT_EQ(Save().playerMarkedQuestID, "m2");  // the next one cannot be marked

    // A day-only quest loses the tracker at nightfall; one for all the time never does.
    Quests().FollowClock();
    JumpTo(15);
    EXPECT_EQ(Save().playerMarkedQuestID, "m2");
    JumpTo(19);
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    Quests().MarkQuestChain("quest-chain-tutorial-desc");
    Quests().CheckClearAllQuestMarker();
    EXPECT_EQ(Save().playerMarkedQuestID, "s1");
}

}  // namespace
}  // namespace varuk
