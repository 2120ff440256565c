/*
 * Checks when a running game is written to disk, what a scene change carries over or drops, and
 * which record is loaded again. A test launches a scene, changes the live game, asks for a save
 * and compares the live manager with the record that Stored() reads back. The writer behind
 * Preferences finishes later than the call that started it, so the tests that hold or break the
 * disk call Finish() before they judge the outcome.
 */
#include "core/game/GameInputManager.h"
#include "core/save/SaveOrder.h"
#include "support/SavedGameTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SaveManager = SavedGameTest;

TEST_F(SaveManager, RefusesDuringTheTutorialAndUnlessForcedWhileTheStallIsOpen) {
    const struct {
        bool inTutorial, isOpen, isForced, isWritten;
    } cases[] = {{true, false, true, false}, {false, true, false, false}, {false, true, true, true}};
    for (const auto& c : cases) {
        Launch("Game");
        roles.inTutorial = c.inTutorial;
        roles.isOpen = c.isOpen;
        Game().AddCurrency(MoneyType::Kp, 5);
        Save().SaveAllData({.forceSaveEvenWhenLaundryOpen = c.isForced});
        EXPECT_EQ(Stored().has_value(), c.isWritten);
        EXPECT_EQ(Save().IsSaveRequired(), !c.isWritten);
    }
    // Each launch starts again from the stored game, so the 5 Kp refused in the first two cases do
    // not add up to 15.
    EXPECT_EQ(Stored()->money, 5);
    EXPECT_EQ(Stored()->timeStamp, "01-01-2025");
    EXPECT_EQ(Save().timeStamp, "01/01/2025 09:00:00 AM");
}

TEST_F(SaveManager, PullsOnlyFromASceneThatHasLoaded) {
    Store(GameWith(70));
    Launch("");
    std::string pulled;
    The<SaveOrder>() = {.steps = {[&](LiveData&) { pulled += "all "; }},
                        .general = {[&](LiveData&) { pulled += "general "; }}};
    The<Scenes>().LoadNow("Game");
    // No frame has run since LoadNow, so this save must not pull: it would put empty wallets over
    // the stored 70.
    Save().SaveAllData();
    EXPECT_EQ(Stored()->money, 70) << "the wallets were still empty";

    RunFrames();
    Save().SaveAllData({.getAllData = false});
    Save().SaveAllData();
    // Without getAllData a save runs just the general steps, and a full one runs the others before
    // them. A pull by the first save would show as extra words in front.
    EXPECT_EQ(pulled, "general all general ");
}

TEST_F(SaveManager, AutosavesOnlyWhatChangedAndShowsAFailedWriteAndTriesAgain) {
    Launch("Game");
    // The 30 seconds used below are enough for an attempt, so no record after 31 means that an
    // unchanged game was skipped.
    RunSeconds(31);
    EXPECT_FALSE(Stored());

    Game().AddCurrency(MoneyType::Kp, 5);
    disk->Arm(FaultyFolder::Trouble::FullDisk);
    RunSeconds(30);
    The<Preferences>().Finish();
    EXPECT_TRUE(ShowsText("save-failed"));

    disk->Disarm();
    RunSeconds(30);
    EXPECT_EQ(Stored().value().money, 5);
}

TEST_F(SaveManager, AManualSaveHoldsEscapeForTwoRealSeconds) {
    Launch("Game");
    // With game time stopped, a wait counted in game time would never end and Escape would stay
    // disabled.
    Time::SetScale(0);
    Save().ManualSave();
    EXPECT_TRUE(Stored());
    RunSeconds(1.9f);
    EXPECT_TRUE(GameInputManager::Instance()->IsEscapeDisabled());
    RunSeconds(0.2f);
    EXPECT_FALSE(GameInputManager::Instance()->IsEscapeDisabled());
}

// The stored 10 and the unsaved 25 make 35 in the next scene, and the tier set by the step comes
// along, while the record still says 10.
TEST_F(SaveManager, AnOpenStallsStateIsCarriedToTheNextGameSceneWithoutAWrite) {
    Store(GameWith(10));
    Launch("Game");
    The<SaveOrder>().steps = {[](LiveData& data) { data.bagUpgradeTier = 2; }};
    roles.isOpen = true;
    Game().AddCurrency(MoneyType::Kp, 25);
    Save().SaveForSceneChange(SceneDestination::GameScene);
    Enter("Game");
    EXPECT_EQ(Kp(), 35);
    EXPECT_EQ(Save().bagUpgradeTier, 2);
    EXPECT_EQ(Stored()->money, 10);
}

