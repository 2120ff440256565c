/*
 * Turns poses, gestures and facial expressions into parameter values for an animation graph, and
 * holds three smaller components for clip events, a trigger area and a plain talking switch. Poses
 * choose a branch through MoveState and IdleType, then a variant within it, and finish by clearing
 * the gesture flags. Values are written at once through Set or over a quarter of a second through
 * Slide, which notes its tween in the shared tweenIDs list. A slide writes later than the call
 * that began it, so the standing and sitting poses and a gesture being switched on cancel what is
 * still listed before they write anything new. The face goes through an animator of its own.
 */
#include "quests/npc/NPCAnimatorControllerScript.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace varuk {
namespace {

/// A whole number from 0 up to `highest`.
float Variant(int highest) {
    // The bound passed is one above `highest` so that `highest` itself can come up: Variant(3)
    // passes 0 and 4 and gives 0, 1, 2 or 3. The result is a float because the graph's variant
    // parameters are set as floats.
    return static_cast<float>(Random::Range(0, highest + 1));
}

}  // namespace

// The quoted names stand apart from the C++ members, so renaming a member leaves its quoted name
// as it was.
void NPCAnimatorControllerScript::Describe(Type<NPCAnimatorControllerScript>& type) {
    type.Field("animController", &NPCAnimatorControllerScript::animController);
    type.Field("notRandomStandingIdle", &NPCAnimatorControllerScript::notRandomStandingIdle);
    type.Field("standingIdleAnimType", &NPCAnimatorControllerScript::standingIdleAnimType);
    type.Field("notRandomSittingIdle", &NPCAnimatorControllerScript::notRandomSittingIdle);
    type.Field("sittingIdleAnimType", &NPCAnimatorControllerScript::sittingIdleAnimType);
    type.Field("notRandomWalking", &NPCAnimatorControllerScript::notRandomWalking);
    type.Field("walkingAnimType", &NPCAnimatorControllerScript::walkingAnimType);
    type.Field("notRandomRunning", &NPCAnimatorControllerScript::notRandomRunning);
    type.Field("runningAnimType", &NPCAnimatorControllerScript::runningAnimType);
    type.Field("blendShapeAnimator", &NPCAnimatorControllerScript::blendShapeAnimator);
    type.Operation("PlayIdleStanding", &NPCAnimatorControllerScript::PlayIdleStanding);
    type.Operation("PlayIdleSitting", &NPCAnimatorControllerScript::PlayIdleSitting);
    type.Operation("PlayWalking", &NPCAnimatorControllerScript::PlayWalking);
    type.Operation("PlayRunning", &NPCAnimatorControllerScript::PlayRunning);
    type.Operation("PlayGrafitiAnim", &NPCAnimatorControllerScript::PlayGrafitiAnim);
    type.Operation("PlaySittingObstacle", &NPCAnimatorControllerScript::PlaySittingObstacle);
    type.Operation("PlayFallAnim", &NPCAnimatorControllerScript::PlayFallAnim);
    type.Operation("PlayStuckAnim", &NPCAnimatorControllerScript::PlayStuckAnim);
    type.Operation("PlayCustomerOnComputerAnim", &NPCAnimatorControllerScript::PlayCustomerOnComputerAnim);
    type.Operation("PlaySitEatingAnim", &NPCAnimatorControllerScript::PlaySitEatingAnim);
    type.Operation("SetTalking", &NPCAnimatorControllerScript::SetTalking);
    type.Operation("SetHappy", &NPCAnimatorControllerScript::SetHappy);
    type.Operation("SetAngry", &NPCAnimatorControllerScript::SetAngry);
    type.Operation("SetInteracting", &NPCAnimatorControllerScript::SetInteracting);
    type.Operation("ResetAnimToDefaultIdleMoveState",
                   &NPCAnimatorControllerScript::ResetAnimToDefaultIdleMoveState);
    type.Operation("SetBlendShapeTalking", &NPCAnimatorControllerScript::SetBlendShapeTalking);
    type.Operation("ResetAllBlendShapeStates", &NPCAnimatorControllerScript::ResetAllBlendShapeStates);
}
VARUK_REGISTER(NPCAnimatorControllerScript);

void NPCAnimatorControllerScript::OnCreate() {
    // An animator that is already assigned is kept; only an empty handle falls back to the one
    // found through Get. If that finds none either, Set and Slide do nothing.
    if (!animController) animController = Get<Animator>();
    tweenIDs.clear();
}

