#pragma once

#include "engine/widgets/Widget.h"

namespace varuk {

class Painter;
struct LayoutBox;

/// Whether a setter raises its control's event.
enum class Notify { Listeners, Nobody };

/// What a widget hands down to all below it.
struct Look {
    float alpha = 1;
    /// Darker below 1, brighter above.
    float shade = 1;
    bool isGreyed = false;
    bool isInteractable = true;
    bool catchesPointer = true;
    /// Higher layers of a canvas cover lower ones.
    int layer = 0;
    /// Moves the picture, in canvas units, but not the area that the pointer hits.
    Vec2 nudge;
};

/// A component that has a say in how its widget is measured or drawn. A class that overrides the create,
/// enable or disable hook calls its base's first.
class WidgetElement : public Component {
public:
    static void Describe(Type<WidgetElement>& type);

    Widget& GetWidget() const;

    /// The room that it wants within the padding. Heights are asked for once the box has its width.
    virtual Span Measure(const LayoutBox&, Axis) { return {}; }
    virtual void Affect(Look&) const {}
    /// Whether what lies below the widget is cut to its rectangle, and if so the radius of the corners.
    virtual std::optional<float> ClipRadius() const { return {}; }
    /// Draws in the widget's own space, under its children.
    virtual void Paint(Painter&, const Rect&) {}

protected:
    void OnCreate() override { GetWidget(); }
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    /// For a change to anything but `Paint`.
    void Invalidate() const;
    /// For a change to `Paint` alone.
    void Repaint() const;
    /// For a change to a group's fade alone.
    void Refade() const;

    /// Sets the field, and tells whether that changed it.
    template <class T, class V>
    static bool Assign(T& field, V&& value) {
        if (field == value) return false;
        field = std::forward<V>(value);
        return true;
    }

private:
    mutable Handle<Widget> widget;
};

/// An element that has a colour: an image or a text.
class Graphic : public WidgetElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

private:
    Color color;
};

/// Fades or switches off a widget and all below it.
class WidgetGroup : public WidgetElement {
public:
    static void Describe(Type<WidgetGroup>& type);

    /// At 0 the pointer passes through as well.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// Without it the widgets still stop the pointer, but do not hear of it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Without it the pointer passes through to what lies behind.
    bool Blocks() const { return blocks; }
    void SetBlocks(bool value);

private:
    void Affect(Look& look) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
};

/// Cuts what lies below its widget to the widget's rectangle, for the eye and for the pointer.
class Mask : public WidgetElement {
public:
    static void Describe(Type<Mask>& type);

    /// Its content slides sideways through it by itself, as a reel does: what its side edges cut is on the
    /// way in or out.
    bool Slides() const { return slides; }

private:
    std::optional<float> ClipRadius() const override { return radius; }

    float radius = 0;
    bool slides = false;
};

}  // namespace varuk
