/*
 * Walks up to the milestone board and follows its three branches, the statistics, the memories and
 * the achievements, once by touch and once by keyboard and mouse. Known figures are planted in the
 * save first, so that the numbers drawn can be recognised. The statistics and memories windows are
 * closed again before the next hub button is tapped.
 */
#include "core/save/LiveData.h"
#include "progression/milestones/MilestoneBoard.h"
#include "progression/stats/StatTrackingSystem.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

/// The milestone board at home, by touch or by keyboard and mouse.
class MilestoneBoard : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    // The input mode is chosen in the constructor, before a test body can start the game.
    MilestoneBoard() { options.touch = GetParam(); }

    static bool Shown(std::string_view path) {
        const Object* object = World::Current().FindObject(path);
        // A path that leads to no object counts as not shown, so a misspelt path fails the checks
        // below and does not crash them.
        return object && object->IsActive();
    }
    void UseBoard() {
        Do("walk Milestone Board");
        Do("face Milestone Board");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Look at the board"));
        Do(GetParam() ? "tap Look at the board" : "key e");
        Do("wait 0.8");
    }
};

TEST_P(MilestoneBoard, TheHubLeadsToTheFiguresOnTwoPagesToTheLockedMemoriesAndToTheAchievements) {
    StartInTown([](LiveData& save) {
        const auto stat = [](StatTypeEnum type, float value) {
            return StatTrackerSaveData{static_cast<int>(type), value};
        };
        save.laundryStatsDataList = {stat(StatTypeEnum::CustomersServed, 37),
                                     stat(StatTypeEnum::MoneyGained, 1234),
                                     stat(StatTypeEnum::TipGained, 56)};
    });
    UseBoard();
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("milestone-board"));

    Tap("Buttons/Statistics");
    EXPECT_TRUE(Sees("37"));
    EXPECT_TRUE(Sees("1,234"));
    EXPECT_TRUE(Shown("Stall Statistics/Window/Pages/Page 1"));
    // The tips are looked for only after this turn, as they stand on the second page.
    Tap("Arrows/Next");
    EXPECT_TRUE(Shown("Stall Statistics/Window/Pages/Page 2"));
    EXPECT_TRUE(Sees("56"));
    Tap("Stall Statistics/Window/Close");

    Tap("Buttons/Statistics");
    EXPECT_TRUE(Shown("Stall Statistics/Window/Pages/Page 1"))
        << "the figures open on their first page again";
    Tap("Stall Statistics/Window/Close");

    Tap("Buttons/Memories");
    EXPECT_TRUE(Shown("Memories/Window/Picture/Locked"));
    EXPECT_TRUE(Sees("somebody else tied on an apron"));
    // Ten taps are more than there are pages. Try is used because the arrow may refuse once the
    // last page is reached.
    for (int page = 0; page < 10; ++page) Try("tap Memories/Window/Arrows/Next");
    EXPECT_EQ(GameUIScreensManager::Find<MemoriesUIScript>()->Page(), 6) << "the last page stops the arrow";
    EXPECT_TRUE(Shown("Memories/Window/Picture/Locked"));
    Tap("Memories/Window/Close");

    Tap("Buttons/Achievements");
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("achievements"));
}

INSTANTIATE_TEST_SUITE_P(, MilestoneBoard, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
