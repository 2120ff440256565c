/*
 * Lists a lamp with the scene from creation to destruction, whether or not it is enabled, since a
 * disabled lamp still paints its pool of light.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace varuk {

void Light::Describe(Type<Light>& type) {
    type.Order(kEngineOrder);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("nightOnly", &Light::nightOnly);
}
VARUK_REGISTER(Light);

void Light::OnCreate() {
    GetWorld().Get<RenderScene>().lights.Add(this);
}

void Light::OnDestroy() {
    GetWorld().Get<RenderScene>().lights.Remove(this);
}

}  // namespace varuk
