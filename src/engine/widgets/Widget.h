#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Geometry.h"

namespace varuk {

class Canvas;
class WidgetElement;
class WidgetLayout;

/// What a layout needs to know of a widget.
struct Sizing {
    /// The point of the parent's room that it hangs on.
    std::optional<Anchor> anchor;
    /// The point of its own that is put there; without it, the same as the anchor, so that it stays inside.
    std::optional<Anchor> origin;
    Extents size;
    Vec2 minSize;
    /// 0 for no limit.
    Vec2 maxSize;
    /// Kept free around it, and around its children and text.
    Insets margin;
    Insets padding;
    /// Its share among those that fill a row or column.
    float weight = 1;
    /// On a screen canvas, how much of the canvas's room beyond 1280x720 its fixed size and its limits gain,
    /// along each axis: a window drawn for 16:9 that grows on a taller screen has `[0, 1]`.
    Vec2 grow;
    /// Whether it keeps out of its parent's layout, padding and fitted size.
    bool free = false;
};

/// An object's rectangle on a canvas. Every object below a canvas has one: where content gives none, it gets
/// one that fills its parent. The layout sets the object's position; on the screen, world positions are
/// pixels. Moving the object changes the anchored position, unless a row, column or grid places it.
class Widget final : public Component, private Sizing {
public:
    static void Describe(Type<Widget>& type);

    /// The object's widget, added if it has none yet.
    static Widget& Of(Object& object);

    /// The shift from where anchors and layouts put it, with y up; `offset` in content.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);

    const Sizing& GetSizing() const { return *this; }
    void SetAnchor(Anchor value);
    void SetOrigin(Anchor value);
    void SetWidth(Extent value);
    void SetHeight(Extent value);
    void SetSize(Vec2 value);

    /// Whether the pointer stops here even though nothing on the object listens to it.
    bool Blocks() const { return blocks; }
    void SetBlocks(bool value) { blocks = value; }

    /// Lays out at once what has changed, also while hidden. All that follows does so by itself.
    void RebuildLayout();
    Vec2 Size();
    /// What the last layout gave it, without laying out again.
    Vec2 LaidOutSize() const { return laidOutSize; }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect();
    /// The pixels that it covers.
    Rect ScreenRect();
    /// The point of its own space that a pixel shows; none when it is seen edge on or from no camera.
    std::optional<Vec2> FromScreen(Vec2 screenPoint);
    bool Contains(Vec2 screenPoint);
    /// Moves its pivot to where that pixel is.
    void MoveToScreenPoint(Vec2 screenPoint);

    /// The outermost canvas on or above it.
    Handle<Canvas> GetCanvas();
    /// Has the canvas laid out again before it is next needed.
    void Invalidate();

private:
    friend struct LayoutBox;
    friend class Canvas;
    friend class Type<Widget>;

    void OnCreate() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnObjectChanged(ObjectChange change) override;

    template <class T, class V>
    void Change(T& field, const V& value);
    bool WasMoved() const { return Vec2(GetObject().LocalPosition()) != placedAt; }
    Rect LastRect() const { return {-pivot.point * laidOutSize, (1.0f - pivot.point) * laidOutSize}; }

    /// One of the other parts of a widget on its object, and the same as a layout if it is one.
    struct Part {
        WidgetElement* element;
        WidgetLayout* layout;
    };
    /// In the order of the object's components, sought again only when a component comes or goes.
    const std::vector<Part>& Parts();

    Vec2 offset;
    /// The point about which it turns and scales.
    Anchor pivot;
    bool blocks = false;

    Handle<Canvas> canvas;
    Vec2 laidOutSize;
    /// The local position that the layout last gave the object.
    Vec2 placedAt;
    /// Whether a row, column or grid did. One that is taken out of it stays where it is.
    bool isPinned = false;
    std::vector<Part> parts;
    std::uint32_t partsFor = ~0u;
};

}  // namespace varuk
