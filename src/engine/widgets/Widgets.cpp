/*
 * Refreshes the canvases and finds the widget under a screen point. `Run` drives the pointer
 * router in one phase and the layout in another. For a hit test, `Canvases` orders and refreshes
 * the outermost canvases, `HitAt` sorts those that the point reaches by distance, and `HitCanvas`
 * searches one of them from its last painted widget back. A single `WidgetHit` is filled in along
 * the way.
 */
#include "engine/widgets/Widgets.h"

#include "engine/input/Input.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerRouter.h"

namespace varuk {
namespace {

bool Catches(const ShownWidget& widget) {
    return widget.box->widget->Blocks() || !ListenersOn<IPointerListener>(widget.GetObject()).empty();
}

/// Adds what the canvas has under the pixel, and tells whether that ends the search.
bool HitCanvas(const Canvas& canvas, Vec2 screenPoint, WidgetHit& hit) {
    const auto point = canvas.FromScreen(screenPoint, canvas.ToWorld());
    for (auto index = canvas.PaintOrder().rbegin(); point && index != canvas.PaintOrder().rend(); ++index) {
        const ShownWidget& widget = canvas.Shown()[*index];
        if (!widget.IsVisible() || !widget.look.catchesPointer) continue;
        if (!canvas.Covers(widget, *point) || !Catches(widget)) continue;

        // A widget without any draggable ends the search too, since `none_of` holds for an empty
        // list. Behind a see-through one the search goes on, and the first that is interactable
        // stays the drag area.
        if (std::ranges::none_of(ListenersOn<IDraggable>(widget.GetObject()), &IDraggable::IsSeeThrough)) {
            hit.object = widget.GetObject();
            hit.isInteractable = widget.look.isInteractable;
            return true;
        }
        if (!hit.dragArea && widget.look.isInteractable) hit.dragArea = widget.GetObject();
    }
    return false;
}

}  // namespace

Widgets::Widgets(World& world)
    : world(world),
      router(std::make_unique<PointerRouter>()),
      // The glyphs of the screen in play take a quarter of a page, those of all screens some pages.
      screenAtlas(std::make_unique<GlyphAtlas>(TextureOptions{}, 1024, 512)),
      // Signs and labels in the town use few glyphs.
      worldAtlas(std::make_unique<GlyphAtlas>(TextureOptions{.mipmaps = true}, 512, 512)) {
    world.Get<Input>().SetClickCatcher([this](Vec2 screenPoint) { return IsOverUi(screenPoint); });
}

Widgets::~Widgets() {
    // The catcher captures `this`, so it has to be withdrawn before this object is gone.
    if (Input* input = world.Find<Input>()) input->SetClickCatcher({});
}

void Widgets::Run(Phase phase) {
    if (phase == Phase::Pointer) router->Run();
    if (phase != Phase::Layout) return;
    beforeLayout.Raise();
    // Called for the refresh alone; the list is dropped. It comes after `beforeLayout`, so that
    // what listeners change there is laid out in the same frame.
    Canvases();
    screenAtlas->Trim();
    worldAtlas->Trim();
}

GlyphAtlas& Widgets::AtlasFor(CanvasSpace space) {
    return space == CanvasSpace::World ? *worldAtlas : *screenAtlas;
}

std::vector<Canvas*> Widgets::Canvases() {
    std::vector<Canvas*> outermost(canvases.All().rbegin(), canvases.All().rend());
    std::erase_if(outermost, [](const Canvas* canvas) { return !canvas->IsOutermost(); });
    // False sorts before true, so screen canvases lead. Negation puts the higher order first: 5
    // and 2 become -5 and -2. Equal orders keep the reversed roster order, so the later entry
    // wins.
    std::ranges::stable_sort(outermost, {}, [](const Canvas* canvas) {
        return std::pair(canvas->IsInWorld(), -canvas->SortOrder());
    });
    for (Canvas* canvas : outermost) canvas->Refresh();
    return outermost;
}

WidgetHit Widgets::HitAt(Vec2 screenPoint) {
    return HitAt(screenPoint, Canvases());
}

WidgetHit Widgets::HitAt(Vec2 screenPoint, std::span<Canvas* const> candidates) {
    std::vector<std::pair<float, const Canvas*>> reached;
    for (const Canvas* canvas : candidates) {
        if (const auto distance = canvas->ReachAt(screenPoint)) reached.emplace_back(*distance, canvas);
    }
    std::ranges::stable_sort(reached, {}, [](const auto& entry) { return entry.first; });

    WidgetHit hit;
    // `hit` is carried from canvas to canvas, so a drag area on a near one can go with an object
    // on a farther one.
    for (const auto& [distance, canvas] : reached) {
        if (HitCanvas(*canvas, screenPoint, hit)) break;
    }
    return hit;
}

bool Widgets::IsPointerOverUi(std::optional<int> pointerId) const {
    return router->IsOverUi(pointerId);
}

}  // namespace varuk
