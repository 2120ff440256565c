/*
 * Raises a switch's events, measures a climb along a ladder, pushes and carries bodies, and
 * teleports them. Presses come in through Interact, pads and teleports answer the physics trigger
 * callbacks, and moving platforms follow the physics step. Ladders only answer questions, from
 * points that OnStart works out, so it has to run before them. Teleports share state in pairs: the
 * sender marks the collider on its target before moving the body, so that the arrival does not
 * send it back.
 */
#include "player/rig/RigExtras.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InteractReceiver.h"
#include "player/rig/OneShotSfx.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

/// The rig's body is on it.
constexpr Layer kPlayerLayer{10};

// A vector without length has no direction and counts as aligned, so a body at rest passes Matches
// with the default matchMaxAngle.
float AngleBetween(Vec3 a, Vec3 b) {
    if (GameUtils::IsZero(a) || GameUtils::IsZero(b)) return 0;
    // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

// Switcher

void Switcher::Describe(Type<Switcher>& type) {
    using Self = Switcher;
    type.Field("type", &Self::type);
    type.Field("cooldown", &Self::cooldown);
    type.Field("eventDelay", &Self::eventDelay);
    type.Field("disableOnSwitch", &Self::disableOnSwitch);
    type.Field("onByDefault", &Self::onByDefault);
    type.Field("initialEvents", &Self::initialEvents);
    type.Field("OnPress", &Self::OnPress);
    type.Field("EventOn", &Self::EventOn);
    type.Field("EventOff", &Self::EventOff);
    type.State("active", &Self::active);
    type.State("currentState", &Self::currentState);
    type.Operation("Interact", &Self::Interact);
    type.Operation("SetState", &Self::SetState);
    type.Operation("InvokeEvents", &Self::InvokeEvents);
}
VARUK_REGISTER(Switcher);

void Switcher::OnCreate() {
    interactReceiver = GetObject().Get<InteractReceiver>();
}

// A switch that only switches on starts as on and raises nothing here. A toggle with initialEvents
// announces its state at once, without eventDelay.
void Switcher::OnStart() {
    currentState = true;
    if (type != SwitcherType::OnOff) return;
    currentState = onByDefault;
    if (initialEvents) InvokeEvents();
}

void Switcher::SetActive(bool value) {
    active = value;
    if (interactReceiver) interactReceiver->SetEnabled(value);
}

// The cooldown runs from the accepted press: with the defaults, a press at 10 s raises its events
// at 10.25 s, and the next one counts from 11 s.
void Switcher::Interact() {
    if (!active || Time::Now() < nextAllowPressTime) return;
    nextAllowPressTime = Time::Now() + cooldown;
    // This only stops later presses; the present one still sets the state and queues its events.
    if (disableOnSwitch) SetActive(false);
    SetState(type == SwitcherType::OnOff ? !currentState : true);
}

void Switcher::SetState(bool value) {
    currentState = value;
    GameUtils::WaitAndCall(*this, eventDelay, [this] { InvokeEvents(); });
}

// Reads currentState when it runs, not when the delay began, so a SetState made in between decides
// which event follows.
void Switcher::InvokeEvents() {
    OnPress.Raise(currentState);
    if (currentState) {
        EventOn.Raise();
    } else if (type == SwitcherType::OnOff) {
        EventOff.Raise();
    }
}

// Ladder

void Ladder::Describe(Type<Ladder>& type) {
    using Self = Ladder;
    type.Field("pathLength", &Self::pathLength);
    type.Field("pathOffset", &Self::pathOffset);
    type.Field("topPoint", &Self::topPoint).Required();
    type.Field("bottomPoint", &Self::bottomPoint).Required();
    type.Field("centerPoint", &Self::centerPoint);
    type.Field("climbSound", &Self::climbSound);
    type.Field("climbingSound", &Self::climbingSound);
    type.State("activeLength", &Self::activeLength);
}
VARUK_REGISTER(Ladder);

Vec3 Ladder::BottomAnchorPoint() const {
    return GetObject().ToWorld(pathOffset);
}

Vec3 Ladder::TopAnchorPoint() const {
    return BottomAnchorPoint() + GetObject().Up() * pathLength;
}

// Progress is measured between the exits, not the anchors: exits that meet the path 1 and 9 units
// up give an activeLength of 8, whatever pathLength is. The points are world positions taken once,
// so ladder and exits have to stay in place.
void Ladder::OnStart() {
    GetObject().SetTag(kTag);
    const Vec3 top = TopAnchorPoint();
    const Vec3 bottom = BottomAnchorPoint();
    topPointOnPath = GameUtils::GetClosestPointOnLine(topPoint->Position(), top, bottom);
    bottomPointOnPath = GameUtils::GetClosestPointOnLine(bottomPoint->Position(), top, bottom);
    activeLength = glm::distance(topPointOnPath, bottomPointOnPath);
}

// With an activeLength of 8, a point 2 units above the bottom exit's gives 2 / 8 = 0.25.
Vec3 Ladder::ClosestPointOnPath(Vec3 position, float& pathPosition) const {
    const Vec3 point = GameUtils::GetClosestPointOnLine(position, TopAnchorPoint(), BottomAnchorPoint());
    // A ladder whose exits meet has no length to climb: it counts as the bottom.
    pathPosition = activeLength > 0 ? glm::distance(point, bottomPointOnPath) / activeLength : 0;
    return point;
}

// Measures from the point on the path, so how far to the side the position lies does not count.
Handle<Object> Ladder::GetClosestPointByPosition(Vec3 position) const {
    float along = 0;
    const Vec3 point = ClosestPointOnPath(position, along);
    const bool nearerBottom =
        glm::distance(point, bottomPoint->Position()) < glm::distance(point, topPoint->Position());
    return nearerBottom ? bottomPoint : topPoint;
}

Handle<Object> Ladder::GetFarthestPointByPosition(Vec3 position) const {
    float along = 0;
    const Vec3 point = ClosestPointOnPath(position, along);
    const bool nearerTop =
        glm::distance(point, topPoint->Position()) < glm::distance(point, bottomPoint->Position());
    return nearerTop ? bottomPoint : topPoint;
}

// AddForcePlatform

void AddForcePlatform::Describe(Type<AddForcePlatform>& type) {
    using Self = AddForcePlatform;
    type.Field("mode", &Self::mode);
    type.Field("force", &Self::force);
    type.Field("continuous", &Self::continuous);
    type.Field("smoothSpeed", &Self::smoothSpeed);
    type.Field("matchDirection", &Self::matchDirection);
    type.Field("matchMaxAngle", &Self::matchMaxAngle);
    type.Field("OnAddForce", &Self::OnAddForce);
    type.State("currentSpeed", &Self::currentSpeed);
    type.State("eventFlag", &Self::eventFlag);
}
VARUK_REGISTER(AddForcePlatform);

// A body moving level across a pad that pushes straight up is at 90 degrees, beyond the default
// 80, and gets no push.
bool AddForcePlatform::Matches(const RigidBody& body) const {
    return AngleBetween(body.Velocity(), WorldForce()) < matchMaxAngle;
}

void AddForcePlatform::OnTriggerEnter(Collider& other) {
    const Handle<RigidBody> body = other.Body();
    if (!other.GetObject().Get<PlayerMovement>() || !body) return;
    eventFlag = false;
    currentSpeed = 0;
    if (continuous) return;
    if (matchDirection && !Matches(*body)) return;
    body->AddForce(WorldForce(), mode);
    OnAddForce.Raise();
}

// The push grows by smoothSpeed a second up to the full force: at 0.5 it takes two seconds. A body
// that stops matching loses the ramp, and on matching again starts from nothing and raises
// OnAddForce once more.
void AddForcePlatform::OnTriggerStay(Collider& other) {
    const Handle<RigidBody> body = other.Body();
    if (!continuous || !other.GetObject().Get<PlayerMovement>() || !body) return;
    if (matchDirection && !Matches(*body)) {
        eventFlag = false;
        currentSpeed = 0;
        return;
    }
    currentSpeed = std::min(1.0f, currentSpeed + smoothSpeed * Time::Delta());
    body->AddForce(WorldForce() * currentSpeed, mode);
    if (!std::exchange(eventFlag, true)) OnAddForce.Raise();
}

// MovingPlatform

void MovingPlatform::Describe(Type<MovingPlatform>& type) {
    using Self = MovingPlatform;
    type.Field("speed", &Self::speed);
    type.Field("moveOffset", &Self::moveOffset);
    type.Field("rotate", &Self::rotate);
    type.State("startPosition", &Self::startPosition);
    type.State("targetPosition", &Self::targetPosition);
    type.State("position", &Self::position);
}
VARUK_REGISTER(MovingPlatform);

void MovingPlatform::OnStart() {
    body = GetObject().Get<RigidBody>();
    if (!body) body = GetObject().Add<RigidBody>();
    // Kinematic, so that forces and collisions cannot push it off the path that OnStep sets.
    body->SetKinematic(true);
    body->SetUsesGravity(false);
    startPosition = position = GetObject().Position();
    targetPosition = startPosition + moveOffset;
    started = true;
}

// Works from the clock alone, so no error builds up over the steps. With an offset of 4 and a
// speed of 2, oneWay is 2 s; at 3 s, u is 2 - |3 - 2| = 1 and f is 0.5, halfway back. The cosine
// slows it at both ends.
Vec3 MovingPlatform::PositionAt(float time) const {
    const float oneWay = glm::distance(startPosition, targetPosition) / std::max(speed, 0.0001f);
    // Without an offset there is no period, and the lines below would divide by zero.
    if (oneWay <= 0) return startPosition;
    const float t = std::clamp(std::fmod(time, 2 * oneWay), 0.0f, 2 * oneWay);
    const float u = oneWay - std::abs(t - oneWay);
    const float f = std::clamp((1 - std::cos(u * kPi / oneWay)) / 2, 0.0f, 1.0f);
    return startPosition + (targetPosition - startPosition) * f;
}

void MovingPlatform::OnStep() {
    if (!started || !body) return;
    if (speed > 0 && !GameUtils::IsZero(moveOffset)) {
        position = PositionAt(Time::Now());
        body->MovePosition(position);
    }
    // Unlike the position, the turn adds to the present rotation. Multiplying on the right keeps
    // it about the platform's own axes.
    if (!GameUtils::IsZero(rotate))
        body->MoveRotation(GetObject().Rotation() * FromEuler(rotate * Time::kStep));
}

// Teleport

void Teleport::Describe(Type<Teleport>& type) {
    using Self = Teleport;
    type.Field("playerOnly", &Self::playerOnly);
    type.Field("target", &Self::target);
    type.Field("rotateToTargetDir", &Self::rotateToTargetDir);
    type.Field("outClip", &Self::outClip);
    type.Field("inClip", &Self::inClip);
    type.Field("exit", &Self::exit);
}
VARUK_REGISTER(Teleport);

void Teleport::OnCreate() {
    if (!target) {
        Log::Warning("Target can't be null");
        GetObject().SetActive(false);
    } else if (target == Handle<Object>(GetObject())) {
        Log::Error("Target can't be itself");
    }
}

void Teleport::Play(const Sound* clip, Vec3 at) const {
    if (!clip) return;
    OneShotSfx::CreateSFX(*clip, at,
                          {.spatialBlend = 1, .minDistance = 1, .maxDistance = 10, .volume = 0.5f});
}

void Teleport::OnTriggerEnter(Collider& other) {
    if (!target) return;
    const Handle<RigidBody> body = other.Body();
    // The awaited collider was just sent here; without this check two teleports that target each
    // other would pass it to and fro.
    if (!body || body->IsKinematic() || waitForColliderExit == Handle<Collider>(other)) return;
    const bool onPlayerLayer = other.GetObject().GetLayer() == kPlayerLayer;
    const Handle<Player> player = Player::Instance();
    // Another collider on the player's layer is turned away unless it belongs to the player's own
    // body, even with playerOnly off.
    const bool isPlayer = onPlayerLayer && player && body == player->body;
    if (onPlayerLayer && !isPlayer) return;
    if (!onPlayerLayer && playerOnly) return;

    Object* destination = target.Get();
    const Teleport* arrival = target->Get<Teleport>().Get();
    if (arrival) {
        // Marked before the move below, so that the mark stands by the time the arrival sets off
        // the other teleport's trigger.
        const_cast<Teleport*>(arrival)->waitForColliderExit = Handle<Collider>(other);
        // The exit changes only where the body lands; the arrival sound stays at the target.
        if (arrival->exit) destination = arrival->exit.Get();
        if (isPlayer) Play(arrival->inClip, target->Position());
    } else if (isPlayer) {
        Play(inClip, target->Position());
    }
    const std::optional<Quat> rotation =
        rotateToTargetDir ? std::optional<Quat>(destination->Rotation()) : std::nullopt;
    // The player goes through its own method, which brings the view along; another body is simply
    // placed.
    if (isPlayer) {
        player->Teleport(destination->Position(), rotation);
    } else {
        Object& moved = body->GetObject();
        moved.SetPosition(destination->Position());
        if (rotation) moved.SetRotation(*rotation);
    }
    Play(outClip, Position());
}

void Teleport::OnTriggerExit(Collider& other) {
    if (waitForColliderExit == Handle<Collider>(other)) waitForColliderExit = {};
}

}  // namespace varuk
