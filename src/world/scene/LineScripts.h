#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class LineRenderer;

/// A cable that arches between two points.
class LineRendererSmoother : public Component {
public:
    static void Describe(Type<LineRendererSmoother>& type);

    void SetSmoothLine(Object& partPoint, Object& tablePoint);

private:
    void Validate(Validation& validation) const override;

    Handle<LineRenderer> lineRenderer;
    /// Is moved to the curve's control point, if there is one.
    Handle<Object> midPoint;
    /// The number of stretches.
    int vertexCount = 12;
};

/// Joins each marker to the next with a line of its own. A line for the last marker closes the outline.
class LineRendering : public Component {
public:
    static void Describe(Type<LineRendering>& type);

private:
    void OnStart() override;
    void Validate(Validation& validation) const override;

    std::vector<Handle<Object>> transforms;
    std::vector<Handle<LineRenderer>> lineRenderer;
    /// The metres over which a line's pattern repeats.
    float valueOfTiling = 5;
};

}  // namespace varuk
