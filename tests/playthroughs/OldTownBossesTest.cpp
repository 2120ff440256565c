/*
 * Fights three bosses of the old town to the end, each from a save in which his quest has been
 * taken. A test writes that save, rides over from the town, walks into the boss's place to wake
 * him and lets Fight play until one side is down or the time is spent. Along the way Fight notes
 * the boss's states, his invincibility and any dodge in the fixture's fields, and the test checks
 * these afterwards together with the quest.
 */
#include "combat/bosses/BossPremanCategoryC.h"
#include "combat/bosses/BossPremanPopcorn.h"
#include "combat/enemies/EnemyBaseClass.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/save/LiveData.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

using State = BossBrawler::BossState;

/// The fist bosses of the old town, each met at his place while his quest of Opa Han's chain is under way.
class OldTownBossesLong : public Playthrough {
protected:
    static bool Complete(std::string_view id) {
        return QuestManager::Existing()->IsQuestComplete(std::string(id));
    }
    static PlayerHealthSystem& Health() { return *PlayerScript::Instance()->playerHealth; }
    static BossBrawler& Boss(std::string_view path) {
        // Both lookups are dereferenced at once, so the path must exist in the scene that is
        // loaded. A boss who still waits is found as well, as an inactive object.
        return *World::Current().FindObject(path)->Get<BossBrawler>();
    }

    /// In town, with Opa Han's chain taken up to that quest.
    void StartWith(std::string_view quest) {
        const std::string current(quest);
        StartInTown([current](LiveData& save) {
            save.money = 300;
            // Earlier quests are written as finished, the current one as open, and later ones not
            // at all. For "old-town-4" that gives 1 to 3 finished, 4 open and no entry for 5. A
            // name outside the five would leave the whole chain finished.
            for (int step = 1; step <= 5; ++step) {
                const std::string id = fmt::format("old-town-{}", step);
                if (id == current) {
                    save.questDataList.push_back({id, 0, false});
                    break;
                }
                save.questDataList.push_back({id, 1, true});
            }
        });
    }
    void RideToTheOldTown() {
        Do("walk 15.4 0 -4.7");
        Do("face 17 1 -2.5");
        Do("wait 0.3");
        ASSERT_TRUE(Sees("Ride to the old town"));
        Do(options.touch ? "tap Ride to the old town" : "key e");
        WaitForScene("Old Town");
        Do("wait 1");
    }
    /// Walks into his place, which wakes him.
    void Meet(std::string_view where, std::string_view path) {
        Do(fmt::format("walk {}", where));
        WaitUntil([path] { return Boss(path).GetObject().IsActive() && Boss(path).IsCombating(); }, 10);
    }
    /// Swings the bat at him, or only stands there, until one of the two is down. A fighter sidesteps while a
    /// charge's ring shows, and saves his swings while the potion works.
    void Fight(std::string_view path, bool hitBack, float seconds) {
        BossBrawler& boss = Boss(path);
        // Null for a boss of another class, who is then fought without sidestepping.
        const auto* charger = dynamic_cast<BossPremanCategoryC*>(&boss);
        // Without hitBack the bat is never taken, so the player stands unarmed and is beaten.
        if (hitBack) TakeBat();
        // The time is counted, not measured: each pass adds half a second whatever it did, the
        // dodges and waits too. A limit of 150 therefore means at most 300 passes.
        for (float spent = 0; spent < seconds && !boss.IsBossDead() && !Health().IsDead(); spent += 0.5f) {
            seen.insert(boss.State());
            if (boss.IsInvincible()) sawInvincible = true;
            // The ring follows the player until the run begins: keep moving until he has gone by.
            if (hitBack && charger && charger->chargeMarker->IsActive()) {
                dodged = true;
                Do(options.touch ? "drag 200 200 330 200" : "key d 0.5");
                continue;
            }
            if (hitBack && boss.IsInvincible()) {
                Do("wait 0.4");
                continue;
            }
            Try(fmt::format("face {}/Body/Hips/Spine/Chest", path));
            if (hitBack && !boss.IsBossDead()) Do(options.touch ? "tap Buttons/Use" : "key mouse/left 0.1");
            // States can be brief, so the boss is looked at every tenth of a second; a single look
            // per pass could miss one that the test expects.
            for (int glance = 0; glance < 4; ++glance) {
                Do("wait 0.1");
                seen.insert(boss.State());
            }
        }
    }

