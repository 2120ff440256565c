/*
 * Checks that a scene part is loaded while some piece of the player is inside its trigger, and
 * that scene-bound objects vanish where their scene list forbids them.
 */
#include "support/PhysicsTest.h"

namespace varuk {
namespace {

using SceneParts = PhysicsTest;

constexpr const char* kObjects = R"(
  - {name: Porch, at: [0, 2, 0], BoxCollider: {size: 2, trigger: true}, ScenePartLoader: {sceneToLoadName: Empty}}
  - {name: Head, tag: Player, at: [9, 2, 0], SphereCollider: , RigidBody: {kinematic: true}}
  - {name: Foot, tag: Player, at: [9, 2, 0], SphereCollider: , RigidBody: {kinematic: true}}
  - {name: Cat, at: [0, 2, 0], SphereCollider: , RigidBody: {kinematic: true}}
  - {name: Only Here, SceneSpecificObject: {scenePermission: WhiteList, sceneSelection: Test}}
  - {name: Never Here, SceneSpecificObject: {sceneSelection: Test}}
)";

TEST_F(SceneParts, APartStaysWhileAnyOfThePlayerIsInside) {
    Stage(kObjects);
    // Moves one body and leaves the others where they are, so each call builds on the one before.
    // Head can leave without unloading the part because Foot is still inside, and the cat has no
    // Player tag and loads nothing.
    const auto isLoadedWith = [&](std::string_view name, float x) {
        Find(name).SetPosition({x, 2, 0});
        RunSteps(6);
        return The<Scenes>().IsLoaded("Empty");
    };
    EXPECT_FALSE(isLoadedWith("Cat", 0));
    EXPECT_TRUE(isLoadedWith("Head", 0));
    EXPECT_TRUE(isLoadedWith("Foot", 0));
    EXPECT_TRUE(isLoadedWith("Head", 9));
    EXPECT_FALSE(isLoadedWith("Foot", 9));

    // Out again before the load has finished.
    Find("Foot").SetPosition({0, 2, 0});
    RunSteps();
    EXPECT_FALSE(isLoadedWith("Foot", 9));
}

TEST_F(SceneParts, AnObjectLastsOnlyWhileItsScenesAllow) {
    Stage(kObjects);
    // Kept across scenes, the object can disappear only through its own rule and not because its
    // scene was unloaded.
    Find("Only Here").KeepAcrossScenes();
    RunFrames();
    EXPECT_TRUE(world->FindObject("Only Here"));
    EXPECT_FALSE(world->FindObject("Never Here"));
    The<Scenes>().LoadNow("Empty");
    RunFrames();
    EXPECT_FALSE(world->FindObject("Only Here"));
}

}  // namespace
}  // namespace varuk
