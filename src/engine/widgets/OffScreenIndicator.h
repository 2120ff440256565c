#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

class TextLabel;

/// While it runs, each `OffScreenIndicator` points its object out.
class IndicatorTarget : public Component {
public:
    static void Describe(Type<IndicatorTarget>& type);

    Color color;
    /// From the object to the point that is marked, in the world's space.
    Vec3 offset;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the indicator shows for one target.
class IndicatorMarker : public Component {
public:
    static void Describe(Type<IndicatorMarker>& type);

    /// `direction` is where the arrow points; none when the target is in view.
    void Show(std::optional<Vec2> direction, float metres, Color color);

private:
    Handle<Object> box;
    /// Drawn pointing right.
    Handle<Object> arrow;
    std::vector<Handle<Graphic>> tinted;
    Handle<TextLabel> distance;
    /// Follows the number.
    std::string unit;
};

/// Marks each target that the main camera sees within its widget, and points from the widget's edge to the
/// rest.
class OffScreenIndicator : public WidgetElement {
public:
    static void Describe(Type<OffScreenIndicator>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    TemplateOf<IndicatorMarker> marker;
    /// A target nearer than this many metres is not marked: the player has reached it.
    float hideWithin = 0;
    std::vector<Handle<IndicatorMarker>> markers;
};

}  // namespace varuk
