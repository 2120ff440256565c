/*
 * Claims a finished daily challenge in the phone and checks that its reward is paid a single time,
 * before and after a restart. The challenges are written into the save before the town starts, so
 * the test does not depend on which ones a day would bring.
 */
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The day's challenges in the phone, by touch or by keyboard and mouse.
class DailyChallenges : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    DailyChallenges() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    bool IsShown(std::string_view path) { return GetDriver().Find(path).IsActive(); }
    void OpenChallenges() {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/Challenges");
    }
};

TEST_P(DailyChallenges, AFinishedOneIsClaimedOnceAndStaysClaimed) {
    using enum DailyChallengeObjEnum;
    StartInTown([](LiveData& save) {
        save.money = 100;
        save.laundryCurrTierIdx = 1;
        // Each row holds the kind, the goal, the progress, the reward and whether it is claimed.
        // The first stands at 5 of 5 and pays 70, taking 100 to 170; the others are unfinished, so
        // a single Claim button is offered.
        save.dailyChallengeData = {{static_cast<int>(ServeCust), 5, 5, 70, false},
                                   {static_cast<int>(CookRice), 8, 2, 50, false},
                                   {static_cast<int>(AssembleVaruk), 6, 0, 60, false}};
        // Stamped with the present time, so that the seeded challenges count as today's and are
        // not replaced on loading.
        save.dailyChallengeMobileLastResetTimestamp = DailyChallengeManager::FormatTimestamp(DateTime::Now());
    });
    OpenChallenges();
    Tap("Daily Challenges");
    ASSERT_TRUE(Sees("Serve 5 dine-in customers"));
    Tap("Claim");
    Do("wait 0.5");
    EXPECT_EQ(Money(), 170);
    EXPECT_TRUE(Sees("Claimed"));
    // The card's claim button has gone; nothing else pays it again.
    EXPECT_TRUE(Try("tap Claim").Find("error"));
    EXPECT_EQ(Money(), 170);

    // A claim is stored with the next save.
    Do(GetParam() ? "tap Phone/Put Away" : "key tab");
    Do("wait 0.8");
    Pause();
    Tap("Save");
    Do("wait 2");
    Restart();
    ReachTown();
    EXPECT_EQ(Money(), 170);
    const auto& saved = DailyChallengeManager::Existing()->activeChallengesList;
    // The order is kept as well: the first is claimed and the second still stands at 2 of 8.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[0].isClaimed);
    EXPECT_EQ(saved[1].currProg, 2);
    OpenChallenges();
    Tap("Daily Challenges");
    EXPECT_TRUE(Sees("Claimed"));
    // Try hands a failed command back as a reply with an error entry, which lets the test expect
    // the button to be missing.
    EXPECT_TRUE(Try("tap Claim").Find("error"));
    EXPECT_EQ(Money(), 170);
}

INSTANTIATE_TEST_SUITE_P(, DailyChallenges, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
