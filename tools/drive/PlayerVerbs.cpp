// The commands that turn and move the player, as a mouse or finger and a stick would.

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "player/rig/SmoothLook.h"

namespace varuk {
namespace {

constexpr float kAimDegrees = 0.1f;
constexpr float kLongestTurn = 3;
/// How near the walk comes to a thing, and to a bare place.
constexpr float kArmsLength = 1.2f;
constexpr float kArrival = 0.1f;
/// A way that ends further from its goal than this does not lead there.
constexpr float kFurthestEnd = 2.5f;
constexpr float kCornerRadius = 0.15f;
constexpr float kBrakingDistance = 0.4f;
/// The walk is stuck when the way has not got shorter by this much in that time.
constexpr float kProgress = 0.05f;
constexpr float kPatience = 3;

/// A place, or an object that may move.
struct Target {
    Handle<Object> object;
    Vec3 place;

    /// What a look would hit: its own colliders, else those below it, else what is drawn of it.
    Bounds Extent() const {
        Bounds bounds;
        if (!object) return bounds;
        auto colliders = object->GetAll<Collider>();
        if (colliders.empty()) colliders = object->GetAllInChildren<Collider>();
        for (const auto& collider : colliders) bounds.Include(collider->WorldBounds());
        return bounds.IsEmpty() ? MeshBounds(*object) : bounds;
    }

    Vec3 Middle() const {
        const Bounds bounds = Extent();
        if (!bounds.IsEmpty()) return bounds.Center();
        return object ? object->Position() : place;
    }
};

Target ReadTarget(const Driver& driver, Words& words) {
    const std::string text = words.Rest();
    if (text.find_first_not_of("0123456789.- ") != text.npos) return {driver.Find(text), {}};
    Words numbers(text);
    const Vec3 place{numbers.Number(), numbers.Number(), numbers.Number()};
    numbers.ExpectEnd();
    return {nullptr, place};
}

Player& ThePlayer() {
    if (!Player::Instance()) throw Fault("there is no player in this scene");
    if (Time::Scale() == 0) throw Fault("the game is paused");
    return *Player::Instance();
}

/// The degrees to the right and upwards from a rotation to the point.
Vec2 TurnTowards(Vec3 point, Quat from) {
    const Vec3 wanted = ToEuler(LookRotation(point - ThePlayer().smoothLook->Position()));
    const Vec3 now = ToEuler(from);
    return {DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
}

/// Runs one frame with the mouse or the looking finger moved towards the point.
void LookStep(Driver& driver, Vec3 point) {
    const SmoothLook& look = *ThePlayer().smoothLook;
    const Vec2 delta = TurnTowards(point, look.TargetRotation()) *
                       Vec2(1, look.verticalSensitivityMultiplier) / look.sensitivityMouse;
    const bool isTouch = The<Display>().IsMobile();
    if (isTouch) {
        The<Input>().SendOnScreen("screen/look", delta);
    } else {
        driver.Send(MouseMoveEvent{The<Input>().MousePosition(), delta});
    }
    driver.RunFrames();
    if (isTouch) The<Input>().SendOnScreen("screen/look", {});
}

void Face(Driver& driver, const Target& target) {
    if (ThePlayer().inputManager->disableMouseLook) throw Fault("the look is locked");
    for (float seconds = 0; seconds < kLongestTurn; seconds += Driver::kFrame) {
        LookStep(driver, target.Middle());
        if (glm::length(TurnTowards(target.Middle(), ThePlayer().smoothLook->Rotation())) < kAimDegrees) {
            return driver.RunFrames(2);
        }
    }
    throw Fault("the view does not get there");
}

/// Holds the stick, and lets go however the walk ends.
struct Stick {
    void Push(Vec2 value) const { The<Input>().SendOnScreen("screen/move", value); }
    ~Stick() { Push({}); }
};

NavPath WayTo(Vec3 goal) {
    const Player& player = ThePlayer();
    const float floor = player.capsule->WorldBounds().min.y;
    // At the height of the feet, so that the way ends beside a table and not on it.
    NavPath way = Navigation::FindPath(Flat(player.Position()) + kUp * floor, Flat(goal) + kUp * floor);
    if (!way || glm::length(Flat(way.corners.back() - goal)) > kFurthestEnd)
        throw Fault("no way leads there");
    return way;
}

void WalkUpTo(Driver& driver, const Target& target, float nearEnough) {
    const Stick stick;
    float shortest = kInfinity;
    for (float stalled = 0; stalled < kPatience; stalled += Driver::kFrame) {
        const Player& player = ThePlayer();
        if (player.controller->movementDisabled) throw Fault("walking is locked");
        const Vec3 here = player.Position();
        const Vec3 goal = target.Middle();
        const NavPath way = WayTo(goal);
        const float left = way.Length();
        if (left < kArrival || left + glm::length(Flat(goal - way.corners.back())) < nearEnough) return;
        if (left < shortest - kProgress) {
            shortest = left;
            stalled = 0;
        }

        const auto isAhead = [&](Vec3 corner) { return glm::length(Flat(corner - here)) > kCornerRadius; };
        const Vec3 heading =
            Normalized(Flat(*std::find_if(way.corners.begin() + 1, way.corners.end() - 1, isAhead) - here));
        const Vec3 push = glm::inverse(player.Rotation()) * heading * Clamp01(left / kBrakingDistance);
        stick.Push({push.x, push.z});
        LookStep(driver, player.smoothLook->Position() + heading);
    }
    const Vec3 here = ThePlayer().Position();
    throw Fault(fmt::format("stuck at {:.2f} {:.2f} {:.2f}", here.x, here.y, here.z));
}

Driver::Answer FaceVerb(Driver& driver, Words& words) {
    Face(driver, ReadTarget(driver, words));
    return {};
}

Driver::Answer WalkVerb(Driver& driver, Words& words) {
    constexpr float kSettleSeconds = 0.3f;
    const Target target = ReadTarget(driver, words);
    const bool isThing = !target.Extent().IsEmpty();
    WalkUpTo(driver, target, isThing ? kArmsLength : kArrival);
    driver.Wait(kSettleSeconds);

    const SmoothLook& look = *ThePlayer().smoothLook;
    Face(driver, isThing ? target : Target{nullptr, look.Position() + look.GetObject().Forward()});
    return {Say("player", ThePlayer().Position())};
}

const bool registered = Driver::Register({"face", "OBJECT | X Y Z", &FaceVerb}) &&
                        Driver::Register({"walk", "OBJECT | X Y Z", &WalkVerb});

}  // namespace
}  // namespace varuk
