/*
 * Starts a scene load and, when `loadAsync` is set, follows it with a routine that raises its
 * progress every frame. That routine's ID is also the guard by which ChangeScene turns down a
 * second request.
 */
#include "core/scenes/SceneChanger.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace varuk {

void SceneChanger::Describe(Type<SceneChanger>& type) {
    type.Field("sceneName", &SceneChanger::sceneName).Names(AssetIds<Scene>());
    type.Field("loadAsync", &SceneChanger::loadAsync);
    type.Field("onStartChangingScene", &SceneChanger::onStartChangingScene);
    type.Field("onAsyncProgress", &SceneChanger::onAsyncProgress);
    type.Operation("ChangeScene", &SceneChanger::ChangeScene).Names(AssetIds<Scene>());
}
VARUK_REGISTER(SceneChanger);

void SceneChanger::ChangeScene(std::string_view name) {
    if (following.IsRunning()) return Log::Warning("There's already a scene load async");
    onStartChangingScene.Raise();
    auto load = The<Scenes>().Load(name.empty() ? sceneName : name);
    // Without `loadAsync` nothing follows the load: no progress is raised, and a second request is
    // not refused.
    if (loadAsync) following = StartRoutine(Follow(std::move(load)));
}

Routine SceneChanger::Follow(std::shared_ptr<const SceneProgress> load) {
    while (!load->isDone) {
        onAsyncProgress.Raise(load->fraction);
        co_await NextFrame();
    }
    // Outside the loop, so a load that is done at the first check still reports its end.
    onAsyncProgress.Raise(1);
}

}  // namespace varuk
