#pragma once

#include "core/foundation/SceneFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

// The three ways in which a manager is reached. Each has a template called "Managers/<class>" in content; one
// that has to be made without it lacks its configuration, which is logged as an error.
namespace varuk {

/// What the three kinds share. A manager sets itself up in `InitializeAwake`, not in the create hook.
class Manager : public Component {
public:
    using ImpliedBase = Manager;

    static void Describe(Type<Manager>& type);

protected:
    /// A world's record of one class of manager.
    struct Registration {
        const TypeInfo* type;
        Handle<Manager> (*search)(Search);
        Handle<Manager> instance = {};
        bool isApplicationShuttingDown = false;
    };

    /// Runs once this is the registered instance; never for a duplicate.
    virtual void InitializeAwake() {}
    /// Runs when a manager that was initialised is destroyed.
    virtual void Release() {}

    virtual Registration& OwnRegistration() const = 0;
    void Register();
    void OnDestroy() override;

    template <class T>
    static Registration& RegistrationOf() {
        struct Slot {
            Registration value{&TypeOf<T>(), [](Search search) -> Handle<Manager> {
                                   return World::Current().FindFirst<T>(search);
                               }};
        };
        return The<Slot>().value;
    }

    static Handle<Manager> CopyTemplate(const Registration& registration, bool active);
    static Handle<Manager> MakeBare(const Registration& registration, std::string_view kind);

private:
    bool isInitialized = false;
};

class PersistentManager : public Manager {
public:
    using ImpliedBase = PersistentManager;

    static void Describe(Type<PersistentManager>& type);

protected:
    static Handle<Manager> FindOrMake(Registration& registration);

    void OnCreate() override;
    void OnDestroy() final;
    /// Hides the object at once, so that it neither runs nor is found, and destroys it.
    void Withdraw();

private:
    bool attachGOToDontDestroy = true;
};

class SceneRestrictedManager : public PersistentManager {
public:
    using ImpliedBase = SceneRestrictedManager;

    static void Describe(Type<SceneRestrictedManager>& type);

    bool IsSingletonAllowed() const { return Filter().IsAllowed(); }

protected:
    static Handle<Manager> FindOrMake(Registration& registration);

private:
    void OnCreate() final;
    SceneFilter Filter() const { return {scenePermission, sceneSelection}; }

    AllowPermissionEnum scenePermission = AllowPermissionEnum::BlackList;
    std::vector<std::string> sceneSelection;
};

class PerSceneManager : public Manager {
protected:
    static Handle<Manager> FindOrMake(Registration& registration);
    static Handle<Manager> Find(Registration& registration);

private:
    void OnCreate() final;
    void OnDestroy() final;
};

/// Gives a kind of manager its accessors for the class T.
template <class T, class Kind>
class ManagerOf : public Kind {
public:
    /// Finds or makes the instance.
    static Handle<T> Instance() {
        return static_cast<T*>(Kind::FindOrMake(Kind::template RegistrationOf<T>()).Get());
    }
    /// The instance if there is one: `if (const auto quests = QuestManager::Existing()) ...`.
    static Handle<T> Existing() { return static_cast<T*>(Kind::template RegistrationOf<T>().instance.Get()); }
    static bool HasInstance() { return Existing() != nullptr; }
    /// The scene's own, found even before its hooks have run, but never made.
    static Handle<T> InScene() requires std::is_base_of_v<PerSceneManager, Kind> {
        return static_cast<T*>(Kind::Find(Kind::template RegistrationOf<T>()).Get());
    }

private:
    typename Kind::Registration& OwnRegistration() const final { return Kind::template RegistrationOf<T>(); }
};

/// One for the whole run, kept across scenes. Once one has been destroyed, no new one is made.
template <class T>
using Singleton = ManagerOf<T, PersistentManager>;

/// Kept across scenes while those loaded fit its `scenePermission` and `sceneSelection`; made again after
/// that.
template <class T>
using SingletonSceneSpecific = ManagerOf<T, SceneRestrictedManager>;

/// One for each scene, found there even when hidden, and gone with it.
template <class T>
using SceneInstance = ManagerOf<T, PerSceneManager>;

/// The root that outlives scenes, under which the persistent managers hang.
class DontDestroy : public Singleton<DontDestroy> {
public:
    void AttachObject(Object& attached) { attached.SetParent(&GetObject()); }

private:
    void InitializeAwake() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace varuk
