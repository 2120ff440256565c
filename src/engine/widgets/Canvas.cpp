/*
 * Lays a tree of widgets out into the flat list `shown` and paints that into a picture which is
 * kept between frames. `Refresh` chooses the cheapest update: a new layout, new transformations
 * for moved widgets, or new alphas. Groups on the screen that scale, turn or fade can be painted
 * once into a plate, which later frames merely place. `poses` runs parallel to `shown`, while
 * parents, clippers, motions and the paint order refer to it by index, so a new layout renews them
 * all. Pointer queries use the same list.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/time/Time.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Widgets.h"

namespace varuk {
namespace {

/// Undoes a transformation within the plane; none where it flattens the plane to a line.
std::optional<Vec2> Untransformed(Vec2 point, const Mat4& transform) {
    // The upper left 2 by 2 part holds the images of the x and y axes; column 3 is the shift,
    // taken off before the inverse.
    const glm::mat2 axes(transform);
    if (std::abs(glm::determinant(axes)) < 1e-12f) return {};
    return glm::inverse(axes) * (point - Vec2(transform[3]));
}

bool Holds(const ShownWidget& widget, Vec2 canvasPoint, float radius) {
    const auto point = Untransformed(canvasPoint, widget.toCanvas);
    if (!point || !widget.rect.Contains(*point)) return false;
    const Vec2 half = widget.rect.Size() / 2.0f;
    radius = std::min({radius, half.x, half.y});
    // Distance from the rectangle shrunk by the radius. With half sizes 50 and 20 and radius 10, a
    // point 48 and 18 from the centre leaves 8 and 8, length 11.3: in the rectangle, but outside
    // its round corner.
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
    // The smaller ratio lets the whole design area fit; the other axis has room to spare, which
    // `LayOut` hands out.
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
    // A hidden screen keeps neither plates nor the room of its list.
    motions.clear();
    picture = {};
    // The picture is gone, so the next `Draw` has to paint whatever else it finds unchanged.
    isPictureStale = true;
    The<Widgets>().canvases.Remove(this);
    The<RenderScene>().canvases.Remove(this);
}

Canvas::Pose Canvas::Pose::Of(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

// False when a new layout is needed. The list may then be half updated, which does no harm because
// `Refresh` rebuilds it at once.
bool Canvas::FollowMoves() {
    if (!std::exchange(hasMoves, false)) return true;
    // Each comes before its children, so its own transformation is new by the time theirs are made.
    std::vector<bool> changed(shown.size(), false);
    // Entry 0 is the canvas itself, whose transformation `LayOut` sets.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ShownWidget& widget = shown[i];
        if (!widget.box->widget) return false;
        const Pose pose = Pose::Of(widget.GetObject());
        const bool isMoved = pose != poses[i];
        if (isMoved && widget.box->widget->isPinned && pose.position != poses[i].position) return false;
        // A widget that kept its own pose still moves with its parent.
        if (!isMoved && !changed[widget.parent]) continue;
        changed[i] = true;
        // A group that only scales or turns keeps its plate.
        const bool isOwnMotion = isMoved && widget.isGroup && pose.position == poses[i].position;
        if (isMoved) SpoilPlates(static_cast<int>(i), isOwnMotion);
        if (isOwnMotion) NoteMotion(static_cast<int>(i));
        poses[i] = pose;
        widget.toCanvas = shown[widget.parent].toCanvas * Compose(pose.position, pose.rotation, pose.scale);
    }
    if (std::ranges::find(changed, true) == changed.end()) return true;
    MeasureExtent();
    // Moved, not stale: `Draw` paints the picture again but keeps the plates that were not spoilt.
    isPictureMoved = true;
    return true;
}

void Canvas::FollowFades() {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ShownWidget& widget = shown[i];
        if (widget.isGroup) {
            // Several groups on one object multiply: 0.5 and 0.5 make 0.25.
            float alpha = 1;
            for (const WidgetElement* element : widget.box->elements) {
                if (const auto* group = dynamic_cast<const WidgetGroup*>(element)) alpha *= group->Alpha();
            }
            if (Assign(widget.groupAlpha, alpha)) {
                NoteMotion(static_cast<int>(i));
                isPictureMoved = true;
            }
        }
        // Parents come first in the list, so theirs is final here. A parent at 0.5 and a group at
        // 0.4 give 0.2.
        widget.look.alpha = (widget.parent >= 0 ? shown[widget.parent].look.alpha : 1) * widget.groupAlpha;
    }
}

void Canvas::NoteMotion(int index) {
    const std::int64_t frame = Time::Frame();
    const auto found = std::ranges::find(motions, index, &Motion::index);
    if (found == motions.end()) {
        // `steadySince` is this very frame, so `PlatedIn` gives the group no plate before the next
        // one.
        motions.push_back({.index = index, .movedIn = frame, .steadySince = frame});
    } else {
        found->movedIn = frame;
    }
}

bool Canvas::IsWithin(int index, int group) const {
    // A parent's index is below its children's, so the walk can stop as soon as it falls below the
    // group. A group lies within itself.
    for (int i = index; i >= group; i = shown[i].parent) {
        if (i == group) return true;
    }
    return false;
}

void Canvas::Spoil(Motion& motion) {
    // Starts the wait for a plate again, so a group whose content changes in every frame is not
    // painted into a new texture each time.
    motion.steadySince = Time::Frame();
    motion.plate = nullptr;
}

void Canvas::SpoilPlates(int index, bool isOwnMotion) {
    for (Motion& motion : motions) {
        // A group's own scaling or turning is applied when its plate is placed, so that plate
        // stays. Plates around or inside it hold or follow the old transformation and go.
        const bool isSpoilt = motion.index == index
                                  ? !isOwnMotion
                                  : IsWithin(index, motion.index) || IsWithin(motion.index, index);
        if (isSpoilt) Spoil(motion);
    }
}

void Canvas::Refresh() {
    if (!IsInWorld()) CoverScreen();
    // A new layout reads the alphas as well, so fades are followed just when there was none.
    if (isLayoutStale || !FollowMoves()) {
        LayOut(nullptr);
    } else if (std::exchange(hasFades, false)) {
        FollowFades();
    }
}

void Canvas::CoverScreen() {
    if (Assign(screenSize, The<Display>().Size())) isLayoutStale = true;
    Object& object = GetObject();
    // A pivot of (0.5, 0.5) on a screen of 1920 by 1080 puts the canvas at (960, 540).
    const Vec3 position(Vec2(screenSize) * GetWidget().pivot.point, 0);
    // Divided by the parent's scale, so that the scale in the world comes out as the screen scale.
    const Vec3 scale = Vec3(ScreenScale()) / (object.Parent() ? object.Parent()->Scale() : Vec3(1));
    if (object.Position() != position || object.LocalScale() != scale) {
        object.SetPose(position, Quat(1, 0, 0, 0));
        object.SetLocalScale(scale);
    }
}

void Canvas::LayOutFor(const Object& object) {
    // A layout or a painting is under way and uses the list that a new layout would clear.
    if (isBusy) return;
    if (!IsInWorld()) CoverScreen();
    if (!object.IsActive()) {
        LayOut(&object);
        // This layout counted an inactive object in, so the next refresh has to lay out again
        // without it.
        isLayoutStale = true;
    } else if (isLayoutStale) {
        LayOut(nullptr);
    }
}

void Canvas::LayOut(const Object* forced) {
    isBusy = true;
    // The entries of `shown` point into this tree, so the two are replaced together.
    root = LayoutBox::Gather(GetWidget(), forced);
    shown.clear();
    poses.clear();
    paintOrder.clear();
    // The flags below must be reset even if a widget throws here; were `isBusy` left set,
    // `LayOutFor` would return at once from then on.
    Guarded(this, [&] {
        ShownWidget top;
        if (IsInWorld()) {
            root.Solve({});
        } else {
            const Vec2 room = Vec2(screenSize) / ScreenScale();
            // The second argument is the room beyond the design size. On a screen of the design's
            // height and twice its width, that is one design width across and nothing in height.
            root.Solve(room, glm::max(room - Vec2(kDesignWidth, kDesignHeight), Vec2(0)));
            // On the screen the list's transformations lead straight to pixels.
            top.toCanvas = Compose(Vec3(Vec2(screenSize) * GetWidget().pivot.point, 0), Quat(1, 0, 0, 0),
                                   Vec3(ScreenScale()));
        }
        Show(root, top);
    });
    paintOrder.resize(shown.size());
    std::iota(paintOrder.begin(), paintOrder.end(), 0);
    // Stable, so that within a layer the tree order holds and children are painted over their
    // parents.
    std::ranges::stable_sort(paintOrder, {}, [&](int index) { return shown[index].look.layer; });
    MeasureExtent();
    isBusy = isLayoutStale = hasFades = false;
    isPictureStale = true;
    // Motions name widgets by their index in the old list.
    motions.clear();
}

void Canvas::MeasureExtent() {
    // Distance from the canvas's origin to the farthest corner of any widget, which `ReachAt` uses
    // as a bounding circle.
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
        if (const auto* group = dynamic_cast<const WidgetGroup*>(element)) {
            widget.isGroup = true;
            widget.groupAlpha *= group->Alpha();
        }
    }
    // A widget on another layer than its parent leaves the clips around it.
    if (widget.look.layer != outerLayer) widget.clipper = -1;

    const int index = static_cast<int>(std::ssize(shown));
    // A widget's own clip holds for what is below it, not for itself.
    const int clipper = widget.clipRadius ? index : widget.clipper;
    shown.push_back(widget);
    poses.push_back(Pose::Of(widget.GetObject()));
    for (const LayoutBox& child : box.children) {
        const Pose pose = Pose::Of(child.widget->GetObject());
        const Mat4 toCanvas = widget.toCanvas * Compose(pose.position, pose.rotation, pose.scale);
        // Depth first, so all that lies below a widget follows it without a gap. `PlatedIn` relies
        // on this to treat a group as one range.
        Show(child, {.toCanvas = toCanvas, .look = widget.look, .clipper = clipper, .parent = index});
    }
}

bool Canvas::Covers(const ShownWidget& widget, Vec2 canvasPoint) const {
    // The widget itself counts with square corners; the clips around it, tested next, count with
    // their round ones.
    if (!Holds(widget, canvasPoint, 0)) return false;
    for (int i = widget.clipper; i >= 0; i = shown[i].clipper) {
        if (!Holds(shown[i], canvasPoint, *shown[i].clipRadius)) return false;
    }
    return true;
}

Rect Canvas::Clipped(const ShownWidget& widget, Rect canvasRect) const {
    return ClippedBy(widget, canvasRect, [&](int index) -> const Mat4& { return shown[index].toCanvas; });
}

Rect Canvas::ClippedBy(const ShownWidget& widget, Rect rect,
                       const std::function<const Mat4&(int)>& toCanvas) const {
    for (int i = widget.clipper; i >= 0; i = shown[i].clipper) {
        // Takes the upright bounds of each clip and ignores round corners and turns. The result
        // may be larger than what can be seen, but not smaller, which is what skipping hidden
        // widgets needs.
        rect = rect.Intersection(BoundsOf(shown[i].rect, toCanvas(i)));
    }
    return rect;
}

Rect Canvas::ToScreen(const Rect& rect, const Mat4& toWorld) const {
    if (!IsInWorld()) return BoundsOf(rect, toWorld);
    const auto eye = GetCamera();
    if (!eye) return {};
    // Inside out at first, so that the first corner sets both ends.
    Rect pixels{Vec2(kInfinity), Vec2(-kInfinity)};
    for (Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec3 point = eye->WorldToScreen(toWorld * Vec4(corner, 0, 1));
        // A corner level with the eye or behind it has no usable projection, so the whole
        // rectangle is given up.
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
    // The ray runs along the plane, or the canvas is flattened.
    if (std::abs(glm::determinant(axes)) < 1e-14f) return {};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    // The third unknown is the way along the ray; below 0 the plane is met behind the eye.
    if (solution.z < 0) return {};
    return Vec2(solution);
}

std::optional<float> Canvas::ReachAt(Vec2 screenPoint) const {
    // A canvas on the screen is at distance 0.
    if (!IsInWorld()) return 0.0f;
    const auto eye = GetCamera();
    if (!eye) return {};
    // Most canvases in the world lie beyond reach, which their size tells sooner than the ray does.
    const Vec3 scale = glm::abs(GetObject().Scale());
    // The largest axis makes the circle cover a canvas that is scaled unevenly.
    const float radius = extentRadius * std::max({scale.x, scale.y, scale.z});
    // With a reach of 3 and a radius of 1, a canvas whose origin is 5 away is dropped without
    // casting a ray.
    if (glm::distance(eye->Position(), GetObject().Position()) > reach + radius) return {};
    const auto point = FromScreen(screenPoint, ToWorld());
    if (!point || !GetCamera()->mask.Contains(GetObject().GetLayer())) return {};
    const Vec3 sight = GetObject().ToWorld(Vec3(*point, 0)) - GetCamera()->Position();
    // The line of sight has to run along the canvas's forward direction; from behind it cannot be
    // pointed at.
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
        // Widgets may stick out of the canvas's own rectangle, so the extent grows to take them
        // in.
        placement.extent = {glm::min(placement.extent.min, bounds.min),
                            glm::max(placement.extent.max, bounds.max)};
    }
    return placement;
}

void Canvas::Draw(DrawList& list) {
    if (!IsOutermost()) return;
    Refresh();
    GlyphAtlas& atlas = The<Widgets>().AtlasFor(space);
    // `Assign` stands first so that it runs even when the picture is stale. Otherwise the new
    // generation would go unrecorded and cause a second repaint in the next frame.
    const bool isRepainted = Assign(atlasGeneration, atlas.Generation()) || isPictureStale;
    // Plates were painted with the same atlas and layout, so they are as old as the picture.
    if (isRepainted) std::ranges::for_each(motions, &Canvas::Spoil);
    // A group that has stopped is painted as all else is again.
    const auto hasStopped = [frame = Time::Frame()](const Motion& motion) { return motion.movedIn < frame; };
    // Looked up before the stopped motions are erased, for the picture still shows their plates.
    const bool isPlateDropped = std::ranges::any_of(
        motions, [&](const Motion& motion) { return motion.plate && hasStopped(motion); });
    std::erase_if(motions, hasStopped);
    if (isRepainted || isPictureMoved || isPlateDropped) {
        // Cleared before painting, so that a change flagged while widgets paint is kept for the
        // next `Draw`.
        isPictureStale = isPictureMoved = false;
        picture.Clear();
        Painter painter(
            picture, atlas,
            {.pixelsPerUnit = IsInWorld() ? sharpness : ScreenScale(), .isOnScreen = !IsInWorld()});
        isBusy = true;
        Guarded(this, [&] { PaintAll(painter, atlas); });
        isBusy = false;
    }
    // With nothing changed this is the picture of an earlier frame.
    list = picture;
}

void Canvas::PaintAll(Painter& painter, GlyphAtlas& atlas) {
    // Holds positions in `motions`, so it is made after the stopped ones are erased, and `motions`
    // must not change while it is in use.
    std::vector<int> platedIn = PlatedIn();
    for (std::size_t m = 0; m < motions.size(); ++m) {
        Motion& motion = motions[m];
        const int plate = static_cast<int>(m);
        if (motion.plate || !shown[motion.index].IsVisible() || platedIn[motion.index] != plate) continue;
        motion.plate = MakePlate(platedIn, plate, atlas);
        if (!motion.plate) {
            // No room for its pixels. The group is not asked again while this motion lasts, and
            // the new mapping returns its widgets to the picture.
            motion.isRefused = true;
            platedIn = PlatedIn();
        }
    }
    PaintWidgets(painter, platedIn, -1);
}

std::vector<int> Canvas::PlatedIn() const {
    // For each widget, the motion in whose plate it is painted; -1 for the picture itself.
    std::vector<int> platedIn(shown.size(), -1);
    if (IsInWorld()) return platedIn;
    for (std::size_t m = 0; m < motions.size(); ++m) {
        const int group = motions[m].index;
        const ShownWidget& widget = shown[group];
        // Placing a plate takes the inverse of this transformation, so it must have one.
        const bool isUpright = std::abs(glm::determinant(glm::mat2(RestOf(group)))) > 1e-6f;
        const bool isSteady = motions[m].steadySince < Time::Frame();
        if (!isSteady || motions[m].isRefused || widget.clipper >= 0 || !isUpright) continue;
        // All below it come after it. They are painted with it only if they lie on its layer.
        std::size_t end = group + 1;
        bool isFlat = true;
        while (end < shown.size() && IsWithin(static_cast<int>(end), group)) {
            isFlat &= shown[end].look.layer == widget.look.layer;
            ++end;
        }
        // Of groups that move within one another, the innermost have plates.
        const bool holdsMotion = std::ranges::any_of(motions, [&](const Motion& other) {
            // If groups 3 and 5 both move and 5 lies within 3, just 5 gets a plate; the rest of 3
            // is painted into the picture.
            return other.index > group && other.index < static_cast<int>(end);
        });
        if (isFlat && !holdsMotion)
            std::fill(platedIn.begin() + group, platedIn.begin() + end, static_cast<int>(m));
    }
    return platedIn;
}

Mat4 Canvas::RestOf(int index) const {
    const ShownWidget& widget = shown[index];
    if (widget.parent < 0) return widget.toCanvas;
    // The group at its place but without its own turn and scale, which is how its plate is
    // painted.
    return shown[widget.parent].toCanvas * Compose(poses[index].position, Quat(1, 0, 0, 0), Vec3(1));
}

std::shared_ptr<const DrawPlate> Canvas::MakePlate(std::span<const int> platedIn, int plate,
                                                   GlyphAtlas& atlas) {
    const int group = motions[plate].index;
    platedTransforms.resize(shown.size());
    // Entries outside the group keep old values. They are not read, since a plated group has no
    // clipper around it and those below it are clipped at most by one another.
    platedTransforms[group] = RestOf(group);
    for (std::size_t i = group + 1; i < shown.size() && platedIn[i] == plate; ++i) {
        const Pose& pose = poses[i];
        platedTransforms[i] =
            platedTransforms[shown[i].parent] * Compose(pose.position, pose.rotation, pose.scale);
    }
    auto made = std::make_shared<DrawPlate>();
    Painter painter(made->shapes, atlas, {.pixelsPerUnit = ScreenScale(), .isOnScreen = true});
    PaintWidgets(painter, platedIn, plate);

    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const DrawList::Vertex& vertex : made->shapes.Vertices()) {
        area = {glm::min(area.min, Vec2(vertex.position)), glm::max(area.max, Vec2(vertex.position))};
    }
    // A clear pixel all round keeps the edges smooth as it scales. What lies off the screen at rest is left
    // out.
    area = Rect{glm::floor(area.min) - 1.0f, glm::ceil(area.max) + 1.0f}.Intersection(
        {{0, 0}, Vec2(screenSize)});
    // Nothing to show, which is no refusal: the plate has no picture and is passed over when the
    // group is painted.
    if (area.IsEmpty()) return made;
    const std::shared_ptr<std::int64_t> held = The<Widgets>().platePixels;
    // All plates together may take two screens' worth: on 1920 by 1080, 4,147,200 pixels.
    const auto pixels = static_cast<std::int64_t>(area.Size().x * area.Size().y);
    // A window that opens as the heads-up display fades has room beside it.
    if (*held + pixels > 2 * std::int64_t{screenSize.x} * screenSize.y) return nullptr;
    made->area = area;
    made->picture = Texture::RenderTarget(IVec2(area.Size()));
    *held += pixels;
    // The pixels are given back when the last holder lets go of the plate. The counter is shared,
    // so it is still there if that happens late.
    return {made.get(), [made, held, pixels](const DrawPlate*) mutable {
                *held -= pixels;
                made.reset();
            }};
}

void Canvas::PaintWidgets(Painter& painter, std::span<const int> platedIn, int plate) {
    // Shadows and outlines reach this far beyond a widget's rectangle.
    constexpr float kOverhang = 32;
    const std::function<const Mat4&(int)> toCanvas = [&](int index) -> const Mat4& {
        // A plate is painted with its group at rest, the picture with everything where it is now.
        return plate >= 0 ? platedTransforms[index] : shown[index].toCanvas;
    };
    // Within a plate, each fades as it does within its group, and the group fades as a whole.
    const float groupFade = plate >= 0 ? shown[motions[plate].index].look.alpha : 1;
    const auto lookOf = [&](int index) {
        Look look = shown[index].look;
        // A child at 0.25 in a group at 0.5 goes into the plate at 0.5; the plate is then laid at
        // 0.5, which gives 0.25 again.
        look.alpha /= groupFade;
        return look;
    };

    int clipper = -1;
    int clips = 0;
    for (int index : paintOrder) {
        const ShownWidget& widget = shown[index];
        if (const int in = platedIn[index]; in != plate) {
            // A plate is laid where its group comes.
            const auto& made = in >= 0 ? motions[in].plate : nullptr;
            // `plate < 0` has to be tested first: together with `in != plate` it ensures that
            // `motions[in]` exists.
            if (plate < 0 && motions[in].index == index && made && made->picture && widget.IsVisible()) {
                // Undoes the rest pose and applies the present one. A group resting at (100, 50)
                // and scaled by 1.2 takes (110, 50) to (112, 50).
                picture.AddPlate(made, widget.toCanvas * glm::inverse(RestOf(index)), widget.look.alpha);
            }
            continue;
        }
        const Look look = lookOf(index);
        const Rect reached =
            BoundsOf({widget.rect.min - kOverhang, widget.rect.max + kOverhang}, toCanvas(index));
        // Widgets that paint nothing, are all but clear or lie wholly outside their clips are left
        // out before they touch the clip stack.
        if (widget.box->elements.empty() || look.alpha <= 0.004f ||
            ClippedBy(widget, reached, toCanvas).IsEmpty())
            continue;

        // Neighbours in paint order often share a clipper, so the stack is rebuilt just when it
        // changes: all clips come off, then the whole chain goes on from the innermost outwards.
        if (Assign(clipper, widget.clipper)) {
            for (; clips > 0; --clips) painter.PopClip();
            for (int i = clipper; i >= 0; i = shown[i].clipper, ++clips) {
                // A clip's rectangle is in the units of its own widget, so the painter takes on
                // that widget's transformation first.
                painter.Begin(toCanvas(i), lookOf(i));
                painter.PushClip(shown[i].rect, *shown[i].clipRadius);
            }
        }
        // Set after the clips, which leave the painter with a clipper's transformation and look.
        painter.Begin(toCanvas(index), look);
        for (const auto& element : widget.box->elements) element->Paint(painter, widget.rect);
    }
}

}  // namespace varuk
