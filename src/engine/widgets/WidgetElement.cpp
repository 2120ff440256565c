/*
 * Links the components of a widget to the canvas that measures and draws them. A change sets one
 * of three flags on the canvas, for the layout, the picture or the fades, and does nothing else at
 * that moment. Setters compare first, so that setting the same value again costs no work.
 */
#include "engine/widgets/WidgetElement.h"

#include "engine/widgets/Canvas.h"

namespace varuk {

void WidgetElement::Describe(Type<WidgetElement>& type) {
    type.Order(kEngineOrder);
}

Widget& WidgetElement::GetWidget() const {
    // Looked up on first use and then kept; an object without a widget gets one here.
    if (!widget) widget = Widget::Of(GetObject());
    return *widget;
}

void WidgetElement::Invalidate() const {
    // A hidden widget is out of the layout, and its own hooks tell the canvas when that changes.
    if (GetObject().IsActive()) GetWidget().Invalidate();
}

void WidgetElement::Repaint() const {
    // Hidden widgets are skipped: `OnEnable` invalidates once they are shown.
    if (!GetObject().IsActive()) return;
    if (const auto canvas = GetWidget().GetCanvas()) canvas->isPictureStale = true;
}

void WidgetElement::Refade() const {
    if (!GetObject().IsActive()) return;
    if (const auto canvas = GetWidget().GetCanvas()) canvas->hasFades = true;
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<WidgetElement>();
    type.Field("color", &Graphic::color);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetColor(Color value) {
    if (Assign(color, value)) Repaint();
}

void WidgetGroup::Describe(Type<WidgetGroup>& type) {
    type.Base<WidgetElement>();
    type.Field("alpha", &WidgetGroup::alpha);
    type.Field("interactable", &WidgetGroup::interactable);
    type.Field("blocks", &WidgetGroup::blocks);
    type.Operation("SetAlpha", &WidgetGroup::SetAlpha);
    type.Operation("SetInteractable", &WidgetGroup::SetInteractable);
    type.Operation("SetBlocks", &WidgetGroup::SetBlocks);
}
VARUK_REGISTER(WidgetGroup);

void WidgetGroup::SetAlpha(float value) {
    // Clamped before it is compared, so 1.5 on a group already at 1 changes nothing.
    if (Assign(alpha, Clamp01(value))) Refade();
}

void WidgetGroup::SetInteractable(bool value) {
    if (Assign(interactable, value)) Invalidate();
}

void WidgetGroup::SetBlocks(bool value) {
    if (Assign(blocks, value)) Invalidate();
}

void WidgetGroup::Affect(Look& look) const {
    // Applied on top of what the groups above have set: 0.5 within 0.5 gives 0.25. The two
    // switches can just be turned off, so a group cannot make interactable what one above it has
    // disabled.
    look.alpha *= alpha;
    look.isInteractable &= interactable;
    look.catchesPointer &= blocks;
}

void Mask::Describe(Type<Mask>& type) {
    type.Base<WidgetElement>();
    type.Field("radius", &Mask::radius);
    type.Field("slides", &Mask::slides);
}
VARUK_REGISTER(Mask);

}  // namespace varuk
