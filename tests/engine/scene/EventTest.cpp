/*
 * Raises events, both the one a Probe carries and bare ones, and reads the journal to learn which
 * calls came and in what order. Notes made by Probe hooks land in the same journal, so they are
 * emptied out before a raise that is to be judged.
 */
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EventTest = WorldTest;

// A bound call without "with" passes on the event's own arguments, so raising with Guest and 7
// gives "Guest x7", while [Host, 2] replaces them and gives "Host x2".
TEST_F(EventTest, BoundCallsRunFirstAndSurviveRemovingAll) {
    Start(R"(
- Template: host
  name: Host
  Probe:
    onMeet:
      - Probe.Greet
      - {on: Guest, call: Probe.Say, with: hi}
      - {on: Guest, call: Probe.Greet, with: [Host, 2]}
      - {on: Guest, call: SetActive, with: false}
  children: {name: Guest, Probe: {}}
)");
    Probe& host = *Spawn("host").Get<Probe>();
    Journal::Take();
    host.onMeet.Add(&host, Journal::Noting("listener"));
    host.onMeet.Raise(Find("Guest"), 7);
    EXPECT_THAT(Journal::Take(), ElementsAre("Host says Guest x7", "Guest says hi", "Guest says Host x2",
                                             "Guest disable", "listener"));

    // With Guest gone, the three calls aimed at it are passed over without a fault. RemoveAll
    // drops only the listener added in code, so the first bound call remains.
    Find("Guest").Destroy();
    RunFrames();
    Journal::Take();
    host.onMeet.RemoveAll();
    host.onMeet.Raise(host.GetObject(), 1);
    EXPECT_THAT(Journal::Take(), ElementsAre("Host says Host x1"));
}

TEST_F(EventTest, ListenersMayChangeDuringARaise) {
    const Lifetime scope;
    Event<> event;
    ListenerId first{};
    ListenerId second{};
    // The ids are captured by reference because they are assigned only once Add has returned. A
    // removal counts within the running raise, so "second" stays silent, but an addition waits for
    // the next one.
    first = event.Add(&scope, [&] {
        event.Remove(first);
        event.Remove(second);
        event.Add(&scope, Journal::Noting("added"));
        Journal::Note("first");
    });
    second = event.Add(&scope, Journal::Noting("second"));
    event.Add(&scope, Journal::Noting("third"));

    event.Raise();
    EXPECT_THAT(Journal::Take(), ElementsAre("first", "third"));
    event.Raise();
    EXPECT_THAT(Journal::Take(), ElementsAre("third", "added"));
}

TEST_F(EventTest, AListenerMayDestroyTheEvent) {
    const Lifetime scope;
    auto event = std::make_unique<Event<>>();
    // The event dies inside its own Raise, which must then stop without touching its list again.
    event->Add(&scope, [&] { event.reset(); });
    event->Add(&scope, Journal::Noting("too late"));
    event->Raise();
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(EventTest, AListenerEndsWithItsOwnerOrWhenItsMethodIsRemoved) {
    Event<std::string_view> event;
    for (const char* name : {"Destroyed", "Removed", "Hidden"}) {
        event.Add(&world->Create(name).Add<Probe>(), &Probe::Say);
    }
    Find("Destroyed").Destroy();
    event.Remove(&Find<Probe>("Removed"), &Probe::Say);
    // Being inactive does not silence a listener; only the end of its owner or its removal does.
    Find("Hidden").SetActive(false);
    RunFrames();
    Journal::Take();

    event.Raise("hello");
    EXPECT_THAT(Journal::Take(), ElementsAre("Hidden says hello"));
}

}  // namespace
}  // namespace varuk
