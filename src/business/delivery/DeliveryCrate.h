#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class BuildItem;
class Collider;
class ImageBox;
class ParticleEmitter;
class RigidBody;
class Sprite;
class TriggerEventBaseClass;

/// How a crate of one size weighs and slides.
struct PhysicsConfiguration {
    static void Describe(Type<PhysicsConfiguration>& type);

    int size = 0;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
};

/// Pictures of what is inside, on the crate's sides.
class DeliveryCrateItemCanvasManager : public Component {
public:
    static void Describe(Type<DeliveryCrateItemCanvasManager>& type);

    void SetSprite(const Sprite* icon);

private:
    std::vector<Handle<ImageBox>> images;
};

/// A box that brings one delivered item. Opening it lets the item out, and the box goes a second later.
class DeliveryCrate : public Component {
public:
    static void Describe(Type<DeliveryCrate>& type);

    void InitCrate(const std::string& id, const BuildItem* content, const std::string& itemProperties);
    /// The player opens it; the conditions of its interaction have been met.
    void OnInteract();
    /// The plate staff has taken what was inside.
    void StaffDoneTakingItem();

    const std::string& CrateID() const { return crateID; }
    const BuildItem* Content() const { return content; }
    const std::string& ItemProperties() const { return itemProperties; }
    /// Opened or emptied, and about to go.
    bool IsEmptied() const { return _despawnTimer > 0; }
    bool isStaffInteracting = false;

private:
    void OnFrame() override;
    void Empty();
    void Apply(const PhysicsConfiguration& physics);

    std::string crateID;
    const BuildItem* content = nullptr;
    std::string itemProperties;
    Handle<RigidBody> crateRigid;
    Handle<Collider> crateCollider;
    Handle<Object> crateVisualRoot;
    Handle<DeliveryCrateItemCanvasManager> itemSprites;
    bool isFixedSize = false;
    Handle<Object> smallSizeVisual;
    Handle<Object> mediumSizeVisual;
    Handle<Object> largeSizeVisual;
    PhysicsConfiguration smallSizePhysiscs;
    PhysicsConfiguration mediumSizePhysiscs;
    PhysicsConfiguration largeSizePhysiscs;
    Handle<TriggerEventBaseClass> interactTrigger;
    PhysicsConfiguration cratePhysics;
    Handle<ParticleEmitter> interactParticle;
    float _despawnTimer = 0;
    Vec3 _spawnPos{};
    float _spawnPosOffset = 0.125f;
};

}  // namespace varuk
