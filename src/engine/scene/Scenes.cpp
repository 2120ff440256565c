/*
 * Queues scene loads and unloads and carries out at most one in each Loading phase. Load and
 * Unload only add a request and return its progress, which the caller shares; Run takes the oldest
 * and passes it to LoadNow or UnloadNow. Those keep `loaded` and `active` in step with the objects
 * in the world, and raise their events after the objects have been spawned or destroyed.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Spawner.h"
#include "engine/time/Time.h"

namespace varuk {

VARUK_REGISTER(Scene);

void Scene::Describe(Type<Scene>& type) {
    type.Field("order", &Scene::order);
    type.Field("objects", &Scene::objects);
}

const Blueprint& Scene::GetBlueprint() const {
    if (!blueprint) {
        // The scene's list is wrapped as the children of one holder object for the builder, and
        // LoadNow spawns only those children. The result is built once and then reused.
        const Node holder = Node::Map({{"children", objects}}, Where());
        blueprint = std::make_shared<Blueprint>(BlueprintBuilder(GetContent()).FromObject(holder));
    }
    return *blueprint;
}

std::shared_ptr<const SceneProgress> Scenes::Load(std::string_view name, LoadMode mode) {
    requests.push_back({&world.GetContent().Get<Scene>(name), mode, std::make_shared<SceneProgress>()});
    return requests.back().progress;
}

std::shared_ptr<const SceneProgress> Scenes::Unload(std::string_view name) {
    requests.push_back(
        {&world.GetContent().Get<Scene>(name), std::nullopt, std::make_shared<SceneProgress>()});
    return requests.back().progress;
}

void Scenes::Run(Phase phase) {
    if (phase != Phase::Loading || requests.empty()) return;

    // Two frames a load, so that a progress bar has something to show before the long one.
    if (Request& next = requests.front(); next.mode && next.progress->fraction == 0) {
        next.scene->GetBlueprint();
        next.progress->fraction = 0.5f;
        return;
    }
    // Taken off the queue before it runs, so hooks and listeners may queue more requests
    // meanwhile.
    const Request request = std::move(requests.front());
    requests.pop_front();
    if (request.mode) {
        LoadNow(request.scene->Id(), *request.mode);
    } else if (IsLoaded(request.scene->Id())) {
        UnloadNow({request.scene->Id()});
    }
    *request.progress = {.fraction = 1, .isDone = true};
}

void Scenes::LoadNow(std::string_view name, LoadMode mode) {
    const Scene& scene = world.GetContent().Get<Scene>(name);
    if (mode == LoadMode::Single) {
        std::vector<std::string> leaving = loaded;
        // Objects can carry the active scene's name without it being in `loaded`; they have to go
        // too.
        if (!IsLoaded(active)) leaving.push_back(active);
        isReplacing = true;
        UnloadNow(leaving);
        isReplacing = false;
        active = scene.Id();
        FrameClock& clock = world.Get<FrameClock>();
        clock.sceneLoadedAt = clock.now;
    } else if (IsLoaded(name)) {
        return;
    }
    loaded.push_back(scene.Id());
    Spawner(world, scene.GetBlueprint().children, nullptr, scene.Id()).Wake();
    onLoaded.Raise(scene.Id(), mode);
}

void Scenes::UnloadNow(const std::vector<std::string>& names) {
    // Destroy hooks and listeners may make new objects in a scene that is going; those go too.
    const auto destroyObjects = [&] {
        const auto isLeaving = [&](Object* root) { return std::ranges::count(names, root->SceneName()) > 0; };
        while (std::ranges::any_of(world.Roots(), isLeaving)) {
            for (Object* root : world.Roots()) {
                if (isLeaving(root)) root->Destroy();
            }
            world.lifecycle->DestroyDoomed();
        }
    };
    destroyObjects();
    for (const std::string& name : names) {
        // A name that was added only because it was active raises no event.
        if (std::erase(loaded, name) > 0) onUnloaded.Raise(name);
    }
    destroyObjects();
    // Frees what hooks or listeners doomed in the scenes that stay, even when no leaving root made
    // the loop run.
    world.lifecycle->DestroyDoomed();
}

bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::count(loaded, name) > 0;
}

std::vector<const Scene*> Scenes::Ordered() const {
    std::vector<const Scene*> scenes = world.GetContent().All<Scene>();
    // A scene whose order tests as false is left out; those with equal orders stay in the sequence
    // that content returned.
    std::erase_if(scenes, [](const Scene* scene) { return !scene->Order(); });
    std::ranges::stable_sort(scenes, {}, &Scene::Order);
    return scenes;
}

}  // namespace varuk
