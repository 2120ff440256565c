/*
 * Counts the player's colliders in the trigger, loads the scene when one is inside and unloads it
 * when none is left. LoadScene and UnloadScene set `isLoaded` before raising their event, so
 * repeated calls, even from a listener, do nothing.
 */
#include "core/scenes/ScenePartLoader.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace varuk {

void ScenePartLoader::Describe(Type<ScenePartLoader>& type) {
    type.Field("sceneToLoadName", &ScenePartLoader::sceneToLoadName).Names(AssetIds<Scene>());
    type.Field("onLoad", &ScenePartLoader::onLoad);
    type.Field("onUnload", &ScenePartLoader::onUnload);
    type.State("isLoaded", &ScenePartLoader::isLoaded);
    type.Operation("LoadScene", &ScenePartLoader::LoadScene);
    type.Operation("UnloadScene", &ScenePartLoader::UnloadScene);
}
VARUK_REGISTER(ScenePartLoader);

void ScenePartLoader::OnStart() {
    // Or-ed in, so a load requested before the start is not forgotten while the scene is still
    // coming.
    isLoaded |= The<Scenes>().IsLoaded(sceneToLoadName);
}

void ScenePartLoader::Count(const Collider& other, int change) {
    if (other.GetObject().Tag() != "Player") return;
    // With two colliders inside, one leaving gives 1 and the scene stays. Without the floor, a
    // stray exit would give -1, and the next entry would reach only 0 and unload.
    enteredColl = std::max(enteredColl + change, 0);
    if (enteredColl > 0) {
        LoadScene();
    } else {
        UnloadScene();
    }
}

void ScenePartLoader::LoadScene() {
    if (isLoaded) return;
    isLoaded = true;
    onLoad.Raise();
    if (!sceneToLoadName.empty()) The<Scenes>().Load(sceneToLoadName, LoadMode::Additive);
}

void ScenePartLoader::UnloadScene() {
    if (!isLoaded) return;
    isLoaded = false;
    onUnload.Raise();
    if (!sceneToLoadName.empty()) The<Scenes>().Unload(sceneToLoadName);
}

}  // namespace varuk
