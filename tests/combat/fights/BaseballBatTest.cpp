/*
 * Checks how long a guard on the content's bat stays up and what it makes of a blow. A secondary
 * press raises the block, a press during it turns it into a parry, and Outcome then plays the blow
 * and reports which callback ran. Since a timely parry changes the global time scale, each case
 * starts from FreshBat.
 */
#include "combat/bat/BaseballBat.h"
#include "engine/Engine.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class BaseballBatTest : public WorldTest {
protected:
    BaseballBatTest() { StartWithRealContent(); }

    /// A bat of its own, so that one case's slow motion does not run into the next.
    BaseballBat& FreshBat() {
        Time::SetScale(1);
        return *Spawn("items/bat-0").Get<BaseballBat>();
    }
    /// What the bat makes of a blow that arrives now.
    std::string Outcome(BaseballBat& bat) {
        // Stays as it is when the guard has run out, because DoParryOrBlock is then not called at
        // all.
        std::string heard = "lands in full";
        // The three callbacks refer to the local string, so they may run only before this method
        // returns.
        bat.onBlock = [&](BaseballBat&) { heard = "blocked"; };
        bat.onSuccessParry = [&](BaseballBat&) { heard = "parried"; };
        bat.onUnsuccessParry = [&](BaseballBat&) { heard = "parried late"; };
        if (bat.IsBlocking() || bat.IsParry()) bat.DoParryOrBlock();
        return heard;
    }
};

TEST_F(BaseballBatTest, APressDuringTheBlockParriesForHalfASecondAndTheBlockEndsAfterTwo) {
    const struct {
        bool parry;
        float after;  // game seconds from the press
        std::string outcome;
    } cases[] = {
        {false, 0.3f, "blocked"}, {false, 1.8f, "blocked"},     {false, 2.2f, "lands in full"},
        {true, 0.3f, "parried"},  {true, 0.6f, "parried late"},
    };
    // The parry at 0.6 s misses its half second but is still inside the two-second block, hence
    // "parried late".
    for (const auto& c : cases) {
        BaseballBat& bat = FreshBat();
        bat.SecondaryInteract();
        if (c.parry) bat.Interact();
        RunSeconds(c.after);
        EXPECT_EQ(Outcome(bat), c.outcome) << (c.parry ? "parry" : "block") << " after " << c.after;
        bat.GetObject().Destroy();
    }
}

TEST_F(BaseballBatTest, EachBlowIsSettledOnceAndATimelyParrySlowsTime) {
    BaseballBat& bat = FreshBat();
    bat.SecondaryInteract();
    bat.Interact();
    RunSeconds(0.1f);
    EXPECT_EQ(Outcome(bat), "parried");
    EXPECT_LT(Time::Scale(), 0.2f);
    EXPECT_FALSE(bat.onBlock || bat.onSuccessParry || bat.onUnsuccessParry) << "all three are dropped";
    Time::SetScale(1);
}

}  // namespace
}  // namespace varuk
