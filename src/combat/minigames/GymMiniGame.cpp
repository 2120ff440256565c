/*
 * Runs a tapping game that trains the player's maximum health, started from a paid barbell or from
 * gear at home. A starter gives the manager its camera, its lifted object and its values; the game
 * then fades in, counts taps against a draining score and ends in success, failure or
 * cancellation. `isActive`, `miniGameState` and `onFinish` steer the round: taps and the countdown
 * count only in `GAME`, and `END` makes the next frame leave. The growing bar is only a display,
 * while the health itself is added by the starters' `AddHP`. Both starters keep the once-a-day
 * rule through ids in one saved list.
 */
#include "combat/minigames/GymMiniGame.h"

#include <algorithm>
#include <cmath>

#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/utilities/EntityEnumFlag.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "player/hands/HandModelLoaders.h"
#include "player/hands/PlayerHandSkin.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "progression/skills/SkillManager.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "quests/manager/QuestManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// The length of the ray that looks for a sleeping area, measured from one `kUp` above the gear,
// not from the gear itself.
constexpr float kAreaReach = 10;

// Null while there is no player, so callers check it before use.
Handle<PlayerHealthSystem> Health() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerHealth : nullptr;
}

bool IsDone(const std::string& id) {
    // The paid gym and the gear at home share this list, so two starters with the same id would
    // count as one training.
    const auto& marks = OfflineDataManager::Instance()->dailyStringList;
    return std::ranges::find(marks, id) != marks.end();
}

void MarkDone(const std::string& id) {
    if (!IsDone(id)) OfflineDataManager::Instance()->dailyStringList.push_back(id);
}

// False as well when there is no quest manager, so a scene without one does not block the
// training.
bool TutorialRuns() {
    const auto quests = QuestManager::Existing();
    return quests && quests->IsInTutorial();
}

/// Raises the maximum health and the health with it.
void GainHealth(float amount) {
    if (const auto health = Health()) {
        // The maximum goes up first, so that a player in full health has room for the added
        // points.
        health->AddMaxHealt(amount);
        health->AddHealth(amount);
    }
}

/// At once, so that a gain is kept even if the game ends before the next save.
void Save() {
    if (const auto saves = OfflineDataManager::Existing()) saves->SaveAllData({.getAllData = true});
}

}  // namespace

// The tap

void GymTapObject::Describe(Type<GymTapObject>& type) {
    using Self = GymTapObject;
    type.Field("target", &Self::target);
    type.Field("OnClicked", &Self::OnClicked);
    type.State("active", &Self::active);
    type.State("defaultScore", &Self::defaultScore);
    type.State("dividedSpeed", &Self::dividedSpeed);
    type.State("counterAddSpeed", &Self::counterAddSpeed);
    type.Operation("Tap", &Self::Tap);
}
VARUK_REGISTER(GymTapObject);

void GymTapObject::Set(float value) {
    // The animator comes from the current target, so the target has to be set before this.
    // `PrepareGame` keeps that order by choosing the gym before the score.
    anim = target ? target->Get<Animator>() : nullptr;
    defaultScore = value;
    counterAddSpeed = 1;
    if (anim) anim->SetFloat("animSpeed", counterAddSpeed);
    // The divisor grows more slowly than the score. A score of 10 adds 10 / 55 = 0.18 to the speed
    // per tap and one of 20 adds 20 / 60 = 0.33. Values of 0 or less share the last case with
    // those above 20.
    dividedSpeed = value > 0 && value <= 5     ? 50
                   : value > 5 && value <= 10  ? 55
                   : value > 10 && value <= 20 ? 60
                                               : 70;
}

void GymTapObject::ResetState() {
    // Called once a frame during a rest, this takes 1 off the speed per second and stops at the
    // normal pace of 1, so the way down from 3 lasts 2 seconds.
    counterAddSpeed = std::max(1.f, counterAddSpeed - Time::Delta());
    if (anim) anim->SetFloat("animSpeed", counterAddSpeed);
}

