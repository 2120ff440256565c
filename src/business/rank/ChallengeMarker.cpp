#include "business/rank/ChallengeMarker.h"

#include "core/save/OfflineDataManager.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"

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
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.playerMarkedQuestID = markedID;
    data.MarkSaveIsRequired();
    Show(data.playerMarkedQuestID);
}

void ClearMarkedTarget() {
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.playerMarkedQuestID.clear();
    data.MarkSaveIsRequired();
    Show({});
}

void ShowMarkedChallenges() {
    const std::string& marked = OfflineDataManager::Instance()->playerMarkedQuestID;
    if (marked == GameHud::kRankChallengeID || marked == GameHud::kDailyChallengeID) Show(marked);
}

bool IsMarked(std::string_view markedID) {
    return OfflineDataManager::Instance()->playerMarkedQuestID == markedID;
}

}  // namespace varuk
