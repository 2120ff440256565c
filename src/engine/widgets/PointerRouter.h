#pragma once

#include <list>
#include <vector>

#include "engine/input/Pointers.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Widgets.h"

namespace varuk {

/// The running components of the object that implement a pointer interface.
template <class Listener>
std::vector<Handle<Listener>> ListenersOn(const Object& object) {
    std::vector<Handle<Listener>> listeners;
    for (Component* component : object.Components()) {
        auto* listener = component->IsRunning() ? dynamic_cast<Listener*>(component) : nullptr;
        if (listener) listeners.emplace_back(listener);
    }
    return listeners;
}

/// The object that a press on `hit` goes to. The search upwards ends at a widget that blocks.
Object* PressedBy(Object* hit);

/// Turns the pointers of each frame into the events of PointerEvents.h.
class PointerRouter {
public:
    void Run();
    bool IsOverUi(std::optional<int> pointerId) const;

private:
    /// One button of one pointer, from press to release.
    struct Gesture {
        PointerEvent event;
        Handle<Object> hit;
        Handle<Object> dragArea;
        Handle<Object> pressed;
        bool isDragging = false;
    };
    struct Track {
        int id = 0;
        Vec2 position;
        bool isOverUi = false;
        std::vector<Handle<Object>> hovered;
        /// By `PointerButton`.
        std::array<std::optional<Gesture>, 3> gestures;
    };

    void Follow(const Pointer& pointer, const WidgetHit& hit);
    void Hover(Track& track, Object* target);
    void Work(Track& track, PointerButton button, PointerPhase phase, const WidgetHit& hit);
    void Press(Gesture& gesture);
    void Move(Gesture& gesture, Vec2 position);
    void OfferDrag(Gesture& gesture);
    void Release(const Gesture& gesture, Object* target);
    /// Lets go of all that a pointer held, without a click or a drop.
    void Abandon(Track& track);
    /// Whether a gesture other than `asker` presses or drags the object.
    bool IsTaken(const Object& object, const Gesture& asker) const;

    std::list<Track> tracks;
};

}  // namespace varuk