void GymTapObject::targetActive(bool value) {
    if (target) target->SetActive(value);
}

void GymTapObject::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Tap();
}

void GymTapObject::Tap() {
    // The pointer and the `Tap` operation both come through here, so this one test blocks taps
    // before play opens and after a win.
    if (!active) return;
    // With a score of 5 a tap adds 5 / 50 = 0.1, so about 20 taps without a rest bring the speed
    // from 1 to the limit of 3.
    counterAddSpeed = std::min(LIMIT_SPEED_ANIMATION, counterAddSpeed + defaultScore / dividedSpeed);
    if (anim) {
        anim->SetTrigger("move");
        anim->SetFloat("animSpeed", counterAddSpeed);
    }
    PlaySFX("gym-barbel-training");
    // Raised last, because `OnTap` may end the round and switch this object off from within the
    // call.
    OnClicked.Raise();
}

// The bar of the maximum health

void GymUIVisualHP::Describe(Type<GymUIVisualHP>& type) {
    using Self = GymUIVisualHP;
    type.Field("target", &Self::target);
    // Required because the methods below use the bar without a null check; the two texts may be
    // left empty.
    type.Field("sliderVisual", &Self::sliderVisual).Required();
    type.Field("hpText", &Self::hpText);
    type.Field("healthIncreaseText", &Self::healthIncreaseText);
    type.State("initHp", &Self::initHp);
}
VARUK_REGISTER(GymUIVisualHP);

void GymUIVisualHP::Init() {
    // This has to run before the bar first grows, or the grown place and size would be remembered
    // as the start.
    tempAnchorPosVisual = sliderVisual->AnchoredPosition();
    tempSizeDeltaVisual = sliderVisual->Size();
    GetObject().SetActive(false);
}

void GymUIVisualHP::Set() {
    sliderVisual->SetAnchoredPosition(tempAnchorPosVisual);
    sliderVisual->SetSize(tempSizeDeltaVisual);
    const auto health = Health();
    // Read at the start of a round, before a gain is added, because `Action` counts up from this
    // value.
    initHp = health ? health->MaxHealthPoint() : 0;
    if (hpText) hpText->SetText(fmt::format("{}", static_cast<int>(std::floor(initHp))));
}

// One tween drives the offset, the width and the number, so that they stay in step. The growth
// lasts 1 second, the full bar stays for another half, and then `callback` runs. The player's
// health is only read here.
void GymUIVisualHP::Action(float increase, std::function<void()> callback) {
    GetObject().SetActive(true);
    const auto health = Health();
    const bool belowLimit = health && health->MaxHealthPoint() < health->MaxHealthPointLimit();
    // Below the limit, a maximum of 100 with an increase of 2 counts from 100 to 102. At the limit
    // the bar still fills, but the number ends at the limit and the text shows "+ 0". Without
    // player health the number stays where it is.
    const float end = belowLimit ? initHp + increase : health ? health->MaxHealthPointLimit() : initHp;
    if (healthIncreaseText)
        healthIncreaseText->SetText(fmt::format("+ {}", belowLimit ? static_cast<int>(increase) : 0));
    // Each vector packs the horizontal offset, the width and the health, in that order.
    const Vec3 from = {tempAnchorPosVisual.x, tempSizeDeltaVisual.x, initHp};
    const Vec3 to = {target.x, target.y, end};
    Tween::Value(this, from, to, 1.f, [this](Vec3 step) {
        sliderVisual->SetAnchoredPosition({step.x, tempAnchorPosVisual.y});
        sliderVisual->SetSize({step.y, tempSizeDeltaVisual.y});
        if (hpText) hpText->SetText(fmt::format("{}", static_cast<int>(std::floor(step.z))));
    }).OnComplete([this, callback = std::move(callback)] {
        After(0.5f, [this, callback] {
            GetObject().SetActive(false);
            if (callback) callback();
        });
    });
}

