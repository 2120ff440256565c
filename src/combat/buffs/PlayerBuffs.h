#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class ParticleEmitter;
class TextLabel;

enum class PlayerBuffTypeEnum { OneHitPunch, MoveSpeed };

/// A timed buff of the player's: it runs for the time it is given, or a minute, and a new activation starts
/// the time again. Its start runs at the scene's start, as the rig is made.
class PlayerBuffBaseClass : public Component {
public:
    using ImpliedBase = PlayerBuffBaseClass;

    static void Describe(Type<PlayerBuffBaseClass>& type);

    /// A duration that is not above 0 is the default one.
    virtual void ActivateBuff(float duration);
    virtual void DeactivateBuff();
    /// Counts the time down, and ends the buff at 0.
    void UpdateTimer();

    bool IsActive() const { return isActive; }
    float Timer() const { return timer; }

    PlayerBuffTypeEnum type = PlayerBuffTypeEnum::OneHitPunch;
    float buffValuePercentage = 0;
    float defaultDuration = 60;
    Event<> OnBuffActivate;
    /// With the seconds left.
    Event<float> OnTimerUpdate;
    Event<> OnBuffDeactivate;

protected:
    void OnStart() override {}

    bool isActive = false;
    float timer = 0;
    std::vector<Handle<Object>> objToActivateWhenActive;
};

/// Washed hands: after three seconds of washing, every punch is a one-hit punch.
class PlayerBuff1HitPunch : public PlayerBuffBaseClass {
public:
    static void Describe(Type<PlayerBuff1HitPunch>& type);

    void ActivateBuff(float duration) override;
    void DeactivateBuff() override;

private:
    void OnStart() override;
    void SetFoam(bool on);

    std::vector<Handle<Object>> soapParticle;
    std::vector<Handle<ParticleEmitter>> particles;
};

/// Lighter feet: the player walks and runs faster by the percentage.
class PlayerBuffMoveSpeed : public PlayerBuffBaseClass {
public:
    static void Describe(Type<PlayerBuffMoveSpeed>& type);

    void ActivateBuff(float duration) override;
    void DeactivateBuff() override;
};

/// Holds one buff of each kind on the rig and counts their time, which stands still while a scene loads.
class PlayerBuffManager : public Component {
public:
    static void Describe(Type<PlayerBuffManager>& type);
    /// Empty where there is no player.
    static Handle<PlayerBuffManager> Current();

    /// The first buff of that kind; none, nothing.
    void ActivateBuff(PlayerBuffTypeEnum type, float duration);
    Handle<PlayerBuffBaseClass> Buff(PlayerBuffTypeEnum type) const;

private:
    void OnFrame() override;

    std::vector<Handle<PlayerBuffBaseClass>> buffsList;
};

/// One icon of the HUD, with minutes and seconds left of the buff it shows.
class PlayerBuffUIIcon : public Component {
public:
    static void Describe(Type<PlayerBuffUIIcon>& type);

    void Activate(PlayerBuffBaseClass& buff);
    void UpdateUI(float seconds);
    void Deactivate();

    PlayerBuffTypeEnum type = PlayerBuffTypeEnum::OneHitPunch;

private:
    Handle<TextLabel> timerText;
    Handle<PlayerBuffBaseClass> buffClass;
};

/// The HUD's row of buff icons.
class PlayerBuffUIManager : public Component {
public:
    static void Describe(Type<PlayerBuffUIManager>& type);
    /// The HUD's, if it has one.
    static Handle<PlayerBuffUIManager> Current();

    /// The first icon of that kind shows the buff.
    void ActivateIcon(PlayerBuffTypeEnum type, PlayerBuffBaseClass& buff);

private:
    void OnStart() override;

    std::vector<Handle<PlayerBuffUIIcon>> icons;
};

/// Grants a buff for its default time when used.
class TriggerActivatePlayerBuff : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerActivatePlayerBuff>& type);

    void Execute() override;

protected:
    void PlayBuffSound() const;

    PlayerBuffTypeEnum buffToActivate = PlayerBuffTypeEnum::OneHitPunch;
    std::string sfxAudioID;
};

/// The toilet: a short fade to black, and the buff for its time. Only in the listed scenes.
class TriggerBuffToilet : public TriggerActivatePlayerBuff {
public:
    static void Describe(Type<TriggerBuffToilet>& type);

    void Execute() override;

private:
    float buffDuration = 60;
    float fadeToBlackDur = 0.5f;
    std::vector<std::string> rumahScenes;
};

/// The sink: three seconds of running water and washing, with empty hands, and the buff for its time. An
/// empty list of scenes is every scene.
class TriggerBuffWastafel : public TriggerActivatePlayerBuff {
public:
    static void Describe(Type<TriggerBuffWastafel>& type);

    void Execute() override;

private:
    void OnStart() override;
    void SetWater(bool on);

    float buffDuration = 60;
    Handle<Object> waterParticle;
    std::vector<std::string> rumahScenes;
    std::vector<Handle<ParticleEmitter>> particles;
};

}  // namespace varuk
