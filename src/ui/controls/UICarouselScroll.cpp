/*
 * Makes a strip of children endless by moving the one that has gone out of sight round to the
 * other end. UIScrollContent measures and places the children when Initialize is called; until
 * then its list is empty and nothing is recycled. UICarouselScroll binds to the scroll view on its
 * object and, on each scroll, works out the direction and tests the child at the far end against a
 * bound. The order of siblings must match their order along the strip, and Recycle both relies on
 * that and keeps it.
 */
#include "ui/controls/UICarouselScroll.h"

#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace varuk {

void UIScrollContent::Describe(Type<UIScrollContent>& type) {
    type.Field("itemSpacing", &UIScrollContent::itemSpacing);
    type.Field("horizontalMargin", &UIScrollContent::horizontalMargin);
    type.Field("verticalMargin", &UIScrollContent::verticalMargin);
    type.Field("direction", &UIScrollContent::direction);
}
VARUK_REGISTER(UIScrollContent);

void UIScrollContent::Initialize() {
    // Starts afresh, so that it can be called again after children were added or hidden. Hidden
    // ones get no place in the row.
    rtChildren.clear();
    for (Object* child : GetObject().Children())
        if (child->IsActiveSelf()) rtChildren.emplace_back(*child);
    if (rtChildren.empty()) return Log::Error("a carousel's content needs a child");
    Widget& own = Widget::Of(GetObject());
    own.RebuildLayout();
    // The margin comes off both sides: 600 wide with a margin of 20 leaves 560.
    width = own.Size().x - 2 * horizontalMargin;
    height = own.Size().y - 2 * verticalMargin;
    const Vec2 child = Widget::Of(*rtChildren.front()).Size();
    childWidth = child.x;
    childHeight = child.y;
    InitializeContent(direction);
}

void UIScrollContent::InitializeContent(CarouselDirection dir) {
    for (int index = 0; index < std::ssize(rtChildren); ++index) {
        Widget& child = Widget::Of(*rtChildren[index]);
        Vec2 at = child.AnchoredPosition();
        if (dir == CarouselDirection::Horizontal) {
            // Positions count from the content's middle, so -width / 2 is the left edge. With
            // width 560, children of 100 and a gap of 10, the first centre is at -280 + 50 = -230
            // and the second at -120. The other axis is left alone.
            at.x = -width / 2 + childWidth / 2 + (childWidth + itemSpacing) * static_cast<float>(index);
        } else {
            at.y = -height / 2 + childHeight / 2 + (childHeight + itemSpacing) * static_cast<float>(index);
        }
        child.SetAnchoredPosition(at);
    }
}

void UICarouselScroll::Describe(Type<UICarouselScroll>& type) {
    type.Field("scrollContent", &UICarouselScroll::scrollContent).Required();
    type.Field("leftBound", &UICarouselScroll::leftBound).Required();
    type.Field("rightBound", &UICarouselScroll::rightBound).Required();
    type.Field("autoScrollSpeed", &UICarouselScroll::autoScrollSpeed);
    type.State("isDragging", &UICarouselScroll::isDragging);
    type.State("autoScroll", &UICarouselScroll::autoScroll);
    type.Operation("OnViewScroll", &UICarouselScroll::OnViewScroll);
    type.Operation("ResetCarousel", &UICarouselScroll::ResetCarousel);
}
VARUK_REGISTER(UICarouselScroll);

void UICarouselScroll::OnStart() {
    if (!Bind()) return Log::Error("a carousel needs a scroll view");
    _scrollRect->onScrolled.Add(this, [this](Vec2) { OnViewScroll(); });
}

