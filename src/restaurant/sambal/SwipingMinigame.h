#pragma once

#include <optional>
#include <vector>

#include "core/foundation/Singleton.h"
#include "engine/base/Math.h"
#include "engine/scene/Event.h"

// The small minigames of the kitchen: a base, the scene's list of them, and the reading of swipes.
namespace varuk {

class ClickController;

enum class MinigameID { MinigameUlekSambel };

/// A minigame of the kitchen, with a score and a time limit for those that keep them.
class Minigame : public Component {
public:
    static void Describe(Type<Minigame>& type);

    virtual void InitMinigame() {}
    virtual void StartMinigame() {}
    virtual void ResetMinigame() {}
    virtual void ExitMinigame() {}
    virtual void CancelMinigame() {}
    virtual void AddScore(int n) { Score += n; }
    virtual void ReduceScore(int n) { Score -= n; }
    virtual void SetScoreValue(int n) { Score = n; }
    void SetTimer(float current, float target);

    MinigameID minigameID = MinigameID::MinigameUlekSambel;
    int Score = 0;
    float MaxTime = 0;
    Event<> onMinigameStart;
    Event<> onMinigameComplete;
    Event<> onMinigameExit;
    float timer = 0;
    bool isTimesUp = false;
};

/// The scene's kitchen minigames.
class MinigameManager : public SceneInstance<MinigameManager> {
public:
    static void Describe(Type<MinigameManager>& type);

    /// The first of the list that is a T.
    template <class T>
    Handle<T> GetMinigame() const {
        for (const Handle<Minigame>& minigame : minigameList)
            if (auto* found = dynamic_cast<T*>(minigame.Get())) return found;
        return nullptr;
    }
    void OnStartMinigame();

    std::vector<Handle<Minigame>> minigameList;
};

enum class SwipeDetectionType { FourDirectionSwipe, AllDirectionSwipe };
enum class SwipeDiraction { Top, Bottom, Left, Right };

/// Asks for a swipe in one direction. Angles are degrees counter-clockwise from the screen's up: left is 90,
/// down 180 and right 270.
class SwipingMinigame : public Minigame {
public:
    static void Describe(Type<SwipingMinigame>& type);

    /// The angle of a movement across the screen; one that does not move reads as 270.
    static float AngleOf(Vec2 from, Vec2 to);
    /// From `angle` to `target`, between -180 and 180.
    static float DifferenceOf(float target, float angle);

    /// Tells whether it is the one asked for; only the one by angle counts a swipe.
    void Swipe(SwipeDiraction direction);
    void Swipe(float swipeAngle);

    bool IsCorrectSwipe = false;
    SwipeDiraction targetDirection = SwipeDiraction::Top;
    float targetAngle = 0;

protected:
    /// After each swipe by angle, once `IsCorrectSwipe` is known.
    virtual void OnSwipe() {}
    /// Listens to the controller, or stops.
    void EnableSwipeControls(bool enable);

    Handle<ClickController> clickController;
    SwipeDetectionType swipeType = SwipeDetectionType::AllDirectionSwipe;
    float allDirectionSwipeAngleTolerance = 10;
    Vec2 startPos{0};
    Vec2 endPos{0};
    float angle = 0;

private:
    /// Owns the listeners while the controls are on.
    std::optional<Lifetime> swipeListening;
};

}  // namespace varuk
