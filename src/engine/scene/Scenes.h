#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace varuk {

struct Blueprint;

/// The objects that make up one place or menu.
class Scene : public Asset {
public:
    static void Describe(Type<Scene>& type);

    /// Its place in the order of scenes, if it has one. The game starts in the lowest.
    std::optional<int> Order() const { return order; }
    /// The scene's objects are its children.
    const Blueprint& GetBlueprint() const;

private:
    std::optional<int> order;
    Node objects;
    mutable std::shared_ptr<const Blueprint> blueprint;
};

enum class LoadMode { Single, Additive };

/// How far a load or unload has come.
struct SceneProgress {
    /// Reaches 1 once, after the new objects' create and enable hooks.
    float fraction = 0;
    bool isDone = false;
};

/// Loads and unloads scenes. Requests are served in order, at the start of later frames.
class Scenes : public Service {
public:
    explicit Scenes(World& world) : world(world) {}

    /// A single load first destroys all that is not kept across scenes. An unknown name is a `Fault`.
    std::shared_ptr<const SceneProgress> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneProgress> Unload(std::string_view name);
    /// Loads before it returns. Only from outside a frame: at start-up, in tools and in tests.
    void LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    /// The scene of the last single load, which new root objects join.
    const std::string& ActiveName() const { return active; }
    /// In the order of loading. A scene is listed from before its first hook.
    const std::vector<std::string>& LoadedNames() const { return loaded; }
    bool IsLoaded(std::string_view name) const;
    /// Whether a single load is clearing away the old scenes.
    bool IsReplacing() const { return isReplacing; }
    /// The scenes that have an order, by that order.
    std::vector<const Scene*> Ordered() const;

    /// After the new objects' create and enable hooks, before their start hooks.
    Event<const std::string&, LoadMode> onLoaded;
    /// After the scene's objects are gone.
    Event<const std::string&> onUnloaded;

private:
    struct Request {
        const Scene* scene;
        /// None for an unload.
        std::optional<LoadMode> mode;
        std::shared_ptr<SceneProgress> progress;
    };

    void Run(Phase phase) override;
    void UnloadNow(const std::vector<std::string>& names);

    World& world;
    /// Until the first load, objects live in a scene that has no content.
    std::string active = "Untitled";
    std::vector<std::string> loaded;
    std::deque<Request> requests;
    bool isReplacing = false;
};

}  // namespace varuk
