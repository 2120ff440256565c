/*
 * Checks how objects pass poses on to their children, when components hear of changes, and what
 * searches find. Poses are compared within a tolerance because they go through rotations, and
 * changes are read from the journal.
 */
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using ObjectTest = WorldTest;

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseAndThenFollowsTheParent) {
    Object& parent = world->Create("Parent");
    parent.SetPose({1, 2, 3}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    Object& child = world->Create("Child");
    child.SetPose({5, 2, 3}, FromEuler({30, 0, 0}));

    // The child is (4, 0, 0) away from the parent in the world. Undoing the turn of 90 degrees
    // gives (0, 0, 4), and undoing the scale of 2 gives (0, 0, 2).
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5f));
    EXPECT_THAT(child.Euler(), IsNear(Vec3(30, 0, 0), 1e-3f));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1), 1e-5f));

    // Without the turn, the local (0, 0, 2) doubles to (0, 0, 4) and is added to (1, 2, 3).
    parent.SetEuler({});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 7), 1e-5f));
    // A parent placed under its own child would close a loop, so this throws.
    EXPECT_THROW(parent.SetParent(&child), Fault);
}

TEST_F(ObjectTest, AWatcherHearsOfEachMoveThatFollowsAReading) {
    struct Watcher : Component {
        void OnObjectChanged(ObjectChange change) override { Journal::Note(std::string(EnumName(change))); }
    };
    Object& parent = world->Create("Parent");
    Object& child = world->Create("Child", &parent);
    child.Add<Watcher>();

    for (const float x : {1.0f, 2.0f}) {
        // Reading the pose arms the next notice. Of the two moves that follow only the first is
        // told, so two rounds give two notes and not four.
        child.Position();
        parent.SetPosition({x, 0, 0});
        parent.SetPosition({x, 1, 0});
    }
    // A change of parent further up is told even though the pose has not been read since the last
    // move.
    parent.SetParent(&world->Create("Grandparent"), Keep::LocalPose);
    EXPECT_THAT(Journal::Take(), ElementsAre("Pose", "Pose", "Parent"));
}

TEST_F(ObjectTest, AWatcherHearsOfEveryChangeOfItsOwnPlaceButNotOfItsParents) {
    struct Watcher : Component {
        void OnObjectChanged(ObjectChange change) override {
            if (change == ObjectChange::LocalPose) Journal::Note(GetObject().Name());
        }
    };
    Object& parent = world->Create("Parent");
    Object& child = world->Create("Child", &parent);
    child.Add<Watcher>();

    // Unread in between, and the same value again.
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalPosition({2, 0, 0});
    child.SetLocalPosition({2, 0, 0});
    child.SetLocalRotation(Quat(0, 0, 1, 0));
    child.SetLocalRotation(Quat(0, 0, 1, 0));
    child.SetLocalScale(Vec3(2));
    parent.SetPosition({0, 5, 0});
    // Two positions, one rotation and one scale make four notes. Repeated values and the parent's
    // move add none, and no reading is needed in between.
    EXPECT_THAT(Journal::Take(), ElementsAre("Child", "Child", "Child", "Child"));
}

TEST_F(ObjectTest, SearchesMatchInterfacesAndHonourHiddenObjects) {
    struct IEdible {
        virtual ~IEdible() = default;
    };
    struct Fish : Component, IEdible {};
    Object& plate = world->Create("Plate");
    // IEdible is no component itself; the search and the handle reach it through Fish, which is
    // both.
    const Handle<IEdible> hidden = world->Create("Hidden", &plate).Add<Fish>();
    const Handle<IEdible> shown = world->Create("Shown", &plate).Add<Fish>();
    Find("Hidden").SetActive(false);

    EXPECT_THAT(plate.GetAllInChildren<IEdible>(), ElementsAre(shown));
    EXPECT_THAT(world->FindAll<IEdible>(Search::IncludeInactive), ElementsAre(hidden, shown));
    // Results follow the order of siblings, so moving Shown to the front makes it the first match.
    Find("Shown").SetSiblingIndex(0);
    EXPECT_EQ(plate.GetInChildren<IEdible>(Search::IncludeInactive), shown);

    Find("Shown").Destroy();
    RunFrames();
    EXPECT_FALSE(shown);
    // Hidden's Fish still exists, but a search skips inactive objects unless told otherwise.
    EXPECT_FALSE(world->FindFirst<IEdible>());
}

}  // namespace
}  // namespace varuk
