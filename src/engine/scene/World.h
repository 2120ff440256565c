#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Object.h"

namespace varuk {

class Lifecycle;

/// The moments of a frame at which services run, in order; docs/architecture.md shows the whole frame.
enum class Phase {
    Input,       ///< devices are read
    Loading,     ///< scenes and other work on demand complete
    Pointer,     ///< widgets get their pointer events; then start hooks run
    Physics,     ///< once for each step, after the step hooks: none or several times a frame
    Navigation,  ///< after frame hooks, routines and tweens
    Animation,   ///< then the late frame hooks run
    Cameras,
    Layout,
    Sound,  ///< then end-of-frame routines resume, and what was destroyed goes
};

/// A slot of the world that takes part in the frame.
class Service : public Lifetime {
public:
    /// Called for every phase, in the order in which the services were first asked for.
    virtual void Run(Phase) {}
};

/// How much a world holds, for finding what piles up over a long run.
struct WorldCensus {
    /// Hidden ones and pooled ones included.
    std::size_t objects = 0;
    std::size_t components = 0;
    /// Of all events, in every world.
    std::size_t listeners = 0;
    std::size_t services = 0;
    /// Work waiting for the next frame.
    std::size_t deferred = 0;
};

/// Owns objects, time, services and every singleton. The newest world is the current one, through which all
/// static accessors resolve; dropping it makes the one before current again and leaves nothing behind.
class World {
public:
    explicit World(std::shared_ptr<const Content> content, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A `Fault` when there is none.
    static World& Current();

    const Content& GetContent() const { return *content; }

    /// Runs one frame that lasted `realSeconds`. Draws nothing.
    void Advance(float realSeconds);

    /// The world's one T, made on first use from a `World&` or from nothing. This is where services and all
    /// state that would otherwise be static live. Slots go after the objects, the newest first.
    template <class T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>) {
            return Provide<T>(std::make_shared<T>(*this));
        } else {
            return Provide<T>(std::make_shared<T>());
        }
    }
    /// The same, but null rather than made.
    template <class T>
    T* Find() const {
        const std::size_t index = SlotIndex<T>();
        return index < slots.size() ? static_cast<T*>(slots[index]) : nullptr;
    }
    /// Fills the slot for T from outside, such as with one implementation of an interface.
    template <class T>
    T& Provide(std::shared_ptr<T> value) {
        T& result = *value;
        Service* service = nullptr;
        if constexpr (std::is_base_of_v<Service, T>) service = &result;
        Fill(SlotIndex<T>(), std::move(value), service);
        return result;
    }

    /// A new, active and empty object; without a parent it joins the active scene.
    Object& Create(std::string name, Object* parent = nullptr);
    /// The objects without a parent, in the order in which they became so.
    const std::vector<Object*>& Roots() const { return roots; }
    /// The object at a path such as "Stall/Lamp" (see `Object::Find`), hidden or not.
    Handle<Object> FindObject(std::string_view path) const;
    Handle<Object> FindWithTag(std::string_view tag) const;

    /// The first T on any object. This walks the whole world: keep the result.
    template <class T>
    Handle<T> FindFirst(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindAnywhere(&Object::CastTo<T>, search));
    }
    template <class T>
    std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) const {
        return Object::AsHandles<T>(CollectAnywhere(&Object::CastTo<T>, search));
    }

    /// Completes work "on demand": runs it early in the next frame, unless the owner is gone by then.
    void Later(const Lifetime* owner, std::function<void()> work);

    WorldCensus TakeCensus() const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Object;
    friend class Scenes;
    friend class Spawner;

    struct Deferred {
        Lifetime::Key key;
        const Lifetime* owner;
        std::function<void()> work;
    };

    static std::size_t NewSlotIndex();
    template <class T>
    static std::size_t SlotIndex() {
        static const std::size_t index = NewSlotIndex();
        return index;
    }

    void Fill(std::size_t index, std::shared_ptr<void> value, Service* service);
    void RunPhase(Phase phase);
    /// An object that is linked in but not active yet.
    Object& CreateAsleep(std::string name, Object* parent);
    void* FindAnywhere(Object::Cast cast, Search search) const;
    std::vector<void*> CollectAnywhere(Object::Cast cast, Search search) const;

    std::shared_ptr<const Content> content;
    World* previous;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> ownedSlots;
    std::vector<Service*> services;
    std::unique_ptr<Lifecycle> lifecycle;
    std::vector<Object*> roots;
    std::vector<Deferred> deferred;
    int lastId = 0;
};

/// The current world's T: `The<Scenes>().Load("Town")`.
template <class T>
T& The() {
    return World::Current().Get<T>();
}

}  // namespace varuk
