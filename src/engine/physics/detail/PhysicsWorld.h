#pragma once

#include <map>

#include "engine/physics/detail/ContactLedger.h"
#include "engine/physics/detail/Joints.h"
#include "engine/scene/World.h"

namespace varuk::detail {

/// Keeps a proxy for each created collider and body. Components only queue their proxies when something
/// changes; `Sync` does the work before each query and step, so what stands still costs nothing.
class PhysicsWorld : public Service {
public:
    enum class Change { Pose, Anything };

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    ColliderProxy& Add(Collider& collider);
    void Queue(ColliderProxy& proxy, Change change);
    void Remove(ColliderProxy& proxy);

    /// A `Fault` when the object has a body already.
    BodyProxy& Add(RigidBody& body);
    void Queue(BodyProxy& proxy, Change change);
    void Remove(BodyProxy& proxy);

    void Sync();
    /// After a `Sync`.
    const ColliderIndex& Index();
    Joints& GetJoints() { return joints; }
    Vec3 Gravity() const { return gravity; }

private:
    void Run(Phase phase) override;
    void FindOverlaps();

    void Sync(BodyProxy& body);
    void Sync(ColliderProxy& proxy);
    void Insert(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void Follow(ColliderProxy& proxy);
    void MarkChanged(ColliderProxy& proxy);
    void WithdrawCollidersOf(const BodyProxy& body);
    void ListIfDynamic(BodyProxy& body);
    /// Bullet wakes a body only for another dynamic one, not when its support moves or goes.
    void WakeAround(Bounds bounds);
    /// The body on the object, if it is on.
    BodyProxy* BodyOn(const Object* object);

    Vec3 gravity;
    std::array<LayerMask, Layer::kCount> meeting;
    Simulation simulation;
    ColliderIndex index;
    ContactLedger ledger;
    /// By the component's ID.
    std::map<int, ColliderProxy> colliders;
    /// By the object's ID.
    std::map<int, BodyProxy> bodies;
    Joints joints{simulation.Bullet()};

    /// Each after its ancestors.
    std::vector<BodyProxy*> dynamicBodies;
    std::vector<BodyProxy*> queuedBodies;
    std::vector<ColliderProxy*> queuedColliders;
    std::vector<ColliderProxy*> changedColliders;
};

}  // namespace varuk::detail
