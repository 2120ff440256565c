/*
 * Keeps enabled effects in the scene's list and resolves which texture their sheets show.
 */
#include "engine/render/Effect.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace varuk {

void Effect::Describe(Type<Effect>& type) {
    type.Order(kEngineOrder);
    type.Field("picture", &Effect::picture);
    type.Field("shape", &Effect::shape);
    type.Field("blend", &Effect::blend);
    type.Field("lit", &Effect::lit);
    type.Field("onTop", &Effect::onTop);
}

const Texture* Effect::SheetTexture() const {
    if (texture) return texture.get();
    // A picture that is set decides alone: if its texture is null, the result is null and the
    // shape is not consulted.
    return picture ? picture->GetTexture().get() : ShapeTexture(GetWorld().GetContent(), shape);
}

void Effect::OnEnable() {
    GetWorld().Get<RenderScene>().effects.Add(this);
}

void Effect::OnDisable() {
    GetWorld().Get<RenderScene>().effects.Remove(this);
}

}  // namespace varuk
