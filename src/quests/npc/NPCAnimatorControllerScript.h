#pragma once

#include <string>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace varuk {

class Animator;

/// The one way in which code poses a character of the town: stand, sit, walk, run, talk, be glad or cross,
/// work at something. Each pose ends the gestures that do not belong to it, and the slides into sitting and
/// into a gesture's variant take a quarter of a second, which a later pose cuts short.
///
/// The graph it plays must read the parameters that `content/people/graphs.yaml` lists.
class NPCAnimatorControllerScript : public Component {
public:
    static void Describe(Type<NPCAnimatorControllerScript>& type);

    static constexpr float BLEND_TREE_TWEEN_DUR = 0.25f;

    // Poses. Where `isRandom` is false, the variant given is taken as it is.

    void PlayIdleStanding(bool isRandom = true, int notRandomAnimType = 0);
    void PlayIdleSitting(bool isRandom = true, float notRandomAnimType = 0);
    void PlayWalking(bool isRandom = true, int notRandomAnimType = 0);
    void PlayRunning(bool isRandom = true, int notRandomAnimType = 0);
    void PlayGrafitiAnim();
    void PlaySittingObstacle(int animType, bool isTweening);
    void PlayFallAnim(bool value);
    void PlayStuckAnim(bool value);
    void PlayCustomerOnComputerAnim(bool value);
    void PlayInteractVendingMachineAnim(bool value);
    void PlaySitEatingAnim(bool value);
    void PlayRidingCoinOperatedMachineAnim(bool value);
    void PlayOnCoinOperatedMachineAnim(bool value);
    /// Nobody in this town dies.
    void PlayDeadAnim(bool, int) {}

    // Gestures, of which at most one is on.

    void SetTalking(bool isTalking, bool isRandom = true, int notRandomAnimType = 0);
    void SetHappy(bool isHappy, bool isRandom = true, int notRandomAnimType = 0);
    void SetAngry(bool isAngry, bool isRandom = true, int notRandomAnimType = 0);
    /// Working: the variant picks the motion, such as 12 for taking a plate.
    void SetInteracting(bool isInteracting, bool isRandom = true, int notRandomAnimType = 0);
    void SetInteractingSubType(float subtype);
    void ResetAnimToDefaultIdleMoveState();

    // The face; a character without one passes over these.

    void SetBlendShapeEyeClosed(bool value);
    void SetBlendShapeAngry(bool value);
    void SetBlendShapeTalking(bool value);
    void SetBlendShapeSleeping(bool value);
    void ResetAllBlendShapeStates();

    void CancelAllTweens();
    /// The seconds of the graph's clip of that ID; 0 for none.
    float GetAnimationDuration(const std::string& animationName) const;

    Handle<Animator> animController;
    Handle<Animator> blendShapeAnimator;

private:
    void OnCreate() override;

    void Set(std::string_view parameter, float value);
    void Slide(std::string_view parameter, float to);
    void SetFace(std::string_view parameter, bool value);
    void ResetGestures();
    /// Switches one gesture: on, it cancels the slides, slides or sets its variant, and ends the others.
    void SetGesture(std::string_view flag, bool on, std::string_view variant, float type, bool slide);

    bool notRandomStandingIdle = false;
    int standingIdleAnimType = 0;
    bool notRandomSittingIdle = false;
    int sittingIdleAnimType = 0;
    bool notRandomWalking = false;
    int walkingAnimType = 0;
    bool notRandomRunning = false;
    int runningAnimType = 0;
    /// The slides it has started and not cancelled.
    std::vector<Tween> tweenIDs;
};

/// Calls what content binds to a named moment of a clip: clips call `ExecuteEvent` with the name.
class NPCAnimationEvent : public Component {
public:
    struct AnimEventData {
        static void Describe(Type<AnimEventData>& type);

        std::string animEventID;
        Event<> callback;
    };

    static void Describe(Type<NPCAnimationEvent>& type);

    /// The first record of that ID, or null.
    const AnimEventData* GetAnimEventData(const std::string& eventId) const;
    void ExecuteEvent(const std::string& eventId);

private:
    std::vector<AnimEventData> animEventDatas;
};

/// A trigger around a character that tells when someone, or only the player, comes near and goes.
class NPCDetectionPlayerArea : public Component, public TriggerListener {
public:
    static void Describe(Type<NPCDetectionPlayerArea>& type);

    Event<Collider&> onEnterArea;
    Event<Collider&> onExitArea;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Counts(const Collider& other) const;

    bool isTriggeredPlayerOnly = true;
};

/// A talking switch for a character with a simple graph of its own: "talking" and "talkingRandom".
class TalkingNPCScript : public Component {
public:
    static void Describe(Type<TalkingNPCScript>& type);

    void SetTalkingAnim(bool isTalking);

private:
    Handle<Animator> anim;
};

}  // namespace varuk
