#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossPremanCategoryA.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/enemies/EnemyBaseClass.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameInputManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/ContohQuestSceneInstance.h"
#include "quests/story/StoryReferenceManager.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

/// The end of the first chapter, from a town save in which the chapter's other quests are behind the player.
class BossFightLong : public Playthrough {
protected:
    static QuestManager& Quests() { return *QuestManager::Existing(); }
    static bool Claimed(std::string_view id) { return Quests().IsCompletedQuestClaimed(std::string(id)); }
    static Handle<ContohQuestSceneInstance> Finale() {
        return StoryReferenceManager::Find<ContohQuestSceneInstance>();
    }
    static BossPremanCategoryA& Boss() { return *Finale()->Boss(); }
    static PlayerHealthSystem& Health() { return *PlayerScript::Instance()->playerHealth; }
    static bool InCutscene() {
        const auto modes = GameInputManager::Existing();
        return modes && (modes->IsInDialogueCutscene() || modes->IsInSequenceCutscene());
    }
    static bool BoxShows() {
        const auto window = DialogueSceneInstance::Existing();
        return window && window->IsDialogueActive();
    }
    static Handle<EnemyBossHealthDisplay> Bar() { return EnemyBossHealthDisplay::Current(); }

    void StartBeforeTheFinale() {
        StartInTown([](LiveData& save) {
            save.money = 500;
            save.playerMarkedQuestID = GameHud::kDailyChallengeID;
            for (int quest = 1; quest <= 14; ++quest)
                save.questDataList.push_back({fmt::format("Story1-{}", quest), 1, true});
        });
    }
    /// Walks up to Pak Darto and hears him out, which sends the player to the field.
    void TakeOnTheLastQuest() {
        Do("walk Pak Darto");
        Do("face Pak Darto/Eyes");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Talk"));
        Do(options.touch ? "tap Talk" : "key " + KeyOf("Talk"));
        WaitUntil([] { return InCutscene() && BoxShows(); }, 8);
        for (int line = 0; line < 6 && BoxShows(); ++line) {
            Do("wait 2");
            if (BoxShows()) Do(options.touch ? "tap Dialogue/Window" : "key space");
        }
        WaitUntil([] { return Finale()->IsFightRunning() && !InCutscene(); }, 30);
        // The fade clears on him squaring up, before his first move.
        WaitUntil([] { return !UIUtilityManager::Instance()->IsBlocking(); }, 5);
        tauntsOnAClearScreen = Boss().IsTaunting() && Boss().State() == BossBrawler::BossState::Idle;
        Do("wait 2.5");
    }
    /// Fights with the bat until one of the two is down, stepping aside out of the circle when he winds up
    /// his jump; or only stands there.
    void Fight(bool hitBack, float seconds) {
        if (hitBack) TakeBat();
        for (float spent = 0; spent < seconds && !Boss().IsBossDead() && !Health().IsDead(); spent += 0.5f) {
            // He may be in the air.
            Try("face Bang Gondrong/Body/Hips/Spine/Chest");
            const auto marker = Boss().AOEMarker();
            if (hitBack && marker->IsCharging() && marker->Fill() > 0.5f) {
                sawSmash = true;
                Do(options.touch ? "drag 200 200 320 200" : "key d 1");
                continue;
            }
            if (Boss().IsInvincible()) sawPotion = true;
            if (Boss().State() == BossBrawler::BossState::Stunned) sawStun = true;
            // Blows are wasted on him while the potion works, and a wear-off during his jump waits for the
            // landing: hold off until the stars show.
            if (hitBack && !sawStun && (Boss().IsInvincible() || Boss().HoldsBuffRemoval())) {
                Do("wait 0.4");
                continue;
            }
            // The last swing may land late, and his fall darkens the screen.
            if (hitBack && !Boss().IsBossDead()) Do(options.touch ? "tap Buttons/Use" : "key mouse/left 0.1");
            Do("wait 0.4");
        }
    }

    bool tauntsOnAClearScreen = false;
    bool sawSmash = false;
    bool sawPotion = false;
    bool sawStun = false;
};

TEST_F(BossFightLong, BangGondrongIsBeatenOnTheFieldAndTheChapterStaysFinished) {
    StartBeforeTheFinale();
    TakeOnTheLastQuest();
    ASSERT_TRUE(Finale()->IsFightRunning());
    EXPECT_EQ(OfflineDataManager::Instance()->playerMarkedQuestID, "")
        << "the fight drops the tracked target";
    EXPECT_TRUE(tauntsOnAClearScreen);
    EXPECT_TRUE(Sees("Bang Gondrong")) << "his bar is on the HUD";
    Fight(true, 150);
    ASSERT_TRUE(Boss().IsBossDead()) << "health left " << Boss().Health();
    EXPECT_TRUE(sawSmash);
    EXPECT_TRUE(sawPotion);
    EXPECT_TRUE(sawStun);
    WaitUntil([] { return Claimed("Story1-15"); }, 10);
    Do("wait 3");
    EXPECT_TRUE(Sees("Chapter 1 complete"));
    WaitUntil([] { return !InCutscene(); }, 20);
    EXPECT_FALSE(Bar()->IsShown());

    Restart();
    ReachTown();
    EXPECT_TRUE(Claimed("Story1-15"));
    EXPECT_FALSE(Finale()->IsFightRunning());
}

TEST_F(BossFightLong, ADefeatOnTheFieldPutsTheFightBackAndItIsWonOnTheSecondGoByTouch) {
    options.touch = true;
    StartBeforeTheFinale();
    TakeOnTheLastQuest();
    Fight(false, 120);
    ASSERT_TRUE(Health().IsDead());
    Do("wait 2");
    ExpectFitsEverywhere("the defeat");
    Tap("To the clinic!");
    WaitUntil([] { return !Health().IsDead(); }, 10);
    Do("wait 3");
    EXPECT_FALSE(Quests().IsQuestStarted("Story1-15")) << "the fight is offered again";
    EXPECT_FALSE(Finale()->IsFightRunning());
    EXPECT_EQ(Boss().Health(), Boss().MaxHealth());
    EXPECT_FALSE(Bar()->IsShown());
    EXPECT_FALSE(Boss().GetObject().IsActive()) << "he waits for the next fight";

    tauntsOnAClearScreen = false;
    TakeOnTheLastQuest();
    EXPECT_TRUE(tauntsOnAClearScreen) << "and so after a retry";
    EXPECT_TRUE(Bar()->IsShown());
    ExpectFitsEverywhere("the fight with the boss's bar");
    ExpectControlsApartEverywhere("the controls in a fight");
    Fight(true, 150);
    ASSERT_TRUE(Boss().IsBossDead()) << "health left " << Boss().Health();
    WaitUntil([] { return Claimed("Story1-15"); }, 10);
    EXPECT_FALSE(Finale()->IsFightRunning());
}

}  // namespace
}  // namespace varuk
