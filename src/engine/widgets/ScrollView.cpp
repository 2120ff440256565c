/*
 * Moves content under a view by drag, bar, wheel or call, lets it glide on and pulls it back from
 * beyond its ends. The scrolled distance, counted from the left and the top, lives in the
 * content's anchored position, which Distance and SetDistance convert. Arrange sets `travel`, on
 * which the clamping, the bar and the progress rest, so they are right only after a layout. A drag
 * leaves a velocity behind, which Glide spends frame by frame once the drag has ended.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/widgets/LayoutBox.h"
#include "engine/widgets/Painter.h"

namespace varuk {
namespace {

/// Scrolling on moves the content left, and up.
const Vec2 kOnwards{-1, 1};

constexpr float kWheelStep = 80;
/// Rates of decay in a second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kSlowestSpeed = 8;
/// How much of a pull beyond an end the content follows.
constexpr float kGive = 0.35f;

constexpr float kBarWidth = 8;
constexpr float kBarInset = 4;
constexpr float kShortestThumb = 40;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<WidgetElement>();
    type.Field("content", &ScrollView::content).Required();
    type.Field("direction", &ScrollView::direction);
    type.Field("ends", &ScrollView::ends);
    type.Field("radius", &ScrollView::radius);
    type.Field("barColor", &ScrollView::barColor);
    type.Field("onScrolled", &ScrollView::onScrolled);
    type.Operation("ScrollToStart", &ScrollView::ScrollToStart);
}
VARUK_REGISTER(ScrollView);

bool ScrollView::Scrolls(Axis axis) const {
    return direction != (axis == kAcross ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
}

void ScrollView::SetDirection(ScrollDirection value) {
    if (Assign(direction, value)) Invalidate();
}

Span ScrollView::Measure(const LayoutBox& box, Axis axis) {
    Span span;
    for (const LayoutBox* member : box.Members()) span.Include(member->Outer(axis));
    return {Scrolls(axis) ? 0 : span.least, span.preferred};
}

void ScrollView::Arrange(LayoutBox& box, Axis axis) {
    const float room = box.Room(axis);
    const float length = Scrolls(axis) ? std::max(room, Measure(box, axis).preferred) : room;
    // With y up, content that is too tall must start below the view for their tops to meet: with a
    // room of 400 and a length of 1000 it starts 600 lower, and the travel becomes 600.
    const float start = box.Wishes().padding.low[axis] + (axis == kUpright ? room - length : 0);
    for (LayoutBox* member : box.Members())
        member->PlaceWithin(axis, start, length, axis == kUpright ? 1 : 0);

    // When the content shrinks, what is left of it must not stay out of sight.
    const bool hasShrunk = length - room < travel[axis];
    travel[axis] = length - room;
    if (hasShrunk) SetDistance(Clamped(Distance()));
}

Vec2 ScrollView::Distance() const {
    return GetContent().AnchoredPosition() * kOnwards;
}

void ScrollView::SetDistance(Vec2 distance) {
    GetContent().SetAnchoredPosition(distance * kOnwards);
}

Vec2 ScrollView::Clamped(Vec2 distance) const {
    return ends == ScrollEnds::None ? distance : glm::clamp(distance, Vec2(0), travel);
}

Vec2 ScrollView::Progress() {
    GetWidget().RebuildLayout();
    return {InverseLerp(0, travel.x, Distance().x), InverseLerp(0, travel.y, Distance().y)};
}

void ScrollView::SetProgress(Vec2 value) {
    GetWidget().RebuildLayout();
    velocity = {};
    SetDistance(travel * glm::clamp(value, 0.0f, 1.0f));
}

void ScrollView::Reveal(Widget& widget) {
    const Rect view = GetWidget().GetSizing().padding.Shrink(GetWidget().LocalRect());
    const Rect own = widget.LocalRect();
    const Rect rect = BoundsOf(own, glm::inverse(GetObject().Matrix()) * widget.GetObject().Matrix());
    // A widget whose lower edge lies 50 below the view gives 50 upwards, which is 50 more
    // distance; one in full view gives zero.
    const Vec2 shift = glm::max(view.min - rect.min, 0.0f) + glm::min(view.max - rect.max, 0.0f);
    velocity = {};
    SetDistance(Clamped(Distance() + shift * kOnwards));
}

void ScrollView::OnDisable() {
    WidgetLayout::OnDisable();
    isDragged = false;
    velocity = {};
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!isDragged) Glide(seconds);
    if (Assign(lastDistance, Distance())) onScrolled.Raise(Progress());
    // The velocity follows the drag's speed smoothly, by about 0.42 of the difference in a frame
    // of 1/60 second. A resting finger adds no step, so the speed fades and letting go does not
    // fling.
    if (isDragged && seconds > 0)
        velocity = Lerp(velocity, std::exchange(dragStep, {}) / seconds, 25 * seconds);
}

void ScrollView::Glide(float seconds) {
    const Vec2 distance = Distance() + velocity * seconds;
    const Vec2 overshoot = distance - Clamped(distance);
    if (velocity == Vec2(0) && overshoot == Vec2(0)) return;

    velocity *= std::exp(-(overshoot == Vec2(0) ? kFriction : 2 * kSpring) * seconds);
    // Decay alone would hardly ever reach zero, which the return above waits for.
    if (glm::length(velocity) < kSlowestSpeed) velocity = {};
    // Firm ends drop the overshoot at once, as elastic ones do with the last half unit. Without
    // ends there is none, since Clamped changes nothing.
    const bool springs = ends == ScrollEnds::Elastic && glm::length(overshoot) > 0.5f;
    SetDistance(Clamped(distance) + overshoot * (springs ? std::exp(-kSpring * seconds) : 0));
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A finger that lands on a racing list stops it, rather than tapping whatever passes.
    const bool isRacing = glm::length(velocity) > 300;
    return isRacing || (event.hasTravelled && CanMove(way.x > way.y ? kAcross : kUpright));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragged = true;
    velocity = dragStep = {};
    // Taken from the press, so that the way covered before the drag began counts too.
    lastGrip = GetWidget().FromScreen(event.pressPosition).value_or(Vec2(0));
    gearing = kOnwards * Vec2(CanMove(kAcross), CanMove(kUpright));
    isOnBar = false;

    const Rect rect = GetWidget().LocalRect();
    for (Axis axis : {kAcross, kUpright}) {
        const Rect thumb = Thumb(rect, axis);
        if (thumb.IsEmpty() || !Rect{thumb.min - kBarWidth, thumb.max + kBarWidth}.Contains(lastGrip))
            continue;
        isOnBar = true;
        gearing = {};
        // The thumb has a shorter way than the content. With a height of 408, a travel of 600 and
        // a thumb of 160 this is 600 / 240 = 2.5, so 24 downwards scrolls 60. A thumb that is not
        // empty is shorter than its track, which keeps the divisor above zero.
        gearing[axis] =
            -kOnwards[axis] * travel[axis] / (rect.Size()[axis] - 2 * kBarInset - thumb.Size()[axis]);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 grip = GetWidget().FromScreen(event.position).value_or(lastGrip);
    const Vec2 step = (grip - std::exchange(lastGrip, grip)) * gearing;
    const Vec2 from = Distance();
    // Only the part between the ends counts in full. From 590 of 600, a step of 30 has 10 within
    // and 20 beyond, of which elastic ends grant 7, so it arrives at 607.
    const Vec2 within = Clamped(from + step) - Clamped(from);
    const float give = ends == ScrollEnds::Elastic && !isOnBar ? kGive : 0;
    SetDistance(from + within + (step - within) * give);
    // Neither a pull beyond an end nor the bar builds up speed for a glide.
    if (!isOnBar) dragStep += within;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vec2 distance = Distance();
    distance[Scrolls(kUpright) ? kUpright : kAcross] -= event.wheel * kWheelStep;
    velocity = {};
    SetDistance(Clamped(distance));
}

Rect ScrollView::Thumb(const Rect& rect, Axis axis) const {
    const float track = rect.Size()[axis] - 2 * kBarInset;
    if (barColor.a <= 0 || travel[axis] < 1 || track <= kShortestThumb) return {};
    // As long to the track as the track is to itself plus the travel: 400 and 600 give 160.
    const float length = std::max(kShortestThumb, track * track / (track + travel[axis]));
    const float along = kBarInset + (track - length) * Clamp01(Distance()[axis] / travel[axis]);
    if (axis == kAcross) {
        const Vec2 corner = rect.min + Vec2(along, kBarInset);
        return {corner, corner + Vec2(length, kBarWidth)};
    }
    const Vec2 corner = rect.max - Vec2(kBarInset, along);
    return {corner - Vec2(kBarWidth, length), corner};
}

void ScrollView::Paint(Painter& painter, const Rect& rect) {
    for (Axis axis : {kAcross, kUpright})
        painter.DrawBox(Thumb(rect, axis), {.fill = barColor, .radius = Vec4(kBarWidth)});
}

}  // namespace varuk
