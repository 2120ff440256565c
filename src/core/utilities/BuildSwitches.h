#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"

// Components that show or hide objects by the kind of build, the device or the player.
namespace varuk {

/// What kind of build this is. The full game is none of them.
struct BuildKind {
    static constexpr bool kDemo = false;
    static constexpr bool kInternal = false;
    static constexpr bool kEventDemo = false;
};

class DemoVersionObjectActivator : public Component {
public:
    static void Describe(Type<DemoVersionObjectActivator>& type);

private:
    void OnStart() override { objectsInDemo.ActivateDeactivateObjects(BuildKind::kDemo); }

    ObjectsToActivateDeactivate objectsInDemo;
};

class InternalBuildObjectActivator : public Component {
public:
    static void Describe(Type<InternalBuildObjectActivator>& type);

private:
    void OnStart() override { objectsInInternalBuild.ActivateDeactivateObjects(BuildKind::kInternal); }

    ObjectsToActivateDeactivate objectsInInternalBuild;
};

class EventDemoBuildObjectActivator : public Component {
public:
    static void Describe(Type<EventDemoBuildObjectActivator>& type);

private:
    void OnStart() override { objectsInEventDemoBuild.ActivateDeactivateObjects(BuildKind::kEventDemo); }

    ObjectsToActivateDeactivate objectsInEventDemoBuild;
};

/// Shows one list on a touch device and the other on a desktop.
class MobilePCObjectActivator : public Component {
public:
    static void Describe(Type<MobilePCObjectActivator>& type);

    void SetState(bool isMobile);

private:
    void OnStart() override;

    std::vector<Handle<Object>> activeOnMobile;
    std::vector<Handle<Object>> activeOnPC;
};

/// Follows the saved gender, once the game has loaded.
class PlayerGenderObjectActivator : public Component {
public:
    static void Describe(Type<PlayerGenderObjectActivator>& type);

private:
    void OnStart() override;

    ObjectsToActivateDeactivate objectsActiveIfMale;
};

/// Takes the cheat panel out of the game as soon as it is made.
class CheatsUiScript : public Component {
public:
    static void Describe(Type<CheatsUiScript>& type);

private:
    void OnCreate() override;

    Handle<Object> cheatsPanel;
};

}  // namespace varuk
