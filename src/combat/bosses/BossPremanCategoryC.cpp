/*
 * Plays a charge in two states that share the pin as their goal: during the wind-up the pin trails
 * the player, at its end it is fixed to a point he can reach, and the run heads for it with the
 * agent set to charge speed and turning. The run ends on arrival or when its time is up, and hurts
 * by one distance test at that moment. ChargingExit gives the agent its own settings back.
 */
#include "combat/bosses/BossPremanCategoryC.h"

#include "combat/bosses/AnimationControllerBoss.h"
#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"

namespace varuk {

void BossPremanCategoryC::Describe(Type<BossPremanCategoryC>& type) {
    using Self = BossPremanCategoryC;
    type.Base<BossBrawler>();
    type.Field("chargeDestinationPin", &Self::chargeDestinationPin).Required();
    type.Field("chargeMarker", &Self::chargeMarker);
    type.Field("chargeSpeed", &Self::_chargeSpeed);
    type.Field("chargeAngularSpeed", &Self::_chargeAngularSpeed);
    type.Field("chargeHitRadius", &Self::_chargeHitRadius);
}
VARUK_REGISTER(BossPremanCategoryC);

void BossPremanCategoryC::AddStates(std::map<BossState, varuk::State>& states) {
    states[BossState::ChargingAbility] = {.OnEnter = [this] { chargingAbilityEnter(); },
                                          .OnUpdate = [this] { chargingAbilityUpdate(); },
                                          .OnExit = [this] { chargingAbilityExit(); }};
    states[BossState::Charging] = {.OnEnter = [this] { ChargingEnter(); },
                                   .OnUpdate = [this] { ChargingUpdate(); },
                                   .OnExit = [this] { ChargingExit(); }};
}

void BossPremanCategoryC::InitializeEnemy(bool reset) {
    // Leaving a charge puts the agent's own pace back before it is taken as the default.
    BossBrawler::InitializeEnemy(reset);
    // Taken once for the object's life; a later reset keeps the first values.
    if (nmAgent && !defaultsRecorded) {
        _defaultSpeed = nmAgent->Speed();
        _defaultAngularSpeed = nmAgent->AngularSpeed();
        _defaultAvoidanceType = nmAgent->GetAvoidance();
        defaultsRecorded = true;
    }
    // The pin must stay where it was put, not follow him about.
    if (chargeDestinationPin && chargeDestinationPin->IsWithin(GetObject()))
        chargeDestinationPin->SetParent(GetObject().Parent().Get());
    ShowChargeMarker(false);
}

Vec3 BossPremanCategoryC::ChargeGoal(const Object& player, bool reachable) const {
    // He pulls up just short of the spot, close enough to hurt one who is still on it, but not inside him,
    // where no swing could reach him.
    Vec3 goal = player.Position();
    const Vec3 run(goal.x - Position().x, 0, goal.z - Position().z);
    const float length = glm::length(run);
    // From 10 away he stops at 9.15; from less than 0.85 the goal is his own spot. The arrival
    // test allows another 0.1, so a player who stayed put is about 0.95 away at most, still within
    // the default hit radius of 1.
    if (length > 1e-3f) goal -= run / length * std::min(kStopShort, length);
    // The aim of the wind-up is renewed every frame, so it does without the mesh search and takes
    // his own height.
    if (!reachable) return Vec3(goal.x, Position().y, goal.z);
    // Where the player stands may be off the mesh or cut off from it: he runs to the nearest point he can
    // reach, or he would run for ever.
    if (const auto onMesh = Navigation::Sample(goal, 4)) goal = *onMesh;
    const NavPath path = Navigation::FindPath(Position(), goal);
    // The last corner is where the path really ends, even if that is short of the goal.
    if (path && !path.corners.empty()) goal = path.corners.back();
    return goal;
}

void BossPremanCategoryC::ShowChargeMarker(bool shown) {
    if (!chargeMarker) return;
    // The scale is renewed at each showing, so a changed hit radius shows too.
    if (shown) chargeMarker->SetLocalScale(Vec3(_chargeHitRadius, 1, _chargeHitRadius));
    chargeMarker->SetActive(shown);
}

void BossPremanCategoryC::ChargeSkill() {
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetChargingSkill(true);
    const SkillConfig* charge = GetSkillConfig(SkillType::Charge);
    // Without the skill's settings the wind-up has no length, and chargingAbilityUpdate counts
    // nothing.
    _timer = charge ? charge->castingDuration : 0;
    ChangeState(BossState::ChargingAbility);
}

void BossPremanCategoryC::SkillCharge() {
    if (bossAnimator) bossAnimator->SetChargingSkill(false);
    ChangeState(BossState::Charging);
}

void BossPremanCategoryC::chargingAbilityEnter() {
    _chargeSuccess = false;
    PausePotion();
    // The whole wind-up long, the player sees where he is aiming.
    ShowChargeMarker(true);
}

void BossPremanCategoryC::chargingAbilityUpdate() {
    if (target) LookAtTarget(*target);
    if (_timer <= 0) return;
    if (const auto player = PlayerBody(); player && chargeDestinationPin)
        chargeDestinationPin->SetPosition(ChargeGoal(*player, false));
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Must be set before the state is left: SkillCharge changes the state, and chargingAbilityExit
    // reads this flag to tell a finished wind-up from a broken one.
    _chargeSuccess = true;
    if (bossAnimator) bossAnimator->SetChargingSkill(false);
    CastSkill(skillOnExecute);
    ResetSkillTimer();
    ChangeState(BossState::Charging);
}

void BossPremanCategoryC::chargingAbilityExit() {
    if (chargeDestinationPin) {
        // The last aim, now held to the mesh: ChargingEnter takes this position as the destination
        // and measures the run's time by it.
        if (const auto player = PlayerBody()) chargeDestinationPin->SetPosition(ChargeGoal(*player, true));
    }
    // After a finished wind-up the marker stays up for the run, and ChargingExit hides it.
    if (_isDead || !_chargeSuccess) ShowChargeMarker(false);
    if (_isDead) {
        if (bossAnimator) bossAnimator->SetChargingSkill(false);
        return;
    }
    if (_chargeSuccess) {
        if (bossAnimator) bossAnimator->SetChargingSkill(false);
    } else {
        // Only a broken wind-up needs this; a finished one has reset the timer in its update.
        ResetSkillTimer();
    }
}

void BossPremanCategoryC::ChargingEnter() {
    if (nmAgent) {
        nmAgent->SetSpeed(_chargeSpeed);
        nmAgent->SetAngularSpeed(_chargeAngularSpeed);
        nmAgent->SetAvoidance(Avoidance::None);
    }
    if (chargeDestinationPin) {
        SetDestinationToTarget(chargeDestinationPin);
        // A pin 20 away at speed 10 gives 2 + 1.5 = 3.5 seconds. The distance is a straight line,
        // so the surplus also has to cover bends in the path. The floor of 0.1 keeps a speed of
        // zero out of the division.
        chargeTimeLeft =
            Flat(chargeDestinationPin->Position(), Position()) / std::max(_chargeSpeed, 0.1f) + 1.5f;
    }
    if (bossAnimator) bossAnimator->SetChargeAnim(true);
}

void BossPremanCategoryC::ChargingUpdate() {
    chargeTimeLeft -= Time::Delta();
    // Without a pin he counts as arrived, and the run ends on its first frame.
    const bool arrived = !chargeDestinationPin || Flat(chargeDestinationPin->Position(), Position()) < 0.1f;
    if (!arrived && chargeTimeLeft > 0) return;
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetChargeAnim(false);
    const auto player = PlayerBody();
    const SkillConfig* charge = GetSkillConfig(SkillType::Charge);
    // Tested once, where he stopped, also when the time ran out; a player he brushed past on the
    // way is not hurt.
    if (player && charge && Flat(player->Position(), Position()) < _chargeHitRadius)
        DealAbilityDamage(charge->skillDamage);
    // Called straight from the end of the run: it resumes the potion paused in the wind-up and
    // leaves the state.
    OnSkillAnimationDone();
}

void BossPremanCategoryC::ChargingExit() {
    ShowChargeMarker(false);
    // The run was aimed at the pin; the fight goes on against the player.
    target = PlayerBody();
    // Before anything is recorded the default speeds are zero, and writing them back would halt
    // the agent.
    if (nmAgent && defaultsRecorded) {
        nmAgent->SetSpeed(_defaultSpeed);
        nmAgent->SetAngularSpeed(_defaultAngularSpeed);
        nmAgent->SetAvoidance(_defaultAvoidanceType);
    }
    if (bossAnimator) bossAnimator->SetChargeAnim(false);
}

}  // namespace varuk
