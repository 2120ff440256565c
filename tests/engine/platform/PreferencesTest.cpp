/*
 * Saves preferences to real and simulated folders, breaks the saving in various places, and reads
 * the result back through a new Preferences object, as a later run would. Save only starts a
 * write, and Finish waits for it, so tests call both before they look at the folder. Objects given
 * to the world through Provide are also driven by its frames, which deliver the answers to their
 * events.
 */
#include <filesystem>

#include "engine/platform/Preferences.h"
#include "support/FaultyFolder.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using Trouble = FaultyFolder::Trouble;

class PreferencesTest : public WorldTest {
protected:
    static void Store(const std::shared_ptr<Folder>& folder, const std::string& day) {
        Preferences preferences(folder);
        preferences.SetString("day", day);
        preferences.Save();
        preferences.Finish();
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(preferences.IsSaved());
    }

    // Must stand before disk, which is built from its path; being destroyed last, it also outlives
    // this fixture's pointer to the folder.
    TempFolder temp;
    std::shared_ptr<Folder> disk = std::make_shared<DiskFolder>(temp.Path());
};

TEST_F(PreferencesTest, TextsAndIntegersKeepTheirTypesAcrossRuns) {
    // Looks like JSON itself and holds quotes, a line break, a backslash and bytes beyond ASCII,
    // so missing escapes would show.
    const std::string awkward = "{\"nama\": \"Bu Sri \xE2\x9D\xA4\"}\n\\";
    Preferences& first = world->Provide(std::make_shared<Preferences>(disk));
    first.SetString("save", awkward);
    first.SetString("digits", "12");
    first.SetInt("number", -7);
    first.SetInt("gone", 1);
    first.Remove("gone");
    // Save is not called here; the changes must reach the disk without it.
    RunFrames();
    first.Finish();

    const Preferences second(disk);
    EXPECT_EQ(second.GetString("save"), awkward);
    EXPECT_EQ(second.GetString("digits"), "12");
    // The text "12" is not read as a number, so the fallback 3 comes back.
    EXPECT_EQ(second.GetInt("digits", 3), 3);
    EXPECT_EQ(second.GetInt("number"), -7);
    EXPECT_FALSE(second.Has("gone"));
}

