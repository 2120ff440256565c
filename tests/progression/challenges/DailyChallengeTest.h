/*
 * Provides the shared fixture for tests that need daily challenges: it launches the managers,
 * enters the game scene and offers shortcuts to rank, stamps and saved records.
 */
#pragma once

#include "business/rank/BusinessTierSystem.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "support/SavedGameTest.h"

namespace varuk {

/// A game scene with the real daily challenges, the business rank and the stall's upgrades.
class DailyChallengeTest : public SavedGameTest {
protected:
    void SetUp() override {
        Launch("", R"(
    - {from: Managers/BusinessTierSystem}
    - {from: Managers/BusinessUpgradeManager}
    - {name: Daily, from: Managers/DailyChallengeManager}
)");
        Enter("Game");
    }

    static DailyChallengeManager& Daily() { return *DailyChallengeManager::Existing(); }
    // Ranks count from 1 and the index from 0. The field is written directly, so the managers must
    // already exist.
    static void SetRank(int rank) { BusinessTierSystem::Existing()->currTierIdx = rank - 1; }
    static std::string HoursAgo(double hours) {
        // Negative hours give a stamp in the future.
        return DailyChallengeManager::FormatTimestamp(DateTime::Now().PlusSeconds(-hours * 3600));
    }
    static DailyChallengeSaveData Saved(DailyChallengeObjEnum objective, int maxProg, int currProg,
                                        int reward) {
        // The record is always unclaimed.
        return {static_cast<int>(objective), maxProg, currProg, reward, false};
    }
};

}  // namespace varuk
