/*
 * Gives each tool its way of turning a use into strikes, and each target its answer to being
 * struck. The roller and the wrench strike once per call and show particles when the strike
 * returns a hit, while the watering can strikes as its pour starts and then repeats on a timer
 * until the pour stops. Targets take an optional value, pass it on or ignore it, and raise events
 * for their listeners. The two animation classes do no work of their own and only turn named
 * operations into events.
 */
#include "player/tools/ToolKinds.h"

#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextTable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/level/LevelXPManager.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/Notices.h"

namespace varuk {

void Gunting::Describe(Type<Gunting>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("damage", &Gunting::damage);
}
VARUK_REGISTER(Gunting);

void Roller::Describe(Type<Roller>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &Roller::interactParticle);
    type.Field("interactValue", &Roller::interactValue);
    type.Operation("PlayInteractParticle", &Roller::PlayInteractParticle);
}
VARUK_REGISTER(Roller);

void Roller::CheckRaycastAndInteract() {
    if (Strike(interactValue)) PlayInteractParticle();
}

void Roller::PlayInteractParticle() {
    if (interactParticle) interactParticle->Play();
}

void Wrench::Describe(Type<Wrench>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &Wrench::interactParticle);
    type.Field("interactValue", &Wrench::interactValue);
}
VARUK_REGISTER(Wrench);

void Wrench::CheckRaycastAndInteract() {
    const RayHit hit = Strike(interactValue);
    // Without a hit there is no point at which to place the burst.
    if (!hit || !interactParticle) return;
    Object& sparks = interactParticle->GetObject();
    const Handle<Object> holder = sparks.Parent();
    sparks.SetParent(nullptr);
    sparks.SetPosition(hit.point);
    interactParticle->Play();
    After(0.25f, [this, holder] {
        // The emitter is tested again because it may be gone by the time the delayed call runs.
        if (interactParticle) interactParticle->GetObject().SetParent(holder.Get());
    });
}

void Wateringcan::Describe(Type<Wateringcan>& type) {
    using Self = Wateringcan;
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("wateringParticle", &Self::wateringParticle);
    type.Field("wateringSFXSource", &Self::wateringSFXSource);
    type.Field("wateringValue", &Self::wateringValue);
    type.State("isPressInteracting", &Self::isPressInteracting);
    type.Operation("StartInteracting", &Self::StartInteracting);
    type.Operation("StopInteracting", &Self::StopInteracting);
    type.Operation("PlayWateringParticle", &Self::PlayWateringParticle);
    type.Operation("StopWateringParticle", &Self::StopWateringParticle);
}
VARUK_REGISTER(Wateringcan);

void Wateringcan::Interact() {
    if (!MayStart()) return;
    isInteracting = true;
    // Drops an early release still waiting from the press before, which would otherwise end this
    // new pour.
    releasedEarly = false;
    anim->SetBool("interacting", true);
    pressedFrame = static_cast<int>(Time::Frame());
}

void Wateringcan::ReleaseInteract() {
    // A tap shorter than a frame still pours once, and stops after it.
    if (pressedFrame == static_cast<int>(Time::Frame())) {
        releasedEarly = true;
        return;
    }
    anim->SetBool("interacting", false);
}

// Strikes at once, so the first strike doesn't wait for the timer, then arms the half-second
// countdown that OnFrame runs down.
void Wateringcan::StartInteracting() {
    Strike();
    isPressInteracting = true;
    _timer = 0.5f;
}

// OnDisable calls this too, so a can disabled in the middle of a pour comes back idle and strikes
// again only after StartInteracting.
void Wateringcan::StopInteracting() {
    isPressInteracting = false;
    _timer = 0;
}

