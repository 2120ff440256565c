/*
 * Lets the player skip to nightfall or morning from a bed. OnInteract checks the tutorial and the
 * ground, picks the hour and starts a fade; the clock is moved while the screen is dark, and the
 * controls come back when the fade is over. Only a sleep begun through OnInteract goes on to
 * AnnounceSleep, which completes the sleep quests and raises OnPlayerSleep.
 */
#include "world/clock/TriggerInteractSleep.h"

#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/utilities/EntityEnumFlag.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestManager.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/notices/Notices.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

/// Puts the waking time clearly on the far side of dusk or dawn.
constexpr float kPastTheHour = 0.01f;
constexpr float kFadeSeconds = 1;
constexpr float kAreaReach = 10;
/// By then the clock has turned the jump into its events.
constexpr int kFramesUntilAwake = 3;

}  // namespace

void TriggerInteractSleep::Describe(Type<TriggerInteractSleep>& type) {
    type.Field("raycastLayerMask", &TriggerInteractSleep::raycastLayerMask);
    type.Field("sleepScreen", &TriggerInteractSleep::sleepScreen);
    type.Operation("SleepDaySkipToNight", &TriggerInteractSleep::SleepDaySkipToNight);
}
VARUK_REGISTER(TriggerInteractSleep);

void TriggerInteractSleep::OnInteract() {
    if (ProgressRole::IsTutorialRunning()) return ShowNotice("finish-tutorial-first");
    // The check has already told the player why, so nothing is shown here.
    if (!CheckRaycastAreaTidur()) return;
    const auto clock = DayNightManager::Instance();
    SleepUntil(clock->IsNight() ? clock->dayStartsNightEnds : clock->nightStartsDayEnds,
               [this] { StartRoutine(AnnounceSleep()); });
}

bool TriggerInteractSleep::CheckRaycastAreaTidur() const {
    // Starts above the bed's origin, so that ground level with it is still hit, and follows the
    // bed's own down direction, which tilts with the bed.
    const RayHit hit =
        Physics::Raycast({Position() + kUp, -GetObject().Up()}, kAreaReach, {raycastLayerMask});
    if (hit && EntityEnumFlag::IsOn(hit.collider->GetObject(), EntityEnum::SleepArea)) return true;
    ShowNotice("cant-sleep-here");
    return false;
}

void TriggerInteractSleep::SleepDaySkipToNight() {
    SleepUntil(DayNightManager::Instance()->nightStartsDayEnds);
}

void TriggerInteractSleep::SleepUntil(float hour, std::function<void()> onAsleep) {
    // The fade outlives the scene, so it holds handles.
    const Handle<TriggerInteractSleep> bed = this;
    const Handle<AnimationOpenClose> screen = sleepScreen;
    const auto fallAsleep = [=] {
        // If the bed is gone by now, the time stays as it was, yet the fade goes on and still
        // returns the controls.
        if (!bed) return;
        // With nightfall at 18 this writes 18.01, and with morning at 7 it writes 7.01.
        DayNightManager::Instance()->timeOfDay = hour + kPastTheHour;
        if (onAsleep) onAsleep();
    };
    const auto wake = [screen] {
        if (screen) screen->ButtonAnimationClose();
    };
    // Taken before the fade and given back in its last callback, which does not depend on the bed.
    PlayerScript::SetAllControls(false);
    if (screen) screen->ButtonAnimationOpen();
    UIUtilityManager::Instance()->FadeTransition(
        {.in = {.seconds = kFadeSeconds, .easing = Ease::InSine, .onDone = fallAsleep},
         .out = {.delay = kFadeSeconds,
                 .seconds = kFadeSeconds,
                 .easing = Ease::OutSine,
                 .onStart = wake,
                 .onDone = [] { PlayerScript::SetAllControls(true); }}});
}

Routine TriggerInteractSleep::AnnounceSleep() {
    // The wait lets the clock announce the new time first, so quests and listeners find day or
    // night already changed.
    for (int frame = 0; frame < kFramesUntilAwake; ++frame) co_await EndOfFrame();
    if (const auto quests = QuestManager::Existing()) quests->CompleteCurrentSleepQuests();
    GameManager::Instance()->OnPlayerSleep.Raise();
}

}  // namespace varuk
