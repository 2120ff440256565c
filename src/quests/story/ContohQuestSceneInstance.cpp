/*
 * Stages the end of a chapter on top of the base quest chain: a played sequence, a boss fight that
 * can be repeated, and a chapter-complete screen. Most scene changes happen in fade callbacks,
 * when the screen is black, and each callback holds a handle because the component may be gone by
 * then. The stages are not called one from another; each raises an event when it is over. A
 * victory claims the boss quest, while a defeat arrives through the player's respawn event and
 * restarts the story at that quest.
 */
#include "quests/story/ContohQuestSceneInstance.h"

#include "combat/bosses/BossPremanCategoryA.h"
#include "combat/enemies/EnemyBaseClass.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/animation/Sequence.h"
#include "engine/platform/Analytics.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/InteractionButtonManager.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/StoryReferenceManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/map/MapScreenScript.h"

namespace varuk {
namespace {

/// The chapter's fades: half a second to black, a second held, a second back.
Fade StandardFade(std::function<void()> atBlack, Ease back = Ease::InCubic) {
    // The work passed in runs when the fade to black ends, so the player does not see the change.
    // A whole fade takes 0.5 + 1 + 1 = 2.5 seconds, with the work done at 0.5.
    return {.in = {.seconds = 0.5f, .easing = Ease::InSine, .onDone = std::move(atBlack)},
            .out = {.delay = 1, .seconds = 1, .easing = back}};
}

// The registry and the player receive the opposite value, since theirs says whether normal objects
// are shown, while the input manager receives the mode itself. Each call with true needs a later
// one with false.
void SetSequenceMode(bool inSequence) {
    if (const auto registry = StoryReferenceManager::Existing())
        registry->SetObjectDuringSequence(!inSequence);
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringSequence(!inSequence);
    if (const auto input = GameInputManager::Existing()) input->SetIsInSequenceCutscene(inSequence);
}

void SetMusicOverride(bool value) {
    if (const auto game = GameManager::Existing()) game->overrideBGM = value;
}

}  // namespace

void ContohQuestSceneInstance::Describe(Type<ContohQuestSceneInstance>& type) {
    using Self = ContohQuestSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Field("sequenceQ15", &Self::sequenceQ15);
    type.Field("OnQ15CutsceneFinished", &Self::OnQ15CutsceneFinished);
    type.Field("objectsDuringBossFightQ16", &Self::objectsDuringBossFightQ16);
    type.Field("bossQ16", &Self::bossQ16).Required();
    type.Field("playerBossFightQ16Pos", &Self::playerBossFightQ16Pos).Required();
    type.Field("bossBossFightQ16Pos", &Self::bossBossFightQ16Pos).Required();
    type.Field("bossFightQ16Stuff", &Self::bossFightQ16Stuff).Required();
    type.Field("trashAreaBossFightQ16", &Self::trashAreaBossFightQ16);
    type.Field("OnBossQ16Dies", &Self::OnBossQ16Dies);
    type.Field("chapterCompleteImage", &Self::chapterCompleteImage);
    type.Field("chapterCompleteDur", &Self::chapterCompleteDur);
    type.Field("OnChCompleteFinished", &Self::OnChCompleteFinished);
    type.Operation("StartSequenceQ15", &Self::StartSequenceQ15);
    type.Operation("SequenceQ15Finished", &Self::SequenceQ15Finished);
    type.Operation("StartBossFightQ16", &Self::StartBossFightQ16);
    type.Operation("BossFightQ16", &Self::BossFightQ16);
    type.Operation("BossQ16Dies", &Self::BossQ16Dies);
    type.Operation("BossFightPlayerDies", &Self::BossFightPlayerDies);
    type.Operation("InitializeQ16", &Self::InitializeQ16);
    type.Operation("ShowChapterComplete", &Self::ShowChapterComplete);
    type.Operation("AddAnalytics", &Self::AddAnalytics);
}
VARUK_REGISTER(ContohQuestSceneInstance);

void ContohQuestSceneInstance::OnDestroy() {
    // Removes the fight's own listener; the base call must follow, or the sleep and clock
    // subscriptions would stay behind.
    ListenForDefeat(false);
    BaseStorySceneInstance::OnDestroy();
}

void ContohQuestSceneInstance::StartSequenceQ15() {
    // Without a sequence the story still moves on, with the same fade and the same finishing
    // event.
    if (!sequenceQ15) return SequenceQ15Finished();
    UIUtilityManager::Instance()->FadeTransition(
        StandardFade([self = Handle<ContohQuestSceneInstance>(this)] {
            if (!self) return;
            SetSequenceMode(true);
            // A sequence left from an earlier start is removed, so that only one exists at a time.
            if (self->currentActiveSequence) self->currentActiveSequence->Destroy();
            Object& played = self->sequenceQ15->Spawn({.parent = &self->GetObject()});
            self->currentActiveSequence = &played;
            // Its end, played out or skipped, starts the fight.
            if (const auto sequence = played.Get<Sequence>())
                sequence->onFinished.Add(self.Get(), [self] {
                    if (self) self->SequenceQ15Finished();
                });
        }));
}

void ContohQuestSceneInstance::SequenceQ15Finished() {
    UIUtilityManager::Instance()->FadeTransition(
        StandardFade([self = Handle<ContohQuestSceneInstance>(this)] {
            if (!self) return;
            SetSequenceMode(false);
            if (self->currentActiveSequence) self->currentActiveSequence->Destroy();
            self->currentActiveSequence = nullptr;
            // The event is raised a moment later, not in the same callback that destroys the
            // sequence and restores the normal mode.
            Tween::After(self, 0.05f, [self] {
                if (self) self->OnQ15CutsceneFinished.Raise();
            });
        }));
}

void ContohQuestSceneInstance::StartBossFightQ16(bool isFade) {
    // Without the fade the fight is set up at once, in full view.
    if (!isFade) return BossFightQ16();
    UIUtilityManager::Instance()->FadeTransition(
        StandardFade([self = Handle<ContohQuestSceneInstance>(this)] {
            if (self) self->BossFightQ16();
        }));
}

void ContohQuestSceneInstance::BossFightQ16() {
    // The field is where the player is: whatever was tracked is dropped, guide and HUD with it.
    if (const auto map = MapScreenScript::Existing()) map->ClearMapMarker();
    SetMusicOverride(true);
    AudioManager::Instance()->PlayBGM("Fight Theme",
                                      {.crossFadeNorm = 1, .startNextBGMFromBeginning = false});
    objectsDuringBossFightQ16.ActivateDeactivateObjects(true);
    if (const auto buttons = InteractionButtonManager::Existing()) buttons->ResetInteractionButton();
    if (const auto player = PlayerRole::Holder()) {
        // Movement is held only for the teleport. The release stands outside the position test, so
        // the player is freed even when no position is set.
        player->SetPlayerCanMove(false, kDefaultLockSource);
        if (playerBossFightQ16Pos)
            player->TeleportPlayer(playerBossFightQ16Pos->Position(), playerBossFightQ16Pos->Rotation(),
                                   {.setRotation = true});
        player->SetPlayerCanMove(true, kDefaultLockSource);
    }
    if (bossFightQ16Stuff) bossFightQ16Stuff->SetActive(true);
    ListenForDefeat(true);
    if (trashAreaBossFightQ16) {
        trashAreaBossFightQ16->SetActive(true);
        // The trash area is active for half a second only. The callback captures the object's
        // handle and not this component, so it is switched off even if the story is gone.
        const Handle<Object> trash = trashAreaBossFightQ16;
        Tween::After(this, 0.5f, [trash] {
            if (trash) trash->SetActive(false);
        });
    }
}

void ContohQuestSceneInstance::ListenForDefeat(bool listen) {
    const auto player = PlayerScript::Existing();
    const auto health = player ? player->playerHealth : nullptr;
    // Once per fight: the listener goes at every defeat and at the victory, and is never there twice.
    if (health) health->onRespawn.Remove(this, &ContohQuestSceneInstance::BossFightPlayerDies);
    // Stays false when listening was asked for but no player health was found.
    listensForDefeat = listen && health;
    if (listensForDefeat) health->onRespawn.Add(this, &ContohQuestSceneInstance::BossFightPlayerDies);
}

void ContohQuestSceneInstance::BossQ16Dies() {
    // Only the way to black is made here; nothing in this method brings the picture back.
    UIUtilityManager::Instance()->FadeInTransition(
        {.seconds = 0.5f, .easing = Ease::InSine, .onDone = [self = Handle<ContohQuestSceneInstance>(this)] {
             if (!self) return;
             if (const auto quests = QuestManager::Existing()) {
                 const std::string quest(kBossQuest);
                 // Start, one step and claim happen in one go, so the quest need not have been
                 // started before. No ending cutscene is started, so currQuestID does not move on
                 // here.
                 quests->StartQuest(quest);
                 quests->AddQuestProgress(quest, 1);
                 quests->ClaimCompletedQuest(quest);
             }
             if (self->bossFightQ16Stuff) self->bossFightQ16Stuff->SetActive(false);
             self->OnBossQ16Dies.Raise();
             if (const auto bar = EnemyBossHealthDisplay::Current()) bar->HideHealth(true);
             // Without this, a respawn after the victory would reset the boss quest.
             self->ListenForDefeat(false);
             self->objectsDuringBossFightQ16.ActivateDeactivateObjects(false);
         }});
}

void ContohQuestSceneInstance::RestartFromBossQuest() {
    // The progress is reset before the story starts again, so that the initialisation works from
    // the reset quest.
    if (const auto quests = QuestManager::Existing()) quests->ResetQuestProgress(kBossQuest);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    // InitializeStory ignores every call after the first, so the flag must be cleared for the
    // restart to take effect.
    isInitialized = false;
    InitializeStory({std::string(kBossQuest)});
}

void ContohQuestSceneInstance::BossFightPlayerDies() {
    // Comes first because the restart hides the story's per-quest objects; the boss and the
    // fight's objects are set afterwards, so that it cannot undo them.
    RestartFromBossQuest();
    if (bossQ16) bossQ16->InitializeEnemy(true);
    if (bossFightQ16Stuff) bossFightQ16Stuff->SetActive(false);
    objectsDuringBossFightQ16.ActivateDeactivateObjects(true);
    if (bossQ16 && bossBossFightQ16Pos) bossQ16->TeleportToPos(*bossBossFightQ16Pos);
    // The next BossFightQ16 adds the listener again.
    ListenForDefeat(false);
}

void ContohQuestSceneInstance::InitializeQ16() {
    // Unlike a defeat, this leaves the boss, the fight's objects and the defeat listener as they
    // are.
    RestartFromBossQuest();
}

void ContohQuestSceneInstance::ShowChapterComplete() {
    // With a chapterCompleteDur of 5, the image appears at about 0.6 seconds, the second fade
    // starts at 5.6, and the image goes at 6.1. The duration counts from black, and the first fade
    // needs 2 more seconds from there, so a value below 2 would start the second fade before the
    // first has ended.
    Tween::After(this, 0.1f, [self = Handle<ContohQuestSceneInstance>(this)] {
        if (!self) return;
        if (const auto player = PlayerRole::Holder()) {
            player->SetPlayerCanMove(false, kDefaultLockSource);
            player->SetLook(false, kDefaultLockSource);
        }
        if (const auto input = GameInputManager::Existing()) input->SetIsInSequenceCutscene(true);
        UIUtilityManager::Instance()->FadeTransition(StandardFade(
            [self] {
                if (!self) return;
                if (self->chapterCompleteImage) self->chapterCompleteImage->SetActive(true);
                SetMusicOverride(true);
                AudioManager& audio = *AudioManager::Instance();
                audio.PlaySFX("basketCheer3");
                audio.PlayBGM("bgmwin", {.crossFadeNorm = 1, .startNextBGMFromBeginning = true});
                Tween::After(self, self->chapterCompleteDur, [self] {
                    if (!self) return;
                    UIUtilityManager::Instance()->FadeTransition(StandardFade([self] {
                        if (!self) return;
                        AudioManager::Instance()->PlaySFX("Claim Reward");
                        // The override is lifted before the scene's music is asked for, so that
                        // the request is made with the flag already off.
                        SetMusicOverride(false);
                        if (const auto game = GameManager::Existing()) game->PlaySceneBGM();
                        if (const auto player = PlayerRole::Holder()) {
                            player->SetPlayerCanMove(true, kDefaultLockSource);
                            player->SetLook(true, kDefaultLockSource);
                        }
                        if (const auto input = GameInputManager::Existing())
                            input->SetIsInSequenceCutscene(false);
                        // Raised while the screen is black and the player is already free; the
                        // image is still active when the listeners run.
                        self->OnChCompleteFinished.Raise();
                        if (self->chapterCompleteImage) self->chapterCompleteImage->SetActive(false);
                    }));
                });
            },
            Ease::OutSine));
    });
}

void ContohQuestSceneInstance::AddAnalytics() {
    // Each call records the event once more, so the caller decides that it happens once per
    // chapter.
    The<Analytics>().Record("Quest:Chapter1:Completed");
}

}  // namespace varuk
