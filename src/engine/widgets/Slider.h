#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// Shows where a value lies in a range by the width of its `fill`.
class Bar : public WidgetElement {
public:
    static void Describe(Type<Bar>& type);

    float Value() const { return value; }
    /// Kept within the range. A change raises `onChanged`.
    void SetValue(float newValue) { Set(newValue, Notify::Listeners); }
    void Set(float newValue, Notify notify);

    float Min() const { return min; }
    float Max() const { return max; }
    /// Brings the value into it, without an event.
    void SetRange(float newMin, float newMax);
    /// The value from 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }
    void SetFraction(float fraction) { SetValue(Lerp(min, max, fraction)); }

    Event<float> onChanged;

protected:
    void OnEnable() override;
    virtual void ShowValue();

private:
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Handle<Object> fill;
};

/// A bar that is set by a tap or a drag. Its `handle` travels the width of the handle's parent.
class Slider : public Bar, public IPressable, public IDraggable {
public:
    static void Describe(Type<Slider>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool usable);

private:
    void ShowValue() override;
    void Affect(Look& look) const override { look.isGreyed |= !interactable; }
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    Handle<Object> handle;
    bool interactable = true;
};

}  // namespace varuk
