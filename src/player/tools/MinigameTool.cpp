/*
 * Starts the repair minigame when a wrench is used on a target of its own type. The tool casts
 * along the player's look and calls the target's Interacted, which sets up the shared
 * MiniGameManager and passes the target itself to it for events and wrench setup. The tool's own
 * speed and score go to the manager last, after the target's setup.
 */
#include "player/tools/MinigameTool.h"

#include "combat/minigames/MiniGameManager.h"
#include "engine/Engine.h"

namespace varuk {

void TargetInteractPickableMinigame::Describe(Type<TargetInteractPickableMinigame>& type) {
    using Self = TargetInteractPickableMinigame;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("maxScore", &Self::maxScore);
    type.Field("rotateValue", &Self::rotateValue);
    type.Field("minigameCamera", &Self::minigameCamera).Required();
    type.Field("wrenchObject", &Self::wrenchObject).Required();
    type.Field("boltObject", &Self::boltObject);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
    type.Operation("active", &Self::active);
}
VARUK_REGISTER(TargetInteractPickableMinigame);

void TargetInteractPickableMinigame::Interacted(std::optional<int>) {
    const auto manager = MiniGameManager::Instance();
    manager->miniGameType = miniGameType;
    manager->Call();
    // The default is written back to the field, so MaxScore() also gives 100 from the first use
    // on; a set value such as 250 stays as it is.
    if (maxScore <= 0) maxScore = 100;
    manager->SetMaxScore(maxScore);
    SetOutline(false);
    manager->SetEventsOf(*this);
    manager->SetWrenchEnvironment(*this);
}

void TargetInteractPickableMinigame::SetSpeed(float speed) {
    MiniGameManager::Instance()->SetSpeed(speed);
}

void TargetInteractPickableMinigame::SetValueScore(float score) {
    MiniGameManager::Instance()->SetValueScore(score);
}

void TargetInteractPickableMinigame::SetEvent(BaseMiniGame::Callback onPerfect,
                                              BaseMiniGame::Callback onSuccess,
                                              BaseMiniGame::Callback onFailed,
                                              BaseMiniGame::Callback onCancelled) {
    // Clearing first means that repeated calls replace callbacks and do not pile them up. It also
    // drops listeners added elsewhere, and an empty callback leaves its event with no listener.
    const auto refill = [this](Event<>& event, BaseMiniGame::Callback callback) {
        event.RemoveAll();
        if (callback) event.Add(this, std::move(callback));
    };
    refill(OnPerfect, std::move(onPerfect));
    refill(OnSuccess, std::move(onSuccess));
    refill(OnFailed, std::move(onFailed));
    refill(OnCancelled, std::move(onCancelled));
}

void InteractablePickableWithRaycastWrench::Describe(Type<InteractablePickableWithRaycastWrench>& type) {
    type.Base<InteractablePickableWithRaycastBaseClass>();
    type.Field("speed", &InteractablePickableWithRaycastWrench::speed);
    type.Field("score", &InteractablePickableWithRaycastWrench::score);
}
VARUK_REGISTER(InteractablePickableWithRaycastWrench);

void InteractablePickableWithRaycastWrench::CheckRaycastAndInteract() {
    const RayHit hit = CastLook();
    if (!hit) return;
    const auto target = hit.collider->GetObject().Get<TargetInteractPickableMinigame>();
    // Nothing has reached the manager yet, so a miss or a target of another type leaves it
    // untouched.
    if (!target || target->typeEnum != typeEnum) return;
    target->Interacted({});
    const auto manager = MiniGameManager::Instance();
    manager->SetSpeed(speed);
    manager->SetValueScore(score);
}

}  // namespace varuk
