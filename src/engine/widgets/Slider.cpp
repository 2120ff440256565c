#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/widgets/ScrollView.h"

namespace varuk {

void Bar::Describe(Type<Bar>& type) {
    type.Base<WidgetElement>();
    type.Field("value", &Bar::value);
    type.Field("min", &Bar::min);
    type.Field("max", &Bar::max);
    type.Field("wholeNumbers", &Bar::wholeNumbers);
    type.Field("fill", &Bar::fill);
    type.Field("onChanged", &Bar::onChanged);
    type.Operation("SetValue", &Bar::SetValue);
}
VARUK_REGISTER(Bar);

void Bar::OnEnable() {
    WidgetElement::OnEnable();
    ShowValue();
}

void Bar::Set(float newValue, Notify notify) {
    // In this order, what is not a number becomes the minimum.
    const float kept = std::max(min, std::min(wholeNumbers ? std::round(newValue) : newValue, max));
    if (!Assign(value, kept)) return;
    ShowValue();
    if (notify == Notify::Listeners) onChanged.Raise(value);
}

void Bar::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    Set(value, Notify::Nobody);
    ShowValue();
}

void Bar::ShowValue() {
    if (!fill) return;
    // The fill moves by whole units of the track, so that a value that creeps on every frame, such as a
    // timer's, lays its canvas out again only when that shows.
    const Widget& track = Widget::Of(GetObject());
    const float width = track.LaidOutSize().x - track.GetSizing().padding.Sum().x;
    const float shown = width >= 1 ? std::round(Fraction() * width) / width : Fraction();
    Widget::Of(*fill).SetWidth(Extent::Share(shown));
    fill->SetActive(Fraction() > 0);
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Bar>();
    type.Field("handle", &Slider::handle).Required();
    type.Field("interactable", &Slider::interactable);
    type.Operation("SetInteractable", &Slider::SetInteractable);
}
VARUK_REGISTER(Slider);

void Slider::SetInteractable(bool usable) {
    if (Assign(interactable, usable)) Invalidate();
}

void Slider::ShowValue() {
    Bar::ShowValue();
    Widget::Of(*handle).SetAnchor({{Fraction(), 0.5f}});
}

bool Slider::TakesDrag(const PointerEvent& event) const {
    // In a list, a finger that moves up or down means the list.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return interactable && (!GetInParent<ScrollView>() || (event.hasTravelled && travel.x >= travel.y));
}

void Slider::OnDrag(const PointerEvent& event) {
    Widget& track = Widget::Of(*handle->Parent());
    const auto point = track.FromScreen(event.position);
    const Rect rect = track.LocalRect();
    if (point && interactable && event.IsPrimary())
        SetFraction(InverseLerp(rect.min.x, rect.max.x, point->x));
}

}  // namespace varuk
