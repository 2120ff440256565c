#pragma once

#include <map>

#include "engine/physics/detail/BodyProxy.h"

namespace varuk::detail {

/// The ragdoll joints of a world. Bullet's constraints count from centres of mass, so they are made anew
/// whenever a body changes.
class Joints {
public:
    struct Joint {
        Handle<Object> limb;
        Handle<Object> holder;
        /// The socket as each of the two sees it; its x axis runs along the limb, and a hinge's z axis is
        /// the one it folds about.
        btTransform inLimb;
        btTransform inHolder;
        float swing = 0;
        float twist = 0;
        /// Folds about z, from the rest pose by up to `swing` one way only.
        bool isHinge = false;
        bool isOn = false;
    };

    explicit Joints(btDiscreteDynamicsWorld& world) : dynamics(world) {}
    ~Joints() { Unlink(); }

    /// The joint of the component with that ID, to be filled in or changed.
    Joint& Edit(int id);
    void Remove(int id);

    void Unlink();
    /// Makes the constraints if they are not there. `bodyOf` gives an object's body, or null.
    void Link(const std::function<BodyProxy*(const Object*)>& bodyOf);

private:
    btDiscreteDynamicsWorld& dynamics;
    std::map<int, Joint> joints;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    bool isLinked = false;
};

}  // namespace varuk::detail