void Wateringcan::OnFrame() {
    InteractablePickableWithAnimRaycastBaseClass::OnFrame();
    // Carries out a release that ReleaseInteract put off. When press and release both fall in
    // frame 10, the animator's flag stays true through that frame and goes false in the first
    // OnFrame of a later one.
    if (releasedEarly && pressedFrame != static_cast<int>(Time::Frame())) {
        releasedEarly = false;
        anim->SetBool("interacting", false);
    }
    if (!isPressInteracting || _timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Set back to the full half second, not added to, so a long frame gives one strike and its
    // overshoot is dropped. With 0.1 left, a frame of 0.3 strikes once and the next strike is due
    // 0.5 later.
    _timer = 0.5f;
    Strike();
}

// The particle and the sound are each optional, so a can may have one without the other.
void Wateringcan::PlayWateringParticle() {
    if (wateringParticle) wateringParticle->Play();
    if (wateringSFXSource) wateringSFXSource->Play();
}

void Wateringcan::StopWateringParticle() {
    if (wateringParticle) wateringParticle->Stop();
    if (wateringSFXSource) wateringSFXSource->Stop();
}

void StainSprite::Describe(Type<StainSprite>& type) {
    type.Field("icon", &StainSprite::icon).Required();
}

void StainTargetInteractBroom::Describe(Type<StainTargetInteractBroom>& type) {
    using Self = StainTargetInteractBroom;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnCleaned", &Self::OnCleaned);
    type.Field("icon", &Self::icon);
    type.Field("iconsSprites", &Self::iconsSprites);
}
VARUK_REGISTER(StainTargetInteractBroom);

void StainTargetInteractBroom::OnEnable() {
    // The picture is only seen, so it draws from a stream of its own and leaves the world's alone.
    if (icon && !iconsSprites.empty())
        icon->picture = iconsSprites[looks.Range(0, static_cast<int>(iconsSprites.size()))].icon;
    // Done at each enabling, so a stain that shows again can be hit even if its collider was
    // switched off in between.
    if (const auto box = Get<BoxCollider>()) box->SetEnabled(true);
}

void StainTargetInteractBroom::Interacted(std::optional<int>) {
    const auto quests = QuestManager::Existing();
    // Cleaning earns no XP during the tutorial. Without a quest manager it counts as outside the
    // tutorial; the achievement below counts in both cases.
    if (!(quests && quests->IsInTutorial())) {
        if (const auto levels = LevelXPManager::Existing()) levels->AddXP(levels->xp_BroomUsed, true);
    }
    if (const auto achievements = AchievementManager::Existing())
        achievements->AddAchievementProgress(AchievementGroup::UseMop, 1);
    // Switched off before the event is raised, so listeners find the stain already gone.
    GetObject().SetActive(false);
    OnCleaned.Raise();
    // Whoever uses the stain again must subscribe anew before its next cleaning.
    OnCleaned.RemoveAll();
}

void GuntingInteractable::Describe(Type<GuntingInteractable>& type) {
    using Self = GuntingInteractable;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("useMinLevel", &Self::useMinLevel);
    type.Field("minLevelToolType", &Self::minLevelToolType);
    type.Field("minToolLevelToInteract", &Self::minToolLevelToInteract);
    type.Field("OnInteract", &Self::OnInteract);
}
VARUK_REGISTER(GuntingInteractable);

void GuntingInteractable::Interacted(std::optional<int> amount) {
    if (useMinLevel) {
        const auto tools = ToolsManager::Existing();
        // Without a tools manager the tier is -1, the same as for a locked tool, so a minimum of 0
        // already refuses both.
        const int tier = tools ? tools->GetToolCurrTier(minLevelToolType) : -1;
        if (tier < minToolLevelToInteract) {
            const std::string name = Translate(fmt::format("tool-{}", EnumName(minLevelToolType)));
            // With a minimum index of 2, a tool at tier 1 is refused and the notice asks for level
            // 3. The return below then keeps OnInteract from being raised.
            ShowNotice("popup-tool-level-not-met",
                       {.substitutes = {{"{tool-name}", name}, {"{min-level}", minToolLevelToInteract + 1}}});
            return;
        }
    }
    // A strike without a value reaches the listeners as 0, so they can't tell it from a real 0.
    OnInteract.Raise(amount.value_or(0));
}

void ToolInteract::Describe(Type<ToolInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("onInteract", &ToolInteract::onInteract);
}
VARUK_REGISTER(ToolInteract);

void GenericTargetInteractablePickable::Describe(Type<GenericTargetInteractablePickable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnInteracted", &GenericTargetInteractablePickable::OnInteracted);
}
VARUK_REGISTER(GenericTargetInteractablePickable);

void GuntingAnimEvent::Describe(Type<GuntingAnimEvent>& type) {
    using Self = GuntingAnimEvent;
    type.Field("onStartInteract", &Self::onStartInteract);
    type.Field("onDoneInteract", &Self::onDoneInteract);
    type.Operation("OnStartCutting", &Self::OnStartCutting);
    type.Operation("OnDoneCutting", &Self::OnDoneCutting);
}
VARUK_REGISTER(GuntingAnimEvent);

void WateringCanAnimationEvent::Describe(Type<WateringCanAnimationEvent>& type) {
    using Self = WateringCanAnimationEvent;
    type.Field("onInteract", &Self::onInteract);
    type.Field("onPouringDone", &Self::onPouringDone);
    type.Field("onPullUp", &Self::onPullUp);
    type.Field("onInteractDone", &Self::onInteractDone);
    // Each operation raises one event and checks nothing about the others, so the order from
    // pouring to pulling up rests with whoever calls them.
    type.Operation("OnInteract", &Self::OnInteract);
    type.Operation("OnPouringDoneCallback", &Self::OnPouringDoneCallback);
    type.Operation("OnPullUpStartCallback", &Self::OnPullUpStartCallback);
    type.Operation("OnPullUpDoneCallback", &Self::OnPullUpDoneCallback);
}
VARUK_REGISTER(WateringCanAnimationEvent);

}  // namespace varuk
