#pragma once

#include <vector>

#include "combat/minigames/BaseMiniGame.h"
#include "core/foundation/Singleton.h"
#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class InteractedGymNPC;
class TargetInteractPickableMinigame;
class TriggerInteractGymMiniGame;

/// The scene's minigames. Each request goes, in list order, to every minigame of the selected kind.
class MiniGameManager : public SceneInstance<MiniGameManager> {
public:
    static void Describe(Type<MiniGameManager>& type);

    void SetType(MiniGameType type) { miniGameType = type; }
    const std::vector<Handle<BaseMiniGame>>& MiniGames() const { return miniGameList; }
    void Call();
    void SetEvent(BaseMiniGame::Callback onPerfect, BaseMiniGame::Callback onSuccess,
                  BaseMiniGame::Callback onFailed, BaseMiniGame::Callback onCancelled);
    /// `SetEvent` with the starter's own `OnPerfect`, `OnSuccess`, `OnFailed` and `OnCancelled`, which go
    /// quiet once the starter is gone.
    template <class Starter>
    void SetEventsOf(Starter& starter) {
        const Handle<Starter> self = &starter;
        SetEvent(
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
    void SetMaxScore(int score);
    void SetValueScore(float score);
    void SetSpeed(float speed);
    void SetTimer(float timer);
    /// To every gym minigame, whatever kind is selected.
    void SetGymEnvironment(InteractedGymNPC& target);
    void SetGymEnvironment(TriggerInteractGymMiniGame& target);
    void SetWrenchEnvironment(TargetInteractPickableMinigame& target);

    /// Written by whoever starts a minigame.
    MiniGameType miniGameType = MiniGameType::Tap;
    std::vector<Handle<BaseMiniGame>> miniGameList;

private:
    template <class F>
    void ForSelected(F&& action) {
        for (const auto& game : miniGameList) {
            if (game && game->miniGameType == miniGameType) action(*game);
        }
    }
};

/// Starts a minigame of its kind from the world, and raises its own events with the result.
class TriggerInteractMiniGame : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractMiniGame>& type);

    void Execute() override;
    void SetActive(bool active) { GetObject().SetActive(active); }

    MiniGameType miniGameType = MiniGameType::Tap;
    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;
};

}  // namespace varuk
