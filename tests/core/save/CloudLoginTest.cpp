/*
 * Plays through signing in and synchronizing, with a cloud folder and a disk that the tests can
 * fill, break and read back. A typical test stores a save on the device, sets the cloud account,
 * launches a scene, lets frames or seconds pass and then compares both sides. The cases turn on
 * who owns each copy and whether it can be read. What is at stake is that neither copy is lost: a
 * replaced device save is kept in a file of its own, and a doubtful cloud copy stays as it was.
 */
#include "core/save/CloudLoginSystem.h"
#include "support/SavedGameTest.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

class CloudLogin : public SavedGameTest {
protected:
    /// Makes the cloud folder that of another user.
    void SetAccount(const std::string& user, const std::string& text) {
        // Clearing first leaves nothing of the earlier account. An empty text is still written,
        // which makes an account with a file but no game in it.
        cloud->files.clear();
        KeyValueFile(cloud, "account.json").Write({{"user", user}});
        KeyValueFile(cloud, "cloud-save.json").Write({{OfflineDataManager::kCloudDataKey, text}});
    }
    std::string CloudText() const {
        return std::get<std::string>(
            KeyValueFile(cloud, "cloud-save.json").Read()[OfflineDataManager::kCloudDataKey]);
    }
    // Throws if the text cannot be parsed, so it must not be asked about a broken copy.
    float CloudMoney() const { return ParseCloudJson(CloudText()).value().money; }

    void StoreSignedIn(const std::string& user, float money) {
        PlayerData_Storage data = GameWith(money);
        data.isLoggedIn = true;
        data.loggedInUserId = user;
        Store(data);
    }
    // The answer does not come within the click, so a few frames are run before the result is
    // looked at.
    void SignIn() {
        CloudLoginSystem::Existing()->OnClickLogin();
        RunFrames(3);
    }
    // Expects no save on the device at all, so it fits only before a test has stored anything.
    void ExpectFailure(const char* textID) {
        EXPECT_TRUE(ShowsText(textID));
        EXPECT_FALSE(UIUtilityManager::Instance()->IsLoaderShown());
        EXPECT_EQ(CloudLoginSystem::Existing()->logInState, LoggingInState::NotLoggingIn);
        EXPECT_FALSE(Save().isLoggedIn);
        EXPECT_FALSE(Stored());
    }
};

TEST_F(CloudLogin, AFailedOrUnreadableOrUnansweredSignInIsShownAndWritesNothing) {
    cloud->Arm(FaultyFolder::Trouble::Failure);
    Launch("Lobby");
    SignIn();
    ExpectFailure("cloud-unreachable");

    // Tried without a new launch, so a failed attempt must leave the sign-in usable. Here the file
    // can be read but the save inside is cut short.
    SetAccount("ani", "{\"money\":");
    SignIn();
    ExpectFailure("cloud-unreadable");
    EXPECT_EQ(CloudText(), "{\"money\":");

    // Now the file itself is broken, and there is no account file beside it.
    cloud->files = {{"cloud-save.json", "half a file"}};
    Launch("Lobby");
    SignIn();
    ExpectFailure("cloud-unreadable");

    SetAccount("ani", "");
    Launch("Lobby");
    Save().SetEnabled(false);  // so that it hears no answer
    SignIn();
    EXPECT_TRUE(UIUtilityManager::Instance()->IsLoaderShown());
    // Nothing answers, so the loader has to give up by itself within these ten seconds.
    RunSeconds(10);
    ExpectFailure("cloud-unreachable");

    Save().SetEnabled(true);
    SignIn();
    EXPECT_TRUE(Stored().value().isLoggedIn) << "the button still works";
}

TEST_F(CloudLogin, TheChoiceRoundsHalvesToEvenAndTheDeviceKeepsWhatTheCloudLacks) {
    PlayerData_Storage theirs = GameWith(1002.5f), mine = GameWith(3.5f);
    theirs.laundryCurrTierIdx = 2;
    mine.randomizedRedeemCodesList = {{"reward", "CODE"}};
    SetAccount("ani", ToCloudJson(theirs));
    Store(mine);
    Launch("Lobby");
    SignIn();
    // Both amounts end in a half and go to the even neighbour: 1002.5 to 1002 and 3.5 to 4. The
    // ranks shown are the tier index plus one.
    for (const char* text : {"1,002.00", "4.00", "RANK 3", "RANK 1"}) EXPECT_TRUE(Shows(text)) << text;

    Save().ConfirmChooseCloudLogin();
    const PlayerData_Storage stored = Stored().value();
    // The rounding is for display only, and the exact cloud amount is stored. The codes that only
    // the device had are carried over.
    EXPECT_EQ(stored.money, 1002.5f);
    EXPECT_EQ(stored.loggedInUserId, "ani");
    EXPECT_TRUE(stored.isLoggedIn && stored.isWarnetOpen);
    EXPECT_EQ(stored.randomizedRedeemCodesList.size(), 1u);
    EXPECT_EQ(ParseLocalJson(disk->Read("replaced-save.txt")).value().money, 3.5f);
}

