/*
 * Runs a repair game in which drags turn a wrench and each turn counts towards a score until it is
 * full. The drag component keeps the angle and raises an event for a full or a partial turn, which
 * the game turns into points. The state goes to START when the fade of `Call` has ended, to GAME
 * on a following frame, to END at full score and back to NONE on exit. `SetWrench` supplies the
 * camera, the wrench and the angles, and has to come before `ResetState` switches them on between
 * the two fades.
 */
#include "combat/minigames/WrenchMiniGame.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/input/InputAction.h"
#include "engine/widgets/Button.h"
#include "player/rig/InputManager.h"
#include "player/tools/MinigameTool.h"
#include "player/tools/ToolsManager.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

void WrenchRotateOnDrag::Describe(Type<WrenchRotateOnDrag>& type) {
    using Self = WrenchRotateOnDrag;
    type.Field("target", &Self::target);
    type.Field("bolt", &Self::bolt);
    type.Field("speed", &Self::speed);
    type.Field("rotateValue", &Self::rotateValue);
    type.Field("boltRotateValue", &Self::boltRotateValue);
    type.Field("timer", &Self::timer);
    type.Field("OnReachTarget", &Self::OnReachTarget);
    type.Field("OnDragRelease", &Self::OnDragRelease);
    type.State("angle", &Self::angle);
    type.State("active", &Self::active);
    type.State("onReachTarget", &Self::onReachTarget);
    type.State("onScorePercentage", &Self::onScorePercentage);
}
VARUK_REGISTER(WrenchRotateOnDrag);

void WrenchRotateOnDrag::isActive(bool value) {
    active = value;
    GetObject().SetActive(value);
}

void WrenchRotateOnDrag::SetAngle(float degrees) {
    angle = degrees;
    if (target) target->SetLocalEuler({angle, 0, 0});
}

void WrenchRotateOnDrag::ResetState() {
    // Cancelled first, since a spring still running would go on writing its own angles over the
    // start angle.
    springBack.Cancel();
    onReachTarget = false;
    SetAngle(rotateValue.y);
    boltAngle = boltRotateValue.x;
    if (bolt) bolt->SetLocalEuler({boltAngle, 0, 0});
    counterTime = 0;
}

void WrenchRotateOnDrag::SetBackPosition() {
    // The flag serves as a lock: `OnDrag` takes nothing until the 0.2 seconds are over and the
    // tween clears it. It is set here for a partial turn as well as for a full one.
    onReachTarget = true;
    springBack.Cancel();
    springBack = Tween::Value(this, angle, rotateValue.y, 0.2f, [this](float value) {
                     SetAngle(value);
                 }).OnComplete([this] { onReachTarget = false; });
}

void WrenchRotateOnDrag::OnFrame() {
    // Counts only up to the limit, as `OnDrag` asks no more than whether enough time has passed
    // since the last sound.
    if (counterTime < timer) counterTime += Time::Delta();
}

void WrenchRotateOnDrag::OnDrag(const PointerEvent& event) {
    if (!active || onReachTarget) return;
    const float step = event.delta.y * speed;
    // The wrench works as a ratchet: a drag the other way is dropped instead of turning it back.
    // With a speed of 0.5, a delta of -10 gives a step of -5 and takes the wrench from 120 to 115.
    if (step > 0 || !target) return;
    if (counterTime >= timer) {
        PlaySFX("wrench-repair");
        counterTime = 0;
    }
    // The bolt has an angle of its own, which the spring leaves alone. It therefore keeps what
    // each turn added, while the wrench returns to its start.
    boltAngle += step;
    if (bolt) bolt->SetLocalEuler({boltAngle, 0, 0});
    SetAngle(std::min(angle + step, rotateValue.y));
    // The turn is full only below the end angle. With the range 60 to 120, an angle of exactly 60
    // is still a partial turn, and letting go there gives a share of 1.
    if (angle >= rotateValue.x) return;
    // The lock is set before the event goes out, so the rest of the same drag cannot count a
    // second turn, nor can letting go during the spring add a partial one.
    SetBackPosition();
    OnReachTarget.Raise();
}

