#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Event.h"

// Small pieces that a scene places about the rig: switches, ladders, pushing pads, moving platforms and
// teleports. docs/player.md tells what each does.
namespace varuk {

class InteractReceiver;
class Sound;

enum class SwitcherType { OnOn, OnOff };

/// Switched by the body's interaction ray through the `InteractReceiver` beside it: a press that only
/// switches on, or a toggle.
class Switcher : public Component {
public:
    static void Describe(Type<Switcher>& type);

    /// Called by name through the receiver.
    void Interact();
    /// The events follow after `eventDelay` seconds of game time.
    void SetState(bool value);
    void InvokeEvents();

    bool IsActive() const { return active; }
    /// Also switches the receiver.
    void SetActive(bool value);
    bool CurrentState() const { return currentState; }

    Event<bool> OnPress;
    Event<> EventOn;
    /// Only a toggle raises it.
    Event<> EventOff;

private:
    void OnCreate() override;
    void OnStart() override;

    SwitcherType type = SwitcherType::OnOff;
    float cooldown = 1;
    float eventDelay = 0.25f;
    bool disableOnSwitch = false;
    bool onByDefault = false;
    bool initialEvents = false;
    bool active = true;
    Handle<InteractReceiver> interactReceiver;
    bool currentState = true;
    float nextAllowPressTime = 0;
};

/// The path of something to climb, along its own up from a point near its foot. Its trigger carries the tag
/// "Climbable".
class Ladder : public Component {
public:
    static constexpr const char* kTag = "Climbable";

    static void Describe(Type<Ladder>& type);

    Vec3 BottomAnchorPoint() const;
    Vec3 TopAnchorPoint() const;
    /// The nearest point of the path; `pathPosition` runs from 0 at the bottom exit to 1 at the top exit.
    Vec3 ClosestPointOnPath(Vec3 position, float& pathPosition) const;
    /// The exit nearer to where the position meets the path; the top one on a tie.
    Handle<Object> GetClosestPointByPosition(Vec3 position) const;
    Handle<Object> GetFarthestPointByPosition(Vec3 position) const;

    const Sound* ClimbSound() const { return climbSound; }
    const Sound* ClimbingSound() const { return climbingSound; }
    float ActiveLength() const { return activeLength; }
    Handle<Object> TopPoint() const { return topPoint; }
    Handle<Object> BottomPoint() const { return bottomPoint; }
    Handle<Object> CenterPoint() const { return centerPoint; }

private:
    void OnStart() override;

    float pathLength = 10;
    Vec3 pathOffset{0, 0, -0.5f};
    Handle<Object> topPoint;
    Handle<Object> bottomPoint;
    Handle<Object> centerPoint;
    const Sound* climbSound = nullptr;
    const Sound* climbingSound = nullptr;
    float activeLength = 0;
    Vec3 topPointOnPath{0};
    Vec3 bottomPointOnPath{0};
};

/// Pushes the walking body that comes onto it, once or for as long as it stays.
class AddForcePlatform : public Component, public TriggerListener {
public:
    static void Describe(Type<AddForcePlatform>& type);

    Event<> OnAddForce;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    Vec3 WorldForce() const { return GetObject().Rotation() * force; }
    /// Whether the body already goes roughly the push's way.
    bool Matches(const RigidBody& body) const;

    ForceMode mode = ForceMode::Force;
    Vec3 force{0};
    bool continuous = false;
    float smoothSpeed = 1;
    bool matchDirection = false;
    float matchMaxAngle = 80;
    float currentSpeed = 0;
    bool eventFlag = false;
};

/// Eases to and fro by its offset, one way every distance over speed seconds of game time, and turns.
class MovingPlatform : public Component {
public:
    static void Describe(Type<MovingPlatform>& type);

    /// Where it is at that moment of game time.
    Vec3 PositionAt(float time) const;

private:
    void OnStart() override;
    void OnStep() override;

    float speed = 1;
    Vec3 moveOffset{0};
    /// Degrees a second about its own axes.
    Vec3 rotate{0};
    Vec3 startPosition{0};
    Vec3 targetPosition{0};
    Vec3 position{0};
    Handle<RigidBody> body;
    bool started = false;
};

/// Sends the player, or another moving body, to its target; a target that is a teleport itself does not send
/// it back until it has stepped off.
class Teleport : public Component, public TriggerListener {
public:
    static void Describe(Type<Teleport>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Play(const Sound* clip, Vec3 at) const;

    bool playerOnly = true;
    Handle<Object> target;
    bool rotateToTargetDir = true;
    const Sound* outClip = nullptr;
    const Sound* inClip = nullptr;
    Handle<Object> exit;
    Handle<Collider> waitForColliderExit;
};

}  // namespace varuk