// The minigame

void GymMiniGame::Describe(Type<GymMiniGame>& type) {
    using Self = GymMiniGame;
    type.Base<BaseMiniGame>();
    // The tap object and the health bar are used without null checks, while the optional handles
    // below are tested before use.
    type.Field("gymTapObject", &Self::gymTapObject).Required();
    type.Field("uiVisualHP", &Self::uiVisualHP).Required();
    type.Field("uiVisualTimer", &Self::uiVisualTimer);
    type.Field("infoObj", &Self::infoObj);
    type.Field("closeButton", &Self::closeButton);
    type.Field("sfxIdToPlayOnInteract", &Self::sfxIdToPlayOnInteract);
    type.Field("valueScore", &Self::valueScore);
    type.State("onFinish", &Self::onFinish);
    type.State("counterTimer", &Self::counterTimer);
    type.State("gymRoomCamera", &Self::gymRoomCamera);
}
VARUK_REGISTER(GymMiniGame);

void GymMiniGame::Init() {
    BaseMiniGame::Init();
    uiVisualHP->Init();
    if (closeButton) {
        // Removing first keeps a repeated `Init` from leaving two subscriptions on the button.
        closeButton->onClick.Remove(this);
        closeButton->onClick.Add(this, [this] { ExitMiniGame(); });
        closeButton->GetObject().SetActive(false);
    }
}

void GymMiniGame::Call() {
    BaseMiniGame::Call();
    // When the base refuses to start, returning here leaves the player free and the gym as it was.
    if (miniGameState != MiniGameState::START) return;
    if (scoreCounter) {
        scoreCounter->Set(0);
        scoreCounter->SetActive(false);
    }
    if (infoObj) infoObj->SetActive(false);
    if (uiVisualTimer) uiVisualTimer->SetActive(false);
    // From here on `ExitMiniGame` takes effect, though `OnFrame` does nothing more until the state
    // moves on from `START`.
    isActive = true;
    onFinish = false;
    timerToDecreaseScore = 1;
    counterTimer = 0;
    uiVisualHP->Set();
    gymTapObject->isActive(false);
    // The old subscription goes first, since two of them would count one tap twice.
    gymTapObject->OnClicked.Remove(this);
    gymTapObject->OnClicked.Add(this, &GymMiniGame::OnTap);
    gymTapObject->targetActive(false);
    // The visible change of place: the player is held, the gym camera comes on and the gear
    // appears. With a fade it runs once the screen is covered, so that the jump is not seen.
    const auto enter = [this] {
        ResetState(true);
        gymTapObject->targetActive(true);
        DressHands();
    };
    if (!isUsingFade) {
        enter();
        StartGame();
        return;
    }
    // The fade goes on after this method returns, and the game may be gone by then. The callbacks
    // therefore test this handle before they touch anything.
    const Handle<GymMiniGame> self = this;
    // Half a second in, a second of delay and half a second out: play opens about 2 seconds after
    // the call, when the view is clear again.
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.5f,
               .easing = Ease::InSine,
               .onDone =
                   [self, enter] {
                       if (self) enter();
                   }},
        .out = {.delay = 1,
                .seconds = 0.5f,
                .easing = Ease::OutSine,
                .onDone =
                    [self] {
                        if (self) self->StartGame();
                    }},
    });
}

void GymMiniGame::ResetState(bool isPlayerOnMiniGame) {
    BaseMiniGame::ResetState(isPlayerOnMiniGame);
    // Switched together with the hold, so entering and leaving the round both go through this one
    // method.
    if (gymRoomCamera) gymRoomCamera->SetActive(isPlayerOnMiniGame);
}

void GymMiniGame::SetValueScore(float value) {
    valueScore = value;
    // The same value serves twice: as the points of a tap in `OnTap`, and as the base of the
    // lifting speed in the tap object.
    gymTapObject->Set(value);
}

