#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class ParticleEmitter;

/// A circle on the ground that a boss's area attack fills. It can first show a charge filling up, and then
/// test once whether its target stands inside, or test it every second for its lifetime.
class AOETargetVisual : public Component {
public:
    static void Describe(Type<AOETargetVisual>& type);

    /// Shows the circle at that radius. A marker that was still open forgets who it would have hurt.
    void InitializeAOETarget(float radius);
    void SetTarget(Handle<Object> tested) { target = tested; }
    /// Counts `activeDuration` seconds, after a charge of `chargingTime` when `charging`; the closing action,
    /// when given, runs once the marker closes.
    void ExecuteAOE(float activeDuration, bool charging, float chargingTime, bool effectOverTime,
                    std::function<void()> closing = {});
    /// Plays the effect, and tells whether the target is inside (strictly nearer than the radius).
    void DealAOEEffect();
    /// The charge's fill, from 0 to 1.
    void UpdateChargingVisual(float fill);
    void DisableAOE();

    bool IsOpen() const { return AOEVisual ? AOEVisual->IsActiveSelf() : isOpen; }
    bool IsCharging() const { return _isCharging; }
    float Fill() const { return fill; }

    float AOERadius = 1;
    Handle<Object> AOEVisual;
    Handle<Object> chargingVisual;
    Handle<ParticleEmitter> particle;
    Event<> onTargetInsideAOE;
    Event<> onAOEDisabled;
    Handle<Object> target;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _isCharging = false;
    bool _effectOvertime = false;
    bool _canDealEffectOvertime = false;
    bool _countLifetime = false;
    float _chargingTime = 0;
    float _timer = 0;
    float _eotTimer = 0;
    float _activeCounter = 0;
    float fill = 0;
    bool isOpen = false;
    Vec3 defaultChargeVisualSize{1};
    std::function<void()> _onCharingDone;
};

/// A straight shot: it hits when it comes within half a unit of its target, and misses once it has flown
/// further than it may.
class Projectile : public Component {
public:
    using ImpliedBase = Projectile;

    static constexpr float kHitDistance = 0.5f;

    static void Describe(Type<Projectile>& type);

    /// Flies from the shot point towards where the target is now, lifted by `yOffset`; it does not home.
    void ShotProjectile(std::function<void()> onHit, std::function<void()> onMiss, const Object& shotPoint,
                        Handle<Object> shotTarget, float maxTravelDistance, float projectileSpeed,
                        float yOffset);
    virtual void ResetProjectile();

    bool IsShooted() const { return _isShooted; }
    Vec3 Direction() const { return _direction; }

    Event<> onHitTarget;
    Event<> onMissTarget;
    Handle<Object> visual;
    Handle<ParticleEmitter> despawnParticle;

protected:
    void OnFrame() override;
    /// The unit vector from one to the other, or none when they are 1e-5 or less apart.
    static Vec3 Toward(Vec3 from, Vec3 to);

    float _projectileSpeed = 2;
    float _maxTravelDistance = 0;
    float _currentDistance = 0;
    float _distanceToTarget = 0;
    bool _isShooted = false;
    Vec3 _shootPoint{};
    Vec3 _direction{};
    Handle<Object> _target;
};

/// A shot that flies to where its target stood and opens an area marker there. Reaching or passing that
/// point is the impact.
class AOEProjectile : public Projectile {
public:
    static constexpr float kImpactDistance = 0.25f;

    static void Describe(Type<AOEProjectile>& type);

    /// `onHit` runs at the impact, once the marker is open; without it the shot goes back to the free pool of
    /// the projectile manager above it.
    void ShotAOEProjectile(std::function<void()> onHit, std::function<void()> onInsideRadius, float radius,
                           float duration, Handle<Object> shotTarget, const Object& shotPoint,
                           Handle<AOETargetVisual> aoeVisual, float projectileSpeed);
    void ResetProjectile() override;

    Vec3 ImpactTarget() const { return _impactTarget; }

private:
    void OnFrame() override;
    void Impact();

    std::function<void()> _onHit;
    std::function<void()> _onInsideRadius;
    float _impactRadius = 0;
    float _duration = 0;
    Vec3 _impactTarget{};
    Handle<AOETargetVisual> _targetVisual;
};

/// A boss's projectiles, kept as children of three parents: a free pool for each kind and one for those in
/// flight. Nothing is destroyed.
class ProjectileManager : public Component {
public:
    static void Describe(Type<ProjectileManager>& type);

    /// The first free one, moved under the active parent; none when the pool is empty.
    Handle<Object> GetProjectile();
    Handle<Object> GetAOEProjectile();
    void ReturnProjectileToPool(Object& projectile);
    void ReturnAOEProjectileToPool(Object& projectile);
    bool HasFreeProjectile() const;
    bool HasFreeAOEProjectile() const;

    Handle<Object> activeRoot;
    Handle<Object> projectileRoot;
    Handle<Object> aoeProjectileRoot;

private:
    Handle<Object> Take(const Handle<Object>& root);
};

}  // namespace varuk
