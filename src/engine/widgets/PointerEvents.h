#pragma once

#include "engine/scene/Object.h"

// A component below a canvas hears of the pointer by implementing these, and its widget then catches the
// pointer. An event goes to the nearest object, from the widget that was hit upwards, that listens to its
// kind.
namespace varuk {

enum class PointerButton { Primary, Secondary, Middle };

struct PointerEvent {
    /// That of the input's `Pointer`.
    int id = 0;
    PointerButton button = PointerButton::Primary;
    /// In pixels with y up; `Widget::FromScreen` brings them into a widget's space.
    Vec2 position;
    Vec2 pressPosition;
    /// Since the frame before.
    Vec2 delta;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// Whether it has been further from the press than a shaky tap would be.
    bool hasTravelled = false;
    /// What it drags, if anything.
    Handle<Object> dragged;

    bool IsPrimary() const { return button == PointerButton::Primary; }
};

class IPointerListener {
protected:
    virtual ~IPointerListener() = default;
};

/// One pointer at a time presses an object. The release comes wherever it happens, also when the press is
/// cancelled or turns into another object's drag; it does not come once the component has been disabled.
class IPressable : public virtual IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was over the same object and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Every listener from the widget under the pointer upwards is entered. A finger hovers while it is down.
class IHoverable : public virtual IPointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// One pointer at a time drags an object, with the primary button.
class IDraggable : public virtual IPointerListener {
public:
    /// Asked in each frame of a press, from the nearest listener upwards, until one agrees.
    virtual bool TakesDrag(const PointerEvent& event) const { return event.hasTravelled; }
    /// Whether taps pass through it to what lies behind, and it does not count as UI under the pointer.
    virtual bool IsSeeThrough() const { return false; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In the frame of the beginning, and in each in which the pointer moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IDropTarget : public virtual IPointerListener {
public:
    /// Before the dragged object hears of the end.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IScrollable : public virtual IPointerListener {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace varuk
