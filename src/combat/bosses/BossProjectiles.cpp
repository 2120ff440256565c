/*
 * Provides the ground circle, the straight shot, the area shot and the pool the shots come from. A
 * circle is opened by InitializeAOETarget, started by ExecuteAOE and then lives by its OnFrame
 * until DisableAOE; an area shot takes the circle it was given through the same steps when it
 * lands. A shot flies between its shoot call and ResetProjectile and reports through callbacks.
 * Distances for hits, range and impact are measured on the ground plane, so height does not decide
 * them.
 */
#include "combat/bosses/BossProjectiles.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"

namespace varuk {
namespace {

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void AOETargetVisual::Describe(Type<AOETargetVisual>& type) {
    using Self = AOETargetVisual;
    type.Field("AOERadius", &Self::AOERadius);
    type.Field("AOEVisual", &Self::AOEVisual);
    type.Field("chargingVisual", &Self::chargingVisual);
    type.Field("particle", &Self::particle);
    type.Field("onTargetInsideAOE", &Self::onTargetInsideAOE);
    type.Field("onAOEDisabled", &Self::onAOEDisabled);
    type.Field("target", &Self::target);
    type.State("_isCharging", &Self::_isCharging);
    type.State("_countLifetime", &Self::_countLifetime);
    type.State("_activeCounter", &Self::_activeCounter);
    type.State("fill", &Self::fill);
    type.Operation("DisableAOE", &Self::DisableAOE);
}
VARUK_REGISTER(AOETargetVisual);

void AOETargetVisual::OnCreate() {
    if (AOEVisual) AOEVisual->SetActive(false);
    if (chargingVisual) defaultChargeVisualSize = chargingVisual->LocalScale();
}

void AOETargetVisual::InitializeAOETarget(float radius) {
    // A marker opened again while open would otherwise hurt twice for each test.
    onTargetInsideAOE.RemoveAll();
    AOERadius = radius;
    isOpen = true;
    if (AOEVisual) {
        AOEVisual->SetActive(true);
        AOEVisual->SetLocalScale(Vec3(radius));
    }
    _onCharingDone = nullptr;
    _canDealEffectOvertime = false;
    // With _eotTimer at zero, a circle over time makes its first test in its first counted frame.
    _timer = _eotTimer = _activeCounter = 0;
}

// The circle takes one of three courses. A plain one tests at once, so its handler must be added
// beforehand; a charging one waits until the fill is complete; one over time without a charge
// starts testing in the next OnFrame. The lifetime of a charging circle begins after the charge: 2
// seconds of charging and 1 active close it after about 3.
void AOETargetVisual::ExecuteAOE(float activeDuration, bool charging, float chargingTime, bool effectOverTime,
                                 std::function<void()> closing) {
    _activeCounter = activeDuration;
    _countLifetime = true;
    if (closing) onAOEDisabled.Add(this, std::move(closing));
    if (effectOverTime) {
        _effectOvertime = true;
        _canDealEffectOvertime = false;
        if (!charging) {
            _canDealEffectOvertime = true;
            return;
        }
    } else {
        _effectOvertime = false;
        if (!charging) return DealAOEEffect();
    }
    _countLifetime = false;
    _isCharging = true;
    _chargingTime = chargingTime;
    _timer = 0;
    if (chargingVisual) {
        defaultChargeVisualSize = chargingVisual->LocalScale();
        chargingVisual->SetActive(true);
    }
    UpdateChargingVisual(0);
    _onCharingDone = [this, effectOverTime] {
        _countLifetime = true;
        if (effectOverTime) {
            _canDealEffectOvertime = true;
        } else {
            DealAOEEffect();
        }
    };
}

void AOETargetVisual::OnFrame() {
    if (_isCharging) {
        _timer += Time::Delta();
        // A charging time of zero counts as full, which avoids the division, and the charge ends
        // in this same frame.
        UpdateChargingVisual(_chargingTime > 0 ? std::clamp(_timer / _chargingTime, 0.0f, 1.0f) : 1);
        if (_timer >= _chargingTime) {
            _isCharging = false;
            // Called through a copy: a handler that closes or reopens the circle clears
            // _onCharingDone while the action is still running.
            if (const auto done = _onCharingDone) done();
        }
    }
    if (!_countLifetime) return;
    _activeCounter -= Time::Delta();
    if (_effectOvertime && _canDealEffectOvertime) {
        _eotTimer -= Time::Delta();
        // Tests come about a second apart, the first without delay: a circle of 3 seconds tests
        // near 0, 1 and 2. A test that is due runs before the circle can close below.
        if (_eotTimer <= 0) {
            DealAOEEffect();
            _eotTimer = 1;
        }
    }
    if (_activeCounter <= 0) DisableAOE();
}

void AOETargetVisual::DealAOEEffect() {
    if (particle) particle->Play();
    // The particle plays even when nobody is inside. A target exactly on the rim counts as
    // outside.
    if (target && Flat(Position(), target->Position()) < AOERadius) onTargetInsideAOE.Raise();
}

void AOETargetVisual::UpdateChargingVisual(float share) {
    fill = share;
    if (!chargingVisual) return;
    const float z = chargingVisual->LocalScale().z;
    chargingVisual->SetLocalScale(Vec3(share, share, z));
}

void AOETargetVisual::DisableAOE() {
    if (particle) particle->Stop();
    // The closing actions are called first and then forgotten, so closing a circle twice reports
    // once.
    onAOEDisabled.Raise();
    onAOEDisabled.RemoveAll();
    onTargetInsideAOE.RemoveAll();
    isOpen = false;
    if (AOEVisual) AOEVisual->SetActive(false);
    _onCharingDone = nullptr;
    _isCharging = _canDealEffectOvertime = _countLifetime = false;
}

void Projectile::Describe(Type<Projectile>& type) {
    using Self = Projectile;
    type.Field("onHitTarget", &Self::onHitTarget);
    type.Field("onMissTarget", &Self::onMissTarget);
    type.Field("visual", &Self::visual);
    type.Field("despawnParticle", &Self::despawnParticle);
    type.Field("projectileSpeed", &Self::_projectileSpeed);
    type.State("_isShooted", &Self::_isShooted);
    type.State("_currentDistance", &Self::_currentDistance);
}
VARUK_REGISTER(Projectile);

// Gives a direction of length 1, or zero when the points nearly coincide and the division would
// give no usable number.
Vec3 Projectile::Toward(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    return length <= 1e-5f ? Vec3(0) : way / length;
}

void Projectile::ShotProjectile(std::function<void()> onHit, std::function<void()> onMiss,
                                const Object& shotPoint, Handle<Object> shotTarget, float maxTravelDistance,
                                float projectileSpeed, float yOffset) {
    if (visual) visual->SetActive(true);
    // Handlers left from the last flight go first, or a reused projectile would report to its
    // former shooter as well.
    onHitTarget.RemoveAll();
    onMissTarget.RemoveAll();
    if (onHit) onHitTarget.Add(this, std::move(onHit));
    if (onMiss) onMissTarget.Add(this, std::move(onMiss));
    _maxTravelDistance = maxTravelDistance;
    _isShooted = true;
    _shootPoint = shotPoint.Position();
    _direction = shotTarget ? Toward(_shootPoint, shotTarget->Position()) : Vec3(0);
    // The aim is taken once, so the shot does not follow a moving target. The offset is added to a
    // direction of length 1 and not normalized again: with 0.1 at speed 10, a level shot climbs 1
    // a second and keeps its ground speed of 10.
    _direction.y += yOffset;
    _projectileSpeed = projectileSpeed;
    GetObject().SetPosition(_shootPoint);
    _target = shotTarget;
    _currentDistance = 0;
}

void Projectile::ResetProjectile() {
    if (visual) visual->SetActive(false);
    onHitTarget.RemoveAll();
    _maxTravelDistance = 0;
    _isShooted = false;
}

void Projectile::OnFrame() {
    if (!_isShooted) return;
    GetObject().SetPosition(Position() + _direction * _projectileSpeed * Time::Delta());
    _currentDistance = Flat(Position(), _shootPoint);
    _distanceToTarget = _target ? Flat(Position(), _target->Position()) : 1e9f;
    // A miss wins over a hit in the same frame, since ResetProjectile empties onHitTarget before
    // the test below.
    if (_currentDistance > _maxTravelDistance) {
        _isShooted = false;
        if (despawnParticle) despawnParticle->Play();
        onMissTarget.Raise();
        ResetProjectile();
    }
    if (_distanceToTarget < kHitDistance) {
        _isShooted = false;
        onHitTarget.Raise();
        // Comes after the handlers, so a handler must not shoot this same projectile again: the
        // new shot would be undone here.
        ResetProjectile();
    }
}

void AOEProjectile::Describe(Type<AOEProjectile>& type) {
    type.Base<Projectile>();
}
VARUK_REGISTER(AOEProjectile);

void AOEProjectile::ShotAOEProjectile(std::function<void()> onHit, std::function<void()> onInsideRadius,
                                      float radius, float duration, Handle<Object> shotTarget,
                                      const Object& shotPoint, Handle<AOETargetVisual> aoeVisual,
                                      float projectileSpeed) {
    if (visual) visual->SetActive(true);
    _onHit = std::move(onHit);
    _onInsideRadius = std::move(onInsideRadius);
    _impactRadius = radius;
    _duration = duration;
    _isShooted = true;
    _shootPoint = shotPoint.Position();
    _direction = shotTarget ? Toward(_shootPoint, shotTarget->Position()) : Vec3(0);
    _projectileSpeed = projectileSpeed;
    GetObject().SetPosition(_shootPoint);
    _targetVisual = aoeVisual;
    // The spot is copied at the throw, so a player who walks on is not followed. Without a target
    // it is the shoot point itself, and the first frame brings the impact.
    _impactTarget = shotTarget ? shotTarget->Position() : _shootPoint;
    _target = shotTarget;
    if (aoeVisual) aoeVisual->target = shotTarget;
}

void AOEProjectile::OnFrame() {
    if (!_isShooted) return;
    const Vec3 before = Position();
    GetObject().SetPosition(before + _direction * _projectileSpeed * Time::Delta());
    _distanceToTarget = Flat(Position(), _impactTarget);
    // A fast shot or a long frame may carry it past the point: having passed it is the impact too.
    const Vec2 ahead(_impactTarget.x - Position().x, _impactTarget.z - Position().z);
    const Vec2 way(_direction.x, _direction.z);
    // Zero or less means that the point is no longer ahead: 0.3 short of it, a step of 0.8 leaves
    // it 0.5 behind.
    const bool passed = glm::dot(ahead, way) <= 0;
    if (_distanceToTarget < kImpactDistance || passed) Impact();
}

void AOEProjectile::Impact() {
    _isShooted = false;
    if (_targetVisual) {
        _targetVisual->InitializeAOETarget(_impactRadius);
        // A circle over time tests first in its own OnFrame, so the handler and the position set
        // below are in time. Radius and duration have to be read before ResetProjectile zeroes
        // them.
        _targetVisual->ExecuteAOE(_duration, false, 0, true);
        if (_onInsideRadius) _targetVisual->onTargetInsideAOE.Add(this, _onInsideRadius);
        Object& marker = _targetVisual->GetObject();
        marker.SetPosition(Vec3(_impactTarget.x, marker.Position().y, _impactTarget.z));
    }
    // Moved to a local and called last, so the action may throw this projectile again: its new
    // settings are not reset, and the running action is not written over.
    const auto hit = std::move(_onHit);
    _onHit = nullptr;
    ResetProjectile();
    // With a hit action the projectile keeps its parent; putting it back in the pool is then the
    // action's task.
    if (hit) return hit();
    Object* root = GetObject().Parent().Get();
    const auto pool = root ? root->GetInParent<ProjectileManager>() : nullptr;
    if (pool) pool->ReturnAOEProjectileToPool(GetObject());
}

void AOEProjectile::ResetProjectile() {
    Projectile::ResetProjectile();
    _onInsideRadius = nullptr;
    _targetVisual = nullptr;
    _impactRadius = _duration = 0;
}

void ProjectileManager::Describe(Type<ProjectileManager>& type) {
    using Self = ProjectileManager;
    type.Field("activeRoot", &Self::activeRoot).Required();
    type.Field("projectileRoot", &Self::projectileRoot).Required();
    type.Field("aoeProjectileRoot", &Self::aoeProjectileRoot);
}
VARUK_REGISTER(ProjectileManager);

// A projectile is free while it is a child of its pool's root, so taking and returning are changes
// of parent. Nothing is created here: an empty pool gives null, and the caller has to make a copy.
Handle<Object> ProjectileManager::Take(const Handle<Object>& root) {
    if (!root || root->Children().empty() || !activeRoot) return nullptr;
    Object* taken = root->Children().front();
    taken->SetParent(activeRoot.Get());
    return taken;
}

Handle<Object> ProjectileManager::GetProjectile() {
    return Take(projectileRoot);
}

Handle<Object> ProjectileManager::GetAOEProjectile() {
    return Take(aoeProjectileRoot);
}

// Changes only the parent; stopping the flight and hiding the visual is the work of
// ResetProjectile, which Impact calls before returning a shot.
void ProjectileManager::ReturnProjectileToPool(Object& projectile) {
    if (projectileRoot) projectile.SetParent(projectileRoot.Get());
}

void ProjectileManager::ReturnAOEProjectileToPool(Object& projectile) {
    if (aoeProjectileRoot) projectile.SetParent(aoeProjectileRoot.Get());
}

bool ProjectileManager::HasFreeProjectile() const {
    return projectileRoot && !projectileRoot->Children().empty();
}

bool ProjectileManager::HasFreeAOEProjectile() const {
    return aoeProjectileRoot && !aoeProjectileRoot->Children().empty();
}

}  // namespace varuk
