/*
 * Runs GameEventManager over spawned templates and checks when an incident fires, when it holds
 * still and how it ends. A test spawns its incidents and lets frames pass so that they subscribe,
 * then feeds in time with RunSeconds and days with OnDayChange. The counting incident records its
 * firings, while State, the timer and the day counter show what the manager did with it. After a
 * firing an incident stays running until it is finished or cleared, so a second firing needs one
 * of those calls first.
 */
#include "quests/events/GameEventManager.h"
#include "quests/events/OtherEvents.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"
#include "world/clock/ClockTest.h"

namespace varuk {

/// An incident that only counts how often it fires, and may be told whether its condition holds.
class CountingEvent : public GameEvent {
public:
    // Templates can set the condition besides what GameEvent describes. The count and the notice
    // are not described, so a test sets the notice on the spawned incident itself.
    static void Describe(Type<CountingEvent>& type) {
        type.Base<GameEvent>();
        type.Field("condition", &CountingEvent::condition);
    }
    // An empty notice shows nothing, so the tests that leave it unset do not touch the popups.
    void ExecuteEvent() override {
        ++fired;
        InitializeEvent();
        if (!notice.empty()) ShowRunningNotice(notice);
    }
    bool CheckForTriggerCondition() override { return condition; }

    // Nothing resets it, so it adds up over a whole test: the countdown test reads 1 after the
    // first firing and 2 after the second.
    int fired = 0;
    bool condition = true;
    /// Shown as it runs.
    std::string notice;

private:
    // The manager's lookups go by the order of subscription, so incidents started earlier are
    // found first.
    void OnStart() override { SubscribeToManager(); }
};
VARUK_REGISTER(CountingEvent);

namespace {

class GameEventTest : public ClockTest {
protected:
    // The templates differ in the one or two fields their test is about. The tutorial is switched
    // off after Begin, once the manager exists, because incidents neither count nor fire during
    // it.
    void SetUp() override {
        ClockTest::Begin(9, R"(
    - {from: Managers/QuestManager}
    - {from: Managers/GameEventManager}
- {Template: test/timed, CountingEvent: {eventID: a, timeInterval: 10, chances: 100}}
- {Template: test/disabled, CountingEvent: {timeInterval: 1, chances: 100, enable: false}}
- {Template: test/no-chance, CountingEvent: {timeInterval: 1, chances: 0}}
- {Template: test/no-interval, CountingEvent: {timeInterval: 0, chances: 100}}
- {Template: test/never-holds, CountingEvent: {triggerType: Condition, chances: 100, condition: false}}
- {Template: test/daily, CountingEvent: {triggerType: DayInterval, dayInterval: 1, chances: 100}}
- {Template: test/condition, CountingEvent: {triggerType: Condition, chances: 100}}
- {Template: test/two-days, CountingEvent: {triggerType: DayInterval, dayInterval: 2, chances: 100}}
- {Template: test/quick, CountingEvent: {timeInterval: 1, chances: 100}}
- {Template: test/half, CountingEvent: {chances: 50}}
- {Template: test/same-4, CountingEvent: {eventID: same, timeInterval: 4}}
- {Template: test/same-6, CountingEvent: {eventID: same, timeInterval: 6}}
- {Template: test/walker, TestNPC: {}}
- Template: test/obstacle
  params: {can: true}
  TestingEventObstacle: {eventID: test, triggerType: Condition, canBeTriggered: $can, chances: 100, npc: test/walker,
                         spawnPos: Spawn, idlePos: Idle, startTrigger: Start, finishTrigger: Finish}
  children: [{name: Spawn}, {name: Idle, at: [3, 0, 0]}, {name: Start, active: false}, {name: Finish, active: false}]
- {Template: test/obstacle-refused, from: test/obstacle, with: {can: false}, TestingEventObstacle: {eventID: refused}}
)");
        QuestManager::Existing()->SetIsInTutorial(false);
    }
    static GameEventManager& Manager() { return *GameEventManager::Existing(); }
    // The frames let OnStart subscribe the incident before the test moves time or days. Calling it
    // twice therefore also fixes which of two incidents comes first in the manager.
    CountingEvent& Add(std::string_view id) {
        Object& object = Spawn(id);
        RunFrames();
        return *object.Get<CountingEvent>();
    }
};

// The interval is 10 seconds, and the checks stand 0.2 seconds to either side of it, at 9.8 and
// 10.2, to leave room for the length of a frame. While the incident runs its timer stays at the
// full 10, so after the clear it takes a whole interval again before the count reaches 2.
TEST_F(GameEventTest, ACountdownFiresAfterItsIdleTimeAndWaitsWhileTheEventRuns) {
    CountingEvent& event = Add("test/timed");
    RunSeconds(9.8f);
    EXPECT_EQ(event.fired, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(event.fired, 1);
    EXPECT_EQ(event.State(), EventState::Active);
    RunSeconds(30);
    EXPECT_EQ(event.fired, 1) << "a running event neither counts nor fires";
    EXPECT_FLOAT_EQ(event.CurrentTriggerTimer(), 10);
    Manager().ClearAllEvent();
    RunSeconds(10.2f);
    EXPECT_EQ(event.fired, 2);
}

TEST_F(GameEventTest, ItsNoticesGoWhenItFinishesOrClears) {
    CountingEvent& event = Add("test/quick");
    event.notice = "notice-flooding";
    const auto shown = [] { return PopupTextManager::Instance()->topPopup->ShownID(); };
    for (const bool finish : {true, false}) {
        // The first round leaves the incident finished. Clearing it lets the one-second countdown
        // run again, so that the second round can end it the other way.
        Manager().ClearAllEvent();
        RunSeconds(1.2f);
        ASSERT_EQ(event.State(), EventState::Active);
        EXPECT_EQ(shown(), "notice-flooding");
        finish ? event.EventFinish() : event.EventCleared();
        RunSeconds(1);
        EXPECT_EQ(shown(), "") << "it outlasts the incident";
    }
}

// Each template is stopped by a different cause: the enable flag, zero chances, a zero interval, a
// false condition, or a day interval with no day counted. Twelve seconds is many times the
// one-second interval, and a condition that holds fires within 5.2 seconds in the next test.
TEST_F(GameEventTest, EventsThatCannotFireNeverDo) {
    // The last has had no day change.
    const char* cases[] = {"test/disabled", "test/no-chance", "test/no-interval", "test/never-holds",
                           "test/daily"};
    std::vector<CountingEvent*> events;
    for (const char* id : cases) events.push_back(&Add(id));
    RunSeconds(12);
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]->fired, 0) << cases[i];
}

// The condition fires with no day change at all. With a day interval of 2 the first change leaves
// the count at 0 and the second brings the firing, which puts the day counter back to 0.
TEST_F(GameEventTest, AConditionIsRolledAtEachPassAndADayIntervalAfterItsDays) {
    CountingEvent& condition = Add("test/condition");
    CountingEvent& days = Add("test/two-days");
    RunSeconds(5.2f);
    EXPECT_EQ(condition.fired, 1);
    Manager().OnDayChange();
    RunSeconds(5);
    EXPECT_EQ(days.fired, 0);
    Manager().OnDayChange();
    RunSeconds(5);
    EXPECT_EQ(days.fired, 1);
    EXPECT_EQ(days.CurrentDayCounter(), 0);
}

TEST_F(GameEventTest, TheTutorialAndASilenceHoldEverythingStill) {
    CountingEvent& days = Add("test/daily");
    QuestManager::Existing()->SetIsInTutorial(true);
    CountingEvent& timed = Add("test/quick");
    // A day that changes during the tutorial is not counted. If it were, the daily incident would
    // already be due when the tutorial ends.
    Manager().OnDayChange();
    RunSeconds(6);
    EXPECT_EQ(timed.fired + days.fired, 0);
    EXPECT_EQ(days.CurrentDayCounter(), 0);

    QuestManager::Existing()->SetIsInTutorial(false);
    // With 2 the silence outlasts the first day change and ends with the second, after which both
    // incidents fire once.
    Manager().DisableAllEventForTheDay(2);
    RunSeconds(6);
    Manager().OnDayChange();
    RunSeconds(6);
    EXPECT_EQ(timed.fired + days.fired, 0) << "silent through the first day change";
    Manager().OnDayChange();
    RunSeconds(6);
    EXPECT_EQ(timed.fired, 1);
    EXPECT_EQ(days.fired, 1);
}

// The share is 49/99, about 0.495, as when a whole number from 1 to 99 has to lie below 50. Over
// 4000 rolls the standard deviation is about 0.008, so the tolerance of 0.025 is some three
// deviations wide. By the same count no number lies below 0.9, so that chance does not pass once.
TEST_F(GameEventTest, AFiftyPercentRollPassesAboutFortyNineTimesInNinetyNine) {
    CountingEvent& event = Add("test/half");
    int passed = 0;
    for (int i = 0; i < 4000; ++i) passed += event.RollChances();
    EXPECT_NEAR(passed / 4000.0, 49.0 / 99, 0.025);
    event.chances = 0.9f;
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(event.RollChances());
}

TEST_F(GameEventTest, LookupsFindTheFirstSubscribedAndSnapshotsRestore) {
    CountingEvent& first = Add("test/same-4");
    CountingEvent& second = Add("test/same-6");
    EXPECT_EQ(Manager().GetEvent("same").Get(), &first);
    EXPECT_EQ(Manager().GetEvent("none"), nullptr);
    EXPECT_FALSE(Manager().IsEventCurrentlyActive("none"));
    EXPECT_EQ(Manager().GetEvent<CountingEvent>().Get(), &first);

    // The two shared an ID until here. Renaming the second means the snapshot for "same" can reach
    // the first alone, and the second must keep its state.
    second.eventID = "other";
    Manager().Load({{"same", 2, 3, static_cast<int>(EventState::Ongoing)}});
    EXPECT_EQ(first.State(), EventState::Ongoing);
    EXPECT_FLOAT_EQ(first.CurrentTriggerTimer(), 2);
    EXPECT_EQ(first.CurrentDayCounter(), 3);
    EXPECT_EQ(second.State(), EventState::Inacative);
    // Both incidents are saved, though the snapshot loaded above named one, and they come in order
    // of subscription.
    const auto saved = Manager().Save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].eventState, static_cast<int>(EventState::Ongoing));

    // Once the first is gone, finishing all must still reach the one that is left.
    first.GetObject().Destroy();
    RunFrames();
    Manager().FinishAllEvent();
    EXPECT_EQ(second.State(), EventState::Finish);
}

