#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The parameter tells whether it is played by touch.
class SkipTutorial : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    SkipTutorial() { options.touch = GetParam(); }

    /// By touch the HUD's clock holds the hidden button; with a mouse, whose cursor is locked in play, the
    /// pause panel's title does.
    void AskToSkip() {
        if (options.touch) {
            Tap("Plate/Dial");
        } else {
            if (!Sees("Take your time")) Pause();
            Tap("Window/Secret");
        }
        Do("wait 0.5");
    }
};

constexpr std::string_view kQuestion = "Skip the tutorial and return to the main menu?";

TEST_P(SkipTutorial, AHiddenButtonAsksOnlyInTheTutorialAndSkippingItLasts) {
    StartInTown();
    AskToSkip();
    EXPECT_FALSE(Sees(kQuestion)) << "outside the tutorial the button does nothing";

    QuestManager::Existing()->SetIsInTutorial(true);
    AskToSkip();
    ASSERT_TRUE(Sees(kQuestion));
    Tap("No");
    Do("wait 0.5");
    EXPECT_FALSE(Sees(kQuestion));
    EXPECT_TRUE(QuestManager::Existing()->IsInTutorial());

    AskToSkip();
    Tap("OK");
    WaitForScene("Main Menu");

    Restart();
    ReachTown();
    const QuestManager& quests = *QuestManager::Existing();
    EXPECT_FALSE(quests.IsInTutorial());
    for (const std::string& id : kTutorialQuestIDs) EXPECT_TRUE(quests.IsCompletedQuestClaimed(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(, SkipTutorial, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
