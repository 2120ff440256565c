#include "combat/enemies/EnemyPreman.h"
#include "combat/enemies/EnemySpawner.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/widgets/ImageBox.h"
#include "player/hub/PlayerScript.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

PlayerHealthSystem& Health() {
    return *PlayerScript::Existing()->playerHealth;
}

/// The yard's thug, met by day with money in the pocket.
class Fights : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Fights() { options.touch = GetParam(); }

    void Start(float money = 500) {
        StartInTown([money](LiveData& save) { save.money = money; });
        WaitUntil([] { return Spawner().SpawnedEnemy() != nullptr; }, 5);
    }
    static SpawnerPreman& Spawner() {
        return *World::Current().FindObject("Yard Thug")->Get<SpawnerPreman>();
    }
    static EnemyPreman& Thug() { return *Spawner().SpawnedEnemy(); }
    static bool BoxShows() {
        const auto window = DialogueSceneInstance::Existing();
        return window && window->IsDialogueActive();
    }
    static std::string At(Vec3 point) {
        return fmt::format("{:.3f} {:.3f} {:.3f}", point.x, point.y, point.z);
    }
    static Vec3 Chest() { return Thug().GetObject().Find("Body/Chest")->Position(); }

    /// Walks up to his corner of the yard and lets him come up and talk, until the answer shows.
    void MeetUntil(std::string_view answer) {
        // He may come up and talk before the walk is over, which takes the walk and the look.
        const Node walked = Try("walk -24.5 0 -18.5");
        if (const Node* error = walked.Find("error")) {
            ASSERT_THAT(error->Text(), testing::AnyOf("walking is locked", "the look is locked"));
        }
        WaitUntil([] { return BoxShows(); }, 10);
        for (int line = 0; line < 6 && !Sees(answer); ++line) {
            Do("wait 1.5");
            if (!Sees(answer)) Do(GetParam() ? "tap Dialogue/Window" : "key space");
        }
        ASSERT_TRUE(Sees(answer));
    }
    void Answer(std::string_view answer) {
        Tap(answer);
        WaitUntil([] { return !GameInputManager::Existing()->IsInDialogueCutscene(); }, 8);
        Do("wait 0.5");
    }
    /// Waits until a blow of his is on its way, and tells whether it is the haymaker.
    bool NextBlow() {
        // One that has begun may have landed already.
        WaitUntil([] { return !Attacking(); }, 20);
        WaitUntil(Attacking, 20);
        return Thug().AttackType() == 1;
    }
    static bool Attacking() {
        const auto state = Thug().State();
        return state == EnemyBaseClass::EnemyState::Punching ||
               state == EnemyBaseClass::EnemyState::HeavyPunching;
    }
    /// Until his swing is over, or he flinches out of it.
    void Landed() {
        WaitUntil([] { return !Attacking(); }, 5);
    }
    void Block() { Do(GetParam() ? "tap Buttons/Second Use" : "key mouse/right"); }
    /// On a touch screen, what the bat's button for an action shows.
    static const Sprite* ButtonIcon(std::string_view button) {
        return World::Current()
            .FindObject(fmt::format("Hands/Buttons/{}/Icon", button))
            ->Get<ImageBox>()
            ->GetSprite();
    }
    void Parry() { Do(GetParam() ? "tap Buttons/Use" : "key mouse/left"); }
    /// Faces him and waits for the blow to land and the bat to come down.
    void Refuse() {
        TakeBat();
        MeetUntil("Not a single coin.");
        Answer("Not a single coin.");
        Do("face " + At(Chest()));
    }
    void Swing() {
        Do("face " + At(Chest()));
        Do(GetParam() ? "tap Buttons/Use" : "key mouse/left");
        for (int look = 0; look < 6; ++look) {
            Do("wait 0.06");
            if (Spawner().SpawnedEnemy()) Do("face " + At(Chest()));
        }
        Do("wait 0.3");
    }
};

