/*
 * Follows the town's clock through sleeping, lamps, music and a ride, by touch and by keys. Most
 * checks compare what is on the screen with the state of the world: the time shown, the tune
 * playing and the lamp's two shades. Use is the common way to act on things, and GoHome has to
 * come before Sleep, which starts from inside the house.
 */
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/render/Environment.h"
#include "support/FakeRoles.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

// The path must name an object in the current scene, as the result is used without a check.
Object& Named(std::string_view path) {
    return *World::Current().FindObject(path);
}

// A playing source may have no clip, so the clip is tested before its id is read.
bool Hears(std::string_view sound) {
    return std::ranges::any_of(World::Current().FindAll<AudioSource>(), [sound](Handle<AudioSource> source) {
        return source->IsPlaying() && source->Clip() && source->Clip()->Id() == sound;
    });
}

/// The parameter tells whether it is played by touch.
class DayAndNight : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    DayAndNight() { options.touch = GetParam(); }

    // Faces the object first, as its label shows only then. A missing label fails the test and
    // leaves before anything is pressed.
    void Use(std::string_view object, std::string_view label) {
        Do(fmt::format("face {}", object));
        Do("wait 0.5");
        ASSERT_TRUE(Sees(label)) << label;
        Do(options.touch ? "tap Interaction 1" : "key e");
        Do("wait 0.3");
    }
    void GoHome() {
        Do("walk 0.8 0 16");
        Do("walk 1.2 0 19");
    }
    void Sleep() {
        Do("walk -2 0 22");
        Use("-3.4 0.5 23", "Sleep");
    }
    /// The lit shade takes the dark one's place, so that the two never show at once.
    static bool IsHomeLit() {
        const bool isLit = Named("Living Room Lamp/Bulb").IsActive();
        EXPECT_NE(isLit, Named("Living Room Lamp/Shade").IsActive());
        return isLit;
    }
};

TEST_P(DayAndNight, SleepsToTheNightAndOnToTheMorningAcrossARestart) {
    StartInTown();
    GoHome();
    // By day the house has a tune of its own; at night the night's carries indoors.
    EXPECT_TRUE(Sees("07:00") && Sees("Monday") && Hears("Home Theme"));
    EXPECT_FALSE(IsHomeLit());

    std::vector<bool> sleptIntoNight;
    // Notes at the very moment of the event whether it is night. The single true expected below
    // shows that the event came once and after night had fallen.
    GameManager::Instance()->OnPlayerSleep.Add(GameManager::Instance().Get(), [&] {
        sleptIntoNight.push_back(DayNightManager::Instance()->IsNight());
    });
    Sleep();
    const Vec3 bedside = Named("Player").Position();
    // Walking must have no effect while the player sleeps, so the position may differ by no more
    // than 0.01.
    Do("key s 0.5");
    Do("wait 0.6");
    EXPECT_THAT(Named("Player").Position(), IsNear(bedside, 0.01f));
    EXPECT_TRUE(Sees("Night"));
    Do("wait 62");
    EXPECT_THAT(sleptIntoNight, testing::ElementsAre(true));
    // The clock runs on after waking, so "19:0" takes in 19:00 to 19:09.
    EXPECT_TRUE(Sees("19:0") && IsHomeLit() && Hears("Night Theme"));
    EXPECT_FALSE(Hears("Day Theme"));
    EXPECT_EQ(Environment::Active()->GetLighting().lamps, 1);
    EXPECT_NEAR(Named("Home Clock/Hand").LocalEuler().z, 255, 2);

    Do("walk 1.9 0 18.9");
    // Use checks the label before it presses, so these two lines walk the switch from automatic to
    // on and then past on, which leaves the home dark at night.
    Use("Light Switch", "Lamps: automatic");
    Use("Light Switch", "Lamps: on");
    EXPECT_FALSE(IsHomeLit());
    Do(options.touch ? "tap Pause Button" : "key escape");
    Do("wait 0.5");
    Tap("Window/Save");
    Do("wait 3");

    Restart();
    ReachTown();
    EXPECT_TRUE(Sees("19:") && Hears("Night Theme"));
    EXPECT_FALSE(IsHomeLit());
    GoHome();
    Sleep();
    Do("wait 6");
    EXPECT_TRUE(Sees("07:00") && Sees("Tuesday") && Hears("Home Theme"));
    EXPECT_EQ(Environment::Active()->GetLighting().lamps, 0);
}

TEST_P(DayAndNight, TheHousesTuneGivesWayToTheStreetsAtTheDoor) {
    StartInTown();
    GoHome();
    Do("wait 3");
    EXPECT_TRUE(Hears("Home Theme"));
    EXPECT_FALSE(Hears("Day Theme"));
    Do("walk 0.8 0 16");
    Do("walk 0.8 0 13");
    // Gives the change of tune time to end, since the old one must be silent and not merely
    // fading.
    Do("wait 3");
    EXPECT_TRUE(Hears("Day Theme"));
    EXPECT_FALSE(Hears("Home Theme"));
}

TEST_P(DayAndNight, NobodySleepsInTheTutorialOrOutsideASleepArea) {
    StartInTown();
    GoHome();
    Named("Sleep Area").SetActive(false);
    Sleep();
    WaitUntil([&] { return Sees("No napping"); }, 2);

    // The area is put back first, so that the tutorial is the one reason left to refuse.
    Named("Sleep Area").SetActive(true);
    FakeRoles roles;
    roles.TakeRoles();
    roles.inTutorial = true;
    Sleep();
    WaitUntil([&] { return Sees("finish the tutorial"); }, 6);
    // Waits on past the message, so that a sleep starting late would still be noticed.
    Do("wait 2");
    EXPECT_FALSE(DayNightManager::Instance()->IsNight());
}

TEST_P(DayAndNight, ABecakRidesBackToTheStall) {
    StartInTown();
    Do("walk -23 0 1");
    Use("-24.2 0.8 2.6", "Ride to the stall");
    Do("wait 2");
    EXPECT_THAT(Named("Player").Position(), IsNear(Named("Becak Arrival").Position(), 0.1f));
    // Walking on shows that the player is free to move after the ride.
    Do("walk Stall Front");
}

INSTANTIATE_TEST_SUITE_P(, DayAndNight, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