void GymMiniGame::SetMaxScore(int value) {
    if (scoreCounter) scoreCounter->SetMaxScore(value);
}

// The tap object is switched on before the state reaches `GAME`, so early taps already move the
// gear, but `OnTap` does not score them.
void GymMiniGame::StartGame() {
    gymTapObject->isActive(true);
    if (closeButton) closeButton->GetObject().SetActive(true);
    if (uiVisualTimer) uiVisualTimer->SetActive(true);
    if (infoObj) infoObj->SetActive(true);
    StartState();
}

float GymMiniGame::Score() const {
    return scoreCounter ? scoreCounter->GetCurrent() : 0;
}

// Without a counter this and `Score` are both 0, so `OnTap` takes the first tap as reaching the
// goal.
float GymMiniGame::MaxScore() const {
    return scoreCounter ? scoreCounter->SliderMaxValue() : 0;
}

void GymMiniGame::OnFrame() {
    if (!isActive) return;
    // This test has to come before the one for `onFinish`, which is still set when a won round
    // reaches `END`; the other way round, the game would never leave.
    if (miniGameState == MiniGameState::END) return ExitMiniGame();
    if (miniGameState != MiniGameState::GAME || onFinish) return;
    const auto input = InputManager::Instance();
    if (input && input->menuInputAction && input->menuInputAction->WasPressed()) ExitMiniGame();
    TimeDeplete();
    // `counterTimer` measures the rest since the last tap. Once it reaches 1 second it stops
    // growing, and each further frame drains the score by the frame's time, which is 1 point per
    // second, until a tap sets it back to 0.
    if (counterTimer >= timerToDecreaseScore) {
        gymTapObject->ResetState();
        IncreaseScore(-Time::Delta());
    } else {
        counterTimer += Time::Delta();
    }
}

void GymMiniGame::OnTap() {
    if (miniGameState != MiniGameState::GAME || onFinish) return;
    counterTimer = 0;
    if (Score() < MaxScore()) IncreaseScore(valueScore);
    // The score is read again after the increase, so the tap that fills the bar also ends the
    // round. At 5 points a tap, a goal of 100 takes 20 taps if nothing drains.
    if (Score() < MaxScore()) return;
    // Set before `EndGame`, this stops the countdown and the drain while the health bar grows, so
    // a won round can't still run out of time.
    onFinish = true;
    gymTapObject->isActive(false);
    if (infoObj) infoObj->SetActive(false);
    if (closeButton) closeButton->GetObject().SetActive(false);
    EndGame();
}

// Settles the result. A failure goes to `END` at once and leaves on the next frame, while a
// success stays in `GAME` until the health bar has finished.
void GymMiniGame::CheckScore() {
    if (timeEnd) {
        miniGameState = MiniGameState::END;
        miniGameResult = MiniGameResult::FAILED;
        return;
    }
    miniGameResult = MiniGameResult::SUCCESS;
    if (!sfxIdToPlayOnInteract.empty()) PlaySFX(sfxIdToPlayOnInteract);
    // The starter's own gain comes first, then that of the paid gym, and 0 if there is neither. It
    // only feeds the display.
    const float gain = healthGain ? static_cast<float>(*healthGain)
                       : InteractedGymNPC::Existing()
                           ? static_cast<float>(InteractedGymNPC::Existing()->GetHealthIncreaseValue())
                           : 0.f;
    // Half a second of waiting, 1 of growth and half a second of the full bar put `END`, and with
    // it the exit, about 2 seconds after the win.
    After(0.5f, [this, gain] {
        uiVisualHP->Action(gain, [this] {
            miniGameState = MiniGameState::END;
            AddAchievement();
        });
    });
}

