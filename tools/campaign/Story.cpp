/*
 * Plays the story by asking the quest manager how far each quest has come and doing the next thing
 * it needs: start, complete or claim. PlayChapterOne and PlayOldTown go through their lists in
 * order from the first unclaimed quest, so a call that stops early is taken up again by the next
 * one. A lost fight leads to WakeAtTheClinic and leaves the quest unclaimed. The days of wins and
 * claims are noted as they happen.
 */
#include "campaign/Campaign.h"
#include "campaign/Plan.h"
#include "combat/bosses/BossBaseClass.h"
#include "combat/bosses/BossPremanCategoryA.h"
#include "combat/health/PlayerHealthSystem.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/ContohQuestSceneInstance.h"
#include "quests/story/StoryReferenceManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk::campaign {

QuestManager& Campaign::Quests() {
    return *QuestManager::Existing();
}

bool Campaign::Started(const std::string& id) {
    return Quests().IsQuestStarted(id);
}

bool Campaign::Complete(const std::string& id) {
    return Quests().IsQuestComplete(id);
}

bool Campaign::Claimed(const std::string& id) {
    return Quests().IsCompletedQuestClaimed(id);
}

void Campaign::PlayChapterOne() {
    // A quest that must first be started uses two passes, one to start it and one to do and claim
    // it, so eight passes carry at most four such quests.
    for (int steps = 0; steps < 8; ++steps) {
        const auto quest =
            std::ranges::find_if(kChapterOne, [](const Quest& each) { return !Claimed(each.id); });
        if (quest == std::end(kChapterOne)) return;
        const std::string id = quest->id;
        if (!Started(id)) {
            if (quest->task == Task::Fight) return FightOnTheField();
            // The packs are fetched before the talk that starts the quest; the fetch in the task
            // below then orders only what is lacking.
            if (quest->task == Task::HandOverFish) FetchPacks(quest->packs);
            if (!Talk("Pak Darto", quest->answer) || !Started(id)) return;
            continue;
        }
        if (!Complete(id)) {
            Step(fmt::format("do {}", id));
            switch (quest->task) {
                case Task::WalkTo:
                    Walk(quest->where);
                    break;
                case Task::HandOverFish:
                    FetchPacks(quest->packs);
                    for (int pack = 0; pack < quest->packs && !Complete(id); ++pack)
                        HandOverPack("Pak Darto");
                    break;
                case Task::Pay:
                    // Too little money ends the call with the quest still open, to be paid on a
                    // later one.
                    if (Kp() < 300) return;
                    UsePerson("Pak Darto", "Pay");
                    break;
                case Task::Sleep:
                    // Sleeping is not done here; the quest is claimed by a later call, once it is
                    // complete.
                    return;
                case Task::Talk:
                case Task::Fight:
                    break;
            }
            if (!Complete(id)) return;
        }
        // Talking again is what claims a completed quest, so the claim is checked before the day
        // is noted.
        if (!Talk("Pak Darto") || !Claimed(id)) return;
        storyDays[id] = Day();
    }
}

// Selects the first slot holding a pack and hands over that one. Slots count from 0 but their keys
// from 1, so slot 2 is key 3. With no pack in the hand it does nothing.
void Campaign::HandOverPack(std::string_view who) {
    ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
    for (int slot = 0; slot < 8; ++slot) {
        const auto* item = hand.GetItemRuntime(slot)->ItemData;
        if (!item || item->ItemID() != "fish-pack") continue;
        Press(fmt::format("{}", slot + 1), fmt::format("Hand Slots/Slot {}", slot + 1));
        UsePerson(who, "Hand over");
        return;
    }
}

void Campaign::FightOnTheField() {
    Step("the fight on the field");
    if (!Talk("Pak Darto")) return;
    const auto finale = StoryReferenceManager::Find<ContohQuestSceneInstance>();
    // The fight must be running and the cutscene over before Fight takes control.
    game.WaitUntil([&] { return finale->IsFightRunning() && !InCutscene(); }, 40);
    Wait(2.5f);
    const bool won = Fight(finale->Boss());
    if (!won) return WakeAtTheClinic();
    bossDays["Bang Gondrong"] = Day();
    // This quest is claimed without another talk, so the method waits for the claim to appear.
    game.WaitUntil([] { return Claimed("Story1-15"); }, 20);
    Wait(3);
    game.WaitUntil([] { return !InCutscene(); }, 40);
    TakeRewards();
    storyDays["Story1-15"] = Day();
    chapterDone = Day();
}

void Campaign::Ride(std::string_view label, std::string_view scene) {
    Step(fmt::format("ride to {}", scene));
    // The label also gives the direction: "Ride to" leaves from the stall's side, while "Ride back
    // to" does not match and uses the old town's spot.
    const bool there = label.starts_with("Ride to");
    Walk(there ? "15.4 0 -4.7" : "5 0 -22.8");
    Do(there ? "face 17 1 -2.5" : "face 5 1 -25");
    Wait(0.5f);
    if (!game.Sees(label)) throw Fault(fmt::format("no \"{}\"", label));
    Do(Touch() ? fmt::format("tap {}", label) : "key " + game.KeyOf(label));
    game.WaitForScene(scene);
    Wait(1);
}

void Campaign::PlayOldTown() {
    const auto errand =
        std::ranges::find_if(kOldTown, [](const Errand& each) { return !Claimed(each.quest); });
    // Checked before the ride, so no trip is made when nothing is left to do.
    if (errand == std::end(kOldTown)) return;
    Ride("Ride to the old town", "Old Town");
    for (auto next = errand; next != std::end(kOldTown); ++next) {
        const std::string id = next->quest;
        if (!Started(id)) {
            Walk("6.9 0 4.6");
            if (!Talk("Opa Han") || !Started(id)) break;
        }
        // A quest completed on an earlier visit but not claimed skips the fight and goes straight
        // to the talk.
        if (!Complete(id)) {
            Step(fmt::format("meet {}", next->boss));
            for (const char* step : next->way) Walk(step);
            const auto found = World::Current().FindAll<BossBaseClass>();
            const auto boss = std::ranges::find_if(
                found, [&](const auto& each) { return each->GetObject().Name() == next->boss; });
            if (boss == found.end()) throw Fault(fmt::format("no {}", next->boss));
            // The boss may be present but inactive at first, so the fight waits until he is active
            // and in combat.
            game.WaitUntil([&] { return (*boss)->GetObject().IsActive() && (*boss)->IsCombating(); }, 10);
            if (!Fight(*boss)) return WakeAtTheClinic();
            bossDays[next->boss] = Day();
            game.WaitUntil([&] { return Complete(id); }, 10);
            Wait(2);
            TakeRewards();
        }
        Walk("6.9 0 4.6");
        if (!Talk("Opa Han") || !Claimed(id)) break;
        storyDays[id] = Day();
        // A fight with little health left waits for another day.
        if (Health().HealthPoint() < 0.6f * Health().MaxHealthPoint()) break;
    }
    // Each break above ends up here, so the player rides back whether or not the errands were
    // finished; only a lost fight leaves by the clinic instead.
    Ride("Ride back to the stall", "Town");
}

}  // namespace varuk::campaign
