/*
 * Turns an interaction with the sign into opening or ending the shift. OnInteract checks the first
 * quest and the stall, then either calls Open or asks the stall to end the shift. Open refuses at
 * night, saves, and hands over to the boost screen; during the tutorial it starts the shift
 * itself.
 */
#include "business/shift/OpenCloseBusinessInteractScript.h"

#include "core/audio/AudioManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

// Without a progress holder a quest counts as unclaimed, which keeps the stall shut.
bool IsClaimed(const char* questID) {
    const auto progress = ProgressRole::Holder();
    return progress && progress->IsCompletedQuestClaimed(questID);
}

}  // namespace

void OpenCloseBusinessInteractScript::Describe(Type<OpenCloseBusinessInteractScript>& type) {
    type.Base<TriggerEventBaseClass>();
}
VARUK_REGISTER(OpenCloseBusinessInteractScript);

void OpenCloseBusinessInteractScript::OnInteract() {
    if (!IsClaimed(kFirstQuest)) return ShowNotice("finish-tutorial-first");
    const auto stall = StallRole::Holder();
    if (!stall) return;
    if (!stall->IsRestoOpen()) return Open();
    if (ProgressRole::IsTutorialRunning()) return ShowNotice("finish-tutorial-first");
    stall->InteractManualEndShift();
    PlaySFX("Interact");
}

void OpenCloseBusinessInteractScript::Open() {
    const auto clock = DayNightManager::Existing();
    if (clock && clock->IsNight()) return ShowRefusal("cant-open-varuk-night");
    const bool isInTutorial = ProgressRole::IsTutorialRunning();
    // The tutorial allows opening only between two claims: tutorial-3 claimed and tutorial-6 not
    // yet.
    if (isInTutorial && (!IsClaimed("tutorial-3") || IsClaimed("tutorial-6"))) {
        return ShowNotice("finish-tutorial-first");
    }
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
    if (!isInTutorial) {
        // The shift has not started here; the boost screen starts it once the player has chosen.
        GameUIScreensManager::Instance()->OpenScreen("boost-tip");
        return;
    }
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-3", "tutorial-6")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->OpenVarukProgressQ6();
    }
    // Needs no test, as OnInteract has already returned if there is no stall.
    StallRole::Holder()->StartShift();
    ShowNotice("popup-varuk-opened");
    PlaySFX("Open Close");
}

}  // namespace varuk
