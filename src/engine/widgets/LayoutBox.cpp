/*
 * Turns a tree of widgets into sizes and positions. `Gather` builds a matching tree of boxes,
 * `Solve` works out one axis after the other in it, and `Apply` writes the results back to widgets
 * and objects. A box must have its length before its own `Arrange` runs, since its children are
 * placed in the room that follows from it.
 */
#include "engine/widgets/LayoutBox.h"

#include <utility>

#include "engine/widgets/Layouts.h"

namespace varuk {
namespace {

// `Box` carries the constness, so one body serves both `Members`. The pointers lead into
// `children` and hold only while that vector is unchanged.
template <class Box, class Children>
std::vector<Box*> NotFree(Children& children) {
    std::vector<Box*> members;
    for (Box& child : children) {
        if (!child.Wishes().free) members.push_back(&child);
    }
    return members;
}

}  // namespace

LayoutBox LayoutBox::Gather(Widget& widget, const Object* forced) {
    LayoutBox box;
    box.widget = widget;
    for (const auto& [element, layout] : widget.Parts()) {
        if (!element->IsEnabled()) continue;
        box.elements.emplace_back(element);
        // With several enabled layouts, the last one counts.
        if (layout) box.layout = layout;
    }
    for (Object* child : widget.GetObject().Children()) {
        if (child->IsActiveSelf() || (forced && forced->IsWithin(*child))) {
            box.children.push_back(Gather(Widget::Of(*child), forced));
        }
    }
    return box;
}

std::vector<LayoutBox*> LayoutBox::Members() {
    return NotFree<LayoutBox>(children);
}

std::vector<const LayoutBox*> LayoutBox::Members() const {
    return NotFree<const LayoutBox>(children);
}

void LayoutBox::Solve(std::optional<Vec2> rootSize, Vec2 beyond) {
    Grow(beyond);
    for (Axis axis : {kAcross, kUpright}) {
        Measure(axis);
        // The root has no parent to place it, so its length is set here, between measuring and
        // arranging. A given size is taken as it is, without the root's limits.
        size[axis] = rootSize ? (*rootSize)[axis] : span[axis].preferred;
        Arrange(axis);
    }
    Apply();
}

void LayoutBox::Grow(Vec2 beyond) {
    // Must come before `Measure`, which reads it. With a `grow` of 1 and 160 units beyond, a fixed
    // width of 300 becomes 460.
    growth = Wishes().grow * beyond;
    for (LayoutBox& child : children) child.Grow(beyond);
}

float LayoutBox::Limited(float length, Axis axis) const {
    const Sizing& wishes = Wishes();
    if (wishes.maxSize[axis] > 0) length = std::min(length, wishes.maxSize[axis] + growth[axis]);
    // A limit of 0 means none. The minimum is applied last and so wins over a smaller maximum:
    // with a maximum of 100 and a minimum of 120, the length is 120.
    return std::max(length, wishes.minSize[axis] > 0 ? wishes.minSize[axis] + growth[axis] : 0.0f);
}

void LayoutBox::Measure(Axis axis) {
    Span wanted;
    for (LayoutBox& child : children) {
        // Every child is measured, even a free one, because placing it later needs its span. With
        // a layout, the members are left out here, as the layout is itself among `elements` and
        // reports for them.
        child.Measure(axis);
        if (!layout && !child.Wishes().free) wanted.Include(child.Outer(axis));
    }
    const Extent extent = Wishes().size[axis];
    // A fixed length covers the padding too, and ignores what children and elements want.
    if (extent.kind == Extent::Kind::Fixed) {
        wanted = {extent.value + growth[axis], extent.value + growth[axis]};
    } else {
        for (WidgetElement* element : elements) wanted.Include(element->Measure(*this, axis));
        wanted = wanted + Wishes().padding.Sum()[axis];
    }
    span[axis] = {Limited(wanted.least, axis), Limited(wanted.preferred, axis)};
}

void LayoutBox::Arrange(Axis axis) {
    if (layout) layout->Arrange(*this, axis);
    for (LayoutBox& child : children) {
        if (child.Wishes().free) {
            // A free child is placed in the whole box, padding included.
            child.PlaceWithin(axis, 0, size[axis]);
        } else if (!layout) {
            child.PlaceWithin(axis, Wishes().padding.low[axis], Room(axis));
        }
        child.Arrange(axis);
    }
}

void LayoutBox::PlaceWithin(Axis axis, float start, float length, float align) {
    using enum Extent::Kind;
    const Sizing& wishes = Wishes();
    const Extent extent = wishes.size[axis];
    const float room = std::max(0.0f, length - wishes.margin.Sum()[axis]);

    float wanted = span[axis].preferred;
    if (extent.kind == Fill || (extent.kind == Auto && !wishes.anchor)) {
        wanted = room;
    } else if (extent.kind == Share) {
        // The fraction is of the room without margins.
        wanted = room * extent.value;
    } else if (!wishes.origin && room > 0) {
        // One with an origin of its own hangs over the edge on purpose.
        wanted = std::max(span[axis].least, std::min(wanted, room));
    }
    size[axis] = Limited(wanted, axis);

    const float anchor = wishes.anchor ? wishes.anchor->point[axis] : align;
    const float origin = wishes.origin ? wishes.origin->point[axis] : anchor;
    // Puts the origin point of the box on the anchor point of the room. Without margins, a size of
    // 50 centred in 200 starts at 100 - 25 = 75.
    corner[axis] = start + wishes.margin.low[axis] + anchor * room - origin * size[axis];
}

void LayoutBox::Occupy(Axis axis, float start, float length) {
    const float room = std::max(0.0f, length - Wishes().margin.Sum()[axis]);
    size[axis] = Limited(room, axis);
    // Room that a maximum leaves unused is split evenly: 60 within 100 starts 20 in.
    corner[axis] = start + Wishes().margin.low[axis] + (room - size[axis]) / 2;
}

void LayoutBox::Apply() {
    widget->laidOutSize = size;
    for (LayoutBox& box : children) {
        Widget& child = *box.widget;
        Object& object = child.GetObject();
        // Objects are positioned from pivot to pivot, while corners run from corner to corner.
        // With both pivots in the middle, a child of 50 at corner 10 in a parent of 200 gets 10 +
        // 25 - 100 = -65.
        const Vec2 place = box.corner + child.pivot.point * box.size - widget->pivot.point * size;
        const bool isPinned = layout && layout->PinsMembers() && !box.Wishes().free;
        const bool wasPinned = std::exchange(child.isPinned, isPinned);
        // What moved a loose child becomes its offset, so the layout keeps the move. One just
        // released from a layout also takes its present position as its offset and stays where it
        // is. A pinned one keeps its old offset.
        if (!isPinned && (wasPinned || child.WasMoved())) child.offset = Vec2(object.LocalPosition()) - place;

        child.placedAt = place + child.offset;
        if (child.WasMoved()) object.SetLocalPosition(Vec3(child.placedAt, object.LocalPosition().z));
        box.Apply();
    }
}

}  // namespace varuk
