/*
 * Follows each pointer from frame to frame and turns its movement and buttons into presses,
 * clicks, hovers, drags, drops and scrolling. `Run` first lets go for pointers that have vanished,
 * then gives each remaining one to `Follow`, which updates hovering and passes the buttons to
 * `Work`. There a `Gesture` for each button is opened by `Press`, carried on by `Move`, which may
 * start a drag through `OfferDrag`, and closed by `Release`. The tracks are shared state:
 * `IsTaken` searches them to keep two gestures off one object. Listeners may change the scene
 * whenever they are told something, so objects are held by handle.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/widgets/Canvas.h"

namespace varuk {
namespace {

/// How far a tap may slip, in canvas units.
constexpr float kSlop = 10;
/// The ID of the pointer that stands in the middle of the view while the cursor is locked.
constexpr int kAim = -2;

template <class Listener>
void Tell(Object* object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // The listeners are gathered before the first is called, and each handle is tested again, as
    // an earlier listener may have destroyed a later one.
    for (const Handle<Listener>& listener : ListenersOn<Listener>(*object)) {
        if (listener) Guarded(object, [&] { (listener.Get()->*method)(event); });
    }
}

// Unlike `NextUp`, this climbs past widgets that block, so the wheel over a button still reaches
// the scrolling list around it.
template <class Listener>
Object* NearestWith(Object* object) {
    while (object && ListenersOn<Listener>(*object).empty()) object = object->Parent();
    return object;
}

/// Presses and hovering go no further up than a widget that blocks.
Object* NextUp(const Object& object) {
    const auto widget = object.Get<Widget>();
    return widget && widget->Blocks() ? nullptr : object.Parent().Get();
}

// A hit that is not interactable gives null and so receives nothing, though `Follow` still counts
// it as UI under the pointer.
Object* Listening(const WidgetHit& hit) {
    return hit.isInteractable ? hit.object.Get() : nullptr;
}

PointerPhase PhaseOf(const ButtonState& button) {
    if (button.WasPressed()) return PointerPhase::Began;
    // A button that was not down at all also reads as ended, which `Work` ignores when no gesture
    // is open.
    return button.IsHeld() ? PointerPhase::Stationary : PointerPhase::Ended;
}

}  // namespace

Object* PressedBy(Object* hit) {
    while (hit && ListenersOn<IPressable>(*hit).empty()) hit = NextUp(*hit);
    return hit;
}

void PointerRouter::Run() {
    const Input& input = The<Input>();
    const Display& display = The<Display>();
    std::vector<Pointer> pointers = input.Pointers();
    if (display.IsCursorLocked() && !display.IsMobile()) {
        pointers.push_back(
            {kAim, PhaseOf(input.Button(Controls::kMouseButton)), Vec2(display.Size()) / 2.0f});
    }

    for (auto track = tracks.begin(); track != tracks.end();) {
        const bool isThere = std::ranges::find(pointers, track->id, &Pointer::id) != pointers.end();
        // Must come before the erasure, so that held objects still hear of their release.
        if (!isThere) Abandon(*track);
        track = isThere ? std::next(track) : tracks.erase(track);
    }
    for (const Pointer& pointer : pointers) {
        // Asked for anew each time, as the pointer before may have changed anything.
        std::vector<Canvas*> canvases = The<Widgets>().Canvases();
        if (pointer.id == kAim)
            std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsInWorld(); });
        Follow(pointer, Widgets::HitAt(pointer.position, canvases));
    }
}

bool PointerRouter::IsOverUi(std::optional<int> pointerId) const {
    return std::ranges::any_of(tracks, [&](const Track& track) {
        // Without an ID each track is compared with its own, so any pointer over UI will do.
        return track.isOverUi && track.id == pointerId.value_or(track.id);
    });
}

void PointerRouter::Follow(const Pointer& pointer, const WidgetHit& hit) {
    const auto known = std::ranges::find(tracks, pointer.id, &Track::id);
    Track& track = known != tracks.end() ? *known : tracks.emplace_back(Track{pointer.id});
    track.position = pointer.position;
    track.isOverUi = hit.object != nullptr;
    if (pointer.phase == PointerPhase::Cancelled) return Abandon(track);

    Hover(track, Listening(hit));
    Work(track, PointerButton::Primary, pointer.phase, hit);
    // A lifted finger leaves what it hovered over, but only after its release and click. The aim,
    // with its negative ID, goes on hovering.
    if (pointer.id >= 0 && !pointer.IsDown()) Hover(track, nullptr);

    const Input& input = The<Input>();
    if (pointer.id != Pointer::kMouse) return;
    Work(track, PointerButton::Secondary, PhaseOf(input.Button("mouse/right")), hit);
    Work(track, PointerButton::Middle, PhaseOf(input.Button("mouse/middle")), hit);
    if (input.Wheel() != 0) {
        Tell(NearestWith<IScrollable>(Listening(hit)), &IScrollable::OnScroll,
             {.id = track.id, .position = track.position, .wheel = input.Wheel()});
    }
}

void PointerRouter::Hover(Track& track, Object* target) {
    std::vector<Handle<Object>> now;
    for (Object* object = target; object; object = NextUp(*object)) {
        if (!ListenersOn<IHoverable>(*object).empty()) now.emplace_back(object);
    }
    const auto before = std::exchange(track.hovered, now);
    const PointerEvent event{.id = track.id, .position = track.position};
    // Only the differences are told, exits before enters. Moving between two buttons of one
    // hovering panel exits the first and enters the second, and the panel hears nothing.
    for (const auto& object : before) {
        if (std::ranges::count(now, object.Get(), &Handle<Object>::Get) == 0)
            Tell(object, &IHoverable::OnPointerExit, event);
    }
    for (const auto& object : now) {
        if (std::ranges::count(before, object.Get(), &Handle<Object>::Get) == 0)
            Tell(object, &IHoverable::OnPointerEnter, event);
    }
}

void PointerRouter::Work(Track& track, PointerButton button, PointerPhase phase, const WidgetHit& hit) {
    std::optional<Gesture>& gesture = track.gestures[static_cast<int>(button)];
    if (phase == PointerPhase::Began) {
        // A press that begins while the last one is still open ends that one without a click.
        if (gesture) Release(*gesture, nullptr);
        gesture = Gesture{{track.id, button, track.position, track.position}, Listening(hit), hit.dragArea};
        Press(*gesture);
    }
    if (!gesture) return;
    Move(*gesture, track.position);
    // The slot is emptied before the listeners hear of the release, so that the object already
    // counts as free.
    if (phase == PointerPhase::Ended || phase == PointerPhase::Hovering) {
        Release(*std::exchange(gesture, {}), Listening(hit));
    }
}

bool PointerRouter::IsTaken(const Object& object, const Gesture& asker) const {
    for (const Track& track : tracks) {
        for (const auto& gesture : track.gestures) {
            // `asker` is recognised by its address, so it must be the gesture stored in the track
            // and not a copy.
            if (!gesture || &*gesture == &asker) continue;
            if (gesture->pressed == &object || gesture->event.dragged == &object) return true;
        }
    }
    return false;
}

void PointerRouter::Press(Gesture& gesture) {
    Object* pressed = PressedBy(gesture.hit);
    // A second finger on a held button presses nothing, but its gesture stays open and may still
    // drag something else.
    if (!pressed || IsTaken(*pressed, gesture)) return;
    gesture.pressed = pressed;
    Tell(pressed, &IPressable::OnPointerDown, gesture.event);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    event.delta = position - event.position;
    event.position = position;
    // Once set it stays set, so moving back to the start does not make a tap of it again. At a
    // screen scale of 2 the limit is 20 pixels.
    event.hasTravelled |= glm::distance(position, event.pressPosition) > kSlop * Canvas::ScreenScale();

    // What was hidden has let go by itself, and must not be picked up again when it is shown.
    for (Handle<Object>* held : {&gesture.hit, &gesture.dragArea, &gesture.pressed, &event.dragged}) {
        if (*held && !(*held)->IsActive()) *held = nullptr;
    }
    if (!gesture.isDragging) {
        if (event.IsPrimary()) OfferDrag(gesture);
    } else if (event.delta != Vec2(0)) {
        Tell(event.dragged, &IDraggable::OnDrag, event);
    }
}

void PointerRouter::OfferDrag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    const auto takes = [&](Object& object) {
        const auto agrees = [&](const IDraggable* listener) { return listener->TakesDrag(event); };
        return std::ranges::any_of(ListenersOn<IDraggable>(object), agrees) && !IsTaken(object, gesture);
    };
    Object* taker = gesture.hit;
    while (taker && !takes(*taker)) taker = taker->Parent();
    // The drag area gets its turn only when nothing from the hit upwards has agreed.
    if (!taker && gesture.dragArea && takes(*gesture.dragArea)) taker = gesture.dragArea;
    if (!taker) return;

    gesture.isDragging = true;
    event.dragged = taker;
    // A drag by another object takes the press away, as when a list starts to scroll under a
    // button. An object that drags itself stays pressed until the release, and gets no click then
    // either.
    if (gesture.pressed != taker)
        Tell(std::exchange(gesture.pressed, nullptr), &IPressable::OnPointerUp, event);
    Tell(event.dragged, &IDraggable::OnBeginDrag, event);
    Tell(event.dragged, &IDraggable::OnDrag, event);
}

void PointerRouter::Release(const Gesture& gesture, Object* target) {
    // If both are null this is true as well, which does no harm, as `Tell` ignores null.
    const bool isClick = !gesture.isDragging && PressedBy(target) == gesture.pressed;
    // Looked up before anyone is told, since the release may rearrange the objects.
    const Handle<Object> receiver = gesture.event.dragged ? NearestWith<IDropTarget>(target) : nullptr;
    Tell(gesture.pressed, &IPressable::OnPointerUp, gesture.event);
    if (isClick) Tell(gesture.pressed, &IPressable::OnPointerClick, gesture.event);
    Tell(receiver, &IDropTarget::OnDrop, gesture.event);
    Tell(gesture.event.dragged, &IDraggable::OnEndDrag, gesture.event);
}

void PointerRouter::Abandon(Track& track) {
    for (std::optional<Gesture>& gesture : track.gestures) {
        if (gesture) Release(*std::exchange(gesture, {}), nullptr);
    }
    Hover(track, nullptr);
}

}  // namespace varuk
