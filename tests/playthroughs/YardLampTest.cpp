/*
 * Plays the mending of a lamp from a refused payment to a save that remembers it, once by keys and
 * once by touch. The parameter sets the touch option in the constructor, before the game starts,
 * and later picks the gesture that pays. Each stage loads a save, and the checks read the money
 * and the two lamp heads.
 */
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/physics/Collider.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The dead lamp over the delivery spot, which the player pays once to have mended.
class YardLampPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    YardLampPlaythrough() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    bool Lit() { return GetDriver().Find("Yard Lamp/Lit Head").IsActive(); }
    bool Dead() { return GetDriver().Find("Yard Lamp/Dead Head").IsActive(); }
    void LookAtIt() {
        Do("walk -7 0 13.5");
        Do("face Yard Lamp");
        Do("wait 0.4");
    }
    // Needs LookAtIt first, since both the key and the tap act on the prompt in view.
    void Fix() {
        Do(GetParam() ? "tap Fix the lamp" : "key e");
        Do("wait 0.6");
    }
};

TEST_P(YardLampPlaythrough, TooLittleMoneyLeavesItDeadAndOncePaidItStaysLitWithNothingMoreToBuy) {
    // The price is 350, as 400 leaves 50 further down, so 340 is just too little.
    StartInTown([](LiveData& save) { save.money = 340; });
    EXPECT_TRUE(Dead());
    EXPECT_FALSE(Lit());
    LookAtIt();
    ASSERT_TRUE(Sees("Fix the lamp"));
    Fix();
    EXPECT_TRUE(Sees("Not enough money"));
    EXPECT_EQ(Money(), 340);
    EXPECT_TRUE(Dead());

    Restart();
    PrepareTownSave([](LiveData& save) { save.money = 400; });
    ReachTown();
    LookAtIt();
    Fix();
    EXPECT_EQ(Money(), 50);
    EXPECT_TRUE(Lit());
    EXPECT_FALSE(Dead());
    Do("wait 1");
    EXPECT_FALSE(Sees("Fix the lamp")) << "its trigger is gone";

    Pause();
    Tap("Pause/Save");
    Restart();
    // No save is prepared this time, so the lit lamp and the 50 must come from the one just
    // written.
    ReachTown();
    EXPECT_TRUE(Lit());
    EXPECT_EQ(Money(), 50);
    EXPECT_FALSE(GetDriver().Find("Yard Lamp/Repair").Get<Collider>()->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(, YardLampPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
