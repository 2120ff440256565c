#pragma once

#include "engine/physics/detail/ColliderProxy.h"

namespace varuk::detail {

/// Bullet's dynamics, with layers, materials and smooth seams laid over its contacts.
class Simulation {
public:
    /// Where two solids touched when the step began.
    struct Touch {
        ColliderProxy* a;
        ColliderProxy* b;
        Vec3 point;
        /// From b towards a.
        Vec3 normal;
        /// Of b, as seen from a.
        Vec3 relativeVelocity;
    };

    Simulation();

    /// Gives the collider a stand-in, or takes that away.
    void AddFixed(ColliderProxy& proxy);
    void RemoveFixed(ColliderProxy& proxy);
    void MoveFixed(ColliderProxy& proxy);

    const std::vector<Touch>& Step();
    btDiscreteDynamicsWorld& Bullet() { return dynamics; }

private:
    class Dynamics : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

        std::vector<Touch> touches;

    private:
        void performDiscreteCollisionDetection() override;
        /// Kinematic bodies are given their velocities, so there is no need to walk all objects for them.
        void saveKinematicState(btScalar) override {}
    };

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace varuk::detail
