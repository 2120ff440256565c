#pragma once

#include <functional>

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"
#include "player/tools/RayTools.h"

namespace varuk {

class ParticleEmitter;

/// Slows the game's time at once and lets it climb back to full speed over real time.
class SlowMotionManager : public Component {
public:
    static void Describe(Type<SlowMotionManager>& type);

    /// 0 takes the default length: real seconds from full slowness back to 1.
    void SlowDownTime(float length);
    bool IsSlowingDown() const { return isSlowingDown; }

    float slowdownFactor = 0.05f;
    float defaultSlowmotionLength = 1;

private:
    void OnFrame() override;
    void OnDisable() override;

    float slowdownLength = 1;
    bool isSlowingDown = false;
};

/// The baseball bat: swings at what the player looks at, blocks for a while, and parries from a block.
class BaseballBat : public MultiInteractablePickableWithAnimRaycastBaseClass {
public:
    using Outcome = std::function<void(BaseballBat&)>;

    static void Describe(Type<BaseballBat>& type);

    void Interact() override;
    void SecondaryInteract() override;
    void SetCurrentlyHeld(bool isHeld) override;
    void CheckRaycastAndInteract() override;
    void SecondaryCheckRaycastAndInteract() override;
    void AnimEventDoneInteract() override;
    void AnimEventDoneSecondaryInteract() override;
    void AnimParryDone();

    /// Settles an enemy's blow that arrives while the bat is up; the attacker sets the outcomes first.
    void DoParryOrBlock();

    /// The player's parry skill, where there is one, else the bat's own.
    float ReturnDamagePercentage() const;
    bool IsBlocking() const { return isBlocking; }
    bool IsParry() const { return isParry; }
    int BatDamage() const { return damage; }
    /// The percent of a blocked blow that reaches the player.
    int DamageReduction() const { return damageReduction; }

    /// Each is run at most once, and all three are cleared by the first that runs.
    Outcome onSuccessParry;
    Outcome onUnsuccessParry;
    Outcome onBlock;

    float blockDuration = 2;
    float parryTreshold = 0.5f;

private:
    void OnEnable() override;
    void OnFrame() override;
    RayHit CastBat() const;
    void PlayAt(const Handle<ParticleEmitter>& effect, const RayHit& hit) const;

    int damage = 10;
    int damageReduction = 50;
    float returnDamagePercentage = 25;
    Handle<SlowMotionManager> slowmotionEffect;
    bool useSlowmotion = true;
    Handle<ParticleEmitter> blockFX;
    Handle<ParticleEmitter> parryFX;
    Handle<ParticleEmitter> hitFX;
    std::optional<LayerMask> hitLayer;
    std::string blockAnimParam = "isBlocking";
    std::string hitAnimParam = "Hit";
    std::string parryAnimParam = "Parry";
    std::string idleAnimParam = "isIdle";

    bool isBlocking = false;
    bool isParry = false;
    float timer = 0;
    bool blockTimerCountdown = false;
};

/// Passes the bat clip's moments on to whoever listens.
class BaseballBatAnimEvent : public Component {
public:
    static void Describe(Type<BaseballBatAnimEvent>& type);

    void onInteractCallback() { onInteract.Raise(); }
    void onSecondaryInteractCallback() { onSecondaryInteract.Raise(); }
    void OnParryCallback() { onParry.Raise(); }
    void PlayBatSwingAudio();

    Event<> onInteract;
    Event<> onSecondaryInteract;
    Event<> onParry;
};

}  // namespace varuk
