#pragma once

#include "combat/bosses/BossShooter.h"

namespace varuk {

/// A shooter whose skill is a circle round himself: he drinks from his bottle, and for a while the ground
/// round him hurts every second, the circle going wherever he goes.
class BossPremanCategoryD : public BossShooter {
public:
    static void Describe(Type<BossPremanCategoryD>& type);

    void SkillAreaDOT() override;
    void castingSkillEnter() override;
    void castingSkillExit() override;
    void OnDead() override;

    /// The casting clip's moments: the bottle comes out, and the casting ends.
    void OnCastingSkill();
    void OnCastingSkillDone();

    bool SelfDOTActive() const { return _selfDOTActive; }

protected:
    void OnFrame() override;
    void Validate(Validation& validation) const override;
    varuk::State SkillState() override;
    void TryCastSkill() override;
    bool FlinchesIn(BossState state) const override {
        return state != CastingSkill && BossShooter::FlinchesIn(state);
    }
    bool HoldsBuffRemovalIn(BossState state) const override {
        return state == CastingSkill || state == BossState::Flinched;
    }

private:
    bool _selfDOTActive = false;
};

}  // namespace varuk