void GymMiniGame::ExitMiniGame() {
    if (!isActive) return;
    // A won round is paid for: closing while its bar still grows waits for the end.
    if (onFinish && miniGameState != MiniGameState::END) return;
    // Cleared before the fade, so that a second press of the button or the menu key during that
    // second doesn't start another exit.
    isActive = false;
    gymTapObject->isActive(false);
    const Handle<GymMiniGame> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 1,
               .easing = Ease::InSine,
               .onDone =
                   [self] {
                       if (!self) return;
                       // The order matters: `BackToGame` may turn the result into `CANCELLED`, and
                       // the base then runs the callback that belongs to the result. The player is
                       // released after that, still behind the covered screen.
                       self->BackToGame();
                       self->BaseMiniGame::ExitMiniGame();
                       self->ResetState(false);
                       self->gymTapObject->isActive(false);
                       self->gymTapObject->OnClicked.Remove(self.Get());
                       self->gymTapObject->targetActive(false);
                   }},
        .out = {.delay = 1, .seconds = 1, .easing = Ease::OutSine},
    });
}

void GymMiniGame::BackToGame() {
    if (closeButton) closeButton->GetObject().SetActive(false);
    GetObject().SetActive(false);
    // Any state but `END` means that the player left early. This has to be tested before the state
    // is reset on the next line.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
}

void GymMiniGame::SetGym(Handle<Object> camera, Handle<Object> gymObject, bool fade,
                         std::optional<int> ownGain) {
    gymRoomCamera = camera;
    gymTapObject->Target(gymObject);
    // Inactive objects are searched too, because the gear may still be hidden when a starter
    // chooses it.
    handSkin = gymObject ? gymObject->GetInChildren<PlayerHandSkin>(Search::IncludeInactive) : nullptr;
    isUsingFade = fade;
    // Overwritten for each starter, even with nothing, so that the gain of the gear at home is not
    // shown for a later training at the paid gym.
    healthGain = ownGain;
}

void GymMiniGame::DressHands() {
    if (!handSkin) return;
    // Done on each entry, so a skin colour changed between two rounds shows in the next one.
    if (const auto sequenceHand = handSkin->GetObject().Get<PlayerHandMotorTemplateForSequence>())
        sequenceHand->SetSkinColor(OfflineDataManager::Instance()->skinColorIdx);
}

void GymMiniGame::SetGym(TriggerInteractGymMiniGame& target) {
    SetGym(target.minigameCamera(), target.GymObject(), target.IsUsingFade(), target.HealthGain());
}

void GymMiniGame::SetGym(InteractedGymNPC& target) {
    // No gain is passed, so `CheckScore` asks the barbell at the moment of the win and shows the
    // skill buff as it is then.
    SetGym(target.minigameCamera(), target.GymObject(), target.IsUsingFade(), std::nullopt);
}

// The paid gym

void InteractedGymNPC::Describe(Type<InteractedGymNPC>& type) {
    using Self = InteractedGymNPC;
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("payment", &Self::payment);
    type.Field("defaultScore", &Self::defaultScore);
    type.Field("id", &Self::id).Required();
    // Unless this is set, `defaultScore`, `maxScore` and `timer` are not passed on, and the game
    // keeps the values it has.
    type.Field("overrideThisValue", &Self::overrideThisValue);
    type.Field("maxScore", &Self::maxScore);
    type.Field("timer", &Self::timer);
    type.Field("isUsingFade", &Self::isUsingFade);
    type.Field("minigameCamera", &Self::camera).Required();
    type.Field("gymObject", &Self::gymObject).Required();
    type.Field("defaultHealthIncrease", &Self::defaultHealthIncrease);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
    type.State("addHpSkillBuff", &Self::addHpSkillBuff);
    type.Operation("Execute", &Self::Execute);
    type.Operation("AddHP", &Self::AddHP);
}
VARUK_REGISTER(InteractedGymNPC);

