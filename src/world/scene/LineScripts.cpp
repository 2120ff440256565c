/*
 * Fills line renderers with points: SetSmoothLine draws a curve between two objects each time it
 * is called, while LineRendering lays straight lines between its markers once at the start and
 * does not follow them afterwards.
 */
#include "world/scene/LineScripts.h"

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"

namespace varuk {
namespace {

constexpr float kCableLift = 0.75f;

}  // namespace

void LineRendererSmoother::Describe(Type<LineRendererSmoother>& type) {
    type.KeptUnplaced(
        "nothing in the game hangs a loose cable between two points that move: hoses and wires are part of "
        "the models they hang from");
    type.Field("lineRenderer", &LineRendererSmoother::lineRenderer).Required();
    type.Field("midPoint", &LineRendererSmoother::midPoint);
    type.Field("vertexCount", &LineRendererSmoother::vertexCount);
    type.Operation("SetSmoothLine", &LineRendererSmoother::SetSmoothLine);
}
VARUK_REGISTER(LineRendererSmoother);

void LineRendererSmoother::Validate(Validation& validation) const {
    // It is the divisor in SetSmoothLine.
    validation.Require(vertexCount > 0, "vertexCount must be at least 1");
}

void LineRendererSmoother::SetSmoothLine(Object& partPoint, Object& tablePoint) {
    const Vec3 start = partPoint.Position();
    const Vec3 end = tablePoint.Position();
    // The control point pulls the curve without lying on it: between two ends at height 0 it is at
    // 0.75, and the middle of the cable rises to 0.375.
    const Vec3 mid = (start + end) / 2.0f + kUp * kCableLift;
    if (midPoint) midPoint->SetPosition(mid);
    lineRenderer->points.clear();
    // Counts up to and including vertexCount: 12 stretches need 13 points, the first at t = 0 and
    // the last at t = 1, right on the two ends.
    for (int i = 0; i <= vertexCount; ++i) {
        const float t = static_cast<float>(i) / vertexCount;
        lineRenderer->points.push_back(Lerp(Lerp(start, mid, t), Lerp(mid, end, t), t));
    }
}

void LineRendering::Describe(Type<LineRendering>& type) {
    type.Field("transforms", &LineRendering::transforms);
    type.Field("lineRenderer", &LineRendering::lineRenderer);
    type.Field("valueOfTiling", &LineRendering::valueOfTiling);
}
VARUK_REGISTER(LineRendering);

void LineRendering::Validate(Validation& validation) const {
    validation.Require(lineRenderer.size() <= transforms.size(), "there are more lines than markers");
}

void LineRendering::OnStart() {
    for (std::size_t i = 0; i < lineRenderer.size(); ++i) {
        const Vec3 from = transforms.at(i)->Position();
        // With four markers, the line at index 3 runs from marker 3 back to marker 0.
        const Vec3 to = transforms[(i + 1) % transforms.size()]->Position();
        lineRenderer[i]->points = {from, to};
        // A line of 12 metres at the default of 5 repeats its pattern 2.4 times.
        lineRenderer[i]->tiling = glm::distance(from, to) / valueOfTiling;
    }
}

}  // namespace varuk
