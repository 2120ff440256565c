#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawListSource.h"
#include "engine/widgets/LayoutBox.h"

namespace varuk {

class Camera;
class GlyphAtlas;

enum class CanvasSpace { Screen, World };

/// A widget as its canvas shows it.
struct ShownWidget {
    const LayoutBox* box = nullptr;
    Rect rect;
    /// From its own space to the canvas's, which on the screen is pixels.
    Mat4 toCanvas{1};
    Look look;
    /// The index of the nearest widget that clips it, or -1.
    int clipper = -1;
    /// The index of the widget that it lies in, or -1.
    int parent = -1;
    /// Set when it clips what lies below it.
    std::optional<float> clipRadius;
    /// Whether it has a `WidgetGroup`, and what those fade it by.
    bool isGroup = false;
    float groupAlpha = 1;

    Object& GetObject() const { return box->widget->GetObject(); }
    bool IsVisible() const { return look.alpha > 0.004f; }
};

/// The root of a tree of widgets, which it lays out and draws again only after a change.
///
/// On the screen it is at least 1280 by 720 units, and longer in the direction in which the screen has room
/// over; it sets its object's pose. In the world it has its widget's size, and its object's scale says how
/// long a unit is. A canvas below another is an ordinary widget, lifted by `sortOrder` above the rest and out
/// of masks.
class Canvas final : public WidgetElement, private DrawListSource {
public:
    static constexpr float kDesignWidth = 1280;
    static constexpr float kDesignHeight = 720;

    static void Describe(Type<Canvas>& type);

    /// Pixels to the unit on the screen.
    static float ScreenScale();

    bool IsInWorld() const { return space == CanvasSpace::World; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);
    /// The camera through which one in the world is tapped: the main camera unless another is set.
    Handle<Camera> GetCamera() const;
    void SetCamera(Camera* value);

    // For the engine.

    bool IsOutermost() const { return GetWidget().GetCanvas() == this; }
    /// Catches up with all changes, also to the poses of its objects.
    void Refresh();
    /// As of the last refresh, each before its children.
    const std::vector<ShownWidget>& Shown() const { return shown; }
    /// Indices into those, from the back to the front.
    const std::vector<int>& PaintOrder() const { return paintOrder; }
    /// Whether a point of the canvas lies on the widget and within its masks.
    bool Covers(const ShownWidget& widget, Vec2 canvasPoint) const;
    /// What its masks leave of a rectangle of the canvas.
    Rect Clipped(const ShownWidget& widget, Rect canvasRect) const;

    /// From the canvas's space to the world's.
    Mat4 ToWorld() const { return IsInWorld() ? GetObject().Matrix() : Mat4(1); }
    /// The pixels around a rectangle on the plane z = 0 of `toWorld`; empty when it is behind the camera.
    Rect ToScreen(const Rect& rect, const Mat4& toWorld) const;
    /// The point of that plane which a pixel shows.
    std::optional<Vec2> FromScreen(Vec2 screenPoint, const Mat4& toWorld) const;
    /// How far off the canvas is under that pixel, if the pointer can work it there; 0 on the screen.
    std::optional<float> ReachAt(Vec2 screenPoint) const;

private:
    friend class Widget;
    friend class WidgetElement;

    /// A group that fades, scales or turns as a whole, such as a window that opens. Once it has moved in two
    /// frames running, it is painted into a plate, which is laid as it moves; when it stops, it is painted as
    /// the rest is.
    struct Motion {
        /// Into `shown`.
        int index = 0;
        /// The frame in which it last moved, and the first of those since what it holds last changed.
        std::int64_t movedIn = 0;
        std::int64_t steadySince = 0;
        std::shared_ptr<const DrawPlate> plate;
        /// Set when it was refused a plate, and is painted as all else is until it stops.
        bool isRefused = false;
    };

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;

        static Pose Of(const Object& object);
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Affect(Look& look) const override { look.layer += sortOrder; }
    CanvasPlacement Placement() const override;
    void Draw(DrawList& list) override;

    /// Makes sure that the object's widget is laid out, also if it is hidden.
    void LayOutFor(const Object& object);
    void LayOut(const Object* forced);
    void CoverScreen();
    void Show(const LayoutBox& box, ShownWidget widget);
    /// Carries the moves, turns and scalings of the shown widgets since the layout over to them and all
    /// below them. False when that will not do and the tree must be laid out again: a widget has gone, or a
    /// layout holds one that was moved in its place.
    bool FollowMoves();
    /// Carries the fades of groups since the layout over to all below them.
    void FollowFades();
    void NoteMotion(int index);
    static void Spoil(Motion& motion);
    /// For a widget that has moved: the plates that hold it, unless it is their group, or lie below it, are
    /// to be painted again.
    void SpoilPlates(int index, bool isOwnMotion);
    void MeasureExtent();
    void PaintAll(Painter& painter, GlyphAtlas& atlas);
    /// Paints the widgets of one plate, or with -1 all others and the plates where their groups come.
    void PaintWidgets(Painter& painter, std::span<const int> platedIn, int plate);
    /// The index of the motion in whose plate each widget is painted, or -1.
    std::vector<int> PlatedIn() const;
    /// Null for a group that the room left for plates cannot hold.
    std::shared_ptr<const DrawPlate> MakePlate(std::span<const int> platedIn, int plate, GlyphAtlas& atlas);
    bool IsWithin(int index, int group) const;
    /// What the masks above the widget leave of a rectangle, with those transformations.
    Rect ClippedBy(const ShownWidget& widget, Rect rect,
                   const std::function<const Mat4&(int)>& toCanvas) const;
    /// From the canvas's space to its own at rest: unscaled and unturned, where it stands.
    Mat4 RestOf(int index) const;

    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;
    Handle<Camera> camera;
    /// In the world: from how many metres it can be tapped, whether it shows through walls, and the pixels to
    /// the unit with which its text is drawn.
    float reach = 4;
    bool onTop = false;
    float sharpness = 1.5f;

    LayoutBox root;
    std::vector<ShownWidget> shown;
    /// How far the widgets shown reach from the pivot, in the canvas's own units.
    float extentRadius = 0;
    std::vector<Pose> poses;
    std::vector<int> paintOrder;
    std::vector<Motion> motions;
    /// While a plate is painted, each widget's transformation within it.
    std::vector<Mat4> platedTransforms;
    IVec2 screenSize;
    DrawList picture;
    int atlasGeneration = 0;
    bool isLayoutStale = true;
    bool isPictureStale = true;
    /// Set when a widget below it has been moved, turned or scaled since its moves were last followed.
    bool hasMoves = true;
    /// Set when a group has been faded since its fade was last followed.
    bool hasFades = false;
    /// Set when the picture is to be painted again, but the plates that it lays may stay.
    bool isPictureMoved = false;
    /// While the tree is being laid out or painted, nothing may rebuild it.
    bool isBusy = false;
};

}  // namespace varuk
