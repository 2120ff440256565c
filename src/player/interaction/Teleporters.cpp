/*
 * Sends the player to another scene and finds the place for those who arrive. The manager collects
 * the teleporters below its object once, at awake, and matches each one's destination against the
 * scene the player came from, so that a way out also serves as the way in.
 */
#include "player/interaction/Teleporters.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/notices/PopupTextManager.h"

namespace varuk {

void OnTriggerChangeSceneTeleport::Describe(Type<OnTriggerChangeSceneTeleport>& type) {
    using Self = OnTriggerChangeSceneTeleport;
    type.Field("sceneName", &Self::sceneName).Required().Names(AssetIds<Scene>());
    type.Field("spawnAbisTeleportPos", &Self::spawnAbisTeleportPos).Required();
    type.Field("forcedHereWhenReturn", &Self::forcedHereWhenReturn);
    type.Field("OnChangeScene", &Self::OnChangeScene);
    type.Operation("Teleport", &Self::Teleport);
}
VARUK_REGISTER(OnTriggerChangeSceneTeleport);
VARUK_REGISTER(ChangeSceneTeleportManager);

void OnTriggerChangeSceneTeleport::Teleport() {
    const auto loader = SceneLoadManager::Instance();
    if (!loader) return;
    PlaySFX("Teleport");
    if (forcedHereWhenReturn) {
        // Has to be recorded before the load, while the active scene is still the one to return
        // to.
        loader->ForcedReturnPos(The<Scenes>().ActiveName(), spawnAbisTeleportPos->Position(),
                                spawnAbisTeleportPos->Euler());
    }
    OnChangeScene.Raise();
    loader->LoadScene(sceneName, {.isTeleport = true});
    if (const auto notices = PopupTextManager::Existing()) notices->ClearAllActivePopUp();
}

void ChangeSceneTeleportManager::InitializeAwake() {
    // Inactive teleporters are included because they still mark a place of arrival.
    teleporters = GetAllInChildren<OnTriggerChangeSceneTeleport>(Search::IncludeInactive);
    TeleporterRole::Assign(this);
}

Handle<Object> ChangeSceneTeleportManager::GetTeleportPosition(std::string_view originSceneName,
                                                               bool returnNullIfNotFound) const {
    for (const auto& teleporter : teleporters) {
        // A player coming from scene A arrives at the first teleporter that leads to A; later ones
        // with the same destination are not reached.
        if (teleporter->sceneName == originSceneName) return teleporter->spawnAbisTeleportPos;
    }
    // Without a match the first teleporter serves, unless the caller prefers null. The empty test
    // must come before front(), which is undefined on an empty vector.
    return returnNullIfNotFound || teleporters.empty() ? nullptr : teleporters.front()->spawnAbisTeleportPos;
}

}  // namespace varuk
