#pragma once

#include "combat/bosses/BossShooter.h"

namespace varuk {

class AOEProjectile;

/// A shooter whose skill is a lobbed shot: it lands where the player stood when it was thrown and opens a
/// circle there that hurts every second while the player stays inside.
class BossPremanCategoryB : public BossShooter {
public:
    static void Describe(Type<BossPremanCategoryB>& type);

    void SkillProjectileDOT() override;
    void shotAOEProjectileEnter() override;
    void shotAOEProjectileUpdate() override;

    /// A free area projectile moved under the active parent, or a new copy of its template placed there.
    Handle<AOEProjectile> GetAOEProjectile();
    bool ShotingAOEProjectile() const { return _shotingAOEProjectile; }

    const Template* aoeProjectileTemplate = nullptr;

protected:
    void Validate(Validation& validation) const override;
    varuk::State SkillState() override;
    bool FireSkillShot() override;
    void TryCastSkill() override;
    void EndAttackPose() override;
    /// An end of the invincibility that came during the flinch stuns him once the flinch is over.
    bool EndsHeldBuffAfterFlinch() const override { return true; }

private:
    bool _shotingAOEProjectile = false;
};

}  // namespace varuk
