#pragma once

#include <optional>

#include "engine/scene/Component.h"

// A widget's own answers are always up to date. These are for whoever reads the poses of its objects.
namespace varuk {

class Widget;

/// Has a fitted widget measure its content again.
class ContentFitRefresher : public Component {
public:
    static void Describe(Type<ContentFitRefresher>& type);

    /// Its own widget, before the next frame is drawn.
    void RefreshContentFitters();
    /// That widget and all below it, at once. One that is missing or hidden is passed over.
    static void RefreshContentFitter(Widget* rect);
};

/// Lays a widget out when it is shown with another size than it had after the last time.
class ForceLayoutRebuild : public Component {
public:
    static void Describe(Type<ForceLayoutRebuild>& type);

    /// One pass settles a layout, so any count above 0 does the same.
    void RebuiltLayout(std::optional<int> count = {});

private:
    void OnEnable() override;
    Routine RebuildLater();

    int rebuiltAmount = 1;
    int delayEndOfFrameTimes = 1;
    Vec2 rebuiltPrevSize;
};

}  // namespace varuk
