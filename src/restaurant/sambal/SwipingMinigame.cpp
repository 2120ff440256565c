/*
 * Reads swipes for the kitchen's minigames and judges them against the direction asked for.
 * EnableSwipeControls subscribes to the controller: for swipes in any direction, the press and
 * release points become an angle, which is compared with the target before OnSwipe is called. For
 * four directions, the controller's own swipe events are compared with targetDirection, and
 * OnSwipe is not called. The base class holds the score, timer and events that minigames share.
 */
#include "restaurant/sambal/SwipingMinigame.h"

#include "engine/Engine.h"
#include "player/gestures/ClickControllers.h"

namespace varuk {

void Minigame::Describe(Type<Minigame>& type) {
    type.Field("minigameID", &Minigame::minigameID);
    type.Field("MaxTime", &Minigame::MaxTime);
    type.Field("onMinigameStart", &Minigame::onMinigameStart);
    type.Field("onMinigameComplete", &Minigame::onMinigameComplete);
    type.Field("onMinigameExit", &Minigame::onMinigameExit);
    type.State("Score", &Minigame::Score);
    type.State("timer", &Minigame::timer);
}

void Minigame::SetTimer(float current, float target) {
    timer = current;
    MaxTime = target;
    isTimesUp = false;
}

void MinigameManager::Describe(Type<MinigameManager>& type) {
    type.Field("minigameList", &MinigameManager::minigameList);
}
VARUK_REGISTER(MinigameManager);

void MinigameManager::OnStartMinigame() {
    for (const Handle<Minigame>& minigame : minigameList)
        if (minigame) minigame->onMinigameStart.Raise();
}

void SwipingMinigame::Describe(Type<SwipingMinigame>& type) {
    type.Base<Minigame>();
    type.Field("clickController", &SwipingMinigame::clickController);
    type.Field("swipeType", &SwipingMinigame::swipeType);
    type.Field("allDirectionSwipeAngleTolerance", &SwipingMinigame::allDirectionSwipeAngleTolerance);
    type.State("IsCorrectSwipe", &SwipingMinigame::IsCorrectSwipe);
    type.State("targetAngle", &SwipingMinigame::targetAngle);
    type.State("angle", &SwipingMinigame::angle);
}

float SwipingMinigame::AngleOf(Vec2 from, Vec2 to) {
    const Vec2 moved = to - from;
    const float length = glm::length(moved);
    const Vec2 direction = length > 1e-5f ? moved / length : Vec2(0);
    // atan2 measures from the right, so taking off 90 puts zero at up. A swipe to the right gives
    // 0 - 90 = -90, which wraps to 270; one to the left gives 180 - 90 = 90.
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    return degrees < 0 ? degrees + 360 : degrees;
}

float SwipingMinigame::DifferenceOf(float target, float swipeAngle) {
    // Takes the short way round: target 355 and swipe 5 differ by 350, which becomes -10 and is
    // still within a tolerance of 10.
    float difference = std::fmod(target - swipeAngle, 360.0f);
    if (difference < 0) difference += 360;
    return difference > 180 ? difference - 360 : difference;
}

void SwipingMinigame::Swipe(SwipeDiraction direction) {
    IsCorrectSwipe = targetDirection == direction;
}

void SwipingMinigame::Swipe(float swipeAngle) {
    angle = swipeAngle;
    IsCorrectSwipe = std::abs(DifferenceOf(targetAngle, angle)) <= allDirectionSwipeAngleTolerance;
    // Called for wrong swipes too, so an override has to check IsCorrectSwipe itself.
    OnSwipe();
}

void SwipingMinigame::EnableSwipeControls(bool enable) {
    // Ending the old subscription first keeps a second enable from counting each swipe twice.
    // Without a controller the controls simply stay off.
    swipeListening.reset();
    if (!enable || !clickController) return;
    const Lifetime* owner = &swipeListening.emplace();
    ClickController& controller = *clickController;
    if (swipeType == SwipeDetectionType::AllDirectionSwipe) {
        controller.OnClickDown.Add(owner,
                                   [this, &controller] { startPos = Vec2(controller.GetInitialPosition()); });
        controller.OnClickUp.Add(owner, [this, &controller] {
            endPos = Vec2(controller.GetEndPosition());
            Swipe(AngleOf(startPos, endPos));
        });
        return;
    }
    const std::pair<Event<>*, SwipeDiraction> swipes[] = {{&controller.OnSwipeUp, SwipeDiraction::Top},
                                                          {&controller.OnSwipeDown, SwipeDiraction::Bottom},
                                                          {&controller.OnSwipeLeft, SwipeDiraction::Left},
                                                          {&controller.OnSwipeRight, SwipeDiraction::Right}};
    for (const auto& [event, direction] : swipes)
        event->Add(owner, [this, direction = direction] { Swipe(direction); });
}

}  // namespace varuk
