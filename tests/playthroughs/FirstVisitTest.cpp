#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The parameter tells whether it is played by touch.
class FirstVisit : public Playthrough, public testing::WithParamInterface<bool> {};

TEST_P(FirstVisit, LanguageSettingsAndMoneyOutliveTheMenuAndARestart) {
    options.touch = GetParam();
    const auto money = [] { return GameManager::Instance()->GetCurrency(MoneyType::Kp); };
    ReachMenu();
    Tap("Language Choice");
    Tap("Bahasa Indonesia");
    Tap("Confirm Language");

    const float firstVolume = OfflineDataManager::Instance()->BGMVol();
    Tap("Pengaturan");
    Tap("Music/Stepper/Less");
    Tap("Close");
    const float volume = OfflineDataManager::Instance()->BGMVol();
    EXPECT_LT(volume, firstVolume);

    const auto expectAllKept = [&](float expectedMoney) {
        ReachMenu();
        EXPECT_TRUE(Sees("Pengaturan"));
        EXPECT_FALSE(Sees("Selamat datang") || GameManager::HasInstance());
        ReachTown();
        EXPECT_EQ(OfflineDataManager::Instance()->BGMVol(), volume);
        EXPECT_EQ(money(), expectedMoney);
        EXPECT_EQ(Time::Scale(), 1);
    };

    ReachTown();
    // The first visit begins the tutorial, which refuses every save until it ends, with its welcome and
    // the first step's tip.
    EXPECT_TRUE(QuestManager::Existing()->IsInTutorial());
    Tap("Buttons/OK");
    Tap("Buttons/OK");
    QuestManager::Existing()->SetIsInTutorial(false);
    // Stands in for a day's takings.
    GameManager::Instance()->AddCurrency(MoneyType::Kp, 120);
    const float saved = money();
    Pause();
    Tap("Window/Save");
    Do("wait 3");
    Tap("Window/Main Menu");
    expectAllKept(saved);

    GameManager::Instance()->AddCurrency(MoneyType::Kp, 5);
    Restart();
    expectAllKept(saved);
}

INSTANTIATE_TEST_SUITE_P(, FirstVisit, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
