#include "core/game/GameManager.h"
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

TEST_P(SkipTutorial, ANewcomerWhoSkipsAtOnceCanPayForATableAndStockAndOpenTheStall) {
    ReachTown();
    ASSERT_TRUE(QuestManager::Existing()->IsInTutorial());
    Tap("Navigation/Next");
    Tap("Buttons/OK");
    Tap("Buttons/OK");
    AskToSkip();
    Tap("OK");
    WaitForScene("Main Menu");
    ReachTown();
    ASSERT_FALSE(QuestManager::Existing()->IsInTutorial());
    // The morning after the first day, as one who played it through finds it.
    EXPECT_TRUE(Sees("Day 2") && Sees("Tuesday"));

    // Nothing was delivered: what the player holds buys a table and the first stock from the phone.
    const auto kp = [] { return GameManager::Instance()->GetCurrency(MoneyType::Kp); };
    const auto order = [&](std::string_view app,
                           const std::vector<std::pair<std::string, std::string>>& items) {
        const float before = kp();
        const float price = Order(app, items);
        EXPECT_EQ(kp(), before - price) << app;
    };
    order("Groceries", {{"", "fish-pack"}, {"Tabs/Beras", "rice-sack"}, {"Tabs/Lalapan", "vegetable-crate"}});
    order("Tables", {{"", "dining-table-two"}});

    Do("walk Open Sign/Board/Turn");
    Do("wait 0.5");
    ASSERT_TRUE(Sees("Open or close the stall"));
    Do(GetParam() ? "tap Open or close the stall" : "key " + KeyOf("Open or close the stall"));
    Do("wait 1");
    if (Sees("Just open")) Tap("Just open");
    EXPECT_TRUE(Sees("The stall is open!"));
}

INSTANTIATE_TEST_SUITE_P(, SkipTutorial, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
