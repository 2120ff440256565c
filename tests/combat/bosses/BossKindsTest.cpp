/*
 * Fights bosses from the game's content on a flat walkable surface and checks how they move
 * through their states and what their skills do to the player. Meet builds the scene, can swap in
 * a Probe that a test may throw into a flinch, and leaves the boss in `brawler` with his deaths
 * counted. Most waits for a skill go frame by frame until a state or marker changes, under a limit
 * that ends them if it does not. Health and positions are noted just before a blow, so that the
 * difference belongs to that blow alone.
 */
#include "combat/bat/BaseballBat.h"
#include "combat/bosses/BossPremanCategoryA.h"
#include "combat/bosses/BossPremanCategoryC.h"
#include "combat/bosses/BossPremanPopcorn.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "player/PlayerTest.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

using State = BossBrawler::BossState;

/// Lets a test throw the boss into a state, as a parry would.
template <class Kind>
class Probe : public Kind {
public:
    // Type<Probe> depends on the template parameter, so `template` is needed for Base to be parsed
    // as a member template.
    static void Describe(Type<Probe>& type) { type.template Base<Kind>(); }
    // ChangeState comes from a base that depends on the parameter, so it is found only through
    // `this->`.
    void Flinch() { this->ChangeState(State::Flinched); }
};

// Gives one instance of the template a plain name to register, which the scene text can then use
// as a component.
class ProbeA : public Probe<BossPremanCategoryA> {
public:
    static void Describe(Type<ProbeA>& type) { type.Base<Probe<BossPremanCategoryA>>(); }
};
VARUK_REGISTER(ProbeA);

class ProbePopcorn : public Probe<BossPremanPopcorn> {
public:
    static void Describe(Type<ProbePopcorn>& type) { type.Base<Probe<BossPremanPopcorn>>(); }
};
VARUK_REGISTER(ProbePopcorn);

/// A boss of the game's content on a bare pitch, with the whole player standing at the origin.
class BossKindsTest : public PlayerTest {
protected:
    /// `component` replaces the kind's own, with the same settings.
    void Meet(std::string_view boss, std::string_view component = "", Vec3 at = {0, 0, 3}) {
        // Doubled braces come out of fmt as single ones, so "ProbeA" becomes ", ProbeA: {}" at the
        // end of the boss's entry. An empty name adds nothing and leaves the kind's own component.
        const std::string swap = component.empty() ? "" : fmt::format(", {}: {{}}", component);
        Enter(fmt::format(R"(
    - {{name: Surface, NavSurface: {{size: [40, 6, 40], settings: {{radius: 0.37, height: 2.05, stepHeight: 0.1}}}}}}
    - {{name: Boss, from: {}, at: [{}, {}, {}], turn: [0, 180, 0]{}}}
)",
                          boss, at.x, at.y, at.z, swap),
              "", [](LiveData& save) {
                  // High enough for the player to take blows during the long waits.
                  save.currMaxHealth = 1000;
                  save.currHealth = 1000;
              });
        brawler = Find("Boss").Get<BossBrawler>();
        brawler->onDead.Add(brawler, [this] { ++deaths; });
    }
    static PlayerHealthSystem& Health() { return *Hub().playerHealth; }
    /// Until the potion has made him invincible, and then until that is about to end.
    void WaitForTheEndOfThePotion() {
        // Gives him up to 30 s at 60 frames a second. The loop also ends when the limit is
        // reached, so the check after it tells the two endings apart.
        for (int frame = 0; frame < 60 * 30 && !brawler->IsInvincible(); ++frame) RunFrames(1);
        ASSERT_TRUE(brawler->IsInvincible());
        // The buff lasts 5 s in the content.
        RunSeconds(4.8f);
        // About 0.2 s of the buff is left here, so a flinch thrown now lasts longer than the buff.
        ASSERT_TRUE(brawler->IsInvincible());
    }

    Handle<BossBrawler> brawler;
    int deaths = 0;
};

