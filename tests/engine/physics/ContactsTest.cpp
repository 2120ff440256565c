/*
 * Checks which contact events reach which objects, and in what order, by letting components write
 * each event they hear into one shared string. A test stages a scene, puts a Witness on the
 * objects it cares about, changes something and compares what Heard() returns. As Heard() empties
 * the log, each expectation covers just the steps since the one before.
 */
#include "engine/physics/Contacts.h"
#include "support/PhysicsTest.h"

namespace varuk {
namespace {

/// Writes "Own>Other" for an enter, "Own=Other" for a stay and "Own<Other" for an exit.
class Witness : public Component, public TriggerListener, public CollisionListener {
public:
    // Must be set before the first event, as Write() does not check it. Watch() points it at the
    // fixture's log.
    std::string* log = nullptr;
    Collision impact;
    // Called after the enter has been written, so the log has it even if the hook switches
    // something off.
    std::function<void(Collider&)> onEnter;

private:
    // Adds "(off)" when the other collider has stopped running by the time of the event.
    void Write(const char* what, const Collider& other) {
        *log += GetObject().Name() + what + other.GetObject().Name() + (other.IsRunning() ? " " : "(off) ");
    }

    void OnTriggerEnter(Collider& other) override {
        Write(">", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Write("=", other); }
    void OnTriggerExit(Collider& other) override { Write("<", other); }
    // Keeps a copy for the test to look at later. Stays of collisions are not logged.
    void OnCollisionEnter(const Collision& collision) override {
        impact = collision;
        Write(" hits ", *collision.other);
    }
    void OnCollisionExit(const Collision& collision) override { Write(" leaves ", *collision.other); }
};

class ContactsTest : public PhysicsTest {
protected:
    void Watch(std::initializer_list<const char*> names) {
        for (const char* name : names) Find(name).Add<Witness>().log = &log;
    }

