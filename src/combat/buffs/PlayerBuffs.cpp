/*
 * Gives the player timed buffs and shows their remaining time on the HUD. A trigger calls
 * PlayerBuffManager::ActivateBuff, which finds the matching buff; the buff sets its timer,
 * switches on its objects and hands itself to its icon. From then on the manager's frame drives
 * UpdateTimer, whose event redraws the icon, and when the time runs out the virtual DeactivateBuff
 * undoes the effect and raises the event that hides the icon. The handles from Current() are
 * tested before use, so a scene without a player or a HUD skips those steps.
 */
#include "combat/buffs/PlayerBuffs.h"

#include <cmath>

#include "combat/punch/PlayerPunchScript.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// Shared by the one-hit punch buff and the sink, so the water stops and the controls return at the
// moment the washed-hands buff begins.
constexpr float kWashSeconds = 3;
// The modifier is added and removed under this one key; if the two calls used different keys, the
// speed would not go back.
constexpr const char* kMoveSpeedModifier = "move-speed-buff";
constexpr const char* kWashingParameter = "IsCuciTangan";

// Inactive children are searched too, because the callers switch the roots off before they
// collect. The list is taken once, so an emitter added under a root later is not driven by
// SetEmitting.
std::vector<Handle<ParticleEmitter>> EffectsUnder(const std::vector<Handle<Object>>& roots) {
    std::vector<Handle<ParticleEmitter>> found;
    for (const auto& root : roots)
        if (root)
            for (const auto& effect : root->GetAllInChildren<ParticleEmitter>(Search::IncludeInactive))
                found.push_back(effect);
    return found;
}

void SetEmitting(const std::vector<Handle<ParticleEmitter>>& effects, bool on) {
    for (const auto& effect : effects) {
        if (!effect) continue;
        if (on) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void SetWashing(bool washing) {
    if (const auto hands = PickupPlaceScript::Current())
        hands->Hand().HandAnimator().SetBool(kWashingParameter, washing);
}

// An empty list matches no scene, so a caller that wants it to mean every scene has to test for
// that first.
bool IsInScenes(const std::vector<std::string>& scenes) {
    return std::ranges::find(scenes, The<Scenes>().ActiveName()) != scenes.end();
}

}  // namespace

void PlayerBuffBaseClass::Describe(Type<PlayerBuffBaseClass>& type) {
    using Self = PlayerBuffBaseClass;
    type.Field("type", &Self::type);
    type.Field("buffValuePercentage", &Self::buffValuePercentage);
    type.Field("defaultDuration", &Self::defaultDuration);
    type.Field("objToActivateWhenActive", &Self::objToActivateWhenActive);
    type.Field("OnBuffActivate", &Self::OnBuffActivate);
    type.Field("OnBuffDeactivate", &Self::OnBuffDeactivate);
    type.State("isActive", &Self::isActive);
    type.State("timer", &Self::timer);
}

// The timer is set before the icon is called, since the icon draws Timer() at once. Starting again
// overwrites the time rather than adding to it: with 12 seconds left, a new call for 60 leaves 60,
// not 72. A call with -1 takes defaultDuration.
void PlayerBuffBaseClass::ActivateBuff(float duration) {
    isActive = true;
    timer = duration > 0 ? duration : defaultDuration;
    for (const auto& shown : objToActivateWhenActive)
        if (shown) shown->SetActive(true);
    if (const auto icons = PlayerBuffUIManager::Current()) icons->ActivateIcon(type, *this);
    OnBuffActivate.Raise();
}

void PlayerBuffBaseClass::DeactivateBuff() {
    isActive = false;
    timer = 0;
    for (const auto& shown : objToActivateWhenActive)
        if (shown) shown->SetActive(false);
    OnBuffDeactivate.Raise();
}

// Listeners hear the new time before the buff ends, so the last value can be below 0: 0.01 left
// and a frame of 0.02 raise -0.01. The icon clamps it.
void PlayerBuffBaseClass::UpdateTimer() {
    if (!isActive) return;
    timer -= Time::Delta();
    OnTimerUpdate.Raise(timer);
    // A virtual call, so a derived buff also takes back its effect on the player when the time
    // runs out.
    if (timer <= 0) DeactivateBuff();
}

void PlayerBuff1HitPunch::Describe(Type<PlayerBuff1HitPunch>& type) {
    type.Base<PlayerBuffBaseClass>();
    type.Field("soapParticle", &PlayerBuff1HitPunch::soapParticle);
}
VARUK_REGISTER(PlayerBuff1HitPunch);

void PlayerBuff1HitPunch::OnStart() {
    for (const auto& soap : soapParticle)
        if (soap) soap->SetActive(false);
    particles = EffectsUnder(soapParticle);
}

void PlayerBuff1HitPunch::SetFoam(bool on) {
    SetEmitting(particles, on);
}

// The base activation waits for the end of the wash, so isActive, the icon and the countdown start
// then: 60 seconds granted are 60 seconds of punches, with the wash on top. If the buff is already
// running, its old time goes on counting during the wash. The duration is passed on as it came,
// and the base turns a value not above 0 into the default.
void PlayerBuff1HitPunch::ActivateBuff(float duration) {
    SetWashing(true);
    for (const auto& soap : soapParticle)
        if (soap) soap->SetActive(true);
    SetFoam(true);
    Tween::After(this, kWashSeconds, [this, duration] {
        PlayerBuffBaseClass::ActivateBuff(duration);
        if (const auto punch = PlayerPunchScript::Current()) punch->is1HitPunch = true;
        SetWashing(false);
        SetFoam(false);
    });
}

void PlayerBuff1HitPunch::DeactivateBuff() {
    PlayerBuffBaseClass::DeactivateBuff();
    if (const auto punch = PlayerPunchScript::Current()) punch->is1HitPunch = false;
}

void PlayerBuffMoveSpeed::Describe(Type<PlayerBuffMoveSpeed>& type) {
    type.Base<PlayerBuffBaseClass>();
}
VARUK_REGISTER(PlayerBuffMoveSpeed);

void PlayerBuffMoveSpeed::ActivateBuff(float duration) {
    PlayerBuffBaseClass::ActivateBuff(duration);
    if (const auto player = PlayerScript::Existing())
        player->AddMoveSpeedModifierPercentage(buffValuePercentage, kMoveSpeedModifier, true);
}

void PlayerBuffMoveSpeed::DeactivateBuff() {
    PlayerBuffBaseClass::DeactivateBuff();
    if (const auto player = PlayerScript::Existing())
        player->RemoveMoveSpeedModifierPercentage(kMoveSpeedModifier, true);
}

void PlayerBuffManager::Describe(Type<PlayerBuffManager>& type) {
    type.Field("buffsList", &PlayerBuffManager::buffsList);
}
VARUK_REGISTER(PlayerBuffManager);

Handle<PlayerBuffManager> PlayerBuffManager::Current() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerBuffManager : nullptr;
}

