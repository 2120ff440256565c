#include "app/ProgressRoles.h"

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "progression/level/LevelXPManager.h"

namespace varuk {

void ProgressRoles::Describe(Type<ProgressRoles>&) {}
VARUK_REGISTER(ProgressRoles);

void ProgressRoles::OnEnable() {
    if (!ProgressRole::Holder()) ProgressRole::Assign(this);
}

void ProgressRoles::OnDisable() {
    if (ProgressRole::Holder().Get() == this) ProgressRole::Assign({});
}

bool ProgressRoles::IsInTutorial() const {
    return false;
}

bool ProgressRoles::IsCompletedQuestClaimed(const std::string& questID) const {
    return std::ranges::any_of(OfflineDataManager::Instance()->questDataList, [&](const Quest_Data& quest) {
        return quest.questID == questID && quest.isClaimed;
    });
}

bool ProgressRoles::IsRequiredLevelMet(int level) const {
    const auto levels = LevelXPManager::Existing();
    return levels ? levels->IsRequiredLevelMet(level) : level <= 1;
}

bool ProgressRoles::IsBusinessRankAchieved(int rank) const {
    return rank <= 1;
}

int ProgressRoles::CurrentDay() const {
    return 1;
}

void ProgressRoles::SkipTutorial() {}

void ProgressRoles::SkipAllQuests() {}

}  // namespace varuk