TEST_F(SaveManager, LeavingForTheMenuUnsavedDropsMarksWithTheirMoneyAndKeepsTheSettings) {
    for (const bool hasStoredGame : {false, true}) {
        PlayerData_Storage stored = GameWith(10);
        stored.easterEggList = {"old"};
        if (hasStoredGame) Store(stored);
        Launch("Game");
        roles.inTutorial = true;
        Save().SetLanguageUsed(Language::Melayu);
        Save().fov = 80;
        for (const char* marker : {"has-set-fov", "radioOff", "HasSetLanguageFirstTime"})
            Save().SetMarker(marker);
        Game().AddCurrency(MoneyType::Kp, 500);
        Save().SaveForSceneChange(SceneDestination::MainMenu);
        // Added after the call, to show that a change made before the menu has loaded is dropped
        // as well.
        Save().easterEggList.push_back("found behind the loading screen");
        Enter("Lobby");

        EXPECT_EQ(Save().money, hasStoredGame ? 10 : 0);
        EXPECT_EQ(Save().easterEggList.size(), hasStoredGame ? 1u : 0u);
        EXPECT_EQ(Save().LanguageUsed(), Language::Melayu);
        EXPECT_EQ(Save().fov, 80);
        EXPECT_THAT(Save().genericSavedStringList,
                    UnorderedElementsAre("has-set-fov", "HasSetLanguageFirstTime"));
    }
}

TEST_F(SaveManager, AnUnreadableSaveSurvivesEvenWhenItsFileCannotBeWritten) {
    disk->files["preferences.json"] = R"({"VarukMobile": "{\"money\": 12"})";
    disk->Arm(FaultyFolder::Trouble::Failure);
    Launch("Lobby");
    Save().SaveAllData();
    The<Preferences>().Finish();
    EXPECT_EQ(Preferences(disk).GetString("unreadable-save"), "{\"money\": 12");
}

TEST_F(SaveManager, ASaveIsRequiredUntilTheWriterHasPutItOnTheDisk) {
    Launch("Game");
    // Writes left over from the launch must be through before the disk is held, or AwaitHeld could
    // meet one of them instead of the save.
    The<Preferences>().Finish();
    disk->Hold();
    Game().AddCurrency(MoneyType::Kp, 5);
    Save().SaveAllData();
    disk->AwaitHeld();
    RunFrames(3);
    EXPECT_TRUE(Save().IsSaveRequired());
    disk->Release();
    The<Preferences>().Finish();
    EXPECT_FALSE(Save().IsSaveRequired());
    EXPECT_EQ(Stored()->money, 5);
    Save().SaveAllData();
    EXPECT_FALSE(Save().IsSaveRequired()) << "the same game is on the disk already";

    // A change while the write is under way is not in it.
    disk->Hold();
    Game().AddCurrency(MoneyType::Kp, 5);
    Save().SaveAllData();
    disk->AwaitHeld();
    // The held write already has its data, so its success must not clear a mark that was set after
    // it began.
    Save().MarkSaveIsRequired();
    disk->Release();
    The<Preferences>().Finish();
    EXPECT_TRUE(Save().IsSaveRequired());

    disk->Arm(FaultyFolder::Trouble::FullDisk);
    Game().AddCurrency(MoneyType::Kp, 5);
    Save().SaveAllData();
    RunFrames();
    The<Preferences>().Finish();
    EXPECT_TRUE(Save().IsSaveRequired());
    EXPECT_TRUE(ShowsText("save-failed"));
}

TEST_F(SaveManager, AGameLeftRightAfterASaveFindsItOnTheDisk) {
    Launch("Game");
    Game().AddCurrency(MoneyType::Kp, 5);
    Save().SaveAllData();
    // No Finish() comes first: taking the world down has to wait for the write.
    world.reset();
    EXPECT_EQ(Stored()->money, 5);
}

TEST_F(SaveManager, OfTheFileCopyAndTheLocalOneThatWithMoreXpIsLoaded) {
    PlayerData_Storage local = GameWith(1), file = GameWith(2);
    local.totalLevelXP = 50;
    Store(local);
    Launch("Lobby");
    std::vector<float> loaded;
    // The money tells which copy was loaded: at 50 XP each the local one with 1 stays, and at 51
    // the file with 2 wins.
    for (const float xp : {50.0f, 51.0f}) {
        file.totalLevelXP = xp;
        Save().SaveDesktopFileCopy(file);
        Save().CompareAndLoadLocalAndDesktopFileCopy();
        loaded.push_back(Save().money);
    }
    EXPECT_THAT(loaded, ElementsAre(1, 2));
}

}  // namespace
}  // namespace varuk