void InteractedGymNPC::OnStart() {
    // Calculated at once and again when the game is initialised, so that skills which are ready
    // only by then are counted. Later changes arrive through the event, filtered to the one kind
    // that matters here.
    RecalculateSkillBuff();
    GameManager::WaitUntilInitialize(this, [this] {
        RecalculateSkillBuff();
        if (const auto skills = SkillManager::Existing()) {
            skills->OnTotalStatBuffChanged.Add(this, [this](SkillStatBuffTypeEnum kind) {
                if (kind == SkillStatBuffTypeEnum::GymMaxHealthIncrease) RecalculateSkillBuff();
            });
        }
    });
}

void InteractedGymNPC::RecalculateSkillBuff() {
    // Starts from 0, so that a buff that has gone away, or a missing skill manager, leaves just
    // the default increase.
    addHpSkillBuff = 0;
    const auto skills = SkillManager::Existing();
    if (!skills) return;
    for (const SkillStatBuff& buff : skills->GetStatBuff(SkillStatBuffTypeEnum::GymMaxHealthIncrease)) {
        if (buff.type == SkillStatBuffTypeEnum::GymMaxHealthIncrease &&
            buff.valueType == SkillStatBuffValueType::Point)
            addHpSkillBuff = buff.value;
    }
}

int InteractedGymNPC::GetHealthIncreaseValue() const {
    // Rounded down to a whole number for the bar: a buff of 1.5 on the default of 2 gives 3.
    return static_cast<int>(std::floor(addHpSkillBuff + static_cast<float>(defaultHealthIncrease)));
}

void InteractedGymNPC::Execute() {
    PrepareGame(miniGameType);
    const auto manager = MiniGameManager::Instance();
    manager->Call();
    // The callbacks are needed only when the round ends, so handing them over after the start is
    // in time.
    manager->SetEventsOf(*this);
}

void InteractedGymNPC::AddHP() {
    GainHealth(addHpSkillBuff + static_cast<float>(defaultHealthIncrease));
    // Marked on the reward and not at the start, so a failed or cancelled training doesn't use up
    // the day. It comes before the save, so that the mark is stored with the gain.
    MarkDone(id);
    Save();
}

// The coach

void NPCGym::Describe(Type<NPCGym>& type) {
    using Self = NPCGym;
    type.Field("dialogScript", &Self::dialogScript).Required();
    type.Field("dumbellGym", &Self::dumbellGym).Required();
    type.Field("playerPos", &Self::playerPos).Required();
    type.Field("interactionTrigger", &Self::interactionTrigger);
    type.Operation("Interact", &Self::Interact);
    type.Operation("GivePayment", &Self::GivePayment);
    type.Operation("ExecuteMiniGame", &Self::ExecuteMiniGame);
    type.Operation("TeleportToDumbell", &Self::TeleportToDumbell);
    type.Operation("SetInteractionTrigger", &Self::SetInteractionTrigger);
}
VARUK_REGISTER(NPCGym);

void NPCGym::Interact() {
    if (TutorialRuns()) return ShowNotice("finish-tutorial-first");
    CheckAndStartDialogue();
}

void NPCGym::CheckAndStartDialogue() {
    const auto health = Health();
    const int payment = dumbellGym->Payment();
    const Substitutes money = {{"{money}", fmt::format("{}Kp", payment)}};
    // The first matching case wins. A player who has trained today hears that before the limit or
    // the price comes up, and nobody at the limit is offered a training to pay for. Exactly the
    // price is enough: 500 in hand buys a training for 500.
    if (IsDone(dumbellGym->ID())) {
        dialogScript->StartStartingCutscene("npc-gym-maaf-dialogue");
    } else if (health && health->MaxHealthPoint() >= health->MaxHealthPointLimit()) {
        dialogScript->StartStartingCutscene("npc-gym-temp-limit-dialogue");
    } else if (GameManager::Instance()->GetCurrency(MoneyType::Kp) >= static_cast<float>(payment)) {
        dialogScript->StartStartingCutscene("npc-gym-dialogue", {}, {}, {}, money);
    } else {
        dialogScript->StartStartingCutscene("npc-gym-nomoney-dialogue", {}, {}, {}, money);
    }
}