TEST_F(BossKindsTest,
       APotionThatWearsOffDuringAFlinchStunsPopcornWhenTheFlinchEndsAndBangGondrongOnlyAfterASkill) {
    Meet("fights/boss-popcorn", "ProbePopcorn");
    WaitForTheEndOfThePotion();
    // The cast holds only because Meet was given ProbePopcorn as the component. The buff ends
    // about 0.2 s into this flinch: at 0.3 s its removal is waiting, and by 0.9 s the flinch is
    // over and the stun has followed.
    static_cast<ProbePopcorn&>(*brawler).Flinch();
    RunSeconds(0.3f);
    EXPECT_FALSE(brawler->IsInvincible());
    EXPECT_TRUE(brawler->HoldsBuffRemoval()) << "kept while he flinches";
    RunSeconds(0.6f);
    EXPECT_EQ(brawler->State(), State::Stunned) << "and run as the flinch ends";
    EXPECT_FALSE(brawler->HoldsBuffRemoval());

    Meet("fights/boss-a", "ProbeA");
    WaitForTheEndOfThePotion();
    static_cast<ProbeA&>(*brawler).Flinch();
    // The same 0.9 s after the flinch, but this kind still holds the removal back and is not
    // stunned.
    RunSeconds(0.9f);
    EXPECT_TRUE(brawler->HoldsBuffRemoval()) << "kept for the end of his next skill";
    EXPECT_NE(brawler->State(), State::Stunned);
}