void WrenchRotateOnDrag::OnEndDrag(const PointerEvent&) {
    if (!active) return;
    const float x = rotateValue.x;
    const float y = rotateValue.y;
    // The margins let through an angle that rounding has put slightly outside the range. A full
    // turn that is still springing back is kept out by the flag.
    if (angle >= x - 1 && angle <= y + 0.01f && !onReachTarget) {
        // The share of the way from start to end: let go at 90 in a range of 60 to 120, it is (120
        // - 90) / (120 - 60) = 0.5. It is stored before the event is raised, because
        // `OnPartialTurn` reads it from there. An empty range gives 0 instead of a division by
        // zero.
        onScorePercentage = y > x ? (y - angle) / (y - x) : 0;
        SetBackPosition();
        OnDragRelease.Raise();
    }
    counterTime = 0;
    // Set by the release above or by a full turn that is still springing back. Either way the
    // spring starts afresh from the present angle.
    if (onReachTarget) SetBackPosition();
}

void WrenchMiniGame::Describe(Type<WrenchMiniGame>& type) {
    using Self = WrenchMiniGame;
    type.Base<BaseMiniGame>();
    type.Field("wrenchObject", &Self::wrenchObject).Required();
    type.Field("infoObj", &Self::infoObj);
    type.Field("closeButton", &Self::closeButton);
    type.Field("valueScore", &Self::valueScore);
    type.State("wrenchRoomCamera", &Self::wrenchRoomCamera);
}
VARUK_REGISTER(WrenchMiniGame);

void WrenchMiniGame::Init() {
    BaseMiniGame::Init();
    miniGameState = MiniGameState::NONE;
    if (closeButton) {
        // Removed before it is added, so that a second `Init` leaves one handler on the button.
        closeButton->onClick.Remove(this);
        closeButton->onClick.Add(this, [this] { ExitMiniGame(); });
        closeButton->GetObject().SetActive(false);
    }
    if (scoreCounter) scoreCounter->SetActive(false);
    if (infoObj) infoObj->SetActive(false);
}

void WrenchMiniGame::Call() {
    BaseMiniGame::Call();
    if (miniGameState != MiniGameState::START) return;
    // Taken back to NONE for the length of the fade, so that `OnFrame` does not start the game
    // early. `ResetWrenchMiniGame` sets START again at the end.
    miniGameState = MiniGameState::NONE;
    // The fade outlasts this call, so its callbacks hold a handle and do nothing once the game is
    // gone.
    const Handle<WrenchMiniGame> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.1f,
               .easing = Ease::InSine,
               .onDone =
                   [self] {
                       if (self) self->ResetState(true);
                   }},
        .out = {.delay = 1,
                .seconds = 0.1f,
                .easing = Ease::OutSine,
                .onDone =
                    [self] {
                        if (self) self->ResetWrenchMiniGame();
                    }},
    });
}

void WrenchMiniGame::ResetWrenchMiniGame() {
    if (scoreCounter) {
        scoreCounter->Set(0);
        scoreCounter->SetActive(false);
    }
    miniGameState = MiniGameState::START;
    // Together with START this lets the next `OnFrame` run `StartGame`, which shows the control
    // hidden below.
    isActive = true;
    if (infoObj) infoObj->SetActive(false);
    wrenchObject->isActive(false);
    // Each play comes through here, so the old handlers go first; otherwise a turn could score
    // twice.
    wrenchObject->OnReachTarget.Remove(this);
    wrenchObject->OnDragRelease.Remove(this);
    wrenchObject->OnReachTarget.Add(this, &WrenchMiniGame::OnFullTurn);
    wrenchObject->OnDragRelease.Add(this, &WrenchMiniGame::OnPartialTurn);
}

void WrenchMiniGame::ResetState(bool isPlayerOnMiniGame) {
    BaseMiniGame::ResetState(isPlayerOnMiniGame);
    if (wrenchRoomCamera) wrenchRoomCamera->SetActive(isPlayerOnMiniGame);
    if (wrenchObject->target) wrenchObject->target->SetActive(isPlayerOnMiniGame);
}

void WrenchMiniGame::SetMaxScore(int value) {
    if (scoreCounter) scoreCounter->SetMaxScore(value);
}

void WrenchMiniGame::SetSpeed(float value) {
    wrenchObject->speed = value;
}

void WrenchMiniGame::SetWrench(TargetInteractPickableMinigame& target) {
    wrenchRoomCamera = target.MinigameCamera();
    wrenchObject->target = target.WrenchObject();
    wrenchObject->rotateValue = target.RotateValue();
    // A target without a bolt turns none, rather than the last target's.
    wrenchObject->bolt = target.Bolt();
    // Comes last, as it puts the new wrench at the start angle just copied, and the new bolt at
    // its own.
    wrenchObject->ResetState();
}

