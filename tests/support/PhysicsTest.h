#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace varuk {

/// A world with a wide floor at height 0, and a few layers, materials and models.
class PhysicsTest : public WorldTest {
protected:
    /// Begins again with these scene objects, written as a YAML list.
    void Stage(const std::string& objects, std::uint64_t seed = 1) {
        Start(R"(
- {LayerNames: layers, layers: {Default: 0, IgnoreRaycast: 2, Held: 6, Props: 9}}
- {PhysicsSettings: physics, apart: {layers: Held, from: all}}
- {PhysicsMaterial: ice, friction: 0, frictionCombine: Minimum}
- {PhysicsMaterial: rubber, friction: 1, bounce: 0.7, bounceCombine: Maximum}
- {Model: slab, shapes: [{box: [4, 1, 4], color: "#fff"}]}
- {Model: gate, shapes: [{box: [1, 2, 1], at: [2, 0, 0], mirror: x, color: "#fff"}]}
- Template: player
  RigidBody: {freeze: {rotation: All}, interpolate: true}
  CapsuleCollider: {radius: 0.4, height: 2, material: ice}
- Scene: Empty
- Scene: Test
  objects:
  - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [120, 1, 120]}}
)" + objects,
              seed);
        The<Scenes>().LoadNow("Test");
    }

    Object& AddBox(Vec3 at, Vec3 size) {
        Object& object = world->Create("Box");
        object.SetPosition(at);
        object.Add<BoxCollider>().SetSize(size);
        return object;
    }

    /// Frames of exactly one step each.
    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) world->Advance(Time::kStep + 1e-7f);
    }
};

}  // namespace varuk