// A kind that is not in buffsList is passed over silently, and the caller gets no sign of it.
void PlayerBuffManager::ActivateBuff(PlayerBuffTypeEnum type, float duration) {
    if (const auto buff = Buff(type)) buff->ActivateBuff(duration);
}

Handle<PlayerBuffBaseClass> PlayerBuffManager::Buff(PlayerBuffTypeEnum type) const {
    for (const auto& buff : buffsList)
        if (buff && buff->type == type) return buff;
    return nullptr;
}

// An idle buff returns from UpdateTimer at once, so the whole list can be called each frame.
void PlayerBuffManager::OnFrame() {
    if (SceneLoadManager::IsLoading()) return;
    for (const auto& buff : buffsList)
        if (buff) buff->UpdateTimer();
}

void PlayerBuffUIIcon::Describe(Type<PlayerBuffUIIcon>& type) {
    type.Field("type", &PlayerBuffUIIcon::type);
    type.Field("timerText", &PlayerBuffUIIcon::timerText).Required();
}
VARUK_REGISTER(PlayerBuffUIIcon);

// An icon that already shows a buff lets go of it first; without that, its handlers would be added
// a second time when the same buff is started again. The time is drawn here as well, so the icon
// does not show an old figure until the next tick.
void PlayerBuffUIIcon::Activate(PlayerBuffBaseClass& buff) {
    if (buffClass) Deactivate();
    GetObject().SetActive(true);
    buffClass = &buff;
    UpdateUI(buff.Timer());
    buff.OnTimerUpdate.Add(this, [this](float seconds) { UpdateUI(seconds); });
    buff.OnBuffDeactivate.Add(this, [this] { Deactivate(); });
}

