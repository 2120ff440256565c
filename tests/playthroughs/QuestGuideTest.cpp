#include "core/game/GameInputManager.h"
#include "core/save/LiveData.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/map/MapMarkerPathAgentScript.h"
#include "world/map/MapScreenScript.h"

namespace varuk {
namespace {

/// The tracked quest's box, guide, indicator and minimap in the town.
class GuidedTown : public Playthrough {
protected:
    /// The first step claimed, and the second started and tracked.
    static void TrackDelivery(LiveData& save) {
        save.questDataList = {{"tutorial-1", 1, true}, {"tutorial-2", 0, false}};
        save.playerMarkedQuestID = "tutorial-2";
    }
    static MapMarkerPathAgentScript& Guide() { return *MapStuffSceneInstance::Existing()->markerAgent; }
    bool IsShown(std::string_view path) { return GetDriver().Find(path).IsActive(); }
};

/// By touch or by keyboard and mouse.
class QuestGuide : public GuidedTown, public testing::WithParamInterface<bool> {
protected:
    QuestGuide() { options.touch = GetParam(); }

    void OpenJournal() {
        Do(GetParam() ? "tap Journal Button" : "key j");
        Do("wait 0.8");
    }
    void CloseJournal() {
        Do(GetParam() ? "tap Quest Journal/Window/Close" : "key escape");
        Do("wait 1");
    }
};

TEST_P(QuestGuide, TheTrackedQuestLeadsThePlayerToItsPlace) {
    PrepareSave(TrackDelivery);
    ReachTown();
    Do("wait 1");
    // The box says what to do, the indicator how far it is, and the guide glows on the way there.
    EXPECT_TRUE(Sees("Open the delivery crates"));
    EXPECT_TRUE(Sees("First Day at the Stall"));
    EXPECT_TRUE(IsShown("Indicator Target"));
    EXPECT_TRUE(IsShown("Minimap"));
    ASSERT_TRUE(Guide().IsShowing());
    EXPECT_TRUE(Guide().IsEmitting());
    const Vec3 target = Guide().Target();
    EXPECT_NEAR(target.x, -8, 1);
    EXPECT_NEAR(target.z, 13.2f, 1);

    // Walking there by the controls, the glow stops once the place is close.
    Do("walk -6.5 0 10.5");
    Do("wait 6");
    EXPECT_FALSE(Guide().IsEmitting());
    EXPECT_TRUE(Sees("Open the delivery crates"));
}

/// The key that hides the HUD for a picture is the keyboard's alone: a touch screen has none.
class HudKey : public GuidedTown {};

TEST_F(HudKey, TakesTheGuideAndTheGiversSignsAlongForAPicture) {
    PrepareSave(TrackDelivery);
    ReachTown();
    Do("wait 1");
    ASSERT_TRUE(IsShown("Guide/Glow"));
    ASSERT_TRUE(IsShown("Joko/Sign Holder"));

    Do("key f1");
    EXPECT_FALSE(IsShown("Guide/Glow"));
    EXPECT_FALSE(IsShown("Joko/Sign Holder"));
    Do("key f1");
    EXPECT_TRUE(IsShown("Guide/Glow"));
    EXPECT_TRUE(IsShown("Joko/Sign Holder"));
}

TEST_P(QuestGuide, TheJournalTracksTheQuestThatThePlayerIsOn) {
    PrepareSave([](LiveData& save) {
        save.questDataList = {{"tutorial-1", 1, true}, {"tutorial-2", 1, false}};
    });
    ReachTown();
    // The journal is closed to the tutorial; this one only serves as a chain that is under way.
    QuestManager::Existing()->SetIsInTutorial(false);
    EXPECT_FALSE(IsShown("Marked Quest"));
    EXPECT_FALSE(Guide().IsShowing());

    OpenJournal();
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("quest-journal"));
    EXPECT_TRUE(Sees("Special Delivery"));
    EXPECT_TRUE(Sees("Welcome to Varuk Tombi"));
    Tap("Window/Buttons/Track");
    ASSERT_TRUE(Sees("Track this quest?"));
    Tap("Mark/Window/Buttons/Confirm");
    EXPECT_TRUE(Sees("Stop tracking"));
    CloseJournal();
    ASSERT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());

    EXPECT_TRUE(Sees("Open the delivery crates"));
    EXPECT_TRUE(Guide().IsShowing());
    EXPECT_TRUE(IsShown("Indicator Target"));

    // Untracked from the journal, the box, the guide and the indicator go.
    OpenJournal();
    Tap("Window/Buttons/Clear");
    CloseJournal();
    EXPECT_FALSE(IsShown("Marked Quest"));
    EXPECT_FALSE(Guide().IsShowing());
    EXPECT_FALSE(IsShown("Indicator Target"));
}

TEST_P(QuestGuide, AfterTheTutorialTheJournalTellsWhomToTalkToForEachChain) {
    StartInTown();
    OpenJournal();
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("quest-journal"));
    EXPECT_TRUE(Sees("Talk to Pak Darto")) << "the story's first quest, before it is taken";
    Tap("Tabs/Side");
    Do("wait 0.5");
    EXPECT_TRUE(Sees("Bring Mei a crate of lalapan"));
    Tap("Tabs/Friends");
    Do("wait 0.5");
    EXPECT_TRUE(Sees("Bring Bu Siti a pack of tombi"));
    CloseJournal();
}

TEST_P(QuestGuide, DuringTheTutorialTheJournalRefusesAndThePlayerKeepsTheirControls) {
    PrepareSave(TrackDelivery);
    ReachTown();
    QuestManager::Existing()->isInTutorial = true;
    OpenJournal();
    EXPECT_TRUE(Sees("finish the tutorial"));
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel());
    // Nothing holds the player: they still walk where the guide leads.
    Do("walk -6.5 0 10.5");
    EXPECT_TRUE(Sees("Open the delivery crates"));
}

INSTANTIATE_TEST_SUITE_P(, QuestGuide, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
