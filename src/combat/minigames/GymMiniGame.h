#pragma once

#include "combat/minigames/MiniGameManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"

namespace varuk {

class Animator;
class Button;
class PlayerHandSkin;
class QuestDialogScript;
class TextLabel;
class Widget;

/// What the player taps to lift: each tap counts while it is active, and speeds up the lifting of the gym
/// object it stands for, up to three times.
class GymTapObject : public Component, public IPressable {
public:
    static constexpr float LIMIT_SPEED_ANIMATION = 3;

    static void Describe(Type<GymTapObject>& type);

    /// The score of a tap; a larger one speeds the lifting less per tap.
    void Set(float value);
    /// While the player rests, the lifting slows down again.
    void ResetState();
    void targetActive(bool value);
    bool isActive() const { return active; }
    void isActive(bool value) { active = value; }
    Handle<Object> Target() const { return target; }
    void Target(Handle<Object> value) { target = value; }
    float DividedSpeed() const { return dividedSpeed; }
    float AnimationSpeed() const { return counterAddSpeed; }
    /// As a tap of the pointer.
    void Tap();

    Event<> OnClicked;

private:
    void OnPointerClick(const PointerEvent& event) override;

    Handle<Object> target;
    Handle<Animator> anim;
    bool active = false;
    float defaultScore = 5;
    float dividedSpeed = 50;
    float counterAddSpeed = 1;
};

/// The maximum-health bar that grows after a good training.
class GymUIVisualHP : public Component {
public:
    static void Describe(Type<GymUIVisualHP>& type);

    /// Remembers where the bar starts, and hides it.
    void Init();
    /// Back to the start, with the player's maximum now.
    void Set();
    /// Shows the bar growing by `increase`, then hides it and calls back.
    void Action(float increase, std::function<void()> callback);

private:
    /// The end of the bar: its horizontal offset and its width.
    Vec2 target = {0, 400};
    Handle<Widget> sliderVisual;
    Handle<TextLabel> hpText;
    Handle<TextLabel> healthIncreaseText;
    float initHp = 0;
    Vec2 tempAnchorPosVisual = {0, 0};
    Vec2 tempSizeDeltaVisual = {0, 0};
};

class InteractedGymNPC;
class TriggerInteractGymMiniGame;

/// Lifting at the gym or at home: tap fast to fill the bar before the time runs out. The score drains once
/// the player has rested for a second.
class GymMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<GymMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override;
    void CheckScore() override;
    void SetValueScore(float value) override;
    void SetMaxScore(int value) override;
    void StartGame() override;
    void EndGame() override { CheckScore(); }
    void ExitMiniGame() override;
    void BackToGame() override;

    void SetGym(TriggerInteractGymMiniGame& target);
    void SetGym(InteractedGymNPC& target);

    float valueScore = 5;
    bool onFinish = false;

private:
    void OnFrame() override;
    void OnTap();
    float Score() const;
    float MaxScore() const;
    void SetGym(Handle<Object> camera, Handle<Object> gymObject, bool fade, std::optional<int> ownGain);
    /// The hands on the gym's gear take the player's saved skin, as a sequence's hands do.
    void DressHands();

    Handle<Object> gymRoomCamera;
    Handle<GymTapObject> gymTapObject;
    /// The hands of the current gym's gear, if it shows any.
    Handle<PlayerHandSkin> handSkin;
    Handle<GymUIVisualHP> uiVisualHP;
    Handle<Object> uiVisualTimer;
    Handle<Object> infoObj;
    Handle<Button> closeButton;
    std::string sfxIdToPlayOnInteract;
    float timerToDecreaseScore = 1;
    float counterTimer = 0;
    bool isUsingFade = true;
    /// What the starter adds to the maximum; the coach's gain unless the starter has its own.
    std::optional<int> healthGain;
};

/// What the paid gym's barbell and the gear at home share as starters of the lifting game: where it is
/// watched from and what is lifted, the values a starter may give it, and the pass-throughs to the manager.
template <class Self>
class GymStarter {
public:
    void SetGym() { MiniGameManager::Instance()->SetGymEnvironment(static_cast<Self&>(*this)); }
    void SetValueScore(float value) { MiniGameManager::Instance()->SetValueScore(value); }
    void SetTime(float value) { MiniGameManager::Instance()->SetTimer(value); }
    void SetSpeed(float value) { MiniGameManager::Instance()->SetSpeed(value); }

    Handle<Object> minigameCamera() const { return camera; }
    Handle<Object> GymObject() const { return gymObject; }
    const std::string& ID() const { return id; }
    bool IsUsingFade() const { return isUsingFade; }

protected:
    /// Selects the game of that kind with this gear, and gives it this starter's values if it overrides them.
    void PrepareGame(MiniGameType type) {
        const auto manager = MiniGameManager::Instance();
        manager->miniGameType = type;
        manager->SetGymEnvironment(static_cast<Self&>(*this));
        if (maxScore <= 0) maxScore = 100;
        if (!overrideThisValue) return;
        manager->SetMaxScore(maxScore);
        manager->SetValueScore(defaultScore);
        manager->SetTimer(timer);
    }

    float defaultScore = 5;
    std::string id;
    bool isUsingFade = true;
    bool overrideThisValue = false;
    int maxScore = 100;
    float timer = 10;
    Handle<Object> camera;
    Handle<Object> gymObject;
};

/// The paid gym's barbell. A success that pays adds the gain to the maximum health, once a game day.
class InteractedGymNPC : public SceneInstance<InteractedGymNPC>, public GymStarter<InteractedGymNPC> {
public:
    static void Describe(Type<InteractedGymNPC>& type);

    void Execute();
    void AddHP();
    int GetHealthIncreaseValue() const;
    void RecalculateSkillBuff();

    int Payment() const { return payment; }

    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;

private:
    void OnStart() override;

    // The starter's own, not the object's number.
    using GymStarter::id;
    MiniGameType miniGameType = MiniGameType::Gym;
    int payment = 500;
    int defaultHealthIncrease = 2;
    float addHpSkillBuff = 0;
};

/// The gym's coach: talks the player into a paid training, and stands them at the barbell.
class NPCGym : public Component {
public:
    static void Describe(Type<NPCGym>& type);

    void Interact();
    void CheckAndStartDialogue();
    /// Only true pays.
    void GivePayment(bool pay);
    void ExecuteMiniGame();
    void TeleportToDumbell();
    void SetInteractionTrigger(bool active);
    void ResetState(bool isPlayerOnMiniGame);

private:
    Handle<QuestDialogScript> dialogScript;
    Handle<InteractedGymNPC> dumbellGym;
    Handle<Object> playerPos;
    Handle<Object> interactionTrigger;
};

/// Training gear at home. It works only where it stands in a sleeping area, once a game day from its start.
class TriggerInteractGymMiniGame : public TriggerInteractMiniGame,
                                   public GymStarter<TriggerInteractGymMiniGame> {
public:
    static void Describe(Type<TriggerInteractGymMiniGame>& type);

    void Execute() override;
    bool CheckRaycastAreaTidur() const;
    void AddHP(int amount);
    /// What a success adds; shown by the bar.
    int HealthGain() const { return healthGain; }

private:
    using GymStarter::id;
    LayerMask raycastLayerMask;
    int healthGain = 1;
};

/// Stands where the player's eyes are when its object is shown.
class GymPickableCameraPosition : public Component {
public:
    static void Describe(Type<GymPickableCameraPosition>& type);

private:
    void OnEnable() override;
};

}  // namespace varuk
