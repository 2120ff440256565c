/*
 * Fades a barrier in when the player enters its trigger and out when they leave, along with the
 * barriers linked to it. The links are followed one step only, through Fade and not FadeAll, so
 * two barriers may list each other without looping.
 */
#include "world/map/MapBarrier.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {

void MapBarrier::Describe(Type<MapBarrier>& type) {
    type.Field("barrierFadeTime", &MapBarrier::barrierFadeTime);
    type.Field("solidAlpha", &MapBarrier::solidAlpha);
    type.Field("meshRenderer", &MapBarrier::meshRenderer).Required();
    type.Field("otherBarrrier", &MapBarrier::otherBarrrier);
}
VARUK_REGISTER(MapBarrier);

void MapBarrier::Fade(bool solid) {
    // The old tween must stop first, or two would write the colour at once. Starting from the
    // present colour lets a fade turn back midway without a jump.
    fade.Cancel();
    const Color from = meshRenderer->GetColor();
    const Color to = from.WithAlpha(solid ? solidAlpha : 0);
    fade = Tween::Value(this, from, to, barrierFadeTime, [this](Color color) {
               meshRenderer->SetColor(color);
           }).Easing(Ease::OutCubic);
}

void MapBarrier::FadeAll(bool solid) {
    Fade(solid);
    for (const auto& other : otherBarrrier) {
        // An empty entry in the list is skipped.
        if (other) other->Fade(solid);
    }
}

void MapBarrier::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == "Player") FadeAll(true);
}

void MapBarrier::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() == "Player") FadeAll(false);
}

}  // namespace varuk
