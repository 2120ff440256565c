/*
 * Passes each request on to the minigames in a list, by default only to those of the selected
 * kind. That kind is shared state and is read at the moment of each such request, so it has to be
 * set before `Call` or a setter. A trigger in the world writes its kind, calls the game and hands
 * over its own four events, by which the result comes back to it.
 */
#include "combat/minigames/MiniGameManager.h"

#include "combat/minigames/GymMiniGame.h"
#include "combat/minigames/WrenchMiniGame.h"
#include "engine/Engine.h"
#include "player/tools/MinigameTool.h"

namespace varuk {

void MiniGameManager::Describe(Type<MiniGameManager>& type) {
    type.Field("miniGameList", &MiniGameManager::miniGameList);
    type.State("miniGameType", &MiniGameManager::miniGameType);
}
VARUK_REGISTER(MiniGameManager);

void MiniGameManager::Call() {
    ForSelected([](BaseMiniGame& game) { game.Call(); });
}

void MiniGameManager::SetEvent(BaseMiniGame::Callback onPerfect, BaseMiniGame::Callback onSuccess,
                               BaseMiniGame::Callback onFailed, BaseMiniGame::Callback onCancelled) {
    // Capturing by reference is enough here, as `ForSelected` runs the action on each game before
    // it returns.
    ForSelected([&](BaseMiniGame& game) { game.SetEvent(onPerfect, onSuccess, onFailed, onCancelled); });
}

void MiniGameManager::SetMaxScore(int score) {
    ForSelected([score](BaseMiniGame& game) { game.SetMaxScore(score); });
}

void MiniGameManager::SetValueScore(float score) {
    ForSelected([score](BaseMiniGame& game) { game.SetValueScore(score); });
}

void MiniGameManager::SetSpeed(float speed) {
    ForSelected([speed](BaseMiniGame& game) { game.SetSpeed(speed); });
}

void MiniGameManager::SetTimer(float timer) {
    ForSelected([timer](BaseMiniGame& game) { game.InitTime(timer); });
}

void MiniGameManager::SetGymEnvironment(InteractedGymNPC& target) {
    for (const auto& game : miniGameList) {
        // The cast also deals with a null pointer, for which it gives null again.
        if (auto* gym = dynamic_cast<GymMiniGame*>(game.Get())) gym->SetGym(target);
    }
}

void MiniGameManager::SetGymEnvironment(TriggerInteractGymMiniGame& target) {
    ForSelected([&](BaseMiniGame& game) {
        // The selected kind alone does not prove the class, so a game of that kind with another
        // class is passed over.
        if (auto* gym = dynamic_cast<GymMiniGame*>(&game)) gym->SetGym(target);
    });
}

void MiniGameManager::SetWrenchEnvironment(TargetInteractPickableMinigame& target) {
    ForSelected([&](BaseMiniGame& game) {
        if (auto* wrench = dynamic_cast<WrenchMiniGame*>(&game)) wrench->SetWrench(target);
    });
}

void TriggerInteractMiniGame::Describe(Type<TriggerInteractMiniGame>& type) {
    type.Field("miniGameType", &TriggerInteractMiniGame::miniGameType).Required();
    type.Field("OnPerfect", &TriggerInteractMiniGame::OnPerfect);
    type.Field("OnSuccess", &TriggerInteractMiniGame::OnSuccess);
    type.Field("OnFailed", &TriggerInteractMiniGame::OnFailed);
    type.Field("OnCancelled", &TriggerInteractMiniGame::OnCancelled);
}
VARUK_REGISTER(TriggerInteractMiniGame);

void TriggerInteractMiniGame::Execute() {
    TriggerEventBaseClass::Execute();
    const auto manager = MiniGameManager::Instance();
    // Written before `Call`, which compares every game with it. It stays selected afterwards, so
    // later requests reach the same kind until another starter writes its own.
    manager->miniGameType = miniGameType;
    manager->Call();
    manager->SetEventsOf(*this);
}

}  // namespace varuk