TEST_F(BossKindsTest, AFallenBossTakesNoMoreBlowsAndAResetOneIsWholeAndFightsWhenShownAgain) {
    Meet("fights/boss-minuman");
    RunSeconds(0.5f);
    EXPECT_TRUE(brawler->IsTaunting()) << "he squares up first";
    EXPECT_EQ(brawler->State(), State::Idle);
    brawler->TakeDamage(5);
    EXPECT_EQ(brawler->Health(), brawler->MaxHealth()) << "and cannot be hit while he beckons";
    EXPECT_TRUE(brawler->IsTaunting());
    // Half a second of the taunt has already passed, so a full tauntDuration more is sure to run
    // past its end.
    RunSeconds(brawler->tauntDuration);
    ASSERT_EQ(brawler->State(), State::Targeting);
    brawler->TakeDamage(brawler->MaxHealth());
    ASSERT_TRUE(brawler->IsBossDead());
    // Neither blow may raise onDead again: `deaths` stays at 1.
    brawler->TakeDamage(5);
    brawler->TakeDamage(500);
    RunSeconds(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(brawler->State(), State::Dead);

    // The reset restores health and puts him in Idle. Switching the object off and on is what
    // makes him square up anew, and only after that taunt can he be hit.
    brawler->InitializeEnemy(true);
    EXPECT_EQ(brawler->Health(), brawler->MaxHealth());
    EXPECT_EQ(brawler->State(), State::Idle);
    Find("Boss").SetActive(false);
    Find("Boss").SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(brawler->IsTaunting()) << "and again when he is fought again";
    RunSeconds(brawler->tauntDuration);
    EXPECT_EQ(brawler->State(), State::Targeting);
    brawler->TakeDamage(3);
    EXPECT_EQ(brawler->Health(), brawler->MaxHealth() - 3) << "his hit box is back";
}

TEST_F(BossKindsTest, BangBantengRunsToJustShortOfWhereThePlayerStoodAndHurtsOnlyOneStillThere) {
    Meet("fights/boss-c", "", {0, 0, 7});
    auto& banteng = static_cast<BossPremanCategoryC&>(*brawler);
    // A pin that hung below the boss would move along with him as he charges, and he could not
    // arrive at it.
    ASSERT_FALSE(banteng.chargeDestinationPin->IsWithin(banteng.GetObject())) << "the pin stays put";
    const float full = Health().HealthPoint();
    // He comes, punches and winds up; the player stands still.
    int shownFrames = 0;
    bool paws = false;
    const Animator& body = *Find("Boss/Body").Get<Animator>();
    for (int frame = 0; frame < 60 * 20 && banteng.State() != State::Charging; ++frame) {
        RunFrames(1);
        // Counts the wind-up frames with the circle visible. Divided by 60 they give seconds,
        // which may fall short of castingDuration by 0.05, or three frames.
        if (banteng.State() == State::ChargingAbility && banteng.chargeMarker->IsActive()) ++shownFrames;
        if (banteng.State() == State::ChargingAbility && body.CurrentClip()->Id() == "boss/paw") paws = true;
    }
    EXPECT_TRUE(paws) << "he winds up pawing the ground, not in the jump smash's crouch";
    ASSERT_EQ(banteng.State(), State::Charging);
    EXPECT_GE(shownFrames / 60.0f, banteng.GetSkillConfig(SkillType::Charge)->castingDuration - 0.05f)
        << "the circle shows his aim the whole wind-up";
    EXPECT_TRUE(banteng.chargeMarker->IsActive());
    const Vec3 pin = banteng.chargeDestinationPin->Position();
    // Read once the charge has begun, so the punches before it are left out and the loss equals
    // the charge's skillDamage exactly.
    const float beforeCharge = Health().HealthPoint();
    for (int frame = 0; frame < 60 * 3 && banteng.State() == State::Charging; ++frame) RunFrames(1);
    EXPECT_NE(banteng.State(), State::Charging) << "the charge arrives";
    EXPECT_FALSE(banteng.chargeMarker->IsActive());
    // The player stands at the origin, so the pin's distance from it on the ground is how far
    // short of him the charge stops.
    EXPECT_NEAR(glm::length(Vec2(pin.x, pin.z)), BossPremanCategoryC::kStopShort, 0.15f);
    EXPECT_EQ(beforeCharge - Health().HealthPoint(), banteng.GetSkillConfig(SkillType::Charge)->skillDamage);
    EXPECT_LT(Health().HealthPoint(), full);
}

TEST_F(BossKindsTest, TheJumpSmashHurtsInFullThroughARaisedBatAndLandsWhereTheCircleStopped) {
    Meet("fights/boss-a");
    // Slots count from 0 and keys from 1, so slot 8 is drawn with key 9.
    InventoryManager::Existing()->ListHandItem.AddItemToSlot({world->GetContent().Find<BuildItem>("bat-0")},
                                                             8, ItemSourceChangeEnum::System);
    Key("9");
    RunSeconds(0.5f);
    const auto marker = static_cast<BossPremanCategoryA&>(*brawler).AOEMarker();
    for (int frame = 0; frame < 60 * 20 && !marker->IsCharging(); ++frame) RunFrames(1);
    ASSERT_TRUE(marker->IsCharging());
    // A block is held up for two seconds at most: it goes up near the end of the wind-up.
    for (int frame = 0; frame < 60 * 5 && marker->Fill() < 0.85f; ++frame) RunFrames(1);
    Send(ControlEvent{"mouse/right", {1, 0}});
    // The block is checked again just before the circle is full, since it must still be up when
    // the smash lands.
    for (int frame = 0; frame < 60 * 5 && marker->Fill() < 0.97f; ++frame) RunFrames(1);
    const auto bat = Hands().GetCurrHeldItem()->Get<BaseballBat>();
    ASSERT_TRUE(bat && bat->IsBlocking());
    // Taken with the block already up and the smash about to land; a block that softened the blow
    // would make the loss smaller than skillDamage.
    const float before = Health().HealthPoint();
    const Vec3 circle = marker->Position();
    for (int frame = 0; frame < 60 * 2 && marker->IsCharging(); ++frame) RunFrames(1);
    // Lets the damage arrive before the bat is lowered.
    RunFrames(2);
    Send(ControlEvent{"mouse/right", {0, 0}});
    EXPECT_EQ(before - Health().HealthPoint(), brawler->GetSkillConfig(SkillType::JumpSmash)->skillDamage);
    RunSeconds(0.1f);
    ASSERT_GT(brawler->Position().y, circle.y + 1) << "he is in the air";
    EXPECT_THAT(marker->Position(), IsNear(circle, 0.01f)) << "the circle stays on the ground while he leaps";
    RunSeconds(0.9f);
    // Height is dropped: the distances to the circle and to the player are measured on the ground.
    const Vec2 landed(brawler->Position().x, brawler->Position().z);
    EXPECT_LT(glm::distance(landed, Vec2(circle.x, circle.z)), marker->AOERadius) << "he lands in the circle";
    const Vec3 player = PlayerScript::Instance()->playerMovementScript->GetObject().Position();
    EXPECT_GT(glm::distance(landed, Vec2(player.x, player.z)), 0.8f)
        << "but not inside the player who stayed";
    EXPECT_THAT(marker->Position(), IsNear(circle, 0.01f)) << "nor does his landing push it aside";
}

}  // namespace
}  // namespace varuk
