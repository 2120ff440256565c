#include "combat/bat/BaseballBat.h"
#include "combat/bosses/BossPremanCategoryB.h"
#include "combat/bosses/BossPremanCategoryD.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

PlayerHealthSystem& Health() {
    return *PlayerScript::Existing()->playerHealth;
}

Vec3 PlayerAt() {
    return World::Current().FindObject("Player")->Position();
}

float Apart(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

std::string At(Vec3 point) {
    return fmt::format("{:.3f} {:.3f} {:.3f}", point.x, point.y, point.z);
}

/// The old town's two bosses who throw, fought with bare fists from a save in which their quest has been
/// taken. The parameter tells whether it is played by touch.
class OldTownFightsLong : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    OldTownFightsLong() { options.touch = GetParam(); }

    /// Takes the chain's quests before this one as done and claimed, and this one as under way.
    void StartAtQuest(int quest, float health = 100) {
        StartInTown([quest, health](LiveData& save) {
            save.money = 300;
            save.currHealth = health;
            std::erase_if(save.questDataList,
                          [](const Quest_Data& data) { return data.questID.starts_with("old-town-"); });
            for (int done = 1; done < quest; ++done)
                save.questDataList.push_back({fmt::format("old-town-{}", done), 1, true});
            save.questDataList.push_back({fmt::format("old-town-{}", quest), 0, false});
        });
        Ride();
    }
    void Ride() {
        Do("walk 15.4 0 -4.7");
        Do("face 17 1 -2.5");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Ride to the old town"));
        Do(options.touch ? "tap Interaction 1" : "key e");
        WaitForScene("Old Town");
    }
    void Swing() { Do(options.touch ? "tap Buttons/Use" : "key mouse/left"); }
    void Block() { Do(options.touch ? "tap Buttons/Second Use" : "key mouse/right"); }
    /// A shot of his on its way to the player, and how far it still has to go.
    static std::optional<float> Incoming() {
        for (const auto& shot : World::Current().FindAll<Projectile>()) {
            if (!shot->IsShooted() || shot->Get<AOEProjectile>()) continue;
            const float left = Apart(shot->Position(), PlayerAt());
            // The one coming this way, not the one sent back.
            if (glm::dot(Vec2(shot->Direction().x, shot->Direction().z),
                         Vec2(PlayerAt().x - shot->Position().x, PlayerAt().z - shot->Position().z)) > 0)
                return left;
        }
        return std::nullopt;
    }
    /// Stands off, and sends one of his shots back at him with the bat.
    void ParryAShot(BossShooter& boss, std::string_view name) {
        const std::string chest = fmt::format("{}/Body/Hips/Spine/Chest", name);
        const int before = boss.Health();
        WaitUntil(
            [&] {
                Try("face " + chest);
                const auto left = Incoming();
                return left && *left < 2.4f;
            },
            20);
        Block();
        Swing();
        WaitUntil([&] { return boss.Health() < before; }, 4);
        EXPECT_EQ(before - boss.Health(),
                  static_cast<int>(std::nearbyint(static_cast<float>(Bat().BatDamage()) *
                                                  Bat().ReturnDamagePercentage() / 100)));
        EXPECT_EQ(boss.State(), BossShooter::BossState::Flinched);
        Do("wait 1");
    }
    /// Lets one of his shots meet the raised bat: a block, or a parry begun too early. Gives what it cost.
    float MeetAShot(std::string_view name, bool parryTooEarly) {
        const std::string chest = fmt::format("{}/Body/Hips/Spine/Chest", name);
        // Out of any circle of his that burns, so that only the shot counts.
        const AOETargetVisual& marker = *World::Current().FindObject(name)->Get<BossShooter>()->AOEMarker();
        const auto burns = [&] {
            return marker.IsOpen() && Apart(marker.Position(), PlayerAt()) < marker.AOERadius + 0.3f;
        };
        WaitUntil(
            [&] {
                if (burns()) StepOutOf(marker, {1, 0, 0});
                Try("face " + chest);
                const auto left = Incoming();
                return left && !burns() && (parryTooEarly || *left < 2.4f);
            },
            20);
        const float before = Health().HealthPoint();
        Block();
        if (parryTooEarly) Swing();
        WaitUntil([] { return !Incoming(); }, 3);
        Do("wait 0.1");
        return before - Health().HealthPoint();
    }
    static BaseballBat& Bat() { return *PickupPlaceScript::Current()->GetCurrHeldItem()->Get<BaseballBat>(); }
    /// Out of a circle on the ground, the way the player came.
    void StepOutOf(const AOETargetVisual& marker, Vec3 away) {
        const Vec3 centre = marker.Position();
        Vec3 out = PlayerAt() - centre;
        out.y = 0;
        if (glm::length(out) < 0.1f) out = away;
        const Vec3 goal = centre + glm::normalize(out) * (marker.AOERadius + 1.5f);
        Try("walk " + At(Vec3(goal.x, 0, goal.z)));
    }
    /// Closes in and swings the bat, stepping out of any circle that burns, until one of the two is down.
    void Fight(BossShooter& boss, std::string_view name, Vec3 away, float seconds) {
        const std::string chest = fmt::format("{}/Body/Hips/Spine/Chest", name);
        for (float spent = 0; spent < seconds && !boss.IsBossDead() && !Health().IsDead(); spent += 0.5f) {
            if (boss.IsInvincible()) sawPotion = true;
            if (boss.State() == BossShooter::BossState::Stunned) sawStun = true;
            const AOETargetVisual& marker = *boss.AOEMarker();
            if (marker.IsOpen()) sawCircle = true;
            if (marker.IsOpen() && Apart(marker.Position(), PlayerAt()) < marker.AOERadius + 0.3f) {
                StepOutOf(marker, away);
                continue;
            }
            if (Apart(boss.Position(), PlayerAt()) > 1.6f) Try(fmt::format("walk {}", name));
            Try("face " + chest);
            Swing();
            Do("wait 0.5");
        }
    }

    /// Lets him win after a first blow, wakes at the clinic, rides back and walks into his place again.
    void WinsAndWaitsAgain(int quest, std::string_view name, const std::vector<std::string_view>& way) {
        StartAtQuest(quest, 30);
        const auto boss = [&] { return World::Current().FindObject(name)->Get<BossShooter>(); };
        for (const std::string_view step : way) Do(fmt::format("walk {}", step));
        WaitUntil([&] { return boss()->IsCombating(); }, 5);
        TakeBat();
        Try(fmt::format("walk {}", name));
        Try(fmt::format("face {}/Body/Hips/Spine/Chest", name));
        Swing();
        Do("wait 0.6");
        ASSERT_LT(boss()->Health(), boss()->MaxHealth());
        WaitUntil([] { return Health().IsDead(); }, 90);
        Do("wait 1.5");
        Tap("To the clinic!");
        WaitForScene("Town");
        EXPECT_FALSE(EnemyBossHealthDisplay::Current()->IsShown()) << "his bar stays in the old town";

        Ride();
        EXPECT_FALSE(boss()->GetObject().IsActive());
        for (const std::string_view step : way) Do(fmt::format("walk {}", step));
        WaitUntil([&] { return boss()->IsCombating(); }, 5);
        EXPECT_EQ(boss()->Health(), boss()->MaxHealth());
        EXPECT_FALSE(QuestManager::Existing()->IsQuestComplete(fmt::format("old-town-{}", quest)));
    }

    bool sawCircle = false;
    bool sawPotion = false;
    bool sawStun = false;
};

