/*
 * Plays several devices against one shared folder and reads the result from the events that
 * CloudSave raises. Connect starts a new world around the same folder, changes and damage are made
 * directly in its files, and Synchronize turns the answer of one round into a text such as "user
 * data ok". That text also fixes the order of the events.
 */
#include "engine/platform/CloudSave.h"
#include "support/FaultyFolder.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class CloudSaveTest : public WorldTest {
protected:
    /// Begins a new run, as on another device that shares the folder.
    CloudSave& Connect() {
        Start("");
        CloudSave& cloud = world->Provide(std::make_shared<CloudSave>(folder));
        cloud.onUserChanged.Add(&cloud, [this] { heard += "user "; });
        cloud.onDataChanged.Add(&cloud, [this] { heard += "data "; });
        cloud.onSynchronized.Add(&cloud, [this](bool succeeded) { heard += succeeded ? "ok" : "failed"; });
        return cloud;
    }
    /// Gives the events that answer it.
    std::string Synchronize() {
        // The answer may come only in a later frame, so nothing may be heard yet. Taking the text
        // out afterwards leaves it empty for the next round.
        The<CloudSave>().Synchronize();
        EXPECT_EQ(heard, "") << "answered too early";
        RunFrames(2);
        return std::exchange(heard, "");
    }

    std::shared_ptr<FaultyFolder> folder = std::make_shared<FaultyFolder>();
    std::string heard;
};

TEST_F(CloudSaveTest, AnotherDeviceSeesTheSameUserAndTexts) {
    Connect().SetText("../save", "day 3");
    EXPECT_EQ(Synchronize(), "user ok");
    // The user was announced in the first round and is not announced again.
    EXPECT_EQ(Synchronize(), "ok");
    const std::string user = The<CloudSave>().UserId();

    CloudSave& other = Connect();
    EXPECT_EQ(other.GetText("../save"), "");
    other.SetText("more", "x");
    EXPECT_EQ(Synchronize(), "user data ok");
    EXPECT_EQ(other.UserId(), user);
    EXPECT_EQ(other.GetText("../save"), "day 3");
    // The name "../save" must not turn into a path that leads out of the folder.
    for (const auto& [name, bytes] : folder->files) EXPECT_EQ(name.find('/'), name.npos);

    // A damaged account is still the same one.
    folder->files["account.json"] = "{\"user\": ";
    Connect();
    EXPECT_EQ(Synchronize(), "user data ok");
    EXPECT_EQ(The<CloudSave>().UserId(), user);
    EXPECT_TRUE(folder->Has("account.json"));
}

TEST_F(CloudSaveTest, AFailureIsAnsweredAsOneAndTheTextGoesOutNextTime) {
    Connect();
    // Settles the user first, so the later rounds show only the outcome of the text.
    Synchronize();
    The<CloudSave>().SetText("save", "day 4");
    folder->Arm(FaultyFolder::Trouble::FullDisk);
    EXPECT_EQ(Synchronize(), "failed");
    folder->Disarm();
    EXPECT_EQ(Synchronize(), "ok");
    Connect();
    Synchronize();
    EXPECT_EQ(The<CloudSave>().GetText("save"), "day 4");

    folder = nullptr;
    EXPECT_FALSE(Connect().IsAvailable());
    EXPECT_EQ(Synchronize(), "failed");
}

TEST_F(CloudSaveTest, OneUsersTextNeverOverwritesAnothers) {
    Connect().SetText("save", "hers");
    Synchronize();
    // Empties the folder, so the next connection finds no account and becomes another user.
    const auto hers = std::exchange(folder->files, {});

    CloudSave& cloud = Connect();
    Synchronize();
    cloud.SetText("save", "his");
    folder->files = hers;
    // Her account is back under his running session: the user changes, his unsent text is dropped,
    // and her files stay byte for byte the same.
    EXPECT_EQ(Synchronize(), "user data failed");
    EXPECT_EQ(cloud.GetText("save"), "hers");
    EXPECT_EQ(folder->files, hers);
}

}  // namespace
}  // namespace varuk