// Flags go through here as well: a bool argument turns into 1 or 0, so the graph gets its gesture
// and pose flags as floats, while the face uses real bools in SetFace.
void NPCAnimatorControllerScript::Set(std::string_view parameter, float value) {
    if (animController) animController->SetFloat(parameter, value);
}

// Starts from the value the parameter has now, so a slide begun halfway through a change carries
// on from there without a jump.
void NPCAnimatorControllerScript::Slide(std::string_view parameter, float to) {
    if (!animController) return;
    const float from = animController->GetFloat(parameter);
    // The callback runs on later frames, after this call has returned. It therefore holds a
    // handle, which it tests on each step, and its own copy of the name, since the string_view may
    // point to text that is gone by then.
    const Handle<Animator> animator = animController;
    const std::string name(parameter);
    tweenIDs.push_back(Tween::Value(this, from, to, BLEND_TREE_TWEEN_DUR, [animator, name](float value) {
        if (animator) animator->SetFloat(name, value);
    }));
}

void NPCAnimatorControllerScript::CancelAllTweens() {
    // The list is swapped for an empty one before the first Cancel, so tweenIDs is already clear
    // while the loop runs. Slides that have run to their end are still listed and get cancelled
    // too, as nothing else takes them out.
    for (const Tween& tween : std::exchange(tweenIDs, {})) tween.Cancel();
}

// Each call takes the early return for false, which only writes the flag to 0. It never gets to
// SetGesture and its CancelAllTweens, so a pose can start slides first and call this last without
// ending them.
void NPCAnimatorControllerScript::ResetGestures() {
    SetTalking(false);
    SetHappy(false);
    SetAngry(false);
    SetInteracting(false);
}

// Everything is written at once, so the slides are cancelled first; otherwise one begun by
// PlayIdleSitting would go on to write MoveState and IdleType over the values set here.
void NPCAnimatorControllerScript::PlayIdleStanding(bool isRandom, int notRandomAnimType) {
    CancelAllTweens();
    Set("MoveState", 0);
    Set("IdleType", 0);
    // There are three sources for the variant. With isRandom false the argument wins, so (false,
    // 2) gives 2; with it true, standingIdleAnimType is taken if notRandomStandingIdle is set, and
    // else a draw from 0 to 3.
    const float variant = notRandomStandingIdle ? static_cast<float>(standingIdleAnimType) : Variant(3);
    Set("IdleAnimTypes", isRandom ? variant : static_cast<float>(notRandomAnimType));
    ResetGestures();
}

void NPCAnimatorControllerScript::PlayIdleSitting(bool isRandom, float notRandomAnimType) {
    CancelAllTweens();
    // Under MoveState 0, IdleType picks the kind of idle: 0 stands, 1 sits, 2 sits on an obstacle
    // and 3 is the graffiti pose. Both parameters slide, so a character that stood at IdleType 0
    // passes through the values between 0 and 1.
    Slide("MoveState", 0);
    Slide("IdleType", 1);
    // Nothing is drawn here: with isRandom true the variant is sittingIdleAnimType if
    // notRandomSittingIdle is set, and otherwise 0. It is set at once while the other two
    // parameters slide.
    const float variant = notRandomSittingIdle ? static_cast<float>(sittingIdleAnimType) : 0;
    Set("SitAnimTypes", isRandom ? variant : notRandomAnimType);
    ResetGestures();
}

void NPCAnimatorControllerScript::PlayWalking(bool isRandom, int notRandomAnimType) {
    // MoveState runs from 0 for the idles through 0.5 for walking to 1 for running.
    Set("MoveState", 0.5f);
    // As with sitting, isRandom true gives the fixed walkingAnimType or 0, not a draw.
    const int variant = notRandomWalking ? walkingAnimType : 0;
    Set("WalkAnimTypes", static_cast<float>(isRandom ? variant : notRandomAnimType));
    ResetGestures();
}

void NPCAnimatorControllerScript::PlayRunning(bool isRandom, int notRandomAnimType) {
    Set("MoveState", 1);
    // Two running variants can be drawn, 0 and 1, unless runningAnimType is fixed.
    const float variant = notRandomRunning ? static_cast<float>(runningAnimType) : Variant(1);
    Set("RunAnimTypes", isRandom ? variant : static_cast<float>(notRandomAnimType));
    ResetGestures();
}

void NPCAnimatorControllerScript::PlayGrafitiAnim() {
    Set("MoveState", 0);
    Set("IdleType", 3);
    Set("IdleDoingAction", 0);
    ResetGestures();
}