    // Takes the log out and leaves it empty for the next call.
    std::string Heard(int steps = 1) {
        RunSteps(steps);
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(ContactsTest, TriggersReachBothSidesForEveryKindOfPair) {
    // `sleeping` is a dynamic body that nothing moves, so that it can come to rest in the air.
    const std::string none = "", kinematic = ", RigidBody: {kinematic: true}",
                      sleeping = ", RigidBody: {gravity: false}";
    const struct {
        std::string zone, visitor;
        bool isVisitorTrigger = false;
        bool isReported = true;
    } cases[] = {
        {none, kinematic},
        {kinematic, none},
        {kinematic, kinematic},
        {none, sleeping},
        {sleeping, none},
        {none, kinematic, true},
        {kinematic, none, true},
        {none, none, false, false},
        {none, kinematic + ", layer: Held", false, false},
    };
    // Nothing is reported for two colliders without a body, nor for a visitor on the layer Held.
    for (const auto& [zone, visitor, isVisitorTrigger, isReported] : cases) {
        SCOPED_TRACE(fmt::format("zone{}; visitor{}", zone, visitor));
        Stage(
            fmt::format("  - {{name: A, at: [9, 5, 0], BoxCollider: {{trigger: true}}{}}}\n"
                        "  - {{name: B, at: [0, 5, 0], SphereCollider: {{trigger: {}}}{}}}",
                        zone, isVisitorTrigger, visitor));
        Watch({"A", "B"});
        EXPECT_EQ(Heard(150), "");
        // For a box of side 1 and a sphere of radius 0.5 this is an overlap of 0.1, as 0.5 + 0.5
        // exceeds 0.9.
        Find("A").SetPosition({0.9f, 5, 0});
        EXPECT_EQ(Heard(2), isReported ? "A>B B>A A=B B=A " : "");
        Heard(150);
        // Stays must go on after a long rest, when a body might have fallen asleep.
        EXPECT_EQ(Heard(), isReported ? "A=B B=A " : "");
        // The bounds still overlap, but the box's edge is sqrt(0.4² + 0.4²) = 0.57 from the
        // sphere's centre. The exit thus depends on the true shapes.
        Find("A").SetPosition({0.9f, 5.9f, 0});
        EXPECT_EQ(Heard(2), isReported ? "A<B B<A " : "");
    }
}

TEST_F(ContactsTest, AListenerThatComesToAnOngoingContactHearsItsStays) {
    Stage(
        "  - {name: A, at: [0, 5, 0], BoxCollider: {trigger: true}}\n"
        "  - {name: B, at: [0.9, 5, 0], SphereCollider: {}, RigidBody: {kinematic: true}}");
    // Nobody hears the contact for a while, so its stays are passed over, until someone comes to listen.
    RunSteps(30);
    Watch({"A"});
    EXPECT_EQ(Heard(), "A=B ");
    EXPECT_EQ(Heard(), "A=B ");
    // And one who goes stops hearing, while the other goes on.
    Watch({"B"});
    Find("A").Get<Witness>()->DestroyComponent();
    // What is heard during the change is thrown away. The steady state after it is what counts.
    Heard(2);
    EXPECT_EQ(Heard(), "B=A ");
}

TEST_F(ContactsTest, EveryEnterGetsOneExitAlsoOnTheBodysObject) {
    Stage(R"(
  - {name: Zone, at: [0, 5, 0], BoxCollider: {trigger: true}}
  - name: Body
    at: [0, 5, 0]
    RigidBody: {kinematic: true}
    children: [{name: Arm, BoxCollider: {}}]
)");
    Watch({"Zone", "Body", "Arm"});
    // The collider is on Arm and the body on its parent, so both hear of the zone, while the zone
    // hears of Arm once.
    const std::string enter = "Zone>Arm Arm>Zone Body>Zone ";
    EXPECT_EQ(Heard(), enter);

    // A new size and layer must not break the contact: stays follow, with no exit and second
    // enter.
    Find<BoxCollider>("Arm").SetSize(Vec3(2));
    Find("Arm").SetLayer(Layer{9});
    EXPECT_EQ(Heard(), "Zone=Arm Arm=Zone Body=Zone ");

    Find("Arm").SetActive(false);
    // Arm is off and hears nothing itself, but the zone and the body still get their exit, and
    // just once in two steps.
    EXPECT_EQ(Heard(2), "Zone<Arm(off) Body<Zone ");
    Find("Arm").SetActive(true);
    EXPECT_EQ(Heard(), enter);

    // The exit must come even while time stands still. Only the zone is left to hear it.
    Time::SetScale(0);
    Find("Body").Destroy();
    EXPECT_EQ(Heard(2), "Zone<Arm(off) ");
}

TEST_F(ContactsTest, AListenerMayHideItsTriggerAndAnUnloadIsSilent) {
    Stage(R"(
  - {name: Coin, at: [0, 5, 0], BoxCollider: {trigger: true}}
  - {name: A, at: [0, 5, 0], RigidBody: {kinematic: true}, BoxCollider: {}}
  - {name: B, at: [0, 5, 0], RigidBody: {kinematic: true}, BoxCollider: {}}
)");
    Watch({"Coin", "A", "B"});
    Find<Witness>("Coin").onEnter = [&](Collider&) { Find("Coin").SetActive(false); };
    // The coin hides on meeting A. A still gets its enter and a matching exit, the hidden coin
    // hears no more, and B never meets it.
    EXPECT_EQ(Heard(3), "Coin>A A>Coin(off) A<Coin(off) ");

    Find<Witness>("Coin").onEnter = nullptr;
    Find("Coin").SetActive(true);
    EXPECT_EQ(Heard(), "Coin>A A>Coin Coin>B B>Coin ");
    // Unloading the scene ends both contacts without an exit.
    The<Scenes>().LoadNow("Empty");
    EXPECT_EQ(Heard(), "");
}

TEST_F(ContactsTest, ACollisionIsReportedOnceWithItsImpact) {
    Stage("  - {name: Crate, at: [0, 2.5, 0], RigidBody: {}, BoxCollider: {}}");
    Watch({"Floor", "Crate"});
    // The crate lands within these steps, and a bounce or a second report would show up as more
    // words.
    EXPECT_EQ(Heard(250), "Floor hits Crate Crate hits Floor ");
    const Collision& impact = Find<Witness>("Crate").impact;
    EXPECT_THAT(impact.normal, IsNear(kUp, 1e-3f));
    // Falling 2 metres gives sqrt(2 * 9.81 * 2) = 6.3 m/s. The sign is plus because the floor
    // comes up as seen from the crate.
    EXPECT_THAT(impact.relativeVelocity, IsNear(Vec3(0, 6.3f, 0), 0.2f));

    Find<RigidBody>("Crate").AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(Heard(10), "Floor leaves Crate Crate leaves Floor ");
}

}  // namespace
}  // namespace varuk
