#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// A pad for saturation and brightness above a strip of hues, which together fill its widget.
class ColorPicker : public WidgetElement, public IDraggable {
public:
    static void Describe(Type<ColorPicker>& type);

    Color GetColor() const { return color; }
    /// A change raises `onChanged`.
    void SetColor(Color value) { Set(value, Notify::Listeners); }
    void Set(Color value, Notify notify);

    Event<Color> onChanged;

private:
    void OnCreate() override;
    void Paint(Painter& painter, const Rect& rect) override;
    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Color color;
    /// Hue, saturation and value from 0 to 1. Kept, since black and grey do not tell their hue.
    Vec3 hsv{0, 0, 1};
    bool isOnStrip = false;
};

}  // namespace varuk