void NPCAnimatorControllerScript::PlaySittingObstacle(int animType, bool isTweening) {
    // One switch serves all three parameters, so they either all slide or all jump. The
    // ResetGestures below leaves slides running, so those begun here go on after the call.
    const auto apply = [&](std::string_view parameter, float value) {
        isTweening ? Slide(parameter, value) : Set(parameter, value);
    };
    apply("MoveState", 0);
    apply("IdleType", 2);
    apply("IdleSittingObstacle", static_cast<float>(animType));
    ResetGestures();
}

// clang-format off
void NPCAnimatorControllerScript::PlayFallAnim(bool value) { Set("isFalling", value); ResetGestures(); }
// Each of these poses has a flag of its own, written as 1 or 0, and leaves MoveState, IdleType and
// the other flags as they are. No other pose here clears the flag, so whoever switches it on has
// to switch it off again. Switching it off ends the gestures too.
void NPCAnimatorControllerScript::PlayStuckAnim(bool value) { Set("isStuck", value); ResetGestures(); }
void NPCAnimatorControllerScript::PlayCustomerOnComputerAnim(bool value) { Set("isOnComputer", value); ResetGestures(); }
void NPCAnimatorControllerScript::PlayInteractVendingMachineAnim(bool value) { Set("isInteractingVendingMachine", value); ResetGestures(); }
void NPCAnimatorControllerScript::PlaySitEatingAnim(bool value) { Set("isSitEating", value); ResetGestures(); }
void NPCAnimatorControllerScript::PlayRidingCoinOperatedMachineAnim(bool value) { Set("isRidingMachine", value); ResetGestures(); }
void NPCAnimatorControllerScript::PlayOnCoinOperatedMachineAnim(bool value) { Set("isOnMachine", value); ResetGestures(); }
// clang-format on

void NPCAnimatorControllerScript::SetGesture(std::string_view flag, bool on, std::string_view variant,
                                             float type, bool slide) {
    // This has to come before the Slide below, which adds to the same list and would otherwise be
    // cancelled as soon as it had started.
    if (on) CancelAllTweens();
    Set(flag, on);
    if (!on) return;
    slide ? Slide(variant, type) : Set(variant, type);
    // Keeps at most one gesture on. SetAngry(true, false, 1), for example, sets IsAngry to 1,
    // slides AngryAnimTypes to 1 and sets the other three flags to 0. A new gesture must be added
    // to this list and to ResetGestures.
    for (const std::string_view other : {"IsTalking", "IsHappy", "IsAngry", "IsInteracting"})
        if (other != flag) Set(other, false);
}

void NPCAnimatorControllerScript::SetTalking(bool isTalking, bool isRandom, int notRandomAnimType) {
    // Switching off leaves the variant and any running slide alone; ResetGestures relies on that.
    if (!isTalking) return Set("IsTalking", false);
    SetGesture("IsTalking", true, "TalkingAnimTypes",
               isRandom ? Variant(3) : static_cast<float>(notRandomAnimType), true);
}

void NPCAnimatorControllerScript::SetHappy(bool isHappy, bool isRandom, int notRandomAnimType) {
    if (!isHappy) return Set("IsHappy", false);
    // Two variants can be drawn here, 0 and 1, against four for talking.
    SetGesture("IsHappy", true, "HappyAnimTypes",
               isRandom ? Variant(1) : static_cast<float>(notRandomAnimType), true);
}

void NPCAnimatorControllerScript::SetAngry(bool isAngry, bool isRandom, int notRandomAnimType) {
    if (!isAngry) return Set("IsAngry", false);
    SetGesture("IsAngry", true, "AngryAnimTypes",
               isRandom ? Variant(1) : static_cast<float>(notRandomAnimType), true);
}

void NPCAnimatorControllerScript::SetInteracting(bool isInteracting, bool isRandom, int notRandomAnimType) {
    if (!isInteracting) return Set("IsInteracting", false);
    // The variant is set at once, since a slide from 0 to 12 would pass through all the numbers
    // between. With isRandom true it is 0, so a particular motion needs isRandom false and its
    // number.
    SetGesture("IsInteracting", true, "InteractingAnimTypes",
               isRandom ? 0 : static_cast<float>(notRandomAnimType), false);
}

void NPCAnimatorControllerScript::SetInteractingSubType(float subtype) {
    // Writes only the subtype and does not switch the gesture on. ResetGestures does not clear it,
    // so the value stays until the next call.
    Set("InteractingSubType", subtype);
}

void NPCAnimatorControllerScript::ResetAnimToDefaultIdleMoveState() {
    // Only the four gesture flags go to 0; MoveState, IdleType and pose flags such as isFalling
    // keep their values.
    ResetGestures();
}

