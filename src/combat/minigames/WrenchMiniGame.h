#pragma once

#include "combat/minigames/BaseMiniGame.h"
#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"

namespace varuk {

class Button;
class TargetInteractPickableMinigame;

/// Turns the wrench on the bolt by downward drags. A turn runs from the start angle `rotateValue.y` down to
/// the end angle `rotateValue.x`, about the wrench's own X axis; the angle is kept as a number, so that a
/// turn through 0 needs no unwrapping. A full turn raises `OnReachTarget`, a turn let go part of the way
/// `OnDragRelease` with its share, and the wrench then springs back.
class WrenchRotateOnDrag : public Component, public IDraggable {
public:
    static void Describe(Type<WrenchRotateOnDrag>& type);

    /// Back at the start angle, the bolt at its own, and ready for the next drag.
    void ResetState();
    /// Springs back to the start angle; drags are taken again once it is there.
    void SetBackPosition();

    bool isActive() const { return active; }
    /// Also shows or hides the control.
    void isActive(bool value);
    float OnScorePercentage() const { return onScorePercentage; }
    float Angle() const { return angle; }

    Handle<Object> target;
    /// May be empty.
    Handle<Object> bolt;
    float speed = 0.5f;
    /// x is the end angle, y the start angle.
    Vec2 rotateValue = {60, 120};
    Vec2 boltRotateValue = {0, -30};
    /// The least time between two repair sounds.
    float timer = 0.2f;

    Event<> OnReachTarget;
    Event<> OnDragRelease;

private:
    void OnFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override { return event.hasTravelled; }

    void SetAngle(float degrees);

    float angle = 120;
    float boltAngle = 0;
    float onScorePercentage = 0;
    bool active = false;
    bool onReachTarget = false;
    float counterTime = 0;
    Tween springBack;
};

/// The repair: drag the wrench round until the score is full. It has no time limit.
class WrenchMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<WrenchMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override;
    void CheckScore() override { miniGameResult = MiniGameResult::SUCCESS; }
    void SetValueScore(float value) override { valueScore = value; }
    void SetMaxScore(int value) override;
    void SetSpeed(float value) override;
    void StartGame() override;
    void EndGame() override;
    void ExitMiniGame() override;
    void BackToGame() override;

    /// Takes the camera, the wrench, the bolt and the angles of the repair target.
    void SetWrench(TargetInteractPickableMinigame& target);
    void ResetWrenchMiniGame();

    float valueScore = 20;

private:
    void OnFrame() override;
    void OnFullTurn();
    void OnPartialTurn();
    float Score() const;
    float MaxScore() const;

    Handle<Object> wrenchRoomCamera;
    Handle<WrenchRotateOnDrag> wrenchObject;
    Handle<Object> infoObj;
    Handle<Button> closeButton;
};

/// Shows the model of the wrench tier that the player owns, and none without a wrench.
class WrenchObjectMesh : public Component {
public:
    static void Describe(Type<WrenchObjectMesh>& type);

    void Set();

private:
    void OnEnable() override { Set(); }

    std::vector<Handle<Object>> objects;
};

}  // namespace varuk
