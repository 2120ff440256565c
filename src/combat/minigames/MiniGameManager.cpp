#include "combat/minigames/MiniGameManager.h"

#include "engine/Engine.h"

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
    manager->miniGameType = miniGameType;
    manager->Call();
    const Handle<TriggerInteractMiniGame> self = this;
    manager->SetEvent(
        [self] {
            if (self) self->OnPerfect.Raise();
        },
        [self] {
            if (self) self->OnSuccess.Raise();
        },
        [self] {
            if (self) self->OnFailed.Raise();
        },
        [self] {
            if (self) self->OnCancelled.Raise();
        });
}

}  // namespace varuk