TEST_F(PreferencesTest, TroubleAtAnyStageLeavesTheOldStateOrTheNewAndIsReported) {
    for (const Trouble trouble : {Trouble::Failure, Trouble::FullDisk, Trouble::Stop}) {
        int stage = 0;
        // Moves the trouble one stage later in each pass and ends with the first save that
        // finishes before the trouble would strike. That last pass checks the undisturbed case.
        for (bool hasStruck = true; hasStruck; ++stage) {
            SCOPED_TRACE(fmt::format("{} at stage {}", EnumName(trouble), stage));
            const auto folder = std::make_shared<FaultyFolder>();
            // Two saves, so that an older state exists beside the current one; a wrong fallback
            // would show as "older".
            Store(folder, "older");
            Store(folder, "old");

            Preferences preferences(folder);
            int reports = 0;
            preferences.onSaveFailed.Add(&preferences, [&] { ++reports; });
            preferences.SetString("day", "new");
            folder->Arm(trouble, stage);
            preferences.Save();
            preferences.Finish();
            const bool isSaved = preferences.IsSaved();
            // Read before Disarm, and after Finish, when the write has run its course.
            hasStruck = folder->HasStruck();
            EXPECT_EQ(isSaved, !hasStruck);
            EXPECT_EQ(reports, hasStruck ? 1 : 0);
            // Play goes on, and tries again in vain.
            if (trouble != Trouble::Failure) {
                preferences.Save();
                preferences.Finish();
            }

            folder->Disarm();
            folder->CutPower();
            const Preferences next(folder);
            // After a reported success only "new" will do. After a failure "old" is fine too, and
            // so is "new", as the trouble may have struck once the new file was in place.
            EXPECT_THAT(next.GetString("day"), testing::AnyOf(isSaved ? "new" : "old", "new"));
            EXPECT_EQ(next.GetRecovery(), Recovery::None);
            // No value has changed since, so the failed save must have left the state marked as
            // unsaved.
            preferences.Save();
            preferences.Finish();
            EXPECT_TRUE(preferences.IsSaved());
            EXPECT_EQ(Preferences(folder).GetString("day"), "new");
        }
        // Makes sure the loop really met several stages and did not end early because the trouble
        // never struck.
        EXPECT_GT(stage, 5);
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndNotInEveryFrame) {
    Store(disk, "old");
    // On Linux each write to /dev/full fails with "No space left on device". The link sits where
    // the new file is written first, so the current file stays as it was.
    std::filesystem::create_symlink("/dev/full", temp / "preferences.json.new");
    Preferences& preferences = world->Provide(std::make_shared<Preferences>(disk));
    std::vector<std::string> reasons;
    preferences.onSaveFailed.Add(&preferences, [&](const std::string& why) { reasons.push_back(why); });
    preferences.SetString("day", "new");
    // Nothing is changed after the first frame, so later ones must not report the same failure
    // again.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        preferences.Finish();
    }
    EXPECT_THAT(reasons, testing::ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_EQ(Preferences(disk).GetString("day"), "old");
}

TEST_F(PreferencesTest, SavesReachTheDiskInTurnAndTheNewestTakesTheWaitingOnesPlace) {
    const auto folder = std::make_shared<FaultyFolder>();
    Preferences& preferences = world->Provide(std::make_shared<Preferences>(folder));
    int answers = 0;
    preferences.onSaved.Add(&preferences, [&] { ++answers; });
    folder->Hold();
    for (const char* day : {"first", "second", "third"}) {
        preferences.SetString("day", day);
        preferences.Save();
        // The first is under way, and stays so; the others wait behind it.
        folder->AwaitHeld();
    }
    RunFrames(3);
    EXPECT_FALSE(preferences.IsSaved());
    // The frames ran while the first write was held, so no answer can be due yet.
    EXPECT_EQ(answers, 0);

    folder->Release();
    preferences.Finish();
    EXPECT_TRUE(preferences.IsSaved());
    EXPECT_EQ(answers, 1) << "only the newest write is answered";
    EXPECT_EQ(Preferences(folder).GetString("day"), "third");
    // The copy kept as last good is the state that "third" replaced on the disk.
    EXPECT_EQ(preferences.LastGoodString("day"), "first") << "the second was never written";
}

TEST_F(PreferencesTest, DroppedRightAfterASaveTheyLeaveItOnTheDisk) {
    {
        // Finish is not called: the destructor has to wait for the write, or the check below could
        // find no file.
        Preferences preferences(disk);
        preferences.SetString("day", "new");
        preferences.Save();
    }
    EXPECT_EQ(Preferences(disk).GetString("day"), "new");
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndTheLastGoodCopyIsUsed) {
    // The keys are the endings of the files set aside. They sort in the order in which the loop
    // does its damage, so each one matches the number its file gets. The contents are an empty
    // file, a text cut short, a list instead of an object, and a value of an unsupported type.
    std::map<std::string, std::string> damages{
        {"", ""}, {"-2", "{\"day\": \"ne"}, {"-3", "[1]"}, {"-4", "{\"day\": {}}"}};
    Store(disk, "good");
    for (const auto& [number, damage] : damages) {
        // Saving "lost" over "good" makes "good" the last good copy; the damage then hits only the
        // newer file.
        Store(disk, "lost");
        disk->Write("preferences.json", damage);
        const Preferences preferences(disk);
        EXPECT_EQ(preferences.GetString("day"), "good");
        EXPECT_EQ(preferences.GetRecovery(), Recovery::UsedLastGoodCopy);
    }
    for (const auto& [number, damage] : damages)
        EXPECT_EQ(disk->Read("preferences.json.damaged" + number), damage);

    // The main file was set aside by the last pass, so with this copy unreadable nothing is left
    // to fall back on.
    disk->Write("preferences.json.last-good", "?");
    EXPECT_EQ(Preferences(disk).GetRecovery(), Recovery::StartedEmpty);
}

}  // namespace
}  // namespace varuk
