/*
 * Runs the driver's text commands against a world and checks their JSON answers. A probe component
 * counts what reaches it through the input devices, so the commands are judged by what the game
 * would notice as well as by what they answer. Taps are tried on a real sheet, where things can be
 * covered or hidden, and a table of bad commands checks that each failure gives its reason.
 */
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::HasSubstr;

// Describe registers both fields by name, which is how the get command's answer can show
// heldFrames.
struct DrivenProbe : Component {
    static void Describe(Type<DrivenProbe>& type) {
        type.State("heldFrames", &DrivenProbe::heldFrames);
        type.State("dragged", &DrivenProbe::dragged);
    }
    void OnFrame() override {
        heldFrames += The<Input>().Button("key/left-shift").IsHeld();
        for (const Pointer& pointer : The<Input>().Pointers()) {
            if (pointer.IsDown()) dragged += pointer.delta;
        }
        // Lets a test make the game itself fail in the middle of a command, by holding x.
        if (The<Input>().Button("key/x").IsHeld()) throw Fault("the probe broke");
    }

    int heldFrames = 0;
    Vec2 dragged;
};

class DriverTest : public WorldTest {
protected:
    // Each line gets a Driver of its own, so a finger that one line puts down and the next one
    // moves cannot be remembered in a Driver's member.
    std::string Run(std::string_view line) { return FormatJson(Driver(*world).Run(line)); }

    // Declared before the probe, whose initializer hangs the roof under it.
    Object& stall = world->Create("Fish Stall");
    DrivenProbe& probe = world->Create("Oil Lamp", &world->Create("Roof", &stall)).Add<DrivenProbe>();
};

TEST_F(DriverTest, CommandsActThroughTheDevices) {
    for (const char* line : {"key \"Left Shift\" 0.5", "drag 10 10 130 10", "finger 2 down 5 5",
                             "finger 2 move 5 45", "finger 2 up 5 45", "wait 1"}) {
        EXPECT_EQ(Run(line), R"({"ok":true})") << line;
    }
    // The drag gives (120, 0) and the second finger (0, 40); the probe adds them up.
    EXPECT_THAT(probe.dragged, IsNear(Vec2(120, 40), 0.01f));
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_THAT(Run("get Fish Stall/Oil Lamp DrivenProbe"), HasSubstr(R"("heldFrames":30)"));
}

TEST_F(WorldTest, TheDriverTapsByTextNameOrPlaceAndOnlyWhatAPlayerCould) {
    StartWithRealContent();
    Spawn("ui/sheet");
    const auto run = [&](std::string_view line) { return FormatJson(Driver(*world).Run(line)); };
    EXPECT_THAT(run("tap Language"), HasSubstr(R"("ok":true)"));
    // Language has opened a list over the sheet, which covers Close and keeps Sack of Rice out of
    // sight until a language is picked.
    EXPECT_THAT(run("tap Close"), HasSubstr("covered by"));
    EXPECT_THAT(run("see"), testing::Not(HasSubstr("Sack of Rice")));
    EXPECT_THAT(run("tap Bahasa Melayu"), HasSubstr(R"("ok":true)"));
    EXPECT_THAT(run("see"), testing::AllOf(HasSubstr("Sack of Rice"), HasSubstr("Bahasa Melayu")));

    run("tap Language");
    // A tap by place, beside the list, closes it without a choice.
    run("tap 5 5");
    EXPECT_THAT(run("see"), HasSubstr("Sack of Rice"));
    EXPECT_THAT(run("tap Decor"), HasSubstr("Tabs/tab"));
    EXPECT_THAT(run("tap Popup"), HasSubstr("hidden"));
}

TEST_F(DriverTest, FindListsEveryMatchWithTheShownOnesFirst) {
    // This hides the probe's lamp through its ancestor. The lamp made next is newer but shown, so
    // it must be listed first.
    stall.SetActive(false);
    world->Create("Oil Lamp");
    EXPECT_THAT(
        Run("find Oil Lamp"),
        testing::ContainsRegex(R"("Oil Lamp","active":true.*"Fish Stall/Roof/Oil Lamp","active":false)"));
}

TEST_F(DriverTest, AFailedCommandSaysWhy) {
    // Most cases fail on the command's words or its target. In the get case only Roof's child has
    // the probe, so children are not searched. The last case is a valid command whose frames
    // throw, and that Fault must come back as an answer too.
    const std::pair<const char*, const char*> cases[] = {
        {"fly", "unknown command"},
        {"wait", "write: wait SECONDS"},
        {"wait nan", "not a number"},
        {"wait -1", "seconds go from 0"},
        {"wait 1 2", "too many"},
        {"key spcae", "did you mean"},
        {"key \"left", "not closed"},
        {"type hello", "no text field"},
        {"finger 1 up 0 0", "not down"},
        {"find Roof/Fish Stall", "no object"},
        {"get Roof DrivenProbe", "has no DrivenProbe"},
        {"key x 0.1", "the probe broke"},
    };
    for (const auto& [line, why] : cases) {
        EXPECT_THAT(Run(line), testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    }
}

}  // namespace
}  // namespace varuk