bool UICarouselScroll::Bind() {
    // Later calls end here and so keep _lastContentPosition. After a failed lookup the handle is
    // still empty, and the next call tries again.
    if (_scrollRect) return true;
    _scrollRect = Get<ScrollView>();
    if (!_scrollRect) return false;
    const bool vertical = scrollContent && scrollContent->direction == CarouselDirection::Vertical;
    _scrollRect->SetDirection(vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    _scrollRect->SetEnds(ScrollEnds::None);
    _content = &_scrollRect->GetContent().GetObject();
    // The first scroll is measured from here. Measured from zero, a content that starts elsewhere
    // could report the wrong direction.
    _lastContentPosition = ContentPosition();
    return true;
}

Vec2 UICarouselScroll::ContentPosition() const {
    return _content ? Widget::Of(*_content).AnchoredPosition() : Vec2(0);
}

void UICarouselScroll::OnFrame() {
    if (!_scrollRect) return;
    isDragging = _scrollRect->IsDragged();
    // Speed is in units per second of real time: 150 over 0.02 seconds moves the content by 3 to
    // the left. It pauses during a drag, so as not to pull against the finger.
    if (autoScroll && !isDragging) AdjustContent({-autoScrollSpeed * Time::RealDelta(), 0});
}

void UICarouselScroll::OnViewScroll() {
    // The way the content went last, as the finger or the wheel moved it.
    const Vec2 now = ContentPosition();
    // The exchange stores the new position and returns the old one: from -40 to -55 gives -15, a
    // negative drag.
    const Vec2 moved = now - std::exchange(_lastContentPosition, now);
    const bool vertical = scrollContent && scrollContent->direction == CarouselDirection::Vertical;
    const float along = vertical ? moved.y : moved.x;
    // A call without movement along the axis keeps the last direction.
    if (along != 0) _isPositiveDrag = along > 0;
    if (vertical) {
        VerticalScroll();
    } else {
        HorizontalScroll();
    }
}

void UICarouselScroll::HorizontalScroll() {
    Recycle(false);
}

void UICarouselScroll::VerticalScroll() {
    Recycle(true);
}

void UICarouselScroll::Recycle(bool vertical) {
    if (!scrollContent || scrollContent->Children().empty()) return;
    // The strip's order follows the children's.
    Object& row = scrollContent->GetObject();
    const auto& order = row.Children();
    // When the strip moves the positive way, its last child leaves first and goes to the front;
    // the other way, the first child goes to the back. One call moves at most one child.
    Object& candidate = _isPositiveDrag ? *order.back() : *order.front();
    if (!PassThreshold(candidate)) return;
    Object& reference = _isPositiveDrag ? *order.front() : *order.back();
    // The distance between neighbouring centres, such as 100 + 10 = 110. With the first child at
    // -230, the last one is put at -340.
    const float step =
        (vertical ? scrollContent->childHeight : scrollContent->childWidth) + scrollContent->itemSpacing;
    Vec2 at = Widget::Of(reference).AnchoredPosition();
    (vertical ? at.y : at.x) += _isPositiveDrag ? -step : step;
    Widget::Of(candidate).SetAnchoredPosition(at);
    // The next call picks its ends by sibling order, so the order has to change with the position.
    // Otherwise the same child would be taken for the end again.
    candidate.SetSiblingIndex(_isPositiveDrag ? 0 : static_cast<int>(order.size()) - 1);
}

bool UICarouselScroll::PassThreshold(Object& item) {
    const Handle<Object>& bound = _isPositiveDrag ? rightBound : leftBound;
    if (!bound) return false;
    const Vec2 centre = Widget::Of(GetObject()).ScreenRect().Center();
    // Both distances run from the carousel's centre in screen space, so the content's scrolling is
    // included. With the bound 300 away, a child at 320 has passed and one at exactly 300 has not.
    const float reach = glm::distance(Widget::Of(*bound).ScreenRect().Center(), centre);
    return glm::distance(Widget::Of(item).ScreenRect().Center(), centre) > reach;
}

void UICarouselScroll::AdjustContent(Vec2 offset) {
    // Binding here lets callers move the content before OnStart has run.
    if (!Bind()) return;
    Widget& content = Widget::Of(*_content);
    content.SetAnchoredPosition(content.AnchoredPosition() + offset);
}

void UICarouselScroll::ResetCarousel() {
    // Only the content goes back. The children keep the places and the order that recycling gave
    // them.
    if (Bind()) Widget::Of(*_content).SetAnchoredPosition({0, 0});
}

}  // namespace varuk