TEST_F(GameEventTest, TheTestEventShowsItsTriggersInTurnAndClearsItselfTenSecondsAfterItsFinish) {
    auto& refused = *Spawn("test/obstacle-refused").Get<TestingEventObstacle>();
    Object& obstacle = Spawn("test/obstacle");
    auto& event = *obstacle.Get<TestingEventObstacle>();
    // Both obstacles have had time for a condition pass by now, so the refused one is held back by
    // its canBeTriggered value and not by the clock.
    RunSeconds(5.2f);
    EXPECT_EQ(refused.State(), EventState::Inacative) << "fired without its condition";
    EXPECT_EQ(event.State(), EventState::Active);
    EXPECT_TRUE(obstacle.Find("Start")->IsActiveSelf());
    EXPECT_FALSE(obstacle.Find("Finish")->IsActiveSelf());

    // Starting swaps the triggers, hiding Start and showing Finish, and by then the walker is a
    // child of the obstacle and walking.
    event.EventStart();
    EXPECT_EQ(event.State(), EventState::Ongoing);
    EXPECT_FALSE(obstacle.Find("Start")->IsActiveSelf());
    EXPECT_TRUE(obstacle.Find("Finish")->IsActiveSelf());
    ASSERT_TRUE(obstacle.GetInChildren<TestNPC>());
    EXPECT_EQ(obstacle.GetInChildren<TestNPC>()->State(), TestNPC::NPCState::Walk);

    event.EventFinish();
    EXPECT_EQ(event.State(), EventState::Finish);
    EXPECT_FALSE(obstacle.Find("Finish")->IsActiveSelf());
    // The two waits add up to 10.2 seconds, so the finished state is seen just before the ten
    // seconds are over and the cleared state just after.
    RunSeconds(9.8f);
    EXPECT_EQ(event.State(), EventState::Finish);
    RunSeconds(0.4f);
    EXPECT_EQ(event.State(), EventState::Inacative);
    EXPECT_TRUE(obstacle.GetInChildren<TestNPC>()) << "the test character stays";
}

}  // namespace
}  // namespace varuk
