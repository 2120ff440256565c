#pragma once

#include <string>
#include <utility>

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

class TextLabel;

/// A widget that stands in for a device's control. It lets go when it is hidden.
class OnScreenControl : public WidgetElement {
public:
    static void Describe(Type<OnScreenControl>& type);

    /// Raised with each new value, for content that feeds it to a control of its own choosing.
    Event<Vec2> onValue;

protected:
    void OnDisable() override;
    void Send(Vec2 value);

private:
    /// Such as "screen/jump". Without one, only `onValue` hears it.
    std::string control;
    Vec2 sent;
};

/// Holds its control down while it is pressed.
class OnScreenButton : public OnScreenControl, public IPressable {
private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Send({}); }
};

/// Gives how far the finger is from its widget's middle, as a vector at most 1 long.
class OnScreenStick : public OnScreenControl, public IDraggable {
public:
    static void Describe(Type<OnScreenStick>& type);

private:
    void OnDisable() override;
    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Tilt({}); }
    void Tilt(Vec2 value);

    Handle<Object> knob;
    /// The distance at which it is all the way out.
    float range = 70;
};

/// Gives how far a finger has moved over it in each frame, in canvas units. Taps pass through it.
class LookArea : public OnScreenControl, public IDraggable {
private:
    void OnFrame() override { Send(std::exchange(moved, {})); }
    bool IsSeeThrough() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Vec2 moved;
};

/// Names the key or controller button that an action is bound to. On a touch screen its `cap` is hidden.
class KeyHint : public Component {
public:
    static void Describe(Type<KeyHint>& type);

    /// With an empty name the label is left as it is.
    void SetAction(std::string_view name);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    std::string action;
    Handle<Object> cap;
    Handle<TextLabel> label;
};

}  // namespace varuk
