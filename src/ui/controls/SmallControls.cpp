/*
 * Three independent helpers: one turns an object by dragging, one tints an image on request, and
 * one switches the markers of a list entry. Only the last keeps state of its own between calls, so
 * that its creation hook can apply it again.
 */
#include "ui/controls/SmallControls.h"

#include <algorithm>

#include "engine/widgets/ImageBox.h"

namespace varuk {

void UIRotateOnDrag::Describe(Type<UIRotateOnDrag>& type) {
    type.KeptUnplaced(
        "no screen shows a model to turn: items, signs and staff are shown by pictures rendered from theirs");
    type.Field("target", &UIRotateOnDrag::target);
    type.Field("speed", &UIRotateOnDrag::speed);
}
VARUK_REGISTER(UIRotateOnDrag);

void UIRotateOnDrag::OnDrag(const PointerEvent& event) {
    // Multiplying on the right turns the target about its own Y axis, even when it is tilted. At
    // speed 2, a drag of 10 pixels to the right turns it by -20 degrees.
    if (target) target->SetLocalRotation(target->LocalRotation() * FromEuler({0, -speed * event.delta.x, 0}));
}

void ImageChangeColor::Describe(Type<ImageChangeColor>& type) {
    type.KeptUnplaced(
        "no event tints an image: content calls the image's own SetColor and SetAlpha, and screens colour "
        "theirs in code");
    type.Field("image", &ImageChangeColor::image);
    type.Operation("SetColor", &ImageChangeColor::SetColor);
    type.Operation("SetAlpha", &ImageChangeColor::SetAlpha);
}
VARUK_REGISTER(ImageChangeColor);

void ImageChangeColor::SetColor(const std::string& hexacode) {
    // The caller leaves out the hash sign: "FF0000" is parsed as "#FF0000".
    if (const auto color = Color::FromHex("#" + hexacode)) Target().SetColor(*color);
}

void ImageChangeColor::SetAlpha(float value) {
    Target().SetAlpha(std::clamp(value, 0.0f, 1.0f));
}

ImageBox& ImageChangeColor::Target() const {
    // Either the field is set or this object must carry an ImageBox, since a reference cannot
    // stand for a missing one.
    return image ? *image : *Get<ImageBox>();
}

void UIStatusParent::Describe(Type<UIStatusParent>& type) {
    type.KeptUnplaced(
        "each list that marks its entries done, as the quest and challenge cards do, switches its own "
        "markers");
    type.Field("unfinished", &UIStatusParent::unfinished).Required();
    type.Field("finished", &UIStatusParent::finished).Required();
    type.Field("disabled", &UIStatusParent::disabled);
    type.Operation("SetFinish", &UIStatusParent::SetFinish);
    type.Operation("SetDisable", &UIStatusParent::SetDisable);
}
VARUK_REGISTER(UIStatusParent);

void UIStatusParent::SetFinish(bool value) {
    // Stored for OnCreate, which would otherwise put an entry that was finished earlier back to
    // unfinished.
    isFinished = value;
    finished->SetActive(value);
    unfinished->SetActive(!value);
}

void UIStatusParent::SetDisable(bool value) {
    // This cover is optional and independent of the finished state, which shows again unchanged
    // once the cover is off.
    if (disabled) disabled->SetActive(value);
}

}  // namespace varuk
