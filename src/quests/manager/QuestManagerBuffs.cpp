/*
 * Adds up the stat bonuses of claimed quests and keeps the tracked target in step with quest
 * progress. On the bonus side, CheckAndCalculateStatBuff rebuilds totalStatBuff, the new maximum
 * health goes to the player, and then listeners are told which types to read again. On the
 * tracking side, the Mark methods choose a quest and the CheckClear methods drop one, and both end
 * in TrackQuest or ClearTracker, which use the map screen if it exists and the save data
 * otherwise. Progress and definitions are paired by index, so QuestDatas[i] must belong to
 * _questNPCHolderList[i].
 */
#include "combat/health/PlayerHealthSystem.h"
#include "core/save/OfflineDataManager.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestManager.h"
#include "world/clock/DayNightManager.h"
#include "world/map/MapScreenScript.h"

namespace varuk {

// Rebuilds the total from nothing, because a newly claimed level replaces its chain's earlier
// bonus. If a chain's claimed quests give 10 and then 20 points of one type, it counts 20; another
// chain with 5 points of that type makes the total 25.
void QuestManager::CalculateTotalStatBuff() {
    totalStatBuff.clear();
    for (std::size_t i = 0; i < _questNPCHolderList.size() && i < QuestDatas.size(); ++i) {
        const QuestNPCHolder& chain = *_questNPCHolderList[i];
        const QuestDataHolder& holder = QuestDatas[i];
        // A chain gives the bonus of its present level only: that of its last claimed quest with one.
        const std::vector<QuestStatBuff>* current = nullptr;
        for (std::size_t j = 0; j < holder.QuestDatas.size() && j < chain.questNPCs.size(); ++j) {
            // Claims count only as an unbroken run from the start of the chain, so a claimed quest
            // behind an unclaimed one adds nothing.
            if (!holder.QuestDatas[j].isClaimed) break;
            if (!chain.questNPCs[j].statBuffOnComplete.empty())
                current = &chain.questNPCs[j].statBuffOnComplete;
        }
        if (!current) continue;
        for (const QuestStatBuff& buff : *current) {
            // Points and percentages of one type stay separate entries, since their values cannot
            // be added together.
            const auto same = std::ranges::find_if(totalStatBuff, [&](const QuestStatBuff& total) {
                return total.type == buff.type && total.valueType == buff.valueType;
            });
            if (same == totalStatBuff.end()) {
                totalStatBuff.push_back(buff);
            } else {
                same->value += buff.value;
            }
        }
    }
    // Runs even when the total is empty, so that a bonus handed over earlier is replaced by zero.
    ApplyMaxHealth();
}

// Recalculates before raising the events, so a listener that calls GetStatBuff already gets the
// new total. A quest without a bonus cannot change its chain's present one, so it is skipped.
void QuestManager::CheckAndCalculateStatBuff(const QuestNPC* npc) {
    if (!npc || npc->statBuffOnComplete.empty()) return;
    CalculateTotalStatBuff();
    for (const QuestStatBuff& buff : npc->statBuffOnComplete) OnTotalStatBuffChanged.Raise(buff.type);
}

std::vector<QuestStatBuff> QuestManager::GetStatBuff(QuestStatBuffTypeEnum type) const {
    std::vector<QuestStatBuff> found;
    std::ranges::copy_if(totalStatBuff, std::back_inserter(found),
                         [type](const QuestStatBuff& buff) { return buff.type == type; });
    return found;
}

void QuestManager::ApplyMaxHealth() const {
    const auto player = PlayerScript::Existing();
    if (!player || !player->playerHealth) return;
    // Both parts start at zero, so a kind with no entry in the total is passed on as no bonus.
    MaxHealthBuff buff{.points = 0.0f, .percentage = 0.0f};
    // Plain assignment is enough here: CalculateTotalStatBuff has already merged entries that
    // share type and value type.
    for (const QuestStatBuff& total : GetStatBuff(QuestStatBuffTypeEnum::MaxHP)) {
        (total.valueType == QuestStatBuffValueType::Point ? buff.points : buff.percentage) = total.value;
    }
    player->playerHealth->RecalculateHealthQuestBuff(buff);
}

bool QuestManager::CheckClearQuestMarker(const QuestNPC* npc, bool clearEvenIfAllTheTime) {
    if (!npc) return false;
    Log::Info("Clear: {}", npc->QuestID);
    // Without `clearEvenIfAllTheTime`, three things must hold before the tracker is cleared: the
    // quest has limited hours, it is the tracked one, and it is outside those hours now.
    if (!clearEvenIfAllTheTime && npc->availableTime == QuestAvailableTime::AllTheTime) return false;
    if (TrackedID() != npc->QuestID) return false;
    if (!clearEvenIfAllTheTime && npc->IsQuestAvailableTime()) return false;
    ClearTracker();
    return true;
}

bool QuestManager::CheckClearQuestMarker(std::string_view id, bool clearEvenIfAllTheTime) {
    return CheckClearQuestMarker(GetQuestNPC(id), clearEvenIfAllTheTime);
}

// Looks at the first unclaimed quest of each chain and stops once one has been cleared, as there
// is a single tracked target. A challenge marker matches no quest ID, so it survives.
void QuestManager::CheckClearAllQuestMarker() {
    if (TrackedID().empty()) return;
    for (std::size_t i = 0; i < QuestDatas.size() && i < _questNPCHolderList.size(); ++i) {
        if (QuestDatas[i].QuestDatas.empty()) continue;
        const QuestData* ongoing = GetQuestDataOngoingProgress(_questNPCHolderList[i]->First().QuestID);
        if (ongoing && CheckClearQuestMarker(ongoing->QuestID, false)) return;
    }
}

void QuestManager::FollowClock() {
    const auto clock = DayNightManager::Existing();
    // Without a clock nothing is subscribed, so the clock has to exist before this is called.
    if (!clock) return;
    clock->OnDayStartEvent.Add(this, &QuestManager::CheckClearAllQuestMarker);
    clock->OnNightStartEvent.Add(this, &QuestManager::CheckClearAllQuestMarker);
}

// Moves the tracker on when a quest gives way to the next. If "a" leads to "b", the tracker goes
// to "b" when it was on "a" or empty, but stays put when the player tracks something else.
void QuestManager::MarkNextQuest(std::string_view prevQuestID, std::string_view nextQuestID,
                                 bool clearIfNextQuestIsEmpty) {
    Log::Info("After {} comes {}", prevQuestID, nextQuestID.empty() ? "nothing" : nextQuestID);
    if (prevQuestID.empty()) return;
    if (nextQuestID.empty()) {
        if (!clearIfNextQuestIsEmpty) return;
        const QuestNPCHolder* chain = GetQuestChain(prevQuestID);
        // At the end of a chain with rewards still to claim, the tracker is set to the last quest
        // instead of being cleared.
        if (chain && IsRewardAvailableToClaim(*chain)) {
            TrackQuest(*GetQuestNPC(prevQuestID));
        } else {
            CheckClearQuestMarker(prevQuestID, true);
        }
        return;
    }
    if (!GetQuestNPC(prevQuestID)) return;
    const std::string& tracked = TrackedID();
    if (!tracked.empty() && tracked != prevQuestID) return;
    const QuestNPC* next = GetQuestNPC(nextQuestID);
    // If the next quest cannot be marked, the tracker stays as it is.
    if (next && next->markableType != QuestMarkableTypeEnum::NotMarkable) TrackQuest(*next);
}

// Replaces whatever is tracked with the chain's first unclaimed quest. A finished chain has none
// and leaves the tracker alone.
void QuestManager::MarkQuestChain(const QuestNPCHolder& holder) {
    const QuestData* ongoing = GetQuestDataOngoingProgress(holder.First().QuestID);
    if (const QuestNPC* npc = ongoing ? GetQuestNPC(ongoing->QuestID) : nullptr) TrackQuest(*npc);
}

void QuestManager::MarkQuestChain(std::string_view questChainID) {
    const auto found =
        std::ranges::find(_questNPCHolderList, questChainID, &QuestNPCHolder::questChainStringID);
    if (found != _questNPCHolderList.end()) MarkQuestChain(**found);
}

// Returns a reference to the saved string itself, so its content changes with the next TrackQuest
// or ClearTracker.
const std::string& QuestManager::TrackedID() {
    return OfflineDataManager::Instance()->playerMarkedQuestID;
}

void QuestManager::TrackQuest(const QuestNPC& npc) {
    if (const auto map = MapScreenScript::Existing()) return map->SetMapMarkerForQuest(npc);
    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.playerMarkedQuestID = npc.QuestID;
    // Only the quest is known without the map, so the position and scene name are reset and cannot
    // describe the previous target.
    save.playerMarkerPos = Vec3(-1);
    save.playerMarkerSceneNameLocation.clear();
}

void QuestManager::ClearTracker() {
    if (const auto map = MapScreenScript::Existing()) return map->ClearMapMarker();
    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.playerMarkedQuestID.clear();
    save.playerMarkerPos = Vec3(-1);
    save.playerMarkerSceneNameLocation.clear();
}

}  // namespace varuk
