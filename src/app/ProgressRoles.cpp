/*
 * Passes each question about progress to the manager that owns the answer. When that manager does
 * not exist, it falls back on the offline data or on the answer for a new game. An instance takes
 * the `ProgressRole` on enabling and gives it up on disabling.
 */
#include "app/ProgressRoles.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "progression/level/LevelXPManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"

namespace varuk {

void ProgressRoles::Describe(Type<ProgressRoles>&) {}
VARUK_REGISTER(ProgressRoles);

void ProgressRoles::OnEnable() {
    // The first instance enabled keeps the role; a later one does not displace it.
    if (!ProgressRole::Holder()) ProgressRole::Assign(this);
}

void ProgressRoles::OnDisable() {
    // Only the holder clears the role, so disabling a spare instance leaves the other in charge.
    if (ProgressRole::Holder().Get() == this) ProgressRole::Assign({});
}

bool ProgressRoles::IsInTutorial() const {
    const auto quests = QuestManager::Existing();
    return quests && quests->isInTutorial;
}

bool ProgressRoles::IsCompletedQuestClaimed(const std::string& questID) const {
    if (const auto quests = QuestManager::Existing()) return quests->IsCompletedQuestClaimed(questID);
    return std::ranges::any_of(OfflineDataManager::Instance()->questDataList, [&](const Quest_Data& quest) {
        return quest.questID == questID && quest.isClaimed;
    });
}

bool ProgressRoles::IsRequiredLevelMet(int level) const {
    const auto levels = LevelXPManager::Existing();
    // Without the manager the level counts as 1: a gate at 1 is open, one at 2 is shut.
    return levels ? levels->IsRequiredLevelMet(level) : level <= 1;
}

bool ProgressRoles::IsBusinessRankAchieved(int rank) const {
    if (const auto tiers = BusinessTierSystem::Existing()) return tiers->IsBusinessRankAchieved(rank);
    // The saved index counts from zero and ranks from one: index 2 achieves ranks 1 to 3.
    return OfflineDataManager::Instance()->laundryCurrTierIdx + 1 >= rank;
}

int ProgressRoles::CurrentDay() const {
    const auto stats = StatTrackingSystem::Existing();
    return stats ? static_cast<int>(stats->GetTotalStatValue(StatTypeEnum::CurrentDay)) : 1;
}

void ProgressRoles::SkipTutorial() {
    if (const auto quests = QuestManager::Existing()) quests->SkipTutorial();
}

void ProgressRoles::SkipAllQuests() {
    if (const auto quests = QuestManager::Existing()) quests->SkipAllQuests();
}

}  // namespace varuk
