#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderIndex.h"

namespace varuk::detail {

/// What the physics world knows of a rigid body. Only a dynamic one is in the simulation as a whole.
class BodyProxy {
public:
    enum class Mode { Off, Kinematic, Dynamic };

    BodyProxy(RigidBody& component, btDiscreteDynamicsWorld& dynamics, Vec3 gravity);
    ~BodyProxy();

    RigidBody& GetComponent() const { return component; }
    btRigidBody& Bullet() { return bullet; }
    Mode GetMode() const { return mode; }
    /// A change leaves it at rest, where its object is.
    void SetMode(Mode value);

    // Shape

    void AddSolid(ColliderProxy& solid);
    void RemoveSolid(ColliderProxy& solid);
    ColliderProxy& Solid(int child) const { return *solids.at(child); }
    /// Takes it out of the simulation until the next `Assemble`, with its velocity kept.
    void Disassemble();
    /// Gives a dynamic body its shape, mass and constraints, unless it has them. Tells whether it did.
    bool Assemble();
    /// In the space of its object's position and rotation.
    const btVector3& CenterOfMass() const { return centerOfMass; }
    Bounds GetBounds() const;
    /// Stops it along the axes that are frozen.
    void ApplyConstraints();

    // Pose

    /// Goes where code has put the object. Tells whether that is another place.
    bool FollowObject();
    /// Puts the object that far between the poses of the last two steps.
    void Show(float fraction);
    void BeginStep();
    /// After its ancestors, whose moves it has to undo.
    void EndStep(const ColliderIndex& index);
    void Sleep();

    bool isQueued = false;
    bool needsRebuild = true;
    /// Where a kinematic body is to be after the next step.
    std::optional<Vec3> nextPosition;
    std::optional<Quat> nextRotation;

private:
    struct Pose {
        bool operator==(const Pose&) const = default;

        Vec3 position;
        Quat rotation;
    };

    Pose ObjectPose() const { return {component.Position(), component.Rotation()}; }
    void PlaceObject(const Pose& pose);
    void PlaceBullet();
    void Drive();
    /// What is left of a move when it slides along all fixed solids in its way.
    btVector3 Slide(btVector3 move, const ColliderIndex& index) const;

    RigidBody& component;
    btDiscreteDynamicsWorld& dynamics;
    btVector3 gravity;
    Mode mode = Mode::Off;
    std::vector<ColliderProxy*> solids;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody bullet{0, nullptr, nullptr};
    btVector3 centerOfMass{0, 0, 0};
    bool isDriven = false;

    Pose previous;
    Pose current;
    /// What was last asked of the object, and what it read as then. Any other reading is code's doing.
    Pose shown;
    Pose seen;
};

}  // namespace varuk::detail
