/*
 * Plays one long stroll through town, once by touch and once by keys, then reloads to see what the
 * save kept. The stops go through Use, which walks, turns, waits, checks that the prompt is
 * showing and only then works it. They share one running game, so their order matters: the parcel
 * is opened and the radio silenced before the diary saves, and the checks after Restart rest on
 * that save.
 */
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "player/doors/DoorScript.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

class Pastimes : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    /// Walks to the first place, looks at the second and works the button with that text, which has that key.
    void Use(std::string_view from, std::string_view target, std::string_view text,
             std::string_view key = "e") {
        Do(fmt::format("walk {}", from));
        Do(fmt::format("face {}", target));
        Do("wait 0.4");
        // On failure this leaves Use before the button is worked, but the test that called it
        // carries on.
        ASSERT_TRUE(Sees(text)) << text;
        Do(options.touch ? fmt::format("tap {}", text) : fmt::format("key {}", key));
        Do("wait 0.5");
    }
    bool IsOpen(std::string_view door) { return GetDriver().Find(door).Get<DoorScript>()->IsOpen(); }
    // Judges by the playback position, so a source resting at 0 counts as off.
    static bool IsRadioOn() { return GameManager::Instance()->bgm3D->Time() > 0; }
    // The bound on x keeps teapots elsewhere in town out of the count; the parcel lies at x 39.4.
    static auto TeapotsOnTheJetty() {
        return std::ranges::count_if(World::Current().FindAll<PickablesScript>(), [](const auto& item) {
            return item->itemToPlace->ItemID() == "enamel-teapot" && item->Position().x > 35;
        });
    }
};

TEST_P(Pastimes, AStrollThroughTownIsRememberedByTheDiary) {
    options.touch = GetParam();
    StartInTown([](LiveData& save) { save.money = 10; });
    Use("-1.6 0 4.2", "-2.3 0.25 5.85", "Buy him a treat", "t");

    Use("9.8 0 -5.6", "9 1.4 -7.4", "Read the notices");
    EXPECT_TRUE(Sees("Bring your own broom"));
    Tap("OK");
    // The posters turn over by themselves while the game stands still, and a dot brings one back.
    Use("9.8 0 -5.6", "9 1.4 -7.4", "Look at the posters", "t");
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("demo-promo"));
    EXPECT_TRUE(Sees("A new look for your stall"));
    EXPECT_EQ(Time::Scale(), 0);
    Do("wait 6");
    EXPECT_TRUE(Sees("Lucky Crates"));
    EXPECT_FALSE(Sees("A new look for your stall"));
    // Going from 3 down to 1 ends on the first poster, which the check after the loop expects.
    for (const char* dot : {"Dot 3", "Dot 2", "Dot 1"}) {
        Tap(dot);
        ExpectFitsEverywhere(dot);
    }
    EXPECT_TRUE(Sees("A new look for your stall"));
    Tap("Window/Close");
    Do("wait 0.6");
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());
    EXPECT_EQ(Time::Scale(), 1);

    Use("37.8 0 16", "39.4 0.2 15.4", "Open the lost parcel");
    EXPECT_EQ(TeapotsOnTheJetty(), 1);
    EXPECT_TRUE(Sees("An enamel teapot!"));

    Do("walk Clinic Spawn");
    EXPECT_FALSE(IsOpen("Clinic Door"));
    Use("0.8 0 14.8", "0.8 1.3 17.5", "Open the door");
    EXPECT_TRUE(IsOpen("Home Door"));
    EXPECT_TRUE(IsRadioOn());
    Use("1.9 0 20.4", "2.35 0.9 21.7", "Radio off");
    // The test never shuts the door itself; it has to have closed by the time the radio is off.
    EXPECT_FALSE(IsOpen("Home Door"));
    EXPECT_TRUE(Sees("Radio on"));
    Use("2.6 0 20.6", "Diary", "Save in your diary");

    Restart();
    ReachTown();
    // The stroll began with 10, so 2 Kp were spent and the save kept that.
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Kp), 8);
    EXPECT_FALSE(IsRadioOn());
    EXPECT_FALSE(GetDriver().Find("Lost Parcel").IsActive());
    // Still exactly one: the reload neither loses the teapot nor adds a second.
    EXPECT_EQ(TeapotsOnTheJetty(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Pastimes, testing::Bool(),
                         [](auto run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
