#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Widgets.h"

namespace varuk {
namespace {

/// Undoes a transformation within the plane; none where it flattens the plane to a line.
std::optional<Vec2> Untransformed(Vec2 point, const Mat4& transform) {
    const glm::mat2 axes(transform);
    if (std::abs(glm::determinant(axes)) < 1e-12f) return {};
    return glm::inverse(axes) * (point - Vec2(transform[3]));
}

bool Holds(const ShownWidget& widget, Vec2 canvasPoint, float radius) {
    const auto point = Untransformed(canvasPoint, widget.toCanvas);
    if (!point || !widget.rect.Contains(*point)) return false;
    const Vec2 half = widget.rect.Size() / 2.0f;
    radius = std::min({radius, half.x, half.y});
    return glm::length(glm::max(glm::abs(*point - widget.rect.Center()) - half + radius, 0.0f)) <=
           radius + 0.01f;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<WidgetElement>();
    type.Field("space", &Canvas::space);
    type.Field("sortOrder", &Canvas::sortOrder);
    type.Field("camera", &Canvas::camera);
    type.Field("reach", &Canvas::reach);
    type.Field("onTop", &Canvas::onTop);
    type.Field("sharpness", &Canvas::sharpness);
}
VARUK_REGISTER(Canvas);

float Canvas::ScreenScale() {
    const Vec2 size = The<Display>().Size();
    return std::min(size.x / kDesignWidth, size.y / kDesignHeight);
}

void Canvas::SetSortOrder(int value) {
    if (Assign(sortOrder, value)) Invalidate();
}

Handle<Camera> Canvas::GetCamera() const {
    return camera ? camera : Camera::Main();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
}

void Canvas::OnEnable() {
    WidgetElement::OnEnable();
    The<Widgets>().canvases.Add(this);
    The<RenderScene>().canvases.Add(this);
    if (!IsInWorld() && IsOutermost()) CoverScreen();
}

void Canvas::OnDisable() {
    WidgetElement::OnDisable();
    The<Widgets>().canvases.Remove(this);
    The<RenderScene>().canvases.Remove(this);
}

Canvas::Pose Canvas::Pose::Of(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

bool Canvas::FollowMoves() {
    if (!std::exchange(hasMoves, false)) return true;
    // Each comes before its children, so its own transformation is new by the time theirs are made.
    std::vector<bool> changed(shown.size(), false);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ShownWidget& widget = shown[i];
        if (!widget.box->widget) return false;
        const Pose pose = Pose::Of(widget.GetObject());
        const bool isMoved = pose != poses[i];
        if (isMoved && widget.box->widget->isPinned && pose.position != poses[i].position) return false;
        if (!isMoved && !changed[widget.parent]) continue;
        changed[i] = true;
        poses[i] = pose;
        widget.toCanvas = shown[widget.parent].toCanvas * Compose(pose.position, pose.rotation, pose.scale);
    }
    if (std::ranges::find(changed, true) == changed.end()) return true;
    MeasureExtent();
    isPictureStale = true;
    return true;
}

void Canvas::Refresh() {
    if (!IsInWorld()) CoverScreen();
    if (isLayoutStale || !FollowMoves()) LayOut(nullptr);
}

void Canvas::CoverScreen() {
    if (Assign(screenSize, The<Display>().Size())) isLayoutStale = true;
    Object& object = GetObject();
    const Vec3 position(Vec2(screenSize) * GetWidget().pivot.point, 0);
    const Vec3 scale = Vec3(ScreenScale()) / (object.Parent() ? object.Parent()->Scale() : Vec3(1));
    if (object.Position() != position || object.LocalScale() != scale) {
        object.SetPose(position, Quat(1, 0, 0, 0));
        object.SetLocalScale(scale);
    }
}

void Canvas::LayOutFor(const Object& object) {
    if (isBusy) return;
    if (!IsInWorld()) CoverScreen();
    if (!object.IsActive()) {
        LayOut(&object);
        isLayoutStale = true;
    } else if (isLayoutStale) {
        LayOut(nullptr);
    }
}

void Canvas::LayOut(const Object* forced) {
    isBusy = true;
    root = LayoutBox::Gather(GetWidget(), forced);
    shown.clear();
    poses.clear();
    paintOrder.clear();
    Guarded(this, [&] {
        ShownWidget top;
        if (IsInWorld()) {
            root.Solve({});
        } else {
            const Vec2 room = Vec2(screenSize) / ScreenScale();
            root.Solve(room, glm::max(room - Vec2(kDesignWidth, kDesignHeight), Vec2(0)));
            top.toCanvas = Compose(Vec3(Vec2(screenSize) * GetWidget().pivot.point, 0), Quat(1, 0, 0, 0),
                                   Vec3(ScreenScale()));
        }
        Show(root, top);
    });
    paintOrder.resize(shown.size());
    std::iota(paintOrder.begin(), paintOrder.end(), 0);
    std::ranges::stable_sort(paintOrder, {}, [&](int index) { return shown[index].look.layer; });
    MeasureExtent();
    isBusy = isLayoutStale = false;
    isPictureStale = true;
}

void Canvas::MeasureExtent() {
    extentRadius = 0;
    for (const ShownWidget& widget : shown) {
        const Rect bounds = BoundsOf(widget.rect, widget.toCanvas);
        extentRadius = std::max({extentRadius, glm::length(bounds.min), glm::length(bounds.max),
                                 glm::length(Vec2(bounds.min.x, bounds.max.y)),
                                 glm::length(Vec2(bounds.max.x, bounds.min.y))});
    }
}

void Canvas::Show(const LayoutBox& box, ShownWidget widget) {
    const int outerLayer = widget.look.layer;
    widget.box = &box;
    widget.rect = box.widget->LastRect();
    for (const WidgetElement* element : box.elements) {
        element->Affect(widget.look);
        if (const auto radius = element->ClipRadius()) widget.clipRadius = radius;
    }
    if (widget.look.layer != outerLayer) widget.clipper = -1;

    const int index = static_cast<int>(std::ssize(shown));
    const int clipper = widget.clipRadius ? index : widget.clipper;
    shown.push_back(widget);
    poses.push_back(Pose::Of(widget.GetObject()));
    for (const LayoutBox& child : box.children) {
        const Pose pose = Pose::Of(child.widget->GetObject());
        const Mat4 toCanvas = widget.toCanvas * Compose(pose.position, pose.rotation, pose.scale);
        Show(child, {.toCanvas = toCanvas, .look = widget.look, .clipper = clipper, .parent = index});
    }
}

bool Canvas::Covers(const ShownWidget& widget, Vec2 canvasPoint) const {
    if (!Holds(widget, canvasPoint, 0)) return false;
    for (int i = widget.clipper; i >= 0; i = shown[i].clipper) {
        if (!Holds(shown[i], canvasPoint, *shown[i].clipRadius)) return false;
    }
    return true;
}

Rect Canvas::Clipped(const ShownWidget& widget, Rect canvasRect) const {
    for (int i = widget.clipper; i >= 0; i = shown[i].clipper) {
        canvasRect = canvasRect.Intersection(BoundsOf(shown[i].rect, shown[i].toCanvas));
    }
    return canvasRect;
}

Rect Canvas::ToScreen(const Rect& rect, const Mat4& toWorld) const {
    if (!IsInWorld()) return BoundsOf(rect, toWorld);
    const auto eye = GetCamera();
    if (!eye) return {};
    Rect pixels{Vec2(kInfinity), Vec2(-kInfinity)};
    for (Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec3 point = eye->WorldToScreen(toWorld * Vec4(corner, 0, 1));
        if (point.z <= 0) return {};
        pixels = {glm::min(pixels.min, Vec2(point)), glm::max(pixels.max, Vec2(point))};
    }
    return pixels;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint, const Mat4& toWorld) const {
    if (!IsInWorld()) return Untransformed(screenPoint, toWorld);
    const auto eye = GetCamera();
    if (!eye) return {};
    const Ray ray = eye->ScreenRay(screenPoint);
    // Solves origin + x * right + y * up = ray.At(z).
    const glm::mat3 axes(toWorld[0], toWorld[1], -ray.direction);
    if (std::abs(glm::determinant(axes)) < 1e-14f) return {};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    if (solution.z < 0) return {};
    return Vec2(solution);
}

std::optional<float> Canvas::ReachAt(Vec2 screenPoint) const {
    if (!IsInWorld()) return 0.0f;
    const auto eye = GetCamera();
    if (!eye) return {};
    // Most canvases in the world lie beyond reach, which their size tells sooner than the ray does.
    const Vec3 scale = glm::abs(GetObject().Scale());
    const float radius = extentRadius * std::max({scale.x, scale.y, scale.z});
    if (glm::distance(eye->Position(), GetObject().Position()) > reach + radius) return {};
    const auto point = FromScreen(screenPoint, ToWorld());
    if (!point || !GetCamera()->mask.Contains(GetObject().GetLayer())) return {};
    const Vec3 sight = GetObject().ToWorld(Vec3(*point, 0)) - GetCamera()->Position();
    if (glm::dot(sight, GetObject().Forward()) <= 0 || glm::length(sight) > reach) return {};
    return glm::length(sight);
}

CanvasPlacement Canvas::Placement() const {
    CanvasPlacement placement{.layer = GetObject().GetLayer(), .onTop = onTop, .order = sortOrder};
    if (!IsInWorld()) return placement;
    placement.toWorld = ToWorld();
    placement.extent = GetWidget().LastRect();
    for (const ShownWidget& widget : shown) {
        const Rect bounds = BoundsOf(widget.rect, widget.toCanvas);
        placement.extent = {glm::min(placement.extent.min, bounds.min),
                            glm::max(placement.extent.max, bounds.max)};
    }
    return placement;
}

void Canvas::Draw(DrawList& list) {
    if (!IsOutermost()) return;
    Refresh();
    GlyphAtlas& atlas = The<Widgets>().AtlasFor(space);
    if (Assign(atlasGeneration, atlas.Generation()) || isPictureStale) {
        isPictureStale = false;
        picture.Clear();
        Painter painter(
            picture, atlas,
            {.pixelsPerUnit = IsInWorld() ? sharpness : ScreenScale(), .isOnScreen = !IsInWorld()});
        isBusy = true;
        Guarded(this, [&] { PaintAll(painter); });
        isBusy = false;
    }
    list = picture;
}

void Canvas::PaintAll(Painter& painter) {
    // Shadows and outlines reach this far beyond a widget's rectangle.
    constexpr float kOverhang = 32;

    int clipper = -1;
    int clips = 0;
    for (int index : paintOrder) {
        const ShownWidget& widget = shown[index];
        const Rect reached =
            BoundsOf({widget.rect.min - kOverhang, widget.rect.max + kOverhang}, widget.toCanvas);
        if (widget.box->elements.empty() || !widget.IsVisible() || Clipped(widget, reached).IsEmpty())
            continue;

        if (Assign(clipper, widget.clipper)) {
            for (; clips > 0; --clips) painter.PopClip();
            for (int i = clipper; i >= 0; i = shown[i].clipper, ++clips) {
                painter.Begin(shown[i].toCanvas, shown[i].look);
                painter.PushClip(shown[i].rect, *shown[i].clipRadius);
            }
        }
        painter.Begin(widget.toCanvas, widget.look);
        for (const auto& element : widget.box->elements) element->Paint(painter, widget.rect);
    }
}

}  // namespace varuk
