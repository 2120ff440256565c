/*
 * Drives the settings window from the pause panel by taps and keys, then restarts the game and
 * reads Quality and Input directly to see which choices were saved. The tutorial must be switched
 * off before anything is changed.
 */
#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

using SettingsPlaythrough = Playthrough;

TEST_F(SettingsPlaythrough, ChoicesMadeFromThePausePanelOutlastARestart) {
    options.scene = "Town";
    // A new game begins with the tutorial's welcome and first tip, and saves nothing, settings included,
    // until the tutorial ends.
    for (const char* command : {"wait 1", "tap Buttons/OK", "wait 0.5", "tap Buttons/OK", "wait 0.5"})
        Do(command);
    QuestManager::Existing()->SetIsInTutorial(false);
    for (const char* command : {"key escape", "wait 1", "tap Settings", "wait 1"}) Do(command);
    EXPECT_EQ(The<Quality>().shadowDistance, 0) << "a new game starts on the lowest preset";
    // Interact takes the P pressed after its button is tapped. For Jump, escape cancels the wait
    // for a key, so it keeps Space.
    for (const char* command : {"tap Graphics Tab", "tap Quality/Next", "tap Keys Tab", "tap Interact/Key",
                                "key p", "tap Jump/Key", "key escape", "wait 1"}) {
        Do(command);
    }
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("settings")) << "escape only gave up the rebinding";
    // The first escape went to the rebinding, so a second is needed to close the settings and
    // reach Resume.
    for (const char* command : {"key escape", "wait 1", "tap Resume"}) Do(command);

    Restart();
    Do("wait 1");
    EXPECT_GT(The<Quality>().shadowDistance, 0);
    EXPECT_EQ(The<Input>().Action("Interact").BindingLabel(), "P");
    EXPECT_EQ(The<Input>().Action("Jump").BindingLabel(), "Space");
}

}  // namespace
}  // namespace varuk