// Minutes and seconds are both rounded down: 75.4 gives 1 minute and 15 seconds, shown as 01:15.
// Below one second it reads 00:00 while the buff still runs.
void PlayerBuffUIIcon::UpdateUI(float seconds) {
    const float left = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(left / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    timerText->SetText(fmt::format("{:02}:{:02}", minutes, rest));
}

// Runs both from the buff's own event and directly, also on an icon that holds no buff; then it
// just hides the object. The handle is emptied before the handlers are removed, so a second call
// finds nothing to undo.
void PlayerBuffUIIcon::Deactivate() {
    if (const auto buff = std::exchange(buffClass, nullptr)) {
        buff->OnTimerUpdate.Remove(this);
        buff->OnBuffDeactivate.Remove(this);
    }
    GetObject().SetActive(false);
}

void PlayerBuffUIManager::Describe(Type<PlayerBuffUIManager>& type) {
    type.Field("icons", &PlayerBuffUIManager::icons);
}
VARUK_REGISTER(PlayerBuffUIManager);

Handle<PlayerBuffUIManager> PlayerBuffUIManager::Current() {
    return World::Current().FindFirst<PlayerBuffUIManager>(Search::IncludeInactive);
}

void PlayerBuffUIManager::OnStart() {
    // All icons are cleared first, which also hides those that the scene left visible; the running
    // buffs are put back after that.
    for (const auto& icon : icons)
        if (icon) icon->Deactivate();
    // A buff that runs on from the scene before shows again.
    if (const auto buffs = PlayerBuffManager::Current())
        for (const auto& icon : icons)
            if (icon)
                if (const auto buff = buffs->Buff(icon->type); buff && buff->IsActive())
                    icon->Activate(*buff);
}

void PlayerBuffUIManager::ActivateIcon(PlayerBuffTypeEnum type, PlayerBuffBaseClass& buff) {
    for (const auto& icon : icons)
        if (icon && icon->type == type) return icon->Activate(buff);
}

void TriggerActivatePlayerBuff::Describe(Type<TriggerActivatePlayerBuff>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("buffToActivate", &TriggerActivatePlayerBuff::buffToActivate);
    type.Field("sfxAudioID", &TriggerActivatePlayerBuff::sfxAudioID).Names(AssetIds<Sound>());
}
VARUK_REGISTER(TriggerActivatePlayerBuff);

void TriggerActivatePlayerBuff::Execute() {
    TriggerEventBaseClass::Execute();
    if (const auto buffs = PlayerBuffManager::Current()) buffs->ActivateBuff(buffToActivate, -1);
    PlayBuffSound();
}

void TriggerActivatePlayerBuff::PlayBuffSound() const {
    if (sfxAudioID.empty()) return;
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint(sfxAudioID, Position());
}

void TriggerBuffToilet::Describe(Type<TriggerBuffToilet>& type) {
    type.Base<TriggerActivatePlayerBuff>();
    type.Field("buffDuration", &TriggerBuffToilet::buffDuration);
    type.Field("fadeToBlackDur", &TriggerBuffToilet::fadeToBlackDur);
    type.Field("rumahScenes", &TriggerBuffToilet::rumahScenes);
}
VARUK_REGISTER(TriggerBuffToilet);

// Does not call the parent's Execute, which would grant the buff at once and for its default time;
// here it is granted when the screen is black. An empty rumahScenes refuses everywhere, unlike at
// the sink.
void TriggerBuffToilet::Execute() {
    if (!IsInScenes(rumahScenes)) return ShowNotice("cant-interact-here");
    PlayerScript::SetAllControls(false);
    // The fade may outlast this trigger, so its callback tests a handle before it reads any field.
    // The callback that returns the controls captures nothing, and so runs whether or not the
    // trigger is still there.
    const Handle<TriggerBuffToilet> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = fadeToBlackDur,
               .easing = Ease::InSine,
               .onDone =
                   [self] {
                       if (!self) return;
                       if (const auto buffs = PlayerBuffManager::Current())
                           buffs->ActivateBuff(self->buffToActivate, self->buffDuration);
                       self->PlayBuffSound();
                   }},
        .out = {.delay = 1,
                .seconds = fadeToBlackDur,
                .easing = Ease::OutSine,
                .onDone = [] { PlayerScript::SetAllControls(true); }},
    });
}

void TriggerBuffWastafel::Describe(Type<TriggerBuffWastafel>& type) {
    type.Base<TriggerActivatePlayerBuff>();
    type.Field("buffDuration", &TriggerBuffWastafel::buffDuration);
    type.Field("waterParticle", &TriggerBuffWastafel::waterParticle);
    type.Field("rumahScenes", &TriggerBuffWastafel::rumahScenes);
}
VARUK_REGISTER(TriggerBuffWastafel);

void TriggerBuffWastafel::OnStart() {
    TriggerActivatePlayerBuff::OnStart();
    if (waterParticle) {
        waterParticle->SetActive(false);
        particles = EffectsUnder({waterParticle});
    }
}

// Turning the water off stops the emitters but leaves the object active; it is inactive only until
// the first use.
void TriggerBuffWastafel::SetWater(bool on) {
    if (on && waterParticle) waterParticle->SetActive(true);
    SetEmitting(particles, on);
}

// Both refusals come before the controls are taken, so a refused use has nothing to restore. What
// is switched off here, the controls and the HUD, is switched back by the delayed call below.
void TriggerBuffWastafel::Execute() {
    const auto hands = PickupPlaceScript::Current();
    if (hands && hands->GetCurrHeldItem()) return ShowNotice("wastafel-cant-interact-holding-object");
    if (!rumahScenes.empty() && !IsInScenes(rumahScenes)) return ShowNotice("cant-interact-here");
    PlayerScript::SetAllControls(false);
    if (const auto input = GameInputManager::Existing()) input->SetIsHUDDisabled(true);
    PlayBuffSound();
    SetWater(true);
    if (const auto buffs = PlayerBuffManager::Current()) buffs->ActivateBuff(buffToActivate, buffDuration);
    Tween::After(this, kWashSeconds, [this] {
        PlayerScript::SetAllControls(true);
        if (const auto input = GameInputManager::Existing()) input->SetIsHUDDisabled(false);
        SetWater(false);
    });
}

}  // namespace varuk
