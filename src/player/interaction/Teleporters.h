#pragma once

#include "core/foundation/Singleton.h"
#include "core/roles/TeleporterRole.h"
#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

/// A way to another scene, and the place where the player arrives from there.
class OnTriggerChangeSceneTeleport : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerChangeSceneTeleport>& type);

    void Teleport();

    std::string sceneName;
    Handle<Object> spawnAbisTeleportPos;
    /// The next arrival in this scene is here, from whichever scene.
    bool forcedHereWhenReturn = false;
    Event<> OnChangeScene;

private:
    void OnInteract() override { Teleport(); }
};

/// Knows the teleporters below its object, hidden ones too. A scene without it places nobody after a teleport
/// or a defeat.
class ChangeSceneTeleportManager : public SceneInstance<ChangeSceneTeleportManager>, public TeleporterRole {
public:
    Handle<Object> GetTeleportPosition(std::string_view originSceneName,
                                       bool returnNullIfNotFound) const override;
    const std::vector<Handle<OnTriggerChangeSceneTeleport>>& Teleporters() const { return teleporters; }

private:
    void InitializeAwake() override;

    std::vector<Handle<OnTriggerChangeSceneTeleport>> teleporters;
};

}  // namespace varuk
