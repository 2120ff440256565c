/*
 * Keeps a marker on the screen for each target in the shared roster, which targets join when
 * enabled and leave when disabled. `Follow` is called through `beforeLayout` while the indicator
 * is enabled. It pairs targets and markers by index anew each time, so a marker belongs to no
 * fixed target and `Show` has to set all that it displays.
 */
#include "engine/widgets/OffScreenIndicator.h"

#include "engine/render/Camera.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widgets.h"

namespace varuk {
namespace {

/// The way across the screen in which to turn towards a point that is behind the camera.
Vec2 DirectionBehind(const Camera& camera, Vec3 point) {
    const Vec3 local = camera.GetObject().ToLocal(point);
    // The part of z added to y gives a point straight behind, where x and y are 0, a direction as
    // well.
    return Normalized(Vec2(local.x, local.y + local.z * 0.25f));
}

}  // namespace

void IndicatorTarget::Describe(Type<IndicatorTarget>& type) {
    type.Order(kEngineOrder);
    type.Field("color", &IndicatorTarget::color);
    type.Field("offset", &IndicatorTarget::offset);
}
VARUK_REGISTER(IndicatorTarget);

void IndicatorTarget::OnEnable() {
    The<Roster<IndicatorTarget>>().Add(this);
}

void IndicatorTarget::OnDisable() {
    The<Roster<IndicatorTarget>>().Remove(this);
}

void IndicatorMarker::Describe(Type<IndicatorMarker>& type) {
    type.Order(kEngineOrder);
    type.Field("box", &IndicatorMarker::box).Required();
    type.Field("arrow", &IndicatorMarker::arrow).Required();
    type.Field("tinted", &IndicatorMarker::tinted);
    type.Field("distance", &IndicatorMarker::distance).Required();
    type.Field("unit", &IndicatorMarker::unit);
}
VARUK_REGISTER(IndicatorMarker);

void IndicatorMarker::Show(std::optional<Vec2> direction, float metres, Color color) {
    box->SetActive(!direction);
    arrow->SetActive(direction.has_value());
    // The angle runs counterclockwise from the right, which is how the arrow is drawn: (0, 1)
    // turns it by 90 degrees to point up.
    if (direction) arrow->SetLocalEuler({0, 0, glm::degrees(std::atan2(direction->y, direction->x))});
    for (const auto& graphic : tinted) graphic->SetColor(color);
    // Rounds to whole metres, halves upwards: 12.5 shows as 13.
    distance->SetText(std::to_string(std::lround(metres)) + unit);
}

void OffScreenIndicator::Describe(Type<OffScreenIndicator>& type) {
    type.Base<WidgetElement>();
    type.Field("marker", &OffScreenIndicator::marker).Required();
    type.Field("hideWithin", &OffScreenIndicator::hideWithin);
}
VARUK_REGISTER(OffScreenIndicator);

void OffScreenIndicator::OnEnable() {
    WidgetElement::OnEnable();
    The<Widgets>().beforeLayout.Add(this, &OffScreenIndicator::Follow);
}

void OffScreenIndicator::OnDisable() {
    WidgetElement::OnDisable();
    The<Widgets>().beforeLayout.Remove(this);
}

void OffScreenIndicator::Follow() {
    const std::vector<IndicatorTarget*> targets = The<Roster<IndicatorTarget>>().All();
    const auto camera = Camera::Main();
    // Without a main camera the count is 0, which hides all markers below.
    const std::size_t count = camera ? targets.size() : 0;
    while (markers.size() < count) markers.emplace_back(marker.Spawn({.parent = &GetObject()}));
    // Markers are reused: surplus ones are switched off and kept for when more targets appear.
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i]->GetObject().SetActive(i < count);
    if (count == 0) return;

    const Rect area = GetWidget().ScreenRect();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 point = targets[i]->Position() + targets[i]->offset;
        const float metres = glm::distance(point, camera->Position());
        markers[i]->GetObject().SetActive(metres >= hideWithin);
        if (metres < hideWithin) continue;
        const Vec3 seen = camera->WorldToScreen(point);
        Vec2 place = seen;
        std::optional<Vec2> direction;
        // With a z of 0 or less the point is not in front of the camera, so its place on the
        // screen gives no usable direction and `DirectionBehind` finds one instead.
        if (seen.z <= 0 || !area.Contains(place)) {
            direction = seen.z > 0 ? Normalized(place - area.Center()) : DirectionBehind(*camera, point);
            // How far one can go from the centre before meeting the side edges, and the top or
            // bottom edge; the smaller is met first. In an area of 800x600, the direction (1, 0)
            // reaches 400 sideways and a huge number upright, so the marker sits in the middle of
            // the right edge. The lower bound avoids dividing by zero.
            const Vec2 reach = area.Size() / 2.0f / glm::max(glm::abs(*direction), 1e-4f);
            place = area.Center() + *direction * std::min(reach.x, reach.y);
        }
        markers[i]->Show(direction, metres, targets[i]->color);
        // The place is in screen coordinates, so it is set as a world position and not as a local
        // one.
        markers[i]->GetObject().SetPosition(Vec3(place, 0));
    }
}

}  // namespace varuk
