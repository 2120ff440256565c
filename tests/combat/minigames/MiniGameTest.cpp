/*
 * Covers what mini-games share: the time text, the callbacks for a result, the countdown, the
 * score and the manager that addresses them by kind. CountingMiniGame records the calls it
 * receives instead of playing anything, so the tests set state and call the steps by hand.
 */
#include "combat/minigames/MiniGameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class CountingMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<CountingMiniGame>& type) { type.Base<BaseMiniGame>(); }
    void EndGame() override { ++ends; }
    void SetMaxScore(int value) override { maxScore = value; }
    int ends = 0;
    int maxScore = 0;
};
VARUK_REGISTER(CountingMiniGame);

class MiniGameTest : public WorldTest {
protected:
    CountingMiniGame& game = world->Create("Game").Add<CountingMiniGame>();
};

// "00.00" gives seconds and hundredths, cut off rather than rounded (12.345 is 12:34), and drops
// whole minutes, so 75 s reads 15:00. "00.10" gives whole seconds in the second place, and a
// format it does not know yields "error".
TEST(MiniGameTimeText, ShowsSecondsAndHundredthsOrWholeSeconds) {
    const struct {
        float seconds;
        const char* format;
        const char* text;
    } cases[] = {{12.345f, "00.00", "12:34"}, {5.5f, "00.00", "05:50"}, {75, "00.00", "15:00"},
                 {3.2f, "00.00", "03:20"},    {3.2f, "00.10", "00:03"}, {3.2f, "0.0", "error"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseMiniGame::FloatToTime(c.seconds, c.format), c.text) << c.seconds;
}

TEST_F(MiniGameTest, RunsTheCallbackOfItsResultAndAnEmptyOneKeepsTheEarlier) {
    std::vector<std::string> calls;
    game.SetEvent([&] { calls.push_back("perfect"); }, [&] { calls.push_back("success"); },
                  [&] { calls.push_back("failed"); }, [&] { calls.push_back("cancelled"); });
    // Only the success callback is replaced; a null argument leaves the earlier one standing. NONE
    // runs no callback, so five exits make four calls.
    game.SetEvent(
        nullptr, [&] { calls.push_back("new success"); }, nullptr, nullptr);
    for (const auto result : {MiniGameResult::NONE, MiniGameResult::PERFECT, MiniGameResult::SUCCESS,
                              MiniGameResult::FAILED, MiniGameResult::CANCELLED}) {
        game.miniGameResult = result;
        game.ExitMiniGame();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"perfect", "new success", "failed", "cancelled"}));
}

TEST_F(MiniGameTest, TheTimerTurnsRedUnderFiveSecondsAndEndsTheGameOnce) {
    auto& text = world->Create("Timer").Add<TextLabel>();
    game.timerTxt = &text;
    game.InitTime(6);
    EXPECT_EQ(text.Text(), "06:00");
    EXPECT_EQ(text.GetColor().r, game.timerColor.r);
    game.timer = 4.99f;
    game.UpdateTimer();
    EXPECT_EQ(text.GetColor().r, game.timerUpColor.r);
    EXPECT_EQ(game.ends, 0);
    // A frame may overshoot zero, so the text must be held at 00:00. The second update finds
    // timeEnd set and must not end the game again.
    game.timer = -0.5f;
    game.UpdateTimer();
    game.UpdateTimer();
    EXPECT_EQ(game.ends, 1);
    EXPECT_TRUE(game.timeEnd);
    EXPECT_EQ(text.Text(), "00:00");
}

TEST_F(MiniGameTest, AScoreNeverFallsBelowNothing) {
    auto& counter = world->Create("Score").Add<ScoreCounterMiniGame>();
    game.scoreCounter = &counter;
    game.IncreaseScore(2);
    // 2 - 5 would be -3 and is held at 0. This counter has no slider attached, and its slider
    // maximum then reads as 0.
    game.IncreaseScore(-5);
    EXPECT_EQ(counter.GetCurrent(), 0);
    EXPECT_EQ(counter.SliderMaxValue(), 0);
}

TEST_F(MiniGameTest, TheManagerSpeaksOnlyToTheSelectedKind) {
    auto& other = world->Create("Other").Add<CountingMiniGame>();
    game.miniGameType = MiniGameType::Gym;
    other.miniGameType = MiniGameType::Wrench;
    auto& manager = world->Create("Manager").Add<MiniGameManager>();
    manager.miniGameList = {&game, &other};
    // The kind has to be chosen before the maximum and the call, as both go to the game whose type
    // matches it.
    manager.SetType(MiniGameType::Gym);
    manager.SetMaxScore(40);
    manager.Call();
    EXPECT_EQ(game.maxScore, 40);
    EXPECT_EQ(game.miniGameState, MiniGameState::START);
    EXPECT_EQ(other.maxScore, 0);
    EXPECT_EQ(other.miniGameState, MiniGameState::NONE);
    // No game in the list is of this kind, so the 7 reaches nobody and the earlier 40 stays.
    manager.SetType(MiniGameType::BlackJack);
    manager.SetMaxScore(7);
    EXPECT_EQ(game.maxScore, 40);
}

}  // namespace
}  // namespace varuk
