#include "ui/phone/PlatformAchievementManager.h"

#include "engine/Engine.h"

namespace varuk {

void PlatformStatsContainer::Describe(Type<PlatformStatsContainer>& type) {
    type.Field("name", &PlatformStatsContainer::name);
    type.Field("value", &PlatformStatsContainer::value);
}

void PlatformAchievementManager::Describe(Type<PlatformAchievementManager>& type) {
    type.Field("runInEditor", &PlatformAchievementManager::runInEditor);
    type.Field("statsList", &PlatformAchievementManager::statsList);
    type.Field("storeStatsRequired", &PlatformAchievementManager::storeStatsRequired);
}
VARUK_REGISTER(PlatformAchievementManager);

}  // namespace varuk
