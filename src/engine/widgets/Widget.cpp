/*
 * Holds an object's rectangle and keeps it in step with the canvas that lays it out. Setters store
 * a value and mark the canvas stale; questions about size or place first call `RebuildLayout`, so
 * they answer for the current state. `placedAt` remembers the position last accounted for, and a
 * local position that differs from it counts as a move made from outside.
 */
#include "engine/widgets/Widget.h"

#include <utility>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {
namespace {

/// Narrows a field of both extents to one of them.
void NarrowTo(FieldInfo& field, std::size_t offset) {
    field.type = &kValueType<Extent>;
    field.offset += offset;
}

}  // namespace

void Widget::Describe(Type<Widget>& type) {
    type.Order(kEngineOrder);
    type.Field("anchor", &Widget::anchor);
    type.Field("origin", &Widget::origin);
    type.Field("offset", &Widget::offset);
    type.Field("pivot", &Widget::pivot);
    type.Field("size", &Widget::size);
    // Two more names for parts of `size`: each is registered as the whole member and then narrowed
    // to one extent within it.
    NarrowTo(type.Field("width", &Widget::size), offsetof(Extents, width));
    NarrowTo(type.Field("height", &Widget::size), offsetof(Extents, height));
    type.Field("minSize", &Widget::minSize);
    type.Field("maxSize", &Widget::maxSize);
    type.Field("margin", &Widget::margin);
    type.Field("padding", &Widget::padding);
    type.Field("weight", &Widget::weight);
    type.Field("grow", &Widget::grow);
    type.Field("free", &Widget::free);
    type.Field("blocks", &Widget::blocks);
    type.State("laidOutSize", &Widget::laidOutSize);
    type.Operation("SetAnchoredPosition", &Widget::SetAnchoredPosition);
    type.Operation("RebuildLayout", &Widget::RebuildLayout);
}
VARUK_REGISTER(Widget);

Widget& Widget::Of(Object& object) {
    Widget* existing = object.Get<Widget>();
    return existing ? *existing : object.Add<Widget>();
}

const std::vector<Widget::Part>& Widget::Parts() {
    const Object& object = GetObject();
    // Stores the current count of changes and compares the one it replaces. `partsFor` starts at
    // the highest value, so that the first call builds the list.
    if (std::exchange(partsFor, object.ComponentChanges()) == object.ComponentChanges()) return parts;
    parts.clear();
    for (Component* component : object.Components()) {
        auto* element = component != this ? dynamic_cast<WidgetElement*>(component) : nullptr;
        if (element) parts.push_back({element, dynamic_cast<WidgetLayout*>(element)});
    }
    return parts;
}

void Widget::OnCreate() {
    // Where content put the object counts as an offset.
    const Vec2 position = GetObject().LocalPosition();
    offset += position - placedAt;
    // From here on `WasMoved` is false. With `placedAt` at zero, an offset of (5, 0) and a
    // position of (30, 10) give an offset of (35, 10), and that shift must not count again as a
    // move.
    placedAt = position;
}

void Widget::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) {
        // The cached canvas is still the old one here, so it hears that the widget has left. After
        // the reset, the second call below looks up the new canvas and tells that one.
        Invalidate();
        canvas = nullptr;
    }
    if (change == ObjectChange::Parent || change == ObjectChange::Children) Invalidate();
    // How the canvas itself stands changes nothing within it.
    if (change == ObjectChange::LocalPose) {
        if (const auto root = GetCanvas(); root && &root->GetObject() != &GetObject()) root->hasMoves = true;
    }
}

Handle<Canvas> Widget::GetCanvas() {
    if (canvas) return canvas;
    for (Object* object = &GetObject(); object; object = object->Parent()) {
        // Goes on to the root without stopping, so that of nested canvases the outermost wins.
        if (const auto found = object->Get<Canvas>()) canvas = found;
    }
    return canvas;
}

void Widget::Invalidate() {
    if (const auto root = GetCanvas()) root->isLayoutStale = true;
}

template <class T, class V>
void Widget::Change(T& field, const V& value) {
    if (field == value) return;
    field = value;
    // A hidden widget just keeps the value; `OnEnable` invalidates when it is shown.
    if (GetObject().IsActive()) Invalidate();
}

Vec2 Widget::AnchoredPosition() {
    if (WasMoved()) RebuildLayout();
    return offset;
}

void Widget::SetAnchoredPosition(Vec2 value) {
    isPinned = false;
    // Drops a move that was not yet accounted for. If the offset is (10, 0), the object was moved
    // 5 to the right and (10, 0) is set again, the offset does not change, but this line does and
    // so marks the layout stale.
    Change(placedAt, Vec2(GetObject().LocalPosition()));
    Change(offset, value);
}

void Widget::SetAnchor(Anchor value) {
    Change(anchor, value);
}

void Widget::SetOrigin(Anchor value) {
    Change(origin, value);
}

void Widget::SetWidth(Extent value) {
    Change(size.width, value);
}

void Widget::SetHeight(Extent value) {
    Change(size.height, value);
}

void Widget::SetSize(Vec2 value) {
    SetWidth(Extent::Fixed(value.x));
    SetHeight(Extent::Fixed(value.y));
}

void Widget::RebuildLayout() {
    const auto root = GetCanvas();
    // Without a canvas nothing is laid out, and `Size` returns the last known size.
    if (!root) return;
    if (WasMoved() && &root->GetObject() != &GetObject()) Invalidate();
    root->LayOutFor(GetObject());
}

Vec2 Widget::Size() {
    RebuildLayout();
    return laidOutSize;
}

Rect Widget::LocalRect() {
    RebuildLayout();
    return LastRect();
}

Rect Widget::ScreenRect() {
    const Rect rect = LocalRect();
    // `canvas` can be read directly, because `LocalRect` has looked it up through `RebuildLayout`.
    // Without one the rectangle is empty.
    return canvas ? canvas->ToScreen(rect, GetObject().Matrix()) : Rect{};
}

std::optional<Vec2> Widget::FromScreen(Vec2 screenPoint) {
    RebuildLayout();
    return canvas ? canvas->FromScreen(screenPoint, GetObject().Matrix()) : std::nullopt;
}

bool Widget::Contains(Vec2 screenPoint) {
    const auto point = FromScreen(screenPoint);
    // `FromScreen` has just laid out, so the last rectangle is current. A pixel that maps to no
    // point is not contained.
    return point && LastRect().Contains(*point);
}

void Widget::MoveToScreenPoint(Vec2 screenPoint) {
    Object* parent = GetObject().Parent();
    // A local position is measured in the parent's space, so the parent's widget converts the
    // pixel, and is added if missing. Without a parent or a point the object stays put.
    if (const auto point = parent ? Of(*parent).FromScreen(screenPoint) : std::nullopt) {
        GetObject().SetLocalPosition(Vec3(*point, 0));
    }
}

}  // namespace varuk
