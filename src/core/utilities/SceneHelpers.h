#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Small components that scenes are put together from.
namespace varuk {

class Material;
class MeshRenderer;

/// Hides its object a while after each time that it is shown.
class AutomaticallyDeactivateObject : public Component {
public:
    static void Describe(Type<AutomaticallyDeactivateObject>& type);

private:
    void OnEnable() override { StartRoutine(Deactivate()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Deactivate();

    float deactivateDelay = 0;
};

/// Spins its object about the world's vertical.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);

private:
    void OnStart() override { angle = GetObject().Euler(); }
    void OnFrame() override;

    Vec3 angle;
};

class EnableEventRelay : public Component {
public:
    static void Describe(Type<EnableEventRelay>& type);

    Event<> enabledEvent;

private:
    void OnEnable() override { enabledEvent.Raise(); }
};

class DisableEventRelay : public Component {
public:
    static void Describe(Type<DisableEventRelay>& type);

    Event<> disabledEvent;

private:
    void OnDisable() override { disabledEvent.Raise(); }
};

class OpenUrlScript : public Component {
public:
    static void Describe(Type<OpenUrlScript>& type);

    void OpenUrl();

private:
    std::string link;
};

/// Lays a material over the named section of a mesh that stands at `index`, if there is one.
class ChangeMaterialScript : public Component {
public:
    static void Describe(Type<ChangeMaterialScript>& type);

    void ChangeMaterial();

private:
    Handle<MeshRenderer> skinnedMeshRenderer;
    int index = 0;
    const Material* materialToChange = nullptr;
};

/// A mark without behaviour.
class LayersAndTags : public Component {
public:
    static void Describe(Type<LayersAndTags>& type) {
        type.KeptUnplaced("has no behaviour: the layers and tags it stood for are named in content");
    }
};

}  // namespace varuk