TEST_P(OldTownFightsLong, BangSendalThrowsASplashOfChiliAndFalls) {
    StartAtQuest(3);
    auto& boss = *World::Current().FindObject("Yard Fight/Bang Sendal")->Get<BossPremanCategoryB>();
    EXPECT_FALSE(boss.GetObject().IsActive()) << "he waits in his yard";
    Do("walk -12 0 1.5");
    Do("walk -24 0 1.5");
    WaitUntil([&] { return boss.GetObject().IsActive() && boss.IsCombating(); }, 5);
    TakeBat();
    ParryAShot(boss, "Yard Fight/Bang Sendal");
    // Of his 5, a block lets half through, rounded to the even 2; a parry out of its window lets all through.
    EXPECT_EQ(MeetAShot("Yard Fight/Bang Sendal", false), 2);
    Do("wait 2.5");
    EXPECT_EQ(MeetAShot("Yard Fight/Bang Sendal", true), 5);
    Fight(boss, "Yard Fight/Bang Sendal", {1, 0, 0}, 150);
    EXPECT_TRUE(boss.IsBossDead());
    EXPECT_FALSE(Health().IsDead());
    EXPECT_TRUE(sawCircle) << "his pot of chili";
    EXPECT_TRUE(sawPotion);
    EXPECT_TRUE(QuestManager::Existing()->IsQuestComplete("old-town-3"));
}

TEST_P(OldTownFightsLong, JuraganSambalBurnsTheAirRoundHimAndFalls) {
    StartAtQuest(5);
    auto& boss = *World::Current().FindObject("Quay Fight/Juragan Sambal")->Get<BossPremanCategoryD>();
    Do("walk -6 0 -20");
    WaitUntil([&] { return boss.GetObject().IsActive() && boss.IsCombating(); }, 5);
    TakeBat();
    ParryAShot(boss, "Quay Fight/Juragan Sambal");
    Fight(boss, "Quay Fight/Juragan Sambal", {1, 0, 0}, 180);
    EXPECT_TRUE(boss.IsBossDead());
    EXPECT_FALSE(Health().IsDead());
    EXPECT_TRUE(sawCircle) << "the burning air";
    EXPECT_TRUE(QuestManager::Existing()->IsQuestComplete("old-town-5"));
}

TEST_P(OldTownFightsLong, BangSendalWinsAndWaitsInHisYardAgainWithFullHealth) {
    WinsAndWaitsAgain(3, "Yard Fight/Bang Sendal", {"-12 0 1.5", "-24 0 1.5"});
}

TEST_P(OldTownFightsLong, JuraganSambalWinsAndWaitsOnTheQuayAgainWithFullHealth) {
    WinsAndWaitsAgain(5, "Quay Fight/Juragan Sambal", {"-6 0 -20"});
}

INSTANTIATE_TEST_SUITE_P(, OldTownFightsLong, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
