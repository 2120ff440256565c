/*
 * Plays the sambal minigame at its table and checks the stocks it moves: eight right swipes turn
 * five chilies into five portions, while stopping early or being refused costs no chilies.
 * UnlockSambal() puts the table and its stocks into the save before the town loads, as Table()
 * needs a current table to read. StartAtTable(), Grind() and the swipes follow in that order, the
 * swipes aimed by the minigame's own targetAngle.
 */
#include "business/rank/BusinessTierSystem.h"
#include "core/save/LiveData.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/sambal/MinigameSambal.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// With the sambal table bought, at its first tier.
void UnlockSambal(LiveData& save, int sambal, int chili) {
    // Tiers count from 0 here, while the objects in the town count from 1: this one is
    // "Sambal/Tier 1".
    save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 0, .currTier = 0});
    save.mejaUlekSambelData = {sambal, chili};
}

/// Grinding at the sambal table, by touch and by keyboard and mouse.
class SambalPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    SambalPlaythrough() { options.touch = GetParam(); }

    static MinigameSambal& Minigame() { return *World::Current().FindFirst<MinigameSambal>(); }
    static MejaUlekSambal& Table() { return *MejaUlekSambalManager::Existing()->CurrentMejaUlek(); }

    void StartAtTable(int sambal, int chili) {
        StartInTown([&](LiveData& save) { UnlockSambal(save, sambal, chili); });
        Do("walk Sambal/Tier 1");
        Do("face Sambal/Tier 1/Mortar");
        Do("wait 0.5");
    }
    void Grind() {
        ASSERT_TRUE(Sees("Grind sambal"));
        Do(GetParam() ? "tap Grind sambal" : "key e");
        Do("wait 1.5");
    }
    /// A swipe across the middle of the screen, that many degrees counter-clockwise from up.
};

TEST_P(SambalPlaythrough, ABatchTakesFiveChiliesGivesFivePortionsAndIsKept) {
    StartAtTable(3, 12);
    Grind();
    ASSERT_EQ(Minigame().CurrentState(), MinigameState::Ongoing);
    EXPECT_TRUE(Sees("0/8"));

    Swipe(Minigame().targetAngle + 180);
    EXPECT_EQ(Minigame().CurrentSwipes(), 0) << "a wrong swipe counted";
    // The angle is read again for each swipe, so a target that moves is followed. Offsets of 8
    // degrees to either side, starting at -8, must still count; seven of them leave the batch one
    // short, with the 12 chilies untouched.
    for (int i = 0; i < 7; ++i) Swipe(Minigame().targetAngle + (i % 2 ? 8 : -8));
    EXPECT_TRUE(Sees("7/8"));
    EXPECT_EQ(Table().currentChiliStock, 12);
    BusinessTierSystem& rank = *BusinessTierSystem::Existing();
    // Read before the last swipe, which ends the batch and pays: with a reward of 10, 100 XP must
    // become 120, not 110 or 140.
    const int xp = rank.CurrXp();
    Swipe(Minigame().targetAngle);
    EXPECT_EQ(rank.CurrXp(), xp + 2 * rank.xp_UlekSambel) << "rank XP is doubled, and given once";

    EXPECT_EQ(Minigame().CurrentState(), MinigameState::Finish);
    // One batch makes this 12 - 5 = 7 chilies and 3 + 5 = 8 portions.
    EXPECT_EQ(Table().currentChiliStock, 7);
    EXPECT_EQ(Table().currentSambalStock, 8);
    // While the view glides back, neither the spent button nor the table's prompts show over it.
    Do("wait 0.3");
    EXPECT_FALSE(Sees("Stop"));
    EXPECT_FALSE(Sees("Grind sambal"));
    Do("wait 2.2");
    EXPECT_FALSE(Sees("Ulek the sambal"));
    EXPECT_TRUE(Sees("Grind sambal")) << "the view did not come back to the table";

    Pause();
    Tap("Pause/Save");
    // After a restart the stocks can come from nothing but the saved record.
    Restart();
    ReachTown();
    EXPECT_EQ(Table().currentChiliStock, 7);
    EXPECT_EQ(Table().currentSambalStock, 8);
}

TEST_P(SambalPlaythrough, StoppingGivesNothingAndTheButtonActsOnce) {
    StartAtTable(0, 12);
    Grind();
    Swipe(Minigame().targetAngle);
    Do(GetParam() ? "tap Stop" : "tap Sambal Screen/Stop");
    EXPECT_EQ(Minigame().CurrentState(), MinigameState::Idle);
    Do("wait 1.5");
    EXPECT_FALSE(Sees("Ulek the sambal"));
    EXPECT_EQ(Table().currentChiliStock, 12);
    EXPECT_EQ(Table().currentSambalStock, 0);

    // The last swipe hands the batch to the table; a late press on the way out changes nothing.
    Grind();
    for (int i = 0; i < 8; ++i) Swipe(Minigame().targetAngle);
    // Try() lets the press be refused without failing the test. Whether or not it lands, the batch
    // counts once: 12 - 5 = 7 chilies and 0 + 5 = 5 portions.
    Try("tap Sambal Screen/Stop");
    Do("wait 2.5");
    EXPECT_EQ(Table().currentChiliStock, 7);
    EXPECT_EQ(Table().currentSambalStock, 5);
}

INSTANTIATE_TEST_SUITE_P(, SambalPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

class SambalLocked : public Playthrough {};

TEST_F(SambalLocked, TheTableComesOnlyWithItsFeature) {
    StartInTown();
    // Without the feature there is no current table: this pointer is null, so Table() could not be
    // used here.
    EXPECT_FALSE(MejaUlekSambalManager::Existing()->CurrentMejaUlek());
    EXPECT_FALSE(World::Current().FindObject("Sambal/Tier 1")->IsActive());
}

struct Refusal {
    int sambal;
    int chili;
    const char* notice;
};

class SambalRefusal : public Playthrough, public testing::WithParamInterface<Refusal> {};

TEST_P(SambalRefusal, StartsNoBatchAndChangesNothing) {
    const auto [sambal, chili, notice] = GetParam();
    StartInTown([&](LiveData& save) { UnlockSambal(save, sambal, chili); });
    Do("walk Sambal/Tier 1");
    Do("face Sambal/Tier 1/Mortar");
    Do("wait 0.5");
    Do("key e");
    Do("wait 0.5");
    EXPECT_TRUE(Sees(notice));
    EXPECT_FALSE(Sees("Ulek the sambal"));
    EXPECT_EQ(MejaUlekSambalManager::Existing()->CurrentMejaUlek()->currentChiliStock, chili);
}

// Five chilies make a batch, so 0 and 4 fall short, each with its own notice. The last case has
// enough with 12, so it is the full bowl that refuses it.
INSTANTIATE_TEST_SUITE_P(, SambalRefusal,
                         testing::Values(Refusal{0, 0, "Not a single chili left"},
                                         Refusal{0, 4, "A batch needs 5 chilies"},
                                         Refusal{20, 12, "The sambal bowl is full"}));

}  // namespace
}  // namespace varuk
