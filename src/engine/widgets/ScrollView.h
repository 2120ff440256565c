#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/PointerEvents.h"

namespace varuk {

enum class ScrollDirection { Vertical, Horizontal, Both };
enum class ScrollEnds { Elastic, Firm, None };

/// Shows a part of its child, which is as large as it needs to be, and moves it by drag, wheel and bar. The
/// child's anchored position is how far it has scrolled. The bar is drawn in the padding, right and below.
class ScrollView : public WidgetLayout, public IDraggable, public IScrollable {
public:
    static void Describe(Type<ScrollView>& type);

    Widget& GetContent() const { return Widget::Of(*content); }
    /// From 0 at the left and the top to 1 at the right and the bottom; 0 where there is nothing to scroll.
    Vec2 Progress();
    void SetProgress(Vec2 value);
    void ScrollToStart() { SetProgress(Vec2(0)); }
    /// Scrolls as little as it takes to show a widget of the content.
    void Reveal(Widget& widget);

    bool Scrolls(Axis axis) const;
    void SetDirection(ScrollDirection value);
    void SetEnds(ScrollEnds value) { ends = value; }
    bool IsDragged() const { return isDragged; }

    /// With the progress, in each frame in which the content has moved.
    Event<Vec2> onScrolled;

private:
    void OnDisable() override;
    void OnFrame() override;
    Span Measure(const LayoutBox& box, Axis axis) override;
    void Arrange(LayoutBox& box, Axis axis) override;
    bool PinsMembers() const override { return false; }
    std::optional<float> ClipRadius() const override { return radius; }
    void Paint(Painter& painter, const Rect& rect) override;

    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged = false; }
    void OnScroll(const PointerEvent& event) override;

    bool CanMove(Axis axis) const { return Scrolls(axis) && (travel[axis] > 0 || ends == ScrollEnds::None); }
    /// How far it has scrolled from the start, along both axes.
    Vec2 Distance() const;
    void SetDistance(Vec2 distance);
    Vec2 Clamped(Vec2 distance) const;
    void Glide(float seconds);
    /// The bar's thumb; empty where there is none.
    Rect Thumb(const Rect& rect, Axis axis) const;

    Handle<Object> content;
    ScrollDirection direction = ScrollDirection::Vertical;
    ScrollEnds ends = ScrollEnds::Elastic;
    float radius = 0;
    /// Clear for no bar.
    Color barColor = kClear;

    /// By how much the content is larger than the view.
    Vec2 travel;
    Vec2 velocity;
    Vec2 lastDistance;
    bool isDragged = false;
    /// Scrolled distance to the unit of the pointer's way, which differs on the bar.
    Vec2 gearing;
    Vec2 lastGrip;
    /// What the drag has scrolled in this frame.
    Vec2 dragStep;
    bool isOnBar = false;
};

}  // namespace varuk