    // These gather over all the fights of one test and are not cleared between them, so what
    // belongs to a first fight must be checked before the second begins.
    std::set<State> seen;
    bool sawInvincible = false;
    bool dodged = false;
};

TEST_F(OldTownBossesLong, SiPopcornAtThePictureHouseDrinksHisPotionAndFallsToTheBat) {
    StartWith("old-town-1");
    RideToTheOldTown();
    const std::string popcorn = "Encounters/Picture House/Si Popcorn";
    EXPECT_FALSE(Boss(popcorn).GetObject().IsActive()) << "he waits for the player";
    Meet("24 0 1", popcorn);
    // This boss uses the shared health bar on the screen, unlike the one at the coffee house.
    EXPECT_TRUE(EnemyBossHealthDisplay::Current()->IsShown());
    Fight(popcorn, true, 150);
    ASSERT_TRUE(Boss(popcorn).IsBossDead()) << "health left " << Boss(popcorn).Health();
    EXPECT_TRUE(sawInvincible);
    EXPECT_TRUE(seen.contains(State::ApplyBuff));
    EXPECT_TRUE(seen.contains(State::Stunned));
    EXPECT_TRUE(Complete("old-town-1"));
}

/// Bang Banteng with other draws of his attacks, skills and their timing.
class BangBantengLong : public OldTownBossesLong, public testing::WithParamInterface<std::uint64_t> {
protected:
    // The seed is set before the game starts, so that it governs the whole run.
    BangBantengLong() { options.seed = GetParam(); }
};

TEST_P(BangBantengLong, ChargesAcrossTheSquareDrinksHisPotionAndFallsToTheBat) {
    StartWith("old-town-4");
    RideToTheOldTown();
    const std::string banteng = "Encounters/Square/Bang Banteng";
    Meet("-4 0 -2", banteng);
    // Read once he is awake and before the first blow, so that any loss comes from this fight.
    const float before = Health().HealthPoint();
    Fight(banteng, true, 150);
    ASSERT_TRUE(Boss(banteng).IsBossDead())
        << "health left " << Boss(banteng).Health() << " player " << Health().HealthPoint();
    EXPECT_TRUE(seen.contains(State::ChargingAbility));
    EXPECT_TRUE(seen.contains(State::Charging));
    EXPECT_TRUE(dodged) << "his ring showed in time to step out of it";
    EXPECT_TRUE(sawInvincible);
    EXPECT_LT(Health().HealthPoint(), before) << "he hit back";
    EXPECT_TRUE(Complete("old-town-4"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BangBantengLong, testing::Values(1, 2, 3, 4, 5));

TEST_F(OldTownBossesLong, MasMinumanAtTheCoffeeHouseIsWholeAgainAfterADefeatAndFallsOnTheSecondGoByTouch) {
    // This fixture has no parameter, so touch is switched on here, ahead of StartWith, which
    // brings the game into town.
    options.touch = true;
    StartWith("old-town-2");
    RideToTheOldTown();
    const std::string minuman = "Encounters/Coffee House/Mas Minuman";
    EXPECT_FALSE(Boss(minuman).GetObject().IsActive()) << "he waits at his door";
    Meet("11 0 -22", minuman);
    EXPECT_FALSE(EnemyBossHealthDisplay::Current()->IsShown()) << "his bar is over his head";
    // The player only stands there, so the fight ends by his defeat, with both kinds of punch seen
    // on the way.
    Fight(minuman, false, 150);
    ASSERT_TRUE(Health().IsDead());
    EXPECT_TRUE(seen.contains(State::Punching));
    EXPECT_TRUE(seen.contains(State::HeavyPunching));
    Do("wait 2");
    Tap("To the clinic!");
    WaitForScene("Town");
    Do("wait 2");
    // Losing must leave the quest open, or the second visit would have nothing left to complete.
    EXPECT_FALSE(Complete("old-town-2"));

    RideToTheOldTown();
    // The boss is looked up by path again, because the rides have loaded other scenes since and a
    // reference kept from the first visit could not be relied on.
    EXPECT_FALSE(Boss(minuman).GetObject().IsActive()) << "he waits at his door";
    Meet("11 0 -22", minuman);
    EXPECT_EQ(Boss(minuman).Health(), Boss(minuman).MaxHealth());
    Fight(minuman, true, 150);
    ASSERT_TRUE(Boss(minuman).IsBossDead()) << "health left " << Boss(minuman).Health();
    EXPECT_TRUE(Complete("old-town-2"));
}

}  // namespace
}  // namespace varuk
