#pragma once

#include "combat/minigames/BaseMiniGame.h"
#include "engine/scene/Event.h"
#include "player/tools/RayTools.h"
#include "player/tools/TargetInteractablePickableBaseClass.h"

namespace varuk {

/// Something that a tool repairs in a minigame: it starts the minigame of its kind, hands it its close-up
/// camera, wrench, bolt and angles, and raises its own events with the result.
class TargetInteractPickableMinigame : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<TargetInteractPickableMinigame>& type);

    void Interacted(std::optional<int> amount) override;

    Handle<Object> MinigameCamera() const { return minigameCamera; }
    Handle<Object> WrenchObject() const { return wrenchObject; }
    /// May be empty.
    Handle<Object> Bolt() const { return boltObject; }
    Vec2 RotateValue() const { return rotateValue; }
    int MaxScore() const { return maxScore; }
    void active(bool value) { GetObject().SetActive(value); }
    void SetSpeed(float speed);
    void SetValueScore(float score);
    /// Empties each event and adds the given callback to it.
    void SetEvent(BaseMiniGame::Callback onPerfect, BaseMiniGame::Callback onSuccess,
                  BaseMiniGame::Callback onFailed, BaseMiniGame::Callback onCancelled);

    MiniGameType miniGameType = MiniGameType::Wrench;
    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;

private:
    /// 100 when it is 0 or less, which is then kept.
    int maxScore = 0;
    Vec2 rotateValue = {60, 120};
    Handle<Object> minigameCamera;
    Handle<Object> wrenchObject;
    Handle<Object> boltObject;
};

/// A wrench that starts the repair minigame of what it is used on, with its own drag speed and score per
/// turn.
class InteractablePickableWithRaycastWrench : public InteractablePickableWithRaycastBaseClass {
public:
    static void Describe(Type<InteractablePickableWithRaycastWrench>& type);

    void CheckRaycastAndInteract() override;

private:
    float speed = 0.5f;
    float score = 20;
};

}  // namespace varuk
