#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The screens that a key, a HUD button or the pause panel opens fit in every language and shape. The
/// parameter tells whether it is played by touch.
class ScreensLayout : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ScreensLayout() { options.touch = GetParam(); }

    /// By the HUD's button on a touch screen, and by its key where the cursor is locked in play.
    void Open(std::string_view button, std::string_view key) {
        if (options.touch) return Tap(std::string("Top Buttons/") + std::string(button));
        Do("key " + std::string(key));
        Do("wait 0.8");
    }
};

TEST_P(ScreensLayout, TheHudThePausePanelItsSettingsAndTheKeyScreensFit) {
    StartInTown();
    ExpectFitsEverywhere("the HUD");
    ExpectControlsApartEverywhere("the HUD");

    Pause();
    ExpectFitsEverywhere("the pause panel");
    Tap("Window/Settings");
    ExpectFitsEverywhere("the general settings");
    if (options.touch) {
        Tap("Touch Controls/Arrange");
        ExpectFitsEverywhere("arranging the touch controls");
        Do("key escape");
        Do("wait 0.8");
    } else {
        Tap("Tabs/Keys Tab");
        ExpectFitsEverywhere("the keys");
    }
    Tap("Tabs/Graphics Tab");
    ExpectFitsEverywhere("the graphics settings");
    Tap("settings/Window/Close");
    Tap("Window/Tutorials");
    ExpectFitsEverywhere("the handbook");
    Do("key escape");
    Do("wait 0.6");
    Tap("Window/Resume");

    Open("Journal Button", "j");
    ExpectFitsEverywhere("the main quests");
    for (const char* tab : {"Side", "Friends"}) {
        Tap(std::string("Tabs/") + tab);
        ExpectFitsEverywhere(tab);
    }
    Tap("Quest Journal/Window/Close");

    Open("Tool Wheel Button", "q");
    ExpectFitsEverywhere("the tool wheel");
    Tap("Tool Wheel/Close");

    Open("Photo Button", "p");
    ExpectFitsEverywhere("photo mode");
    ExpectControlsApartEverywhere("photo mode");
}

TEST_P(ScreensLayout, ThePhonesCallsCodesAndStaffFit) {
    StartInTown();
    Open("Phone Button", "tab");
    Tap("Icons/Phone");
    ExpectFitsEverywhere("the keypad");
    Do("key escape");
    Do("wait 0.8");
    Open("Phone Button", "tab");
    Tap("Icons/Codes");
    ExpectFitsEverywhere("the codes");
    Do("key escape");
    Do("wait 0.8");
    Open("Phone Button", "tab");
    Tap("Icons/Staff");
    ExpectFitsEverywhere("the staff");
}

INSTANTIATE_TEST_SUITE_P(TouchOrMouse, ScreensLayout, testing::Bool());

}  // namespace
}  // namespace varuk
