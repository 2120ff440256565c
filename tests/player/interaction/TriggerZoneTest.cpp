/*
 * Checks that a trigger zone's active state and its BoxCollider follow the clock's hour together,
 * and that chance gates one of its two enter events. The first test jumps between hours, then
 * raises the relay's event by hand, so no body has to enter the collider. The second switches
 * zones on under a clock that stands still, so the hour has to be applied when they appear.
 */
#include "engine/physics/Collider.h"
#include "player/interaction/GenericOnTriggerEnterEventScript.h"
#include "world/clock/ClockTest.h"
#include "world/scene/ContactRelays.h"

namespace varuk {
namespace {

using TriggerZone = ClockTest;

TEST_F(TriggerZone, OpensOnlyInItsHoursAcrossMidnightAndReactsByItsChance) {
    Begin(12, R"(
    - name: Night
      BoxCollider: {size: 2, trigger: true}
      TriggerEnterRelay:
      GenericOnTriggerEnterEventScript:
        {isAvailableAllTheTime: false, timeStartAvailable: 20, timeStopAvailable: 6, _isRandom: true, _randomChance: 100}
    - name: Always
      BoxCollider: {size: 2, trigger: true}
      TriggerEnterRelay:
      GenericOnTriggerEnterEventScript: {_isRandom: true, _randomChance: 1}
)");
    auto& night = Find<GenericOnTriggerEnterEventScript>("Night");
    // With start 20 above stop 6 the window wraps past midnight: 23 and 2 lie inside it, 12
    // outside. Ending on 21 leaves Night open for the entries raised below.
    for (const auto& [hour, isOpen] : {std::pair{23.0f, true}, {2.0f, true}, {12.0f, false}, {21.0f, true}}) {
        JumpTo(hour);
        EXPECT_EQ(night.IsTriggerActive(), isOpen) << hour;
        EXPECT_EQ(Find<BoxCollider>("Night").IsEnabled(), isOpen) << hour;
    }
    EXPECT_TRUE(Find<GenericOnTriggerEnterEventScript>("Always").IsTriggerActive());

    for (const char* name : {"Night", "Always"}) {
        auto& zone = Find<GenericOnTriggerEnterEventScript>(name);
        int entries = 0, lucky = 0;
        zone.onEnter.Add(&zone, [&] { ++entries; });
        zone.onEnterRandomChance.Add(&zone, [&] { ++lucky; });
        for (int i = 0; i < 20; ++i) Find<TriggerEnterRelay>(name).onEnter.Raise(Find<BoxCollider>(name));
        // Chance does not touch onEnter, which counts 20 for both zones; only onEnterRandomChance
        // depends on it.
        EXPECT_EQ(entries, 20) << name;
        EXPECT_EQ(lucky, zone._randomChance == 100 ? 20 : 0) << name;
    }
}

TEST_F(TriggerZone, ThatAppearsWhileTheClockStandsStillIsSetForTheHourAtOnce) {
    // One open and one closed zone at hour 7 for each kind of window: Late wraps from 22 to 8 and
    // holds 7, Night wraps from 20 to 4 and does not.
    const struct {
        const char* name;
        float start, stop;
        bool isOpenAtSeven;
    } zones[] = {
        {"Dawn", 5, 9, true}, {"Noon", 10, 14, false}, {"Night", 20, 4, false}, {"Late", 22, 8, true}};
    std::string objects;
    // Doubled braces come out of fmt::format as single ones.
    for (const auto& zone : zones)
        objects += fmt::format(R"(
    - name: {}
      active: false
      BoxCollider: {{size: 2, trigger: true}}
      TriggerEnterRelay:
      GenericOnTriggerEnterEventScript: {{isAvailableAllTheTime: false, timeStartAvailable: {}, timeStopAvailable: {}}}
)",
                               zone.name, zone.start, zone.stop);
    Begin(7, objects);
    RunFrames(3);
    for (const auto& zone : zones) Find(zone.name).SetActive(true);
    RunFrames(3);
    // Had the clock moved, a change of hour could have set the zones instead of their activation.
    ASSERT_EQ(Clock().timeOfDay, 7) << "after a load the clock waits for the shift";
    for (const auto& zone : zones) {
        EXPECT_EQ(Find<GenericOnTriggerEnterEventScript>(zone.name).IsTriggerActive(), zone.isOpenAtSeven)
            << zone.name;
        EXPECT_EQ(Find<BoxCollider>(zone.name).IsEnabled(), zone.isOpenAtSeven) << zone.name;
    }
}

}  // namespace
}  // namespace varuk
