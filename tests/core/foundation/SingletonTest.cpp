/*
 * Tries the three kinds of singleton and the small state machine with types made up for the
 * purpose. The singletons differ in what survives a change of scene, so the tests travel between
 * three tiny scenes and compare handles: a handle that turns empty shows that its object was
 * destroyed. Callbacks write to a shared journal, whose order and count are the evidence.
 */
#include "core/foundation/SimpleFSM.h"
#include "core/foundation/Singleton.h"
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::ElementsAre;

struct Bank : Singleton<Bank> {
    static void Describe(Type<Bank>& type) { type.Field("money", &Bank::money); }
    // The note carries the amount, which shows that the fields were filled in before this ran and
    // which of two banks it ran for.
    void InitializeAwake() override { Journal::Note(fmt::format("bank opens with {}", money)); }
    int money = 0;
};
struct Backpack : SingletonSceneSpecific<Backpack> {};
struct Compass : SingletonSceneSpecific<Compass> {};
struct Weather : SceneInstance<Weather> {};
VARUK_REGISTER(Bank);
VARUK_REGISTER(Backpack);
VARUK_REGISTER(Compass);
VARUK_REGISTER(Weather);

class SingletonTest : public WorldTest {
protected:
    // Backpack names no permission, and its list then bars it from the scenes given. Compass asks
    // for a white list, so its list names the scenes it may live in.
    SingletonTest() {
        Start(R"(
- {Template: Managers/Bank, Bank: {money: 5}}
- {Template: Managers/Backpack, Backpack: {sceneSelection: [Menu]}}
- {Template: Managers/Compass, Compass: {scenePermission: WhiteList, sceneSelection: [Field, Forest]}}
- {Template: Managers/Weather, Weather: {}}
- {Scene: Menu}
- {Scene: Field, objects: [{name: Sky, active: false, Weather: {}}]}
- {Scene: Forest, objects: [{name: Second Bank, Bank: {money: 9}}]}
)");
    }

    // The frames after loading let the destruction that follows from the change take effect before
    // a test looks.
    void GoTo(std::string_view scene, LoadMode mode = LoadMode::Single) {
        The<Scenes>().LoadNow(scene, mode);
        RunFrames();
    }
};

TEST_F(SingletonTest, APersistentManagerComesFromItsTemplateOutlivesScenesAndRefusesADuplicate) {
    // Asking whether there is an instance must not make one; asking for the instance does.
    EXPECT_FALSE(Bank::HasInstance());
    const Handle<Bank> bank = Bank::Instance();
    EXPECT_EQ(bank->GetObject().Path(), "DontDestroy (Singleton)/Bank");

    GoTo("Forest");
    EXPECT_EQ(Bank::Instance(), bank);
    // The duplicate goes before it is initialized: otherwise the journal would also hold a note of
    // opening with 9.
    EXPECT_FALSE(world->FindObject("Second Bank"));
    EXPECT_THAT(Journal::Take(), ElementsAre("bank opens with 5"));

    bank->GetObject().Destroy();
    RunFrames();
    // Once the bank itself has been destroyed, no new one is made in its place.
    EXPECT_FALSE(Bank::Instance());
}

TEST_F(SingletonTest, ABlackListedManagerGoesWhenItsSceneComesAndIsMadeAgainLater) {
    GoTo("Field");
    const Handle<Backpack> first = Backpack::Instance();
    GoTo("Forest");
    EXPECT_TRUE(first);
    // The barred scene is added beside the current one, so its mere arrival is enough to remove
    // the manager.
    GoTo("Menu", LoadMode::Additive);
    EXPECT_FALSE(first);
    GoTo("Field");
    EXPECT_EQ(Backpack::Instance()->GetObject().Name(), "Backpack");
}

TEST_F(SingletonTest, AWhiteListedManagerLastsFromOneListedSceneToTheNextAndIsBareElsewhere) {
    GoTo("Field");
    const Handle<Compass> compass = Compass::Instance();
    GoTo("Forest");
    EXPECT_TRUE(compass);
    GoTo("Menu");
    EXPECT_FALSE(compass);

    // Has to be declared before the call that reports the error. The suffix in the name tells the
    // bare object from one made from the template, which bears the plain name.
    const ExpectedError error("Compass was made bare");
    EXPECT_EQ(Compass::Instance()->GetObject().Name(), "Compass (Singleton)");
}

TEST_F(SingletonTest, ASceneInstanceIsFoundEvenHiddenAndGoesWithItsScene) {
    GoTo("Field");
    EXPECT_EQ(Weather::Instance()->GetObject().Name(), "Sky");
    GoTo("Menu");
    EXPECT_FALSE(Weather::HasInstance());
    // The scene has no such object of its own, so asking makes one there, and it belongs to that
    // scene.
    EXPECT_EQ(Weather::Instance()->GetObject().SceneName(), "Menu");
}

using SimpleFSMTest = WorldTest;

TEST_F(SimpleFSMTest, ExitRunsOnlyOnAChangeAfterTheFirstEntry) {
    enum class Pan { Empty, Frying };
    simpleFSM<Pan> fsm;
    fsm.Initialize(
        {{Pan::Empty, {.OnEnter = Journal::Noting("+empty"), .OnExit = Journal::Noting("-empty")}},
         {Pan::Frying, {Journal::Noting("+frying"), Journal::Noting("sizzle"), Journal::Noting("-frying")}}});
    // The first entry has nothing to leave, so no exit is noted even though Empty was listed
    // first.
    fsm.ChangeState(Pan::Frying);
    RunFrames();
    fsm.Update();
    EXPECT_FLOAT_EQ(fsm.StateElapseTime(), kFrame);
    // Entering the state it is already in runs the entry again and sets the time back to zero, but
    // runs no exit. Only the change to Empty adds one.
    fsm.ChangeState(Pan::Frying);
    EXPECT_EQ(fsm.StateElapseTime(), 0);
    fsm.ChangeState(Pan::Empty);
    EXPECT_THAT(Journal::Take(), ElementsAre("+frying", "sizzle", "+frying", "-frying", "+empty"));
}

}  // namespace
}  // namespace varuk
