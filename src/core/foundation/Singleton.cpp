/*
 * Finds, makes and retires managers, one record per class. `Instance()` reaches a `FindOrMake`
 * here, which tries the recorded instance, then a search of the world, then a copy of the
 * template, then a bare object. Managers that content places in a scene come in through `OnCreate`
 * instead, and both paths meet in the shared registration. Because a search can record an object
 * before its create hook has run, the hooks must cope with finding themselves already recorded.
 */
#include "core/foundation/Singleton.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace varuk {
namespace {

/// After the engine's components and before the rest of the game's, which use managers in their create hooks.
constexpr int kManagerOrder = -100;

}  // namespace

VARUK_REGISTER(DontDestroy);

void Manager::Describe(Type<Manager>& type) {
    type.Order(kManagerOrder);
}

// The record is set before the hook, so that code called from `InitializeAwake` which asks for
// `Instance()` gets this manager and does not make a second.
void Manager::Register() {
    OwnRegistration().instance = this;
    isInitialized = true;
    InitializeAwake();
}

// A duplicate or barred manager was not registered, so it has nothing to release.
void Manager::OnDestroy() {
    if (isInitialized) Release();
}

Handle<Manager> Manager::CopyTemplate(const Registration& registration, bool active) {
    const auto* source = World::Current().GetContent().Find<Template>("Managers/" + registration.type->name);
    if (!source) return nullptr;
    // A template may hold several managers; the one of the requested class is returned.
    for (const Handle<Manager> manager : source->Spawn({.active = active}).GetAll<Manager>()) {
        if (manager->GetType().IsA(*registration.type)) return manager;
    }
    throw Fault(fmt::format("The template \"{}\" lacks its manager", source->Id()));
}

Handle<Manager> Manager::MakeBare(const Registration& registration, std::string_view kind) {
    // The one manager that is meant to be made without a template.
    static_cast<void>(detail::kAddedByCode<DontDestroy>);
    const std::string& name = registration.type->name;
    if (registration.type != &TypeOf<DontDestroy>()) {
        Log::Error("{} was made bare: it has no template, or is barred from \"{}\"", name,
                   The<Scenes>().ActiveName());
    }
    Object& object = World::Current().Create(fmt::format("{} ({})", name, kind));
    return static_cast<Manager&>(object.Add(*registration.type));
}

// Singleton

void PersistentManager::Describe(Type<PersistentManager>& type) {
    type.Base<Manager>();
    type.Field("attachGOToDontDestroy", &PersistentManager::attachGOToDontDestroy);
}

Handle<Manager> PersistentManager::FindOrMake(Registration& registration) {
    Handle<Manager>& instance = registration.instance;
    // Catches a manager already in the world whose create hook has not yet recorded it.
    if (!instance) instance = registration.search(Search::ActiveOnly);
    // Once the flag is set this can return null, so callers that run during teardown must test the
    // result.
    if (instance || registration.isApplicationShuttingDown) return instance;

    instance = CopyTemplate(registration, true);
    if (!instance) instance = MakeBare(registration, "Singleton");
    // The root is left out because its own `Instance()` is already this object, and it would
    // become its own parent.
    if (registration.type != &TypeOf<DontDestroy>())
        DontDestroy::Instance()->AttachObject(instance->GetObject());
    return instance;
}

void PersistentManager::OnCreate() {
    Handle<Manager>& instance = OwnRegistration().instance;
    // Being recorded already is no sign of a duplicate: `FindOrMake` may have put this same object
    // there.
    if (instance && instance != this) return Withdraw();
    instance = this;
    if (attachGOToDontDestroy && &GetType() != &TypeOf<DontDestroy>()) {
        DontDestroy::Instance()->AttachObject(GetObject());
    }
    Register();
}

// `SceneRestrictedManager::FindOrMake` does not read this flag, which is why that kind can be made
// again after it was withdrawn.
void PersistentManager::OnDestroy() {
    OwnRegistration().isApplicationShuttingDown = true;
    Manager::OnDestroy();
}

void PersistentManager::Withdraw() {
    GetObject().SetActive(false);
    GetObject().Destroy();
    // A duplicate that withdraws must leave the record of the first instance alone.
    if (OwnRegistration().instance == this) OwnRegistration().instance = nullptr;
}

// SingletonSceneSpecific

void SceneRestrictedManager::Describe(Type<SceneRestrictedManager>& type) {
    type.Base<PersistentManager>();
    type.Field("scenePermission", &SceneRestrictedManager::scenePermission);
    type.Field("sceneSelection", &SceneRestrictedManager::sceneSelection).Names(AssetIds<Scene>());
}

Handle<Manager> SceneRestrictedManager::FindOrMake(Registration& registration) {
    Handle<Manager>& instance = registration.instance;
    if (instance) return instance;

    // Passes null through, and withdraws a barred candidate so that the next source is tried.
    const auto ifAllowed = [](Manager* candidate) -> Manager* {
        auto* restricted = static_cast<SceneRestrictedManager*>(candidate);
        if (!restricted || restricted->IsSingletonAllowed()) return restricted;
        restricted->Withdraw();
        return nullptr;
    };
    instance = ifAllowed(registration.search(Search::ActiveOnly));
    if (instance) return instance;

    // The copy stays hidden until it has passed the test, so that a barred one runs no hook.
    instance = ifAllowed(CopyTemplate(registration, false));
    // A bare manager has the default black list with no names. No loaded scene matches it, so it
    // is allowed everywhere.
    if (!instance) instance = MakeBare(registration, "Singleton");
    DontDestroy::Instance()->AttachObject(instance->GetObject());
    // Wakes the hidden copy after it has been recorded and attached, so its `OnCreate` finds
    // itself as the instance.
    instance->GetObject().SetActive(true);
    return instance;
}

void SceneRestrictedManager::OnCreate() {
    if (!IsSingletonAllowed()) return Withdraw();
    // With a white list of one scene "A", loading "B" in its place leaves no match, and the
    // manager withdraws.
    Filter().Watch(*this, [this] { Withdraw(); });
    PersistentManager::OnCreate();
}

// SceneInstance

Handle<Manager> PerSceneManager::FindOrMake(Registration& registration) {
    Handle<Manager>& instance = registration.instance;
    // `Find` also sees hidden objects, so a manager switched off in the scene is used before any
    // copy is made. The result is not attached to the root and goes with its scene.
    if (!Find(registration)) instance = CopyTemplate(registration, true);
    if (!instance) instance = MakeBare(registration, "SceneInstance");
    return instance;
}

Handle<Manager> PerSceneManager::Find(Registration& registration) {
    Handle<Manager>& instance = registration.instance;
    if (!instance) instance = registration.search(Search::IncludeInactive);
    return instance;
}

void PerSceneManager::OnCreate() {
    Register();
}

void PerSceneManager::OnDestroy() {
    Manager::OnDestroy();
    // Lets the next access search afresh.
    OwnRegistration().instance = nullptr;
}

}  // namespace varuk