TEST_F(CloudLogin, ASaveBeforeTheFirstSynchronisationStillReachesItsOwnAccount) {
    StoreSignedIn("ani", 10);
    SetAccount("ani", "");
    Launch("Game");
    // Saves straight after the launch, with no time given for synchronizing.
    Save().SaveAllData({.saveToCloud = true});
    RunFrames(3);
    EXPECT_EQ(CloudMoney(), 10);
}

TEST_F(CloudLogin, AnAccountChangeInTheGameHoldsCloudWritesUntilTheMenu) {
    // The account changes once before the game has synchronized and once after; both must end
    // alike.
    for (const bool wasSynchronized : {false, true}) {
        StoreSignedIn("ani", 10);
        SetAccount("ani", "");
        Launch("Game");
        if (wasSynchronized) RunSeconds(2);
        SetAccount("budi", ToCloudJson(GameWith(900)));
        // Saves twice, so that the hold is shown to last beyond the first refused write.
        for (int save = 0; save < 2; ++save) {
            Save().SaveAllData({.saveToCloud = true});
            RunSeconds(1);
        }
        EXPECT_EQ(CloudMoney(), 900);
        EXPECT_EQ(Kp(), 10);
        EXPECT_EQ(Stored()->loggedInUserId, "ani");

        // Entering the menu settles it: the new account's 900 replaces the 10 on the device, which
        // goes to the replaced save.
        Enter("Lobby");
        RunFrames(3);
        EXPECT_TRUE(ShowsText("cloud-account-changed"));
        EXPECT_EQ(Stored()->money, 900);
        EXPECT_EQ(Stored()->loggedInUserId, "budi");
        EXPECT_EQ(CloudMoney(), 900);
        EXPECT_EQ(ParseLocalJson(disk->Read("replaced-save.txt")).value().money, 10);
    }
}

TEST_F(CloudLogin, ACopyFromANewerVersionIsNeitherLoadedNorOverwritten) {
    PlayerData_Storage theirs = GameWith(900);
    theirs.lastSavedVersion = "99.0.0";
    // Puts an extra field right behind the opening brace, with a comma so that the text stays
    // valid. Comparing the whole text later would reveal a rewrite that lost the field.
    const std::string newer = ToCloudJson(theirs).insert(1, R"("boats":3,)");
    SetAccount("ani", newer);
    Launch("Lobby");
    SignIn();
    ExpectFailure("cloud-newer");

    // First the device belongs to the same account and is in the game, then to another and is in
    // the menu. Neither side may change in either case.
    for (const auto& [user, scene] : {std::pair{"ani", "Game"}, {"budi", "Lobby"}}) {
        StoreSignedIn(user, 10);
        Launch(scene);
        Save().SaveAllData({.saveToCloud = true});
        RunSeconds(2);
        EXPECT_TRUE(ShowsText("cloud-newer")) << user;
        EXPECT_EQ(Stored()->money, 10);
        EXPECT_EQ(CloudText(), newer);
    }
}

TEST_F(CloudLogin, ANewAccountWithoutAGameOfItsOwn) {
    const struct {
        const char* what;
        std::string text;
        const char* user;
        float money;
    } cases[] = {
        {"an empty one gets the device's", "", "budi", 10},
        {"one that looks like the device's is not wiped", ToCloudJson(GameWith(10.5f)), "budi", 10.5f},
        {"an unreadable one is left alone", "{", "ani", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSignedIn("ani", 10);
        SetAccount("budi", c.text);
        Launch("Lobby");
        RunSeconds(2);
        EXPECT_EQ(Stored()->loggedInUserId, c.user);
        EXPECT_EQ(Stored()->money, c.money);
        // The unreadable copy is compared as text, since asking for its money would throw.
        EXPECT_TRUE(c.text == "{" ? CloudText() == c.text : CloudMoney() == c.money);
    }
}

}  // namespace
}  // namespace varuk