void WrenchMiniGame::OnFrame() {
    if (!isActive) return;
    // START and END are each left in the frame that handles them. Ending here, and not in the
    // turn's handler, lets the drag finish its work before the exit begins.
    switch (miniGameState) {
        case MiniGameState::START:
            StartGame();
            break;
        case MiniGameState::GAME: {
            const auto input = InputManager::Instance();
            if (input && input->menuInputAction && input->menuInputAction->WasPressed()) ExitMiniGame();
            break;
        }
        case MiniGameState::END:
            ExitMiniGame();
            break;
        case MiniGameState::NONE:
            break;
    }
}

void WrenchMiniGame::StartGame() {
    wrenchObject->isActive(true);
    if (scoreCounter) scoreCounter->SetActive(true);
    miniGameState = MiniGameState::GAME;
    if (closeButton) closeButton->GetObject().SetActive(true);
    if (infoObj) infoObj->SetActive(true);
}

float WrenchMiniGame::Score() const {
    return scoreCounter ? scoreCounter->GetCurrent() : 0;
}

float WrenchMiniGame::MaxScore() const {
    return scoreCounter ? scoreCounter->SliderMaxValue() : 0;
}

void WrenchMiniGame::OnFullTurn() {
    if (miniGameState != MiniGameState::GAME) return;
    // Without a counter, score and maximum both read 0, so the first turn of either sort ends the
    // game.
    if (Score() < MaxScore()) IncreaseScore(valueScore);
    if (Score() >= MaxScore()) EndGame();
}

void WrenchMiniGame::OnPartialTurn() {
    if (miniGameState != MiniGameState::GAME) return;
    // Half a turn at a `valueScore` of 20 is worth 10.
    if (Score() < MaxScore()) IncreaseScore(wrenchObject->OnScorePercentage() * valueScore);
    if (Score() >= MaxScore()) EndGame();
}

void WrenchMiniGame::EndGame() {
    // END has to be set before the exit, since `BackToGame` tells by it a finished game from a
    // cancelled one.
    miniGameState = MiniGameState::END;
    CheckScore();
}

void WrenchMiniGame::ExitMiniGame() {
    // Once: the close button and the end of the game may both ask in the same moment.
    if (!isActive) return;
    isActive = false;
    // The control goes at once, so no drag is taken while the screen fades.
    wrenchObject->isActive(false);
    const Handle<WrenchMiniGame> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.1f,
               .easing = Ease::InSine,
               .onDone =
                   [self] {
                       if (!self) return;
                       if (self->scoreCounter) self->scoreCounter->SetActive(false);
                       if (self->infoObj) self->infoObj->SetActive(false);
                       self->BackToGame();
                       // Named with its class, because a virtual call would come back to this
                       // override and stop at its `isActive` check.
                       self->BaseMiniGame::ExitMiniGame();
                       self->ResetState(false);
                       self->wrenchObject->isActive(false);
                       self->wrenchObject->ResetState();
                       self->wrenchObject->OnReachTarget.Remove(self.Get());
                       self->wrenchObject->OnDragRelease.Remove(self.Get());
                   }},
        .out = {.delay = 1, .seconds = 0.1f, .easing = Ease::OutSine},
    });
}

void WrenchMiniGame::BackToGame() {
    if (closeButton) closeButton->GetObject().SetActive(false);
    GetObject().SetActive(false);
    // Leaving at any moment before the score is full counts as cancelled, however many points
    // there are. The state is cleared only after this test.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
}

void WrenchObjectMesh::Describe(Type<WrenchObjectMesh>& type) {
    type.Field("objects", &WrenchObjectMesh::objects);
    type.Operation("Set", &WrenchObjectMesh::Set);
}
VARUK_REGISTER(WrenchObjectMesh);

void WrenchObjectMesh::Set() {
    const auto tools = ToolsManager::Existing();
    // No index equals -1, so without the tools manager every model is hidden. A tier of 1 shows
    // the second model and hides the others.
    const int tier = tools ? tools->GetToolCurrTier(ToolTypeEnum::Wrench) : -1;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (objects[i]) objects[i]->SetActive(i == tier);
    }
}

}  // namespace varuk
