/*
 * Checks the fuzzer's test of whether a player is free, in the real game, by mouse and by touch.
 * One run starts with the phone out and must get through to the main menu; the other holds the
 * player still and must fail with a message that says where.
 */
#include "drive/Fuzzer.h"
#include "engine/scene/Scenes.h"
#include "player/hub/PlayerScript.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The parameter tells whether it is played by touch.
class FuzzerCheck : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    FuzzerCheck() { options.touch = GetParam(); }
};

TEST_P(FuzzerCheck, FreesThePlayerFromAScreenAndEndsInTheMenu) {
    StartInTown();
    // The phone is left out on purpose: the check has to get rid of it by itself.
    Do(GetParam() ? "tap Phone Button" : "key tab");
    Do("wait 1");
    CheckThePlayerIsFree(GetDriver(), GetParam());
    EXPECT_EQ(The<Scenes>().ActiveName(), "Main Menu");
}

TEST_P(FuzzerCheck, NamesWhatHoldsAPlayerWhoCannotWalk) {
    StartInTown();
    PlayerScript::Instance()->SetPlayerCanMove(false, "held for good");
    try {
        CheckThePlayerIsFree(GetDriver(), GetParam());
        // Reached only if nothing was thrown; without it a check that passes everything would pass
        // here.
        FAIL() << "a held player passed";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("the player cannot walk: in the scene Town"));
    }
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndTouch, FuzzerCheck, testing::Bool());

}  // namespace
}  // namespace varuk
