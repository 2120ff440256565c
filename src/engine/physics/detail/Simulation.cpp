#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/time/Time.h"

namespace varuk::detail {
namespace {

/// Solids nearer than this count as touching.
constexpr double kTouching = 0.01;
/// An edge that stands out less than this from a surface is a seam in it.
constexpr double kSeam = 0.005;

/// A contact of a sphere or capsule with something fixed.
struct RoundContact {
    const ColliderProxy* mover;
    btManifoldPoint* contact;
    /// On the fixed surface, and away from it.
    btVector3 point;
    btVector3 normal;
    double distance;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

ColliderProxy& ColliderOf(const btCollisionObject& object, int child) {
    if (object.isStaticOrKinematicObject()) return *static_cast<ColliderProxy*>(object.getUserPointer());
    return static_cast<BodyProxy*>(object.getUserPointer())->Solid(child);
}

btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody& body = *btRigidBody::upcast(&object);
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

/// Puts the contact out of the solver's reach for this step.
void Suspend(btManifoldPoint& contact) {
    contact.m_distance1 = 1000;
    contact.m_appliedImpulse = 0;
    contact.m_appliedImpulseLateral1 = 0;
    contact.m_appliedImpulseLateral2 = 0;
}

/// A round shape that slides towards a seam finds the edge of the next box or triangle ahead, with a slanted
/// normal that would kick it off the surface. Such an edge lies in the plane of a nearer contact.
void SuspendSeams(const std::vector<RoundContact>& contacts) {
    for (const RoundContact& edge : contacts) {
        const bool isSeam = std::ranges::any_of(contacts, [&](const RoundContact& face) {
            const double likeness = face.normal.dot(edge.normal);
            return face.mover == edge.mover && face.distance < edge.distance && likeness > 0.5 &&
                   likeness < 1 - 1e-8 && (edge.point - face.point).dot(face.normal) < kSeam;
        });
        if (isSeam) Suspend(*edge.contact);
    }
}

}  // namespace

Simulation::Simulation() : configuration(SmallPools()) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = dynamics.getSolverInfo();
    solving.m_numIterations = 16;
    // Bodies rest a hair inside each other, so that their contacts last from step to step.
    solving.m_linearSlop = 0.001;
    // Pushing a body out of another never gives it speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = 0.4;
    solving.m_restitutionVelocityThreshold = 1;
}

void Simulation::AddFixed(ColliderProxy& proxy) {
    proxy.standIn = std::make_unique<btRigidBody>(0, nullptr, proxy.shape.bullet.get());
    btRigidBody& standIn = *proxy.standIn;
    if (proxy.body) standIn.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Awake, it would keep all that rests on it awake.
    standIn.forceActivationState(ISLAND_SLEEPING);
    standIn.setUserPointer(&proxy);
    standIn.setWorldTransform(proxy.pose);
    dynamics.addCollisionObject(&standIn, static_cast<int>(LayerMask::Of(proxy.layer).bits),
                                static_cast<int>(proxy.meets.bits));
}

void Simulation::RemoveFixed(ColliderProxy& proxy) {
    dynamics.btCollisionWorld::removeCollisionObject(proxy.standIn.get());
    proxy.standIn.reset();
}

void Simulation::MoveFixed(ColliderProxy& proxy) {
    proxy.standIn->setWorldTransform(proxy.pose);
    dynamics.updateSingleAabb(proxy.standIn.get());
}

const std::vector<Simulation::Touch>& Simulation::Step() {
    dynamics.stepSimulation(Time::kStep, 0);
    return dynamics.touches;
}

void Simulation::Dynamics::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();

    touches.clear();
    std::vector<RoundContact> round;
    for (int m = 0; m < getDispatcher()->getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& contact = manifold.getContactPoint(i);
            ColliderProxy& a = ColliderOf(*manifold.getBody0(), contact.m_index0);
            ColliderProxy& b = ColliderOf(*manifold.getBody1(), contact.m_index1);
            // The broad phase knows only the layers of a whole body.
            if (!a.Meets(b)) {
                Suspend(contact);
                continue;
            }
            const PhysicsMaterial* materials[] = {a.collider.Material(), b.collider.Material()};
            contact.m_combinedFriction = PhysicsMaterial::FrictionBetween(materials[0], materials[1]);
            contact.m_combinedRestitution = PhysicsMaterial::BounceBetween(materials[0], materials[1]);

            const btVector3& point = contact.m_positionWorldOnB;
            const btVector3& normal = contact.m_normalWorldOnB;
            const double distance = contact.getDistance();
            if (b.IsFixed() && a.shape.IsRound()) round.push_back({&a, &contact, point, normal, distance});
            if (a.IsFixed() && b.shape.IsRound()) {
                round.push_back({&b, &contact, contact.m_positionWorldOnA, -normal, distance});
            }
            if (distance < kTouching) {
                const btVector3 velocity =
                    VelocityAt(*manifold.getBody1(), point) - VelocityAt(*manifold.getBody0(), point);
                touches.push_back({&a, &b, FromBullet(point), FromBullet(normal), FromBullet(velocity)});
            }
        }
    }
    SuspendSeams(round);
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
}

}  // namespace varuk::detail
