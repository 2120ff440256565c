/*
 * Ties an outline to the component's own enabled state: Highlight only sets that state, and the
 * fades follow from OnEnable and OnDisable.
 */
#include "world/scene/HightlightObject.h"

#include "engine/Engine.h"
#include "engine/render/Outline.h"

namespace varuk {

void HightlightObject::Describe(Type<HightlightObject>& type) {
    type.Field("highlightColor", &HightlightObject::highlightColor);
    type.Field("durationAnimation", &HightlightObject::durationAnimation);
    type.Operation("Highlight", &HightlightObject::Highlight);
}
VARUK_REGISTER(HightlightObject);

void HightlightObject::OnCreate() {
    // One of its own, so that being looked at does not switch it.
    outline = &GetObject().Add<Outline>();
    outline->color = highlightColor;
    outline->fadeSeconds = durationAnimation;
    // Starts unlit, and comes last because OnEnable and OnDisable use the outline made above.
    Highlight(false);
}

void HightlightObject::Highlight(bool flag) {
    SetEnabled(flag);
}

void HightlightObject::OnEnable() {
    outline->FadeIn();
}

void HightlightObject::OnDisable() {
    if (outline) outline->FadeOut();
}

}  // namespace varuk