void NPCAnimatorControllerScript::SetFace(std::string_view parameter, bool value) {
    if (blendShapeAnimator) blendShapeAnimator->SetBool(parameter, value);
}

void NPCAnimatorControllerScript::SetBlendShapeEyeClosed(bool value) {
    SetFace("isEyeClose", value);
}

void NPCAnimatorControllerScript::SetBlendShapeAngry(bool value) {
    SetFace("isAngry", value);
}

void NPCAnimatorControllerScript::SetBlendShapeTalking(bool value) {
    SetFace("isTalking", value);
}

void NPCAnimatorControllerScript::SetBlendShapeSleeping(bool value) {
    SetFace("isSleeping", value);
}

void NPCAnimatorControllerScript::ResetAllBlendShapeStates() {
    // Face flags do not shut each other off as gestures do, so each one is cleared by itself. A
    // new face flag belongs here as well.
    SetBlendShapeEyeClosed(false);
    SetBlendShapeAngry(false);
    SetBlendShapeSleeping(false);
    SetBlendShapeTalking(false);
}

float NPCAnimatorControllerScript::GetAnimationDuration(const std::string& animationName) const {
    // Without an animator, or with an empty name, the answer is 0 and the graph is not asked.
    return animController && !animationName.empty() ? animController->ClipLength(animationName) : 0;
}

void NPCAnimationEvent::AnimEventData::Describe(Type<AnimEventData>& type) {
    type.Field("animEventID", &AnimEventData::animEventID);
    type.Field("callback", &AnimEventData::callback);
}

void NPCAnimationEvent::Describe(Type<NPCAnimationEvent>& type) {
    type.Field("animEventDatas", &NPCAnimationEvent::animEventDatas);
    type.Operation("ExecuteEvent", &NPCAnimationEvent::ExecuteEvent);
}
VARUK_REGISTER(NPCAnimationEvent);

const NPCAnimationEvent::AnimEventData* NPCAnimationEvent::GetAnimEventData(
    const std::string& eventId) const {
    // The pointer leads into animEventDatas itself, so it holds only as long as that list is not
    // changed.
    for (const AnimEventData& data : animEventDatas)
        if (data.animEventID == eventId) return &data;
    return nullptr;
}

void NPCAnimationEvent::ExecuteEvent(const std::string& eventId) {
    // Only the first record with the ID is raised, so a second one with the same ID is never
    // reached. An unknown ID does nothing.
    for (AnimEventData& data : animEventDatas)
        if (data.animEventID == eventId) return data.callback.Raise();
}

void NPCDetectionPlayerArea::Describe(Type<NPCDetectionPlayerArea>& type) {
    type.Field("isTriggeredPlayerOnly", &NPCDetectionPlayerArea::isTriggeredPlayerOnly);
    type.Field("onEnterArea", &NPCDetectionPlayerArea::onEnterArea);
    type.Field("onExitArea", &NPCDetectionPlayerArea::onExitArea);
}
VARUK_REGISTER(NPCDetectionPlayerArea);

bool NPCDetectionPlayerArea::Counts(const Collider& other) const {
    // With isTriggeredPlayerOnly set, the collider's own object must carry the tag "Player"; with
    // it off, every collider counts.
    return !isTriggeredPlayerOnly || other.GetObject().Tag() == "Player";
}

void NPCDetectionPlayerArea::OnTriggerEnter(Collider& other) {
    // No tally of who is inside is kept, so two colliders that count raise the event twice, each
    // with its own collider.
    if (Counts(other)) onEnterArea.Raise(other);
}

void NPCDetectionPlayerArea::OnTriggerExit(Collider& other) {
    if (Counts(other)) onExitArea.Raise(other);
}

void TalkingNPCScript::Describe(Type<TalkingNPCScript>& type) {
    type.Field("anim", &TalkingNPCScript::anim);
    type.Operation("SetTalkingAnim", &TalkingNPCScript::SetTalkingAnim);
}
VARUK_REGISTER(TalkingNPCScript);

void TalkingNPCScript::SetTalkingAnim(bool isTalking) {
    // The animator is looked up on first use, as this component has no OnCreate of its own, and
    // again on later calls for as long as none is found.
    if (!anim) anim = Get<Animator>();
    if (!anim) return;
    anim->SetBool("talking", isTalking);
    // A new variant from 0 to 3 is drawn on every call, also when talking is switched off.
    anim->SetFloat("talkingRandom", Variant(3));
}

}  // namespace varuk
