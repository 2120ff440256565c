/*
 * Knocks the player out and checks the bill, the helpless time on the ground and the waking at the
 * clinic. KnockOut starts each scenario, and the defeat screen's button ends it, except where the
 * player quits while down. The tests share one check of the state after getting up, which covers
 * place, health, day, view and movement.
 */
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/render/Camera.h"
#include "player/hub/PlayerScript.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

class Defeat : public Playthrough {
protected:
    static PlayerHealthSystem& Health() { return *PlayerScript::Instance()->playerHealth; }
    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static Object& Named(std::string_view path) { return *World::Current().FindObject(path); }

    /// Stands in for a thug.
    void KnockOut() {
        // Far more than any health used here, so one blow is enough; the wait lets the fall end.
        Health().ReduceHealth(1000);
        Do("wait 1.5");
    }
    void ExpectUpAndAboutAtTheClinic() {
        const Vec3 spawn = Named("Clinic Spawn").Position();
        // The player's position lies 0.9 above the spawn point on the ground.
        EXPECT_THAT(Named("Player").Position(), IsNear(spawn + kUp * 0.9f, 0.1f));
        EXPECT_EQ(Health().HealthPoint(), Health().MaxHealthPoint());
        EXPECT_TRUE(Sees("Monday"));
        EXPECT_FALSE(Named("Defeat Screen").IsActive());
        EXPECT_NEAR(Camera::Main()->Position().y, 1.7f, 0.1f);
        // Walking off shows that the controls are free again.
        Do("walk -27 0 4");
    }
};

TEST_F(Defeat, CostsATenthOnceAndEndsAtTheClinic) {
    StartInTown([](LiveData& save) {
        save.money = 1005;
        save.currMaxHealth = 140;
        save.currHealth = 120;
    });
    EXPECT_EQ(Health().HealthPoint(), 120);
    KnockOut();
    // A second blow while down must cost nothing. A tenth of 1005 is 100.5, billed as 101, which
    // leaves 904; a second bill would take it lower.
    KnockOut();
    EXPECT_EQ(Money(), 904);
    EXPECT_TRUE(Sees("101"));
    // The view lies near the ground, against about 1.7 when standing.
    EXPECT_LT(Camera::Main()->Position().y, 0.5f);
    EXPECT_TRUE(Do("audit")["findings"].Items().empty());

    const Vec3 fallenAt = Named("Player").Position();
    Do("key w 1");
    Do("key escape");
    EXPECT_THAT(Named("Player").Position(), IsNear(fallenAt, 0.01f));
    Tap("To the clinic!");
    Do("wait 3");
    ExpectUpAndAboutAtTheClinic();
    // Up to the full 140, not just the 120 held before the fall.
    EXPECT_EQ(Health().HealthPoint(), 140);
}

// A screen opened and closed while the player is down frees only the screens' own locks: the player stays
// down until they get up.
TEST_F(Defeat, StaysDownWhileScreensComeAndGo) {
    StartInTown();
    KnockOut();
    const Vec3 fallenAt = Named("Player").Position();
    for (const char* key : {"i", "j", "k", "q", "tab", "p", "escape"}) {
        Do(fmt::format("key {}", key));
        Do("wait 0.5");
        Do("key escape");
        Do("wait 0.5");
    }
    for (const char* key : {"w", "a", "s", "d"}) Do(fmt::format("key {} 0.5", key));
    EXPECT_THAT(Named("Player").Position(), IsNear(fallenAt, 0.01f));
    Tap("To the clinic!");
    Do("wait 3");
    ExpectUpAndAboutAtTheClinic();
}

TEST_F(Defeat, LoadsTheTownFromASceneWithoutAHospital) {
    options.touch = true;
    StartInTown();
    // Without the hospital in the scene, getting up has to load the town again, so the test waits
    // for that scene before checking.
    Named("Hospital").Destroy();
    Tap("Pause Button");
    KnockOut();
    Tap("To the clinic!");
    WaitForScene("Town");
    Do("wait 1");
    ExpectUpAndAboutAtTheClinic();
}

TEST_F(Defeat, QuittingWhileDownLeavesOnePointOfHealth) {
    StartInTown([](LiveData& save) { save.money = 100; });
    Health().AddMaxHealt(30);
    KnockOut();
    // The bill makes an autosave due.
    Do("wait 31");
    Restart();
    ReachTown();
    EXPECT_EQ(Health().HealthPoint(), 1);
    // 130 is the usual 100 and the 30 added; health comes back as 1 and not 0, and the bill of 10
    // stays paid.
    EXPECT_EQ(Health().MaxHealthPoint(), 130);
    EXPECT_EQ(Money(), 90);
}

}  // namespace
}  // namespace varuk
