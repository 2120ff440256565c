#include "engine/scene/Object.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// Dialling from the phone's keypad, by touch or by keyboard and mouse.
class CallsPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    CallsPlaythrough() { options.touch = GetParam(); }

    void Dial(std::string_view number) {
        if (!Shown("Calls App")) {
            Do(GetParam() ? "tap Top Buttons/Phone Button" : "key tab");
            Do("wait 1");
            Tap("Phone");
            Do("wait 0.6");
        }
        for (const char digit : number) {
            const std::string key = digit == '*' ? "Star" : digit == '#' ? "Hash" : std::string(1, digit);
            Tap(fmt::format("Keypad/Keys/Key {}", key));
        }
        Tap("Keypad/Dial");
    }
    /// Goes on through the conversation of the call until it ends.
    void Listen() {
        for (int line = 0; line < 6 && Shown("Dialogue/Window"); ++line) {
            Do(GetParam() ? "tap Dialogue/Window" : "key space");
            Do("wait 2");
        }
        EXPECT_FALSE(Shown("Dialogue/Window"));
        Do("wait 1.5");
    }
    bool Shown(std::string_view path) {
        const Node found = Try(fmt::format("find {}", path));
        return !found.Find("error") && found["objects"].Items().front()["active"].Text() == "true";
    }
};

TEST_P(CallsPlaythrough, AStrangerDoesNotAnswerAndTheGymsCallCountsOnce) {
    StartInTown();
    Dial("9");
    EXPECT_TRUE(Sees("Calling"));
    Do("shot /tmp/call-dialing.png");
    Do("wait 3.6");
    EXPECT_TRUE(Sees("No answer"));
    Do("wait 2.5");
    EXPECT_TRUE(Shown("Calls App/Keypad")) << "back at the keypad after the refusal";

    Tap("Keypad/Keys/Key 0");
    Do("shot /tmp/call-keypad.png");
    Tap("Keypad/Number/Erase");
    Dial("0812345");
    EXPECT_TRUE(Sees("Pak Darto"));
    Do("wait 4");
    ASSERT_TRUE(Sees("old stall"));
    Do("shot /tmp/call-talk.png");
    Listen();

    const auto quests = QuestManager::Instance();
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("call-bang-rudi"));
    Dial("0856");
    Do("wait 4");
    ASSERT_TRUE(Sees("The barbell misses you"));
    Listen();
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("call-bang-rudi"));
    Do("shot /tmp/call-after.png");

    Dial("0856");
    Do("wait 4");
    EXPECT_TRUE(Sees("Can't talk")) << "a claimed call gives way to the next of that number";
}

INSTANTIATE_TEST_SUITE_P(, CallsPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
