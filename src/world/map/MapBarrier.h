#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace varuk {

class MeshRenderer;

/// A see-through wall at the edge of where the player may go. It turns solid, with the walls beside it, while
/// the player stands at it, and fades again when they leave.
class MapBarrier : public Component, public TriggerListener {
public:
    static void Describe(Type<MapBarrier>& type);

    void Fade(bool solid);

    float barrierFadeTime = 0.5f;
    float solidAlpha = 0.6f;
    Handle<MeshRenderer> meshRenderer;
    std::vector<Handle<MapBarrier>> otherBarrrier;

private:
    void OnCreate() override { Fade(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FadeAll(bool solid);

    Tween fade;
};

}  // namespace varuk
