/*
 * Checks how a save is loaded, replaced when damaged, shared through a cloud folder and left alone
 * when it is too new. StartOn() stands for switching on a device: it fills that device's data
 * folder, restarts the game on it and stops at the menu. Calling it again with the same name and
 * no texts reopens what the game left there. Save() then tells what was loaded, and Kp() the money
 * in play once the town is reached.
 */
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

class Saves : public Playthrough {
protected:
    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    static float Kp() { return GameManager::Existing()->GetCurrency(MoneyType::Kp); }
    std::shared_ptr<Folder> Data() const { return std::make_shared<DiskFolder>(options.dataDir); }

    static std::string SaveWith(float money, const char* version = "0") {
        LiveData data{PlayerData_Storage::NewGame()};
        data.money = money;
        data.lastSavedVersion = version;
        // Without this marker the game would open by asking for a language, as it does for a new
        // game.
        data.SetMarker("HasSetLanguageFirstTime");
        // A game under way, which has had its first rank's money.
        data.SetMarker("hasCheckedUnclaimedRankUpRewards");
        ClaimTutorial(data);
        return ToLocalJson(data);
    }
    /// Starts on a data folder of that name, into which the texts have been saved one after the other.
    void StartOn(const std::string& device, const std::vector<std::string>& texts = {}) {
        options.dataDir = folder / device;
        for (const std::string& text : texts) {
            // Each text has a write of its own, which puts the file before it aside. Given a good
            // text and then a broken one, the good one is thus left as the spare to fall back on.
            KeyValueFile(Data(), "preferences.json").Write({{OfflineDataManager::kLocalDataKey, text}});
        }
        Restart();
        ReachMenu();
    }
    void SignInAndKeep(std::string_view side) {
        Tap("Sign in");
        EXPECT_TRUE(Sees("Which do you keep?"));
        Tap(fmt::format("{}/Choose", side));
        Tap("OK");
        EXPECT_TRUE(Sees("Signed in"));
    }
};

// The cloud's sum goes from 500 to 750 to 7: work takes the 500 and saves 750, phone is shown
// 750.00 against its own 7.00 and keeps its own, and tablet then receives that 7.
TEST_F(Saves, TwoDevicesShareProgressThroughOneCloudFolder) {
    UseCloud();
    StartOn("home", {SaveWith(500)});
    Tap("Sign in");
    EXPECT_TRUE(Sees("branch in the cloud"));

    StartOn("work", {SaveWith(20)});
    SignInAndKeep("Cloud");
    ReachTown();
    EXPECT_EQ(Kp(), 500);

    // Nothing in the town pays yet.
    GameManager::Existing()->AddCurrency(MoneyType::Kp, 250);
    Do("key escape");
    Do("wait 0.5");
    Tap("Save");
    Do("wait 2");

    StartOn("phone", {SaveWith(7)});
    Tap("Sign in");
    EXPECT_TRUE(Sees("750.00") && Sees("7.00"));
    Tap("Device/Choose");

    StartOn("tablet", {SaveWith(0)});
    SignInAndKeep("Cloud");
    StartOn("tablet");
    EXPECT_EQ(Save().money, 7);
    EXPECT_TRUE(Sees("Signed in"));
}

TEST_F(Saves, AnUnreadableSaveIsKeptAndTheLastGoodOneIsPlayed) {
    const std::string whole = SaveWith(200);
    const std::pair<const char*, std::string> cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"wrong type", R"({"money":200,"currDay":"Monday"})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        StartOn(name, {SaveWith(100), text});
        EXPECT_TRUE(Sees("we loaded the one before"));
        Tap("OK");
        ReachTown();
        EXPECT_EQ(Kp(), 100);

        // The second start finds the repaired save, so the warning is gone, while the damaged text
        // is still kept, letter for letter.
        StartOn(name);
        EXPECT_FALSE(Sees("Damaged save"));
        EXPECT_EQ(Save().money, 100);
        EXPECT_EQ(Data()->Read("unreadable-save.txt"), text);
    }

    StartOn("no spare", {"{"});
    EXPECT_TRUE(Sees("this is a new game"));
    EXPECT_EQ(Data()->Read("unreadable-save.txt"), "{");
    Tap("Save Damaged/OK");
    EXPECT_TRUE(Sees("Which language"));
}

TEST_F(Saves, AnEmptyTextIsANewGameAndAnEmptiedFileIsDamage) {
    StartOn("empty text", {""});
    EXPECT_TRUE(Sees("Which language"));

    StartOn("empty file", {SaveWith(100), SaveWith(100)});
    // Two saves came before, so a spare with 100 lies beside the file that is emptied here.
    Data()->Write("preferences.json", "");
    StartOn("empty file");
    EXPECT_TRUE(Sees("we loaded the one before"));
    EXPECT_EQ(Save().money, 100);
}

TEST_F(Saves, MissingKeysTakeTheirDefaultsAndUnknownOnesArePassedOver) {
    StartOn(
        "old",
        {R"({"money":42,"pets":[{"cat":1}],"genericSavedStringList":["HasSetLanguageFirstTime","hasCheckedUnclaimedRankUpRewards"]})"});
    EXPECT_EQ(Save().warungName, "VARUK TOMBI");
    EXPECT_TRUE(Save().headBob);
    EXPECT_EQ(Save().playerName, "");
    ReachTown();
    EXPECT_EQ(Kp(), 42);
}

TEST_F(Saves, ASaveFromANewerVersionIsLeftUntouched) {
    // Position 1 is just after the opening brace, which gives a record that begins with the
    // unknown key "boats". Writing the save anew could lose that key, so comparing the whole text
    // at the end shows that nothing was rewritten.
    const std::string newer = SaveWith(100, "99.0.0").insert(1, R"("boats":3,)");
    UseCloud();
    StartOn("newer", {newer});
    // The tap is meant to fail, as the game must not offer the cloud for such a save; OK then
    // quits it.
    EXPECT_TRUE(Try("tap Sign in").Find("error"));
    Do("wait 2");
    Do("tap OK");
    WaitUntil([] { return The<Host>().IsQuitting(); }, 1);
    EXPECT_EQ(Preferences(Data()).GetString(OfflineDataManager::kLocalDataKey), newer);
}

TEST_F(Saves, ThePopUpsFitInEveryLanguageAndShape) {
    UseCloud();
    StartOn("first", {SaveWith(1234567)});
    Tap("Sign in");
    StartOn("second", {SaveWith(20)});
    Tap("Sign in");
    // These pop-ups belong to different situations, so they are switched on by hand to be measured
    // together, over the choice that the second device's sign-in has opened.
    for (const char* name : {"Sign-in Success", "Account Change", "Sign-in Failure", "Save Damaged"}) {
        GetDriver().Find(name).SetActive(true);
    }
    ExpectFitsEverywhere("the pop-ups");
}

}  // namespace
}  // namespace varuk
