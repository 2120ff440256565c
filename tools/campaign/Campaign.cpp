/*
 * Plays a whole game day by day through the driver. Each day claims ranks, spends, stocks up,
 * follows the quests and runs the shift, then records its figures.
 */
#include "campaign/Campaign.h"

#include "business/rank/BusinessTierSystem.h"

namespace varuk::campaign {

void Campaign::Play() {
    StartNewGame();
    for (int played = 0; played < lastDay && !IsDone(); ++played) {
        const int day = Day();
        Step(fmt::format("day {}", day));
        TakeRanks();
        HireAndBuy();
        StockUp();
        PlayChapterOne();
        PlayOldTown();
        HireAndBuy();
        PrepareFood();
        OpenStall();
        RunShift();
        TakeRanks();
        EndTheDay();
        Record(day);
        // With restartEvery at 3, the game restarts after the 3rd and 6th day played; 0 means
        // never.
        if (restartEvery > 0 && (played + 1) % restartEvery == 0) {
            Step("restart");
            game.Restart();
            ReachTown();
        }
    }
    // Claims what the last day still earned.
    TakeRanks();
}

bool Campaign::IsDone() const {
    return Rank().IsMaxLevel() && chapterDone > 0;
}

void Campaign::StartNewGame() {
    Step("new game");
    ReachTown();
    restarts = 0;
    Tap("Navigation/Next");
    Tap("Buttons/OK");
    Tap("Buttons/OK");
    if (Touch()) {
        Tap("Plate/Dial");
    } else {
        if (!game.Sees("Take your time")) {
            Do("key escape");
            Wait(0.5f);
        }
        Tap("Window/Secret");
    }
    Wait(0.5f);
    Tap("OK");
    ReachTown();
    // ReachTown counts every arrival as a restart, so those of the new game are taken off again.
    restarts = 0;
    rankDays[Rank().CurrRank()] = Day();
}

void Campaign::ReachTown() {
    game.ReachTown();
    ++restarts;
}

}  // namespace varuk::campaign
