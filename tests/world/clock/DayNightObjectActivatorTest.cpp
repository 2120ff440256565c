/*
 * Switches objects on and off by hour and by a light switch, and checks which are active after
 * each jump of the clock. SetUp builds a lamp with hours of its own, a shop that keeps the clock's
 * day, and an area within which the switch overrules the hours.
 */
#include "world/clock/ClockTest.h"
#include "world/clock/DayNightObjectActivator.h"
#include "world/clock/LightSwitchManager.h"

namespace varuk {
namespace {

class DayNightObjectActivatorTest : public ClockTest {
protected:
    void SetUp() override {
        Begin(7, R"(
    - {from: Managers/LightSwitchManager}
    - {from: Managers/PlacedObjectStorage, PlacedObjectStorage: {areasToSavePlacedObject: Area}}
    - name: Area
      GenericAreaBoundaryScript: {areaBoundaryTopLeft: A, areaBoundaryBotRight: B}
      children: [{name: A, at: [-1, 0, 1]}, {name: B, at: [1, 0, -1]}]
    - {name: Lamp, DayNightObjectActivator: {activeOnNight: Bulb}, children: {name: Bulb}}
    - name: Shop
      DayNightObjectActivator: {useCustomDayNightTime: false, activeOnDay: [Wares, Front], activeOnNight: Front}
      children:
        - {name: Wares}
        - {name: Front, LightDayNightScript: {objToActivateOnNight: Shutter}, children: {name: Shutter}}
)");
    }

    bool IsShown(const char* name) { return Find(name).IsActive(); }
};

TEST_F(DayNightObjectActivatorTest, FollowsItsOwnHoursOrTheClocksDay) {
    const struct {
        float hour;
        bool isLit, isShut;
    } moments[] = {
        {12, false, false}, {18, true, true}, {5.9f, true, true}, {6, false, true}, {7, false, false}};
    // At 6:00 the lamp is already off while the shop stays shut until 7:00, which tells the two
    // schedules apart. Front is listed for day and night, so its Shutter can show.
    for (const auto& moment : moments) {
        JumpTo(moment.hour);
        EXPECT_EQ(IsShown("Bulb"), moment.isLit) << moment.hour;
        EXPECT_EQ(IsShown("Shutter"), moment.isShut) << moment.hour;
        EXPECT_NE(IsShown("Wares"), moment.isShut) << moment.hour;
    }
}

TEST_F(DayNightObjectActivatorTest, TheSwitchOverrulesTheClockOnlyInsideItsArea) {
    auto& lamp = Find<DayNightObjectActivator>("Lamp");
    auto& lightSwitch = *LightSwitchManager::Existing();
    lightSwitch.ChangeState();
    // The lamp must look again for the area after the switch exists and after each move.
    lamp.DetectLightSwitchArea();
    JumpTo(12);
    EXPECT_TRUE(IsShown("Bulb"));
    lightSwitch.ChangeState();
    JumpTo(20);
    EXPECT_FALSE(IsShown("Bulb"));
    lightSwitch.ChangeState();
    EXPECT_TRUE(IsShown("Bulb"));

    // At x = 5 the lamp is outside the area, which ends at x = 1, so the hour of 20:00 keeps it
    // lit although the switch is off.
    Find("Lamp").SetPosition({5, 0, 0});
    lamp.DetectLightSwitchArea();
    lightSwitch.Load(static_cast<int>(LightSwitchStateEnum::Off));
    EXPECT_TRUE(IsShown("Bulb"));
}

}  // namespace
}  // namespace varuk
