#include "engine/physics/detail/Joints.h"

namespace varuk::detail {
namespace {

/// Bullet counts a hinge's angle the other way round from a turn about its axis. The rest pose lies a few
/// degrees inside the limit: on it, the limb would never come to rest.
constexpr float kHingeBeyondRest = 5;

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

        const btTransform inHolder = FromCenterOfMass(*holder, joint.inHolder);
        const btTransform inLimb = FromCenterOfMass(*limb, joint.inLimb);
        std::unique_ptr<btTypedConstraint> socket;
        if (joint.isHinge) {
            auto hinge =
                std::make_unique<btHingeConstraint>(holder->Bullet(), limb->Bullet(), inHolder, inLimb);
            hinge->setLimit(-glm::radians(joint.swing), glm::radians(kHingeBeyondRest));
            socket = std::move(hinge);
        } else {
            auto cone =
                std::make_unique<btConeTwistConstraint>(holder->Bullet(), limb->Bullet(), inHolder, inLimb);
            // Bullet takes a cone narrower than three degrees for a hinge.
            const float swing = glm::radians(std::max(joint.swing, 3.0f));
            cone->setLimit(swing, swing, glm::radians(joint.twist));
            socket = std::move(cone);
        }
        dynamics.addConstraint(socket.get(), true);
        constraints.push_back(std::move(socket));
    }
}

}  // namespace varuk::detail
