/*
 * Describes a manager for platform achievements, with its list of named values, and registers it
 * as a type that is kept although no scene places it; its completion call has an empty body, so
 * reporting an achievement changes nothing.
 */
#include "ui/phone/PlatformAchievementManager.h"

#include "engine/Engine.h"

namespace varuk {

void PlatformStatsContainer::Describe(Type<PlatformStatsContainer>& type) {
    type.Field("name", &PlatformStatsContainer::name);
    type.Field("value", &PlatformStatsContainer::value);
}

void PlatformAchievementManager::Describe(Type<PlatformAchievementManager>& type) {
    type.KeptUnplaced(
        "where a platform's own achievement service would be told; the game has none, so no scene "
        "needs one");
    type.Field("runInEditor", &PlatformAchievementManager::runInEditor);
    type.Field("statsList", &PlatformAchievementManager::statsList);
    type.Field("storeStatsRequired", &PlatformAchievementManager::storeStatsRequired);
}
VARUK_REGISTER(PlatformAchievementManager);

}  // namespace varuk
