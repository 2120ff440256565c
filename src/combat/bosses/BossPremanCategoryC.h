#pragma once

#include "combat/bosses/BossBrawler.h"
#include "engine/navigation/NavAgent.h"

namespace varuk {

/// A brawler whose skill is the charge: he lowers his head, watching the player, then runs at where the
/// player stood when the wind-up ended, and hurts only one who is still there when he arrives.
class BossPremanCategoryC : public BossBrawler {
public:
    /// How far short of the player's spot a charge ends: clear of the player, within the hit radius.
    static constexpr float kStopShort = 0.85f;

    static void Describe(Type<BossPremanCategoryC>& type);

    void InitializeEnemy(bool reset) override;
    void ChargeSkill() override;
    void SkillCharge() override;
    void chargingAbilityEnter() override;
    void chargingAbilityUpdate() override;
    void chargingAbilityExit() override;
    void ChargingEnter();
    void ChargingUpdate();
    void ChargingExit();

    Handle<Object> chargeDestinationPin;
    /// The circle on the ground that shows where he will run: it follows the player while he winds up, and
    /// stays where the charge ends until he is there.
    Handle<Object> chargeMarker;

protected:
    void AddStates(std::map<BossState, varuk::State>& states) override;
    bool HasSkills() const override { return true; }
    bool IgnoresDamageIn(BossState state) const override { return state == BossState::Charging; }

private:
    /// Just short of the player, on his side; on the mesh and within his reach when `reachable`.
    Vec3 ChargeGoal(const Object& player, bool reachable) const;
    void ShowChargeMarker(bool shown);

    float _chargeSpeed = 10;
    float _chargeAngularSpeed = 800;
    float _defaultSpeed = 0;
    float _defaultAngularSpeed = 0;
    Avoidance _defaultAvoidanceType = Avoidance::High;
    bool defaultsRecorded = false;
    float _chargeHitRadius = 1;
    /// A charge that cannot arrive ends when this runs out.
    float chargeTimeLeft = 0;
};

}  // namespace varuk