TEST_P(Fights, APaidThugTakesHisDemandAndWalksOffForTheDay) {
    Start();
    MeetUntil("Fine, take it.");
    const float demand = Thug().RequestedPayAmount();
    EXPECT_TRUE(demand == 40 || demand == 60 || demand == 80) << demand;
    EXPECT_TRUE(Sees(fmt::format("Kp {}", demand)));
    Answer("Fine, take it.");
    EXPECT_EQ(Kp(), 500 - demand);
    EXPECT_EQ(Thug().State(), EnemyBaseClass::EnemyState::WalkToDespawn);
    WaitUntil([] { return Spawner().SpawnedEnemy() == nullptr; }, 20);
    EXPECT_EQ(Spawner().SpawnState(), 0);
    // Walking up to his corner again meets nobody.
    Do("walk -26 0 -18");
    Do("wait 2");
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(Kp(), 500 - demand);
}

TEST_P(Fights, APaidThugIsGoneUntilANightHasPassedAndTheNextMorningBringsAnother) {
    Start();
    MeetUntil("Fine, take it.");
    Answer("Fine, take it.");
    WaitUntil([] { return Spawner().SpawnedEnemy() == nullptr; }, 20);
    EXPECT_EQ(Spawner().SpawnState(), 0);

    // Slept into the evening: the post is ready again, but nobody comes out by night.
    SleepAtHome();
    Do("wait 62");
    ASSERT_TRUE(DayNightManager::Existing()->IsNight());
    EXPECT_EQ(Spawner().SpawnState(), -1);
    EXPECT_FALSE(Spawner().SpawnedEnemy());

    // The next morning brings a thug with a demand of his own.
    SleepAtHome();
    Do("wait 6");
    ASSERT_FALSE(DayNightManager::Existing()->IsNight());
    WaitUntil([] { return Spawner().SpawnedEnemy() != nullptr; }, 5);
    EXPECT_EQ(Spawner().SpawnState(), 1);
    EXPECT_FALSE(Thug().IsCombating());
}

TEST_P(Fights, ARefusedThugFightsAndFallsToTheBat) {
    Start();
    TakeBat();
    MeetUntil("Not a single coin.");
    Answer("Not a single coin.");
    EXPECT_TRUE(Thug().IsCombating());
    for (int swing = 0; swing < 12 && Spawner().SpawnedEnemy() && !Thug().IsDead(); ++swing) Swing();
    ASSERT_TRUE(Spawner().SpawnedEnemy());
    EXPECT_TRUE(Thug().IsDead());
    EXPECT_EQ(Thug().State(), EnemyBaseClass::EnemyState::Dead);
    EXPECT_GT(Health().HealthPoint(), 0);
    WaitUntil([] { return Spawner().SpawnedEnemy() == nullptr; }, 8);
    EXPECT_EQ(Spawner().SpawnState(), 0);
    EXPECT_EQ(Kp(), 500);
    EXPECT_FALSE(GameManager::Existing()->isPremanWild);
}

TEST_P(Fights, APunchOnHisWayOutMakesHimWildUntilHeFalls) {
    Start();
    MeetUntil("Fine, take it.");
    Answer("Fine, take it.");
    ASSERT_EQ(Thug().State(), EnemyBaseClass::EnemyState::WalkToDespawn);
    // Caught from behind with bare hands before he is gone: the money is his, and so is the fight.
    for (int punch = 0; punch < 6 && !Thug().IsCombating(); ++punch) {
        Do("face " + At(Chest()));
        Do(GetParam() ? "tap Buttons/Punch" : "key mouse/left");
        Do("wait 0.3");
    }
    ASSERT_TRUE(Thug().IsCombating());
    EXPECT_TRUE(Thug().IsWild());
    EXPECT_TRUE(GameManager::Existing()->isPremanWild);
    TakeBat();
    for (int swing = 0; swing < 12 && Spawner().SpawnedEnemy() && !Thug().IsDead(); ++swing) Swing();
    ASSERT_TRUE(Spawner().SpawnedEnemy());
    EXPECT_TRUE(Thug().IsDead());
    EXPECT_FALSE(GameManager::Existing()->isPremanWild) << "his fall ends it";
    EXPECT_EQ(Kp(), 500 - Thug().RequestedPayAmount()) << "what was paid stays paid";
}

