#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/Layers.h"

namespace varuk {

class Component;

/// Whether a search passes over hidden objects.
enum class Search { ActiveOnly, IncludeInactive };
/// Which pose stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a pose, children in a stable order, and components. The world owns it.
class Object final : public Entity {
public:
    static void Describe(Type<Object>& type);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down to this one, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    // Activity

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active; }
    /// Runs the create, enable or disable hooks of all that this shows or hides before it returns.
    void SetActive(bool value);
    /// Destroys it and its descendants at the end of the frame.
    void Destroy();
    /// Whether it or an ancestor waits for that.
    bool IsBeingDestroyed() const;

    // Hierarchy

    Handle<Object> Parent() const { return parent; }
    Object& Root();
    /// Null puts it at the top of the active scene. It becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// Iterate over a copy while adding, moving or reordering children.
    const std::vector<Object*>& Children() const { return children; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;
    /// It and all its descendants, each before its children.
    std::vector<Object*> Subtree(Search search = Search::IncludeInactive);
    /// The descendant at a path such as "Lid/Handle", where each name is the nearest descendant so called.
    Handle<Object> Find(std::string_view path) const;
    /// The object that content means by `path` when it is written here: "." is this object and ".." its
    /// parent; a name is looked for below this object, then below each ancestor, then in the whole scene.
    /// `ambiguous` is set when two were equally near.
    Handle<Object> Resolve(std::string_view path, bool* ambiguous = nullptr);
    /// Lets a root object and all under it outlive scene changes.
    void KeepAcrossScenes();
    /// Empty for what is kept across scenes.
    const std::string& SceneName() const;

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a stretched parent has a turned child.
    Vec3 Scale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// From the object's space to the world's.
    const Mat4& Matrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. T may be a class, a base class or an interface.

    /// On an active object, the new component's create and enable hooks run before this returns.
    /// `prepare` is called before them.
    template <class T, class Prepare>
    T& Add(Prepare&& prepare) {
        static_cast<void>(detail::kAddedByCode<T>);
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        prepare(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    Component& Add(const TypeInfo& componentType);

    const std::vector<Component*>& Components() const { return components; }
    /// Rises whenever a component is added or taken away.
    std::uint32_t ComponentChanges() const { return componentChanges; }

    template <class T>
    Handle<T> Get() const {
        return static_cast<T*>(FindOwn(&CastTo<T>));
    }
    /// The first on this object or below it, depth first. The object's own are found even when it is hidden.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&CastTo<T>, search));
    }
    /// The first on this object or above it, hidden or not.
    template <class T>
    Handle<T> GetInParent() const {
        return static_cast<T*>(FindAbove(&CastTo<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        return AsHandles<T>(CollectOwn(&CastTo<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return AsHandles<T>(CollectBelow(&CastTo<T>, search));
    }

    /// Calls the described operation of that name on each component that has it, and tells whether any did.
    /// `arguments` is spelt as in content: one value, or a list for several parameters.
    bool Send(std::string_view operation, const Node& arguments = {});

private:
    friend class Component;
    friend class Lifecycle;
    friend class Spawner;
    friend class World;
    friend class Scenes;

    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        // A final type has no heirs, so only its own type matches, and that is much quicker to test.
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    static std::vector<Handle<T>> AsHandles(const std::vector<void*>& found) {
        std::vector<Handle<T>> handles;
        for (void* pointer : found) handles.emplace_back(static_cast<T*>(pointer));
        return handles;
    }

    Object(World& owner, std::string objectName);

    void* FindOwn(Cast cast) const;
    void* FindBelow(Cast cast, Search search) const;
    void* FindAbove(Cast cast) const;
    std::vector<void*> CollectOwn(Cast cast) const;
    std::vector<void*> CollectBelow(Cast cast, Search search) const;

    Component& Attach(const TypeInfo& componentType);
    void Awaken(Component& component);
    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent);
    void Unlink();
    /// Brings `active` in line with the flags, here and below, and lists the components that this touches.
    void UpdateActive(std::vector<Component*>& touched);
    void RefreshActive();
    void Notify(ObjectChange change);
    void MarkMoved();

    std::string name;
    std::string tag;
    Layer layer;
    /// Read at the root only.
    std::string sceneName;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    /// Its disable and destroy hooks have begun.
    bool dying = false;
    bool isWatched = false;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    std::uint32_t componentChanges = 0;

    Vec3 localPosition;
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    // The world pose follows on demand. Whenever an object's is stale, so are its descendants'.
    mutable bool isPoseStale = true;
    mutable Mat4 matrix;
    mutable Quat rotation;
    mutable Vec3 scale;
};

}  // namespace varuk