void NPCGym::GivePayment(bool pay) {
    if (!pay) return;
    GameManager::Instance()->ReduceCurrency(MoneyType::Kp, static_cast<float>(dumbellGym->Payment()),
                                            {.usePopupIfNotEnoughMoney = false, .canGoNegative = false});
}

void NPCGym::ExecuteMiniGame() {
    SetInteractionTrigger(false);
    // Holds the player right away. The game itself does so only once its fade has covered the
    // screen, which would leave time to walk off.
    ResetState(true);
    dumbellGym->Execute();
}

void NPCGym::TeleportToDumbell() {
    if (const auto player = PlayerScript::Existing())
        player->TeleportPlayer(playerPos->Position(), playerPos->Rotation(), {.fixStandingHeight = true});
}

void NPCGym::SetInteractionTrigger(bool active) {
    if (interactionTrigger) interactionTrigger->SetActive(active);
}

void NPCGym::ResetState(bool isPlayerOnMiniGame) {
    BaseMiniGame::HoldPlayer(isPlayerOnMiniGame);
}

// The gear at home

void TriggerInteractGymMiniGame::Describe(Type<TriggerInteractGymMiniGame>& type) {
    using Self = TriggerInteractGymMiniGame;
    type.Base<TriggerInteractMiniGame>();
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Field("defaultScore", &Self::defaultScore);
    type.Field("id", &Self::id).Required();
    type.Field("isUsingFade", &Self::isUsingFade);
    type.Field("overrideThisValue", &Self::overrideThisValue);
    type.Field("maxScore", &Self::maxScore);
    type.Field("timer", &Self::timer);
    type.Field("minigameCamera", &Self::camera).Required();
    type.Field("gymObject", &Self::gymObject).Required();
    type.Field("healthGain", &Self::healthGain);
    type.Operation("AddHP", &Self::AddHP);
}
VARUK_REGISTER(TriggerInteractGymMiniGame);

// Looks from above the gear along its own downward direction, so tilted gear looks along its tilt.
// Triggers count as hits, and only the object that the ray reports decides.
bool TriggerInteractGymMiniGame::CheckRaycastAreaTidur() const {
    const RayHit hit = Physics::Raycast({Position() + kUp, -GetObject().Up()}, kAreaReach,
                                        {raycastLayerMask, Triggers::Hit});
    return hit && EntityEnumFlag::IsOn(hit.collider->GetObject(), EntityEnum::SleepArea);
}

void TriggerInteractGymMiniGame::Execute() {
    // The refusals come before the mark, so being turned away doesn't use up the day's training.
    if (!CheckRaycastAreaTidur()) return ShowNotice("popup-gym-home-equipment-cant-do");
    if (IsDone(id)) return ShowNotice("popup-gym-home-equipment");
    if (TutorialRuns()) return ShowRefusal("finish-tutorial-first");
    // Marked before the round begins, unlike at the paid gym: failing or closing it still counts
    // as today's training.
    MarkDone(id);
    PrepareGame(miniGameType);
    TriggerInteractMiniGame::Execute();
}

// The amount comes from the caller, while the `healthGain` field only feeds the bar, so the two
// have to be kept equal for the display to be true. The day was already marked in `Execute`.
void TriggerInteractGymMiniGame::AddHP(int amount) {
    GainHealth(static_cast<float>(amount));
    Save();
}

void GymPickableCameraPosition::Describe(Type<GymPickableCameraPosition>&) {}
VARUK_REGISTER(GymPickableCameraPosition);

void GymPickableCameraPosition::OnEnable() {
    const auto body = Player::Instance();
    if (!body || !body->cameraRoot) return;
    // Copied once each time the object is shown; it doesn't follow the head afterwards. Without a
    // player or a camera root the object stays where it was.
    GetObject().SetPosition(body->cameraRoot->Position());
    GetObject().SetRotation(body->cameraRoot->Rotation());
}

}  // namespace varuk
