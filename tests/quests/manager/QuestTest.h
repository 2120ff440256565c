#pragma once

#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "world/clock/ClockTest.h"

namespace varuk {

/// A game scene with the clock, the day's figures and a quest manager that knows the tutorial and three
/// chains of its own: a main chain of three, a side chain of one that asks for the player's level and
/// waits to be collected, and a
/// friendship whose two levels raise the maximum health.
class QuestTest : public ClockTest {
protected:
    void SetUp() override { Begin({}); }

    /// `objects` are added to the scene, `assets` to the content.
    void Begin(const std::vector<Quest_Data>& saved, float hour = 9, const std::string& objects = "",
               const std::string& assets = "") {
        // The quests load with the rest of the game, before anything that waits for it starts.
        ClockTest::Begin(hour, objects + R"(
    - {from: Managers/StatTrackingSystem}
    - {name: Screen, from: ui/screen}
    - name: Quests
      QuestManager: {_questNPCHolderList: [tutorial, test-main, test-side, test-friend]}
- QuestNPCHolder: test-main
  questChainStringID: quest-tutorial-7-name
  questNPCs:
    - {QuestID: m1, MaxProgress: 3, rewardsMobile: {RewardType: Kp, RewardAmount: 50}, questNameStringID: quest-tutorial-1-name, questDescStringID: quest-tutorial-1-desc,
       NextQuestID: m2}
    - {QuestID: m2, questNameStringID: quest-tutorial-2-name, questDescStringID: quest-tutorial-2-desc,
       availableTime: DaytimeOnly, NextQuestID: m3}
    - {QuestID: m3, questNameStringID: quest-tutorial-3-name, questDescStringID: quest-tutorial-3-desc,
       questProgressedBySleeping: true, markableType: NotMarkable, showQuestOnQuestLog: false}
- QuestNPCHolder: test-side
  questChainStringID: quest-chain-tutorial-desc
  questNPCs:
    - {QuestID: s1, questType: SideQuest, questNameStringID: quest-tutorial-4-name,
       questDescStringID: quest-tutorial-4-desc, minLevelRequirement: 3, NextQuestID: s1, hideProgress: true,
       autoClaimReward: false, rewardsMobile: [{RewardType: Kp, RewardAmount: 20}, {RewardType: Kp, RewardAmount: 5}]}
- QuestNPCHolder: test-friend
  questChainStringID: quest-tutorial-5-name
  questNPCs:
    - {QuestID: f1, questType: RelationshipQuest, questNameStringID: quest-tutorial-5-name,
       questDescStringID: quest-tutorial-5-desc, statBuffOnComplete: {type: MaxHP, value: 10}, NextQuestID: f2}
    - {QuestID: f2, questType: RelationshipQuest, questNameStringID: quest-tutorial-6-name,
       questDescStringID: quest-tutorial-6-desc,
       statBuffOnComplete: [{type: MaxHP, value: 20}, {type: MaxHP, valueType: Percentage, value: 5}]}
)" + assets,
                         DayID::MONDAY, [saved] { Quests().LoadQuestData(saved); });
    }

    static QuestManager& Quests() { return *QuestManager::Existing(); }
    static StatTrackingSystem& Stats() { return *StatTrackingSystem::Existing(); }
    static const QuestData& Data(std::string_view id) { return *Quests().GetQuestData(id); }
    void Complete(std::string_view id) {
        Quests().StartQuest(id);
        Quests().AddQuestProgress(id, Quests().GetQuestNPC(id)->MaxProgress);
        Quests().ClaimCompletedQuest(id);
    }
    /// Each event of the quest manager as "event:quest ", in order.
    std::string& Events() {
        if (!listening) {
            listening = true;
            const auto note = [this](const char* word) {
                return [this, word](const std::string& id) { events += fmt::format("{}:{} ", word, id); };
            };
            Quests().OnQuestStart.Add(&roles, note("start"));
            Quests().OnAddProgress.Add(&roles, note("progress"));
            Quests().OnQuestFinish.Add(&roles, note("finish"));
            Quests().OnQuestClaimed.Add(&roles, note("claim"));
            Quests().OnQuestCompletedBySleeping.Add(&roles, note("slept"));
        }
        return events;
    }

private:
    std::string events;
    bool listening = false;
};

}  // namespace varuk
