#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

/// Keeps an additive scene loaded while the player is inside its trigger.
class ScenePartLoader : public Component, public TriggerListener {
public:
    static void Describe(Type<ScenePartLoader>& type);

    void LoadScene();
    void UnloadScene();

    Event<> onLoad;
    Event<> onUnload;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Count(other, 1); }
    void OnTriggerExit(Collider& other) override { Count(other, -1); }

    void Count(const Collider& other, int change);

    std::string sceneToLoadName;
    /// Also while it is on its way: loads and unloads are served in the order asked for.
    bool isLoaded = false;
    int enteredColl = 0;
};

}  // namespace varuk
