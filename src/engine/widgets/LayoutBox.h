#pragma once

#include <vector>

#include "engine/widgets/WidgetElement.h"

namespace varuk {

class WidgetLayout;

/// A shown widget while it is being laid out. All widths are settled before any height, since a text's height
/// follows from its width; each axis is measured from the leaves up and then arranged from the root down.
struct LayoutBox {
    /// The widget and all that is shown below it; `forced` and its ancestors count as shown.
    static LayoutBox Gather(Widget& widget, const Object* forced);

    /// Lays out the whole tree and moves its objects. Without a size, the root takes what it prefers.
    /// `beyond` is the room that a screen canvas has beyond the one for which layouts are drawn.
    void Solve(std::optional<Vec2> rootSize, Vec2 beyond = Vec2(0));

    const Sizing& Wishes() const { return widget->GetSizing(); }
    /// What it wants, with its margins.
    Span Outer(Axis axis) const { return span[axis] + Wishes().margin.Sum()[axis]; }
    /// Its length within the padding.
    float Room(Axis axis) const { return std::max(0.0f, size[axis] - Wishes().padding.Sum()[axis]); }
    /// The children that are not free.
    std::vector<LayoutBox*> Members();
    std::vector<const LayoutBox*> Members() const;

    /// Sizes and anchors it within a stretch of its parent; `align` stands in for an anchor that it lacks.
    void PlaceWithin(Axis axis, float start, float length, float align = 0.5f);
    /// Gives it all of a stretch, but for its margins and limits.
    void Occupy(Axis axis, float start, float length);

    Handle<Widget> widget;
    std::vector<Handle<WidgetElement>> elements;
    Handle<WidgetLayout> layout;
    std::vector<LayoutBox> children;

    std::array<Span, 2> span;
    /// What its fixed size and limits gain on this screen.
    Vec2 growth;
    Vec2 size;
    /// From the parent's lower left corner to its own.
    Vec2 corner;

private:
    void Grow(Vec2 beyond);
    void Measure(Axis axis);
    void Arrange(Axis axis);
    void Apply();
    float Limited(float length, Axis axis) const;
};

}  // namespace varuk