TEST_P(Fights, LosingToAThugWakesThePlayerAtTheClinicWithTheFinePaid) {
    Start(300);
    MeetUntil("Not a single coin.");
    Answer("Not a single coin.");
    const float before = Kp();
    const float fine = Health().GetFinedValue();
    EXPECT_GT(fine, 0);
    WaitUntil([] { return Health().IsDead(); }, 60);
    Do("wait 2");
    // Down, the player is left alone, and he goes back to his post.
    EXPECT_EQ(Thug().State(), EnemyBaseClass::EnemyState::WalkToSpawn);
    Tap("To the clinic!");
    Do("wait 3");
    EXPECT_EQ(Kp(), before - fine);
    EXPECT_EQ(Health().HealthPoint(), Health().MaxHealthPoint());
    const Vec3 clinic = World::Current().FindObject("Clinic Spawn")->Position();
    EXPECT_LT(glm::distance(World::Current().FindObject("Player")->Position(), clinic), 2.0f);
}

TEST_P(Fights, ABlockLetsHalfTheBlowThroughAndATimelyParryHurtsHimAndSlowsTime) {
    Start();
    Refuse();
    if (GetParam()) {
        EXPECT_NE(ButtonIcon("Use"), ButtonIcon("Second Use")) << "the swing and the block look alike";
    }
    // Blocked: half of a jab of 8, or of a haymaker of 16. His blow lands a while after it begins, so the
    // health is read once it has begun: any earlier blow has landed by then.
    bool heavy = NextBlow();
    float before = Health().HealthPoint();
    Block();
    Landed();
    EXPECT_EQ(before - Health().HealthPoint(), heavy ? 8 : 4);

    // Parried in time: a quarter of the bat's 10, 2.5, is 2 to even; time slows and climbs back.
    Do("wait 1");
    const int his = Thug().Health();
    heavy = NextBlow();
    before = Health().HealthPoint();
    Block();
    if (heavy) Do("wait 0.5");
    Parry();
    WaitUntil([] { return Time::Scale() < 0.5f; }, 1);
    EXPECT_EQ(Thug().Health(), his - 2);
    EXPECT_EQ(Health().HealthPoint(), before);
    WaitUntil([] { return Time::Scale() == 1; }, 3);

    // Parried too early for a haymaker, or without a block at all: the blow lands in full.
    Do("wait 1");
    heavy = NextBlow();
    before = Health().HealthPoint();
    if (heavy) {
        Block();
        Parry();
    }
    Landed();
    EXPECT_EQ(before - Health().HealthPoint(), heavy ? 16 : 8);
}

TEST_P(Fights, ACrateBrokenWithTheBatStaysBrokenAfterARestart) {
    Start();
    TakeBat();
    // Paid off, he leaves the way to the yard free.
    MeetUntil("Fine, take it.");
    Answer("Fine, take it.");
    Do("walk -27.3 0 -16.2");
    const auto crate = [] { return World::Current().FindObject("Breakable Crate 1"); };
    for (int swing = 0; swing < 3; ++swing) {
        Do("face " + At(crate()->Position() + Vec3(0, 0.3f, 0)));
        Do(GetParam() ? "tap Buttons/Use" : "key mouse/left");
        Do("wait 0.9");
    }
    EXPECT_TRUE(crate()->Find("Broken")->IsActive());
    EXPECT_FALSE(crate()->Find("Whole")->IsActive());
    Do("wait 31");
    Restart();
    ReachTown();
    EXPECT_TRUE(crate()->Find("Broken")->IsActive()) << "the count is kept";
    EXPECT_TRUE(World::Current().FindObject("Breakable Crate 2")->Find("Whole")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, Fights, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
