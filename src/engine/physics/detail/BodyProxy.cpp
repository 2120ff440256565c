/*
 * Carries a rigid body's pose between its scene object and Bullet, in both directions.
 * FollowObject takes over poses that other code gave the object. BeginStep keeps the last pose as
 * `previous`, then applies drag or drives a kinematic body; EndStep reads the result back and cuts
 * short fast moves that would pass through fixed solids; Show blends the two poses. Bullet's body
 * sits at the center of mass, so each exchange converts between that point and the object's
 * origin. The compound exists only while the body is in the world: a change of mode or solids
 * takes it down, and Assemble must run again.
 */
#include "engine/physics/detail/BodyProxy.h"

#include "engine/time/Time.h"

namespace varuk::detail {
namespace {

/// Poses that differ by less are the same but for rounding.
constexpr float kSamePosition = 1e-4f;
// Compared with the length of the difference of two quaternions, which for small turns is about
// half the angle in radians.
constexpr float kSameRotation = 1e-6f;
/// Contacts alone catch a body that moves less than this in a step.
constexpr double kFastMove = 0.01;

// A set bit gives a factor of 0 on its axis: 5 is x and z, and gives (0, 1, 0).
btVector3 FreeAxes(BodyConstraints::Axes frozen) {
    const int bits = static_cast<int>(frozen);
    return btVector3(!(bits & 1), !(bits & 2), !(bits & 4));
}

// Measured without the solid's offset, so that turning a collider on its body does not change its
// weight in the center of mass.
double RoughVolume(const ColliderProxy& solid) {
    const Vec3 size = Placed{solid.shape.bullet.get(), btTransform::getIdentity()}.GetBounds().Size();
    return static_cast<double>(size.x) * size.y * size.z;
}

btVector3 MiddleOf(const ColliderProxy& solid) {
    return ToBullet(Placed{solid.shape.bullet.get(), solid.offset}.GetBounds().Center());
}

/// The first fixed solid in the way of the collider, less `kSink` all round.
std::optional<ShapeHit> Sweep(const ColliderProxy& solid, const btTransform& pose, const btVector3& move,
                              const ColliderIndex& index) {
    Placed core{solid.shape.bullet.get(), pose, kSink};
    // Owns the shrunken box, to which `core` has only a bare pointer, so it has to live until the
    // cast is done.
    Shape smaller;
    if (core.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 extents =
            FromBullet(static_cast<const btBoxShape*>(core.shape)->getHalfExtentsWithMargin());
        // A box thinner than twice `kSink` ends at a size of 0 instead of a negative one.
        smaller = Shape::Box(2.0f * glm::max(extents - static_cast<float>(kSink), 0.0f));
        core.shape = smaller.bullet.get();
    }
    const auto hit = index.First(core, move.normalized(), move.length(), [&](const ColliderProxy& other) {
        return other.IsFixed() && solid.Meets(other);
    });
    return hit ? std::optional<ShapeHit>(*hit) : std::nullopt;
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body, btDiscreteDynamicsWorld& world, Vec3 worldGravity)
    : component(body), dynamics(world), gravity(ToBullet(worldGravity)) {
    bullet.setUserPointer(this);
    // Without this flag, adding the body to the world would overwrite the gravity that Assemble
    // gives it.
    bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet.setSleepingThresholds(0.05, 0.15);
}

BodyProxy::~BodyProxy() {
    Disassemble();
}

void BodyProxy::SetMode(Mode value) {
    if (value == mode) return;
    Disassemble();
    mode = value;
    bullet.setMassProps(0, btVector3(0, 0, 0));
    bullet.updateInertiaTensor();
    // Comes after the mass, because a mass of 0 makes Bullet mark the body as static, and this
    // replaces that mark.
    bullet.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    nextPosition.reset();
    nextRotation.reset();
    // Has to precede Sleep, which copies `current` to `previous`; otherwise Show would blend from
    // a pose of the old mode.
    current = shown = seen = ObjectPose();
    Sleep();
    PlaceBullet();
}

void BodyProxy::AddSolid(ColliderProxy& solid) {
    Disassemble();
    // Sorted by ID, so the compound does not depend on the order of adding: 5 joins 3 and 8 as 3,
    // 5, 8.
    solids.insert(std::ranges::upper_bound(solids, solid.id, {}, &ColliderProxy::id), &solid);
}

void BodyProxy::RemoveSolid(ColliderProxy& solid) {
    // The compound points to the shape of each solid, so it has to go before one of them leaves.
    Disassemble();
    std::erase(solids, &solid);
}

void BodyProxy::Disassemble() {
    if (!compound) return;
    dynamics.removeRigidBody(&bullet);
    compound.reset();
}

bool BodyProxy::Assemble() {
    if (mode != Mode::Dynamic || compound) return false;

    centerOfMass.setZero();
    double volume = 0;
    LayerMask layers, meets;
    for (const ColliderProxy* solid : solids) {
        // The mean of the solids' middles, weighted by volume: volumes of 1 at x = 0 and 3 at x =
        // 4 give 12 / 4 = 3. If all volumes are 0, it stays at the object's origin.
        centerOfMass += MiddleOf(*solid) * RoughVolume(*solid);
        volume += RoughVolume(*solid);
        layers = layers | LayerMask::Of(solid->layer);
        meets = meets | solid->meets;
    }
    if (volume > 0) centerOfMass /= volume;

    compound = std::make_unique<btCompoundShape>();
    for (const ColliderProxy* solid : solids) {
        // Shifts the solids so that the center of mass is the compound's origin. Children are
        // added in the order of `solids`, which lets `Solid` take a child's index.
        const btTransform child(solid->offset.getBasis(), solid->offset.getOrigin() - centerOfMass);
        compound->addChildShape(child, solid->shape.bullet.get());
    }
    // Without solids there is nothing to compute an inertia from, and zeros would keep the body
    // from ever turning.
    btVector3 inertia(1, 1, 1);
    if (!solids.empty()) compound->calculateLocalInertia(component.Mass(), inertia);

    bullet.setCollisionShape(compound.get());
    bullet.setCollisionFlags(0);
    bullet.setLinearFactor(FreeAxes(component.Constraints().position));
    bullet.setAngularFactor(FreeAxes(component.Constraints().rotation));
    bullet.setMassProps(component.Mass(), inertia);
    bullet.setGravity(component.UsesGravity() ? gravity : btVector3(0, 0, 0));
    // The velocity survives Disassemble, so what it has along newly frozen axes is removed once
    // the factors are set.
    ApplyConstraints();
    PlaceBullet();
    // Last, because the world files the body by its shape, pose and flags as they are now. The
    // masks are unions, so they also let through pairs that no single solid asks for.
    dynamics.addRigidBody(&bullet, static_cast<int>(layers.bits), static_cast<int>(meets.bits));
    bullet.activate();
    return true;
}

Bounds BodyProxy::GetBounds() const {
    Bounds bounds;
    for (const ColliderProxy* solid : solids) bounds.Include(solid->bounds);
    return bounds;
}

void BodyProxy::ApplyConstraints() {
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor());
    bullet.setAngularVelocity(bullet.getAngularVelocity() * bullet.getAngularFactor());
}

bool BodyProxy::FollowObject() {
    // Compared with `seen`, which stays put while changes are too small, so slow drift adds up
    // until it counts. Position and rotation are taken separately: code that only moves the object
    // leaves the blending of its rotation alone. All poses are set at once, so that Show does not
    // glide to the new place.
    const Pose pose = ObjectPose();
    const bool moved = glm::distance(pose.position, seen.position) > kSamePosition;
    const bool turned = glm::length(pose.rotation - seen.rotation) > kSameRotation;
    if (moved) previous.position = current.position = shown.position = seen.position = pose.position;
    if (turned) previous.rotation = current.rotation = shown.rotation = seen.rotation = pose.rotation;
    if (moved || turned) {
        PlaceBullet();
        bullet.activate();
    }
    return moved;
}

void BodyProxy::Show(float fraction) {
    Pose pose = current;
    if (fraction < 1) {
        // From x = 2 to x = 4, a fraction of 0.25 shows 2.5.
        pose.position = Lerp(previous.position, current.position, fraction);
        if (previous.rotation != current.rotation) {
            pose.rotation = Slerp(previous.rotation, current.rotation, fraction);
        }
    }
    if (pose != shown) PlaceObject(pose);
}

void BodyProxy::PlaceObject(const Pose& pose) {
    component.GetObject().SetPose(pose.position, pose.rotation);
    shown = pose;
    // Read back instead of copied, because rounding may alter the pose on its way through the
    // object, and FollowObject would take the difference for a move.
    seen = ObjectPose();
}

void BodyProxy::PlaceBullet() {
    btTransform pose = ToBullet(current.position, current.rotation);
    pose.setOrigin(pose * centerOfMass);
    bullet.setCenterOfMassTransform(pose);
}

void BodyProxy::BeginStep() {
    // Must come before Drive, which derives its velocities from the way between the two poses.
    previous = current;
    if (mode == Mode::Kinematic && (isDriven || nextPosition || nextRotation)) Drive();
    if (mode != Mode::Dynamic || !bullet.isActive()) return;
    // Drag times step of 0.1 leaves 0.9 of the velocity; from 1 on the clamp stops the body
    // instead of reversing it.
    bullet.setLinearVelocity(bullet.getLinearVelocity() * Clamp01(1 - component.Drag() * Time::kStep));
    bullet.setAngularVelocity(bullet.getAngularVelocity() *
                              Clamp01(1 - component.AngularDrag() * Time::kStep));
}

void BodyProxy::Drive() {
    // The step after the last move comes here too, and brings the velocities back to zero.
    isDriven = nextPosition || nextRotation;
    current = {nextPosition.value_or(current.position), nextRotation.value_or(current.rotation)};
    nextPosition.reset();
    nextRotation.reset();

    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(ToBullet(previous.position, previous.rotation),
                                       ToBullet(current.position, current.rotation), Time::kStep, linear,
                                       angular);
    bullet.setLinearVelocity(linear);
    bullet.setAngularVelocity(angular);
    for (ColliderProxy* solid : solids) {
        // A solid away from the object's origin also moves by the turn: an angular velocity of (0,
        // 2, 0) with an arm of (1, 0, 0) adds (0, 0, -2).
        const btVector3 arm = solid->pose.getOrigin() - ToBullet(previous.position);
        solid->standIn->setLinearVelocity(linear + angular.cross(arm));
        solid->standIn->setAngularVelocity(angular);
    }
    PlaceBullet();
    Show(1);
}

void BodyProxy::EndStep(const ColliderIndex& index) {
    if (bullet.isActive()) {
        btTransform pose = bullet.getCenterOfMassTransform();
        const btVector3 start = ToBullet(previous.position, previous.rotation) * centerOfMass;
        const btVector3 move = pose.getOrigin() - start;
        if (move.length() > kFastMove) {
            // Sliding can push along frozen axes, which the factor of 0 undoes.
            pose.setOrigin(start + Slide(move, index) * bullet.getLinearFactor());
            bullet.setCenterOfMassTransform(pose);
        }
        current.position = FromBullet(pose * -centerOfMass);
        // A body that cannot turn keeps its exact rotation, free of rounding from the conversion.
        if (!bullet.getAngularFactor().isZero()) current.rotation = FromBullet(pose.getRotation());
    }
    // Only an ancestor's move can have queued it since the step began.
    if (current != shown || isQueued) PlaceObject(current);
}

// The velocity stays: the next step finds a contact, and deals with the impact as with any other.
btVector3 BodyProxy::Slide(btVector3 move, const ColliderIndex& index) const {
    constexpr double kClearance = 1e-4;
    btVector3 done(0, 0, 0);
    // Each round goes up to the nearest solid and keeps only the part of the rest that runs along
    // it. A move of (3, -4, 0) that meets a floor after 2.5 goes (1.5, -2, 0) and has (1.5, 0, 0)
    // left. What remains after the third surface is dropped.
    for (int surface = 0; surface < 3 && move.length() > kClearance; ++surface) {
        btTransform from = ToBullet(previous.position, previous.rotation);
        from.getOrigin() += done;
        std::optional<ShapeHit> first;
        for (const ColliderProxy* solid : solids) {
            const auto hit = Sweep(*solid, from * solid->offset, move, index);
            if (hit && (!first || hit->distance < first->distance)) first = hit;
        }
        if (!first) return done + move;

        const btVector3 free = move.normalized() * first->distance;
        // The small gap keeps the next sweep from starting on the surface just met.
        done += free + first->normal * kClearance;
        move -= free;
        move -= first->normal * move.dot(first->normal);
    }
    return done;
}

void BodyProxy::Sleep() {
    bullet.setLinearVelocity(btVector3(0, 0, 0));
    bullet.setAngularVelocity(btVector3(0, 0, 0));
    bullet.clearForces();
    bullet.forceActivationState(ISLAND_SLEEPING);
    // With both poses equal, Show has nothing left to blend.
    previous = current;
}

}  // namespace varuk::detail
