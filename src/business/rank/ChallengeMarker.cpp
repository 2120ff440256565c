/*
 * Sets, clears and restores the marked target. Where a MapScreenScript exists it takes over the
 * clearing and the marking of the two challenge sets; otherwise the ID goes into the save data, a
 * save is requested and the HUD follows.
 */
#include "business/rank/ChallengeMarker.h"

#include "core/save/OfflineDataManager.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/map/MapScreenScript.h"

namespace varuk {
namespace {

void Show(const std::string& markedID) {
    if (!GameUIScreensManager::HasInstance()) return;
    const auto hud = GameHud::Instance();
    if (!hud) return;
    markedID.empty() ? hud->ClearMarkedQuestHUD() : hud->SetMarkedQuestHUD(markedID);
}

}  // namespace

void MarkChallenges(std::string_view markedID) {
    if (const auto map = MapScreenScript::Existing()) {
        // Only these two IDs are handed to the map; another ID is stored below even while a map
        // exists.
        if (markedID == GameHud::kRankChallengeID) return map->SetMapMarkerForRankChallenge();
        if (markedID == GameHud::kDailyChallengeID) return map->SetMapMarkerForDailyChallenge();
    }
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.playerMarkedQuestID = markedID;
    data.MarkSaveIsRequired();
    Show(data.playerMarkedQuestID);
}

void ClearMarkedTarget() {
    if (const auto map = MapScreenScript::Existing()) return map->ClearMapMarker();
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.playerMarkedQuestID.clear();
    data.MarkSaveIsRequired();
    Show({});
}

void ShowMarkedChallenges() {
    const std::string& marked = OfflineDataManager::Instance()->playerMarkedQuestID;
    // Other saved targets are left alone here, and so is the HUD when nothing is marked.
    if (marked == GameHud::kRankChallengeID || marked == GameHud::kDailyChallengeID) Show(marked);
}

bool IsMarked(std::string_view markedID) {
    return OfflineDataManager::Instance()->playerMarkedQuestID == markedID;
}

}  // namespace varuk
