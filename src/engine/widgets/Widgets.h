#pragma once

#include <memory>

#include "engine/render/RenderScene.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace varuk {

class Canvas;
class GlyphAtlas;
class PointerRouter;
enum class CanvasSpace;

/// What lies under a pixel.
struct WidgetHit {
    /// The frontmost widget that catches the pointer.
    Handle<Object> object;
    /// False within a group that is not interactable.
    bool isInteractable = false;
    /// A see-through drag area in front of it.
    Handle<Object> dragArea;
};

/// Keeps the canvases laid out, and tells their widgets what the pointers do.
class Widgets : public Service {
public:
    explicit Widgets(World& world);
    ~Widgets() override;

    WidgetHit HitAt(Vec2 screenPoint);
    bool IsOverUi(Vec2 screenPoint) { return HitAt(screenPoint).object != nullptr; }
    /// Whether the mouse or any finger was over UI at the start of this frame; with an ID, that pointer
    /// alone.
    bool IsPointerOverUi(std::optional<int> pointerId = {}) const;

    /// Each frame, once the cameras have moved: for widgets that follow something in the world.
    Event<> beforeLayout;

    // For the engine.

    /// The outermost canvases, refreshed: first those on the screen from the front, then those in the world.
    std::vector<Canvas*> Canvases();
    /// Among some of those.
    static WidgetHit HitAt(Vec2 screenPoint, std::span<Canvas* const> candidates);
    GlyphAtlas& AtlasFor(CanvasSpace space);

    Roster<Canvas> canvases;
    /// The pixels of the plates that canvases hold, which together take no more than the screen has.
    std::shared_ptr<std::int64_t> platePixels = std::make_shared<std::int64_t>(0);

private:
    void Run(Phase phase) override;

    World& world;
    std::unique_ptr<PointerRouter> router;
    std::unique_ptr<GlyphAtlas> screenAtlas;
    std::unique_ptr<GlyphAtlas> worldAtlas;
};

}  // namespace varuk
