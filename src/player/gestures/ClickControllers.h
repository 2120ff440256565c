#pragma once

#include "engine/scene/World.h"
#include "player/gestures/ClickEventSource.h"

namespace varuk {

/// Gives a family of click sources its `Instance`: the first that was created, for as long as it lives.
template <class Family>
class ClickFamily : public ClickEventSource {
public:
    static Handle<Family> Instance() { return The<Slot>().instance; }

private:
    struct Slot {
        Handle<Family> instance;
    };

    void OnCreate() override {
        if (!Instance()) The<Slot>().instance = static_cast<Family*>(this);
    }
};

/// Presses, holds and releases.
class ClickEventsController : public ClickFamily<ClickEventsController> {
public:
    static void Describe(Type<ClickEventsController>& type) { type.Base<ClickEventSource>(); }
};

/// The same with their positions, and so with swipes.
class ClickController : public ClickEventsController {
private:
    bool RecordsPositions() const override { return true; }
};

/// Like `ClickEventsController`, but silent until it is switched on.
class ClickAndTouchEventHandler : public ClickFamily<ClickAndTouchEventHandler> {
public:
    static void Describe(Type<ClickAndTouchEventHandler>& type);

    bool isEnable = false;

private:
    void OnFrame() override;
};

class ClickAndTouchController : public ClickAndTouchEventHandler {
public:
    static void Describe(Type<ClickAndTouchController>& type) {
        type.Base<ClickAndTouchEventHandler>();
        type.KeptUnplaced(
            "no game code listens to the quiet twin; the mortar's swipes come from the other family");
    }

private:
    bool RecordsPositions() const override { return true; }
};

}  // namespace varuk
