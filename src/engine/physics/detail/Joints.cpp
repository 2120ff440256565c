#include "engine/physics/detail/Joints.h"

namespace varuk::detail {
namespace {

btTransform FromCenterOfMass(const BodyProxy& body, const btTransform& socket) {
    return btTransform(socket.getBasis(), socket.getOrigin() - body.CenterOfMass());
}

}  // namespace

Joints::Joint& Joints::Edit(int id) {
    Unlink();
    return joints[id];
}

void Joints::Remove(int id) {
    Unlink();
    joints.erase(id);
}

void Joints::Unlink() {
    for (const auto& constraint : constraints) dynamics.removeConstraint(constraint.get());
    constraints.clear();
    isLinked = false;
}

void Joints::Link(const std::function<BodyProxy*(const Object*)>& bodyOf) {
    if (std::exchange(isLinked, true)) return;
    for (const auto& [id, joint] : joints) {
        BodyProxy* limb = bodyOf(joint.limb);
        BodyProxy* holder = bodyOf(joint.holder);
        if (!joint.isOn || !limb || !holder) continue;
        if (limb->GetMode() != BodyProxy::Mode::Dynamic && holder->GetMode() != BodyProxy::Mode::Dynamic)
            continue;

        auto socket = std::make_unique<btConeTwistConstraint>(holder->Bullet(), limb->Bullet(),
                                                              FromCenterOfMass(*holder, joint.inHolder),
                                                              FromCenterOfMass(*limb, joint.inLimb));
        // Bullet takes a cone narrower than three degrees for a hinge.
        const float swing = glm::radians(std::max(joint.swing, 3.0f));
        socket->setLimit(swing, swing, glm::radians(joint.twist));
        dynamics.addConstraint(socket.get(), true);
        constraints.push_back(std::move(socket));
    }
}

}  // namespace varuk::detail
