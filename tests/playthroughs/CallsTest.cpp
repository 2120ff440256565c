/*
 * Plays phone calls in both directions: numbers dialled on the keypad, and a call that rings the
 * player. The helpers lean on Shown, which asks for an object's current state, so they act on what
 * is on the screen at that moment. The first test ties a call to a quest that is claimed once the
 * conversation has been heard. The second sleeps through a night to bring a call in, then follows
 * its dots from the HUD to the phone's home screen before picking up.
 */
#include "core/save/LiveData.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "quests/calls/SmartphonePhoneScreen.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// Dialling from the phone's keypad, by touch or by keyboard and mouse.
class CallsPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    CallsPlaythrough() { options.touch = GetParam(); }

    // Adds to whatever number is already entered, since nothing is cleared first.
    void Dial(std::string_view number) {
        OpenKeypad();
        for (const char digit : number) {
            // The star and hash keys have spelled-out object names, while a digit is its own: '9'
            // taps "Keypad/Keys/Key 9".
            const std::string key = digit == '*' ? "Star" : digit == '#' ? "Hash" : std::string(1, digit);
            Tap(fmt::format("Keypad/Keys/Key {}", key));
        }
        Tap("Keypad/Dial");
    }
    void OpenKeypad() {
        // With the calls screen already up there is nothing to open, so Dial can follow another
        // call directly.
        if (Shown("Calls App")) return;
        Do(GetParam() ? "tap Top Buttons/Phone Button" : "key tab");
        Do("wait 1");
        Tap("Phone");
        Do("wait 0.6");
    }
    /// Goes on through the conversation of the call until it ends.
    void Listen() {
        // The limit of 6 lines makes a conversation that doesn't close fail at the check below
        // instead of looping forever.
        for (int line = 0; line < 6 && Shown("Dialogue/Window"); ++line) {
            Do(GetParam() ? "tap Dialogue/Window" : "key space");
            Do("wait 2");
        }
        EXPECT_FALSE(Shown("Dialogue/Window"));
        Do("wait 1.5");
    }
    bool Shown(std::string_view path) {
        // A path that isn't found gives an error reply, which counts as not shown. Otherwise the
        // first match decides.
        const Node found = Try(fmt::format("find {}", path));
        return !found.Find("error") && found["objects"].Items().front()["active"].Text() == "true";
    }
};

TEST_P(CallsPlaythrough, AStrangerDoesNotAnswerAndTheGymsCallCountsOnce) {
    StartInTown();
    Dial("9");
    EXPECT_TRUE(Sees("Calling"));
    Do("wait 3.6");
    EXPECT_TRUE(Sees("No answer"));
    Do("wait 2.5");
    EXPECT_TRUE(Shown("Calls App/Keypad")) << "back at the keypad after the refusal";

    // The 0 is typed and erased again; if it stayed, the next number would be 00812345 and not
    // 0812345.
    Tap("Keypad/Keys/Key 0");
    Tap("Keypad/Number/Erase");
    Dial("0812345");
    EXPECT_TRUE(Sees("Pak Darto"));
    Do("wait 4");
    ASSERT_TRUE(Sees("old stall"));
    Listen();

    const auto quests = QuestManager::Instance();
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("call-bang-rudi"));
    Dial("0856");
    Do("wait 4");
    ASSERT_TRUE(Sees("The barbell misses you"));
    Listen();
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("call-bang-rudi"));

    Dial("0856");
    Do("wait 4");
    EXPECT_TRUE(Sees("Can't talk")) << "a claimed call gives way to the next of that number";
    Listen();

    OpenKeypad();
    for (int digit = 0; digit < 17; ++digit) Tap("Keypad/Keys/Key 7");
    // Sixteen sevens and nothing else also means that no digit of the earlier 0856 is left.
    EXPECT_EQ(SmartphonePhoneScreen::Instance()->EnteredNumber(), std::string(16, '7'))
        << "a 17th digit is left out";
}

TEST_P(CallsPlaythrough, PakDartoRingsTheMorningAfterTheFirstNightAndTheCallWaitsForThePhone) {
    StartInTown([](LiveData& save) {
        // Steps 1 to 5 go in as finished with their rewards redeemed, and the completed count
        // rises by the same 5, which leaves Story1-6 as the step under way.
        for (const char* step : {"Story1-1", "Story1-2", "Story1-3", "Story1-4", "Story1-5"}) {
            save.questDataList.push_back({step, 1, true});
            save.redeemedQuestRewardsList.push_back(step);
        }
        save.mainQuestCompleted += 5;
        save.questDataList.push_back({"Story1-6", 0, false});
    });
    for (const char* where : {"0.8 0 16", "1.2 0 19", "-2 0 22"}) Do(fmt::format("walk {}", where));
    Do("face -3.4 0.5 23");
    Do("wait 0.5");
    ASSERT_TRUE(Sees("Sleep"));
    Do(GetParam() ? "tap Sleep" : "key " + KeyOf("Sleep"));
    Do("wait 6");
    Listen();
    // A time scale of 0 means that a reward still holds the game and has to be claimed before
    // going on.
    for (int reward = 0; reward < 4 && Time::Scale() == 0; ++reward) {
        Tap("Claim");
        Do("wait 1");
    }
    const auto phone = SmartphonePhoneScreen::Instance();
    ASSERT_TRUE(phone->IsCallIncoming()) << "the night is over, and Pak Darto rings";
    EXPECT_TRUE(Shown("Phone Button/Call Dot"));

    // OpenKeypad would go straight past the home screen, whose dot is checked here.
    Do(GetParam() ? "tap Top Buttons/Phone Button" : "key tab");
    Do("wait 1");
    EXPECT_TRUE(Shown("Home/Icons/Phone/Dot"));
    Tap("Phone");
    Do("wait 0.6");
    EXPECT_TRUE(Sees("Pak Darto"));
    EXPECT_TRUE(Shown("Calls App/Call/Incoming"));
    Tap("Call/Incoming/Buttons/Pick Up");
    Do("wait 1");
    ASSERT_TRUE(Sees("first night"));
    Listen();
    EXPECT_TRUE(QuestManager::Instance()->IsCompletedQuestClaimed("call-pak-darto-morning"));
    // Hearing the call out ends it as well as claiming its quest, so the dot on the phone button
    // goes too.
    EXPECT_FALSE(phone->HasCall());
    EXPECT_FALSE(Shown("Phone Button/Call Dot"));
}

INSTANTIATE_TEST_SUITE_P(, CallsPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
