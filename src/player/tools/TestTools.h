#pragma once

#include "player/tools/HeldTools.h"
#include "player/tools/TargetInteractablePickableBaseClass.h"

// Tools and a target for trying out the hands on the tool bench, away from the town.
namespace varuk {

class Template;

/// Fires a bullet towards the middle of the view.
class TestGunPickable : public InteractableHeldPickableBaseClass {
public:
    static void Describe(Type<TestGunPickable>& type);

    void Interact() override;
    bool CanInteract() const override { return true; }

private:
    Handle<Object> bulletSpawnPoint;
    const Template* bullet = nullptr;
};

/// Flies straight on at ten metres a second.
class TestBulletGunPickable : public Component {
public:
    static constexpr float kSpeed = 10;

    static void Describe(Type<TestBulletGunPickable>& type);

private:
    void OnFrame() override;

    /// Read, but the bullet keeps to its own pace.
    float speed = 1;
};

/// Heals the player by one at the end of its animation.
class TestInteractableHeldPickable : public InteractablePickableWithAnimBaseClass {
public:
    static void Describe(Type<TestInteractableHeldPickable>& type);

    void AnimEventDoneInteract() override;
};

/// Goes as soon as a tool of its type reaches it.
class TestTargetInteractPickable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<TestTargetInteractPickable>& type);

    void Interacted(std::optional<int>) override { GetObject().Destroy(); }
};

}  // namespace varuk
