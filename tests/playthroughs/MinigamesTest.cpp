/*
 * Plays the two minigames, tightening a pipe with the wrench and lifting the barbell, through
 * success, failure and cancelling. Small helpers turn each action into finger or mouse and key
 * commands, so one test body serves both ways of playing. The outcome is read from the minigame's
 * own result field, and then its effects are checked: the hissing pipe, maximum health, money and
 * whether another round is offered that day.
 */
#include "combat/health/PlayerHealthSystem.h"
#include "combat/minigames/MiniGameManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "player/hub/PlayerScript.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The repair with the wrench and the training at the gym and at home, by touch or by keyboard and mouse.
class MinigamesPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    MinigamesPlaythrough() { options.touch = GetParam(); }

    bool Shown(std::string_view path) {
        // Takes the first match of the path and compares its active flag as text, so the path
        // should name one object.
        return Do(fmt::format("find {}", path))["objects"].Items().front()["active"].Text() == "true";
    }
    void Use() { Do(GetParam() ? "tap Buttons/Use" : "key mouse/left"); }
    /// Drags down the middle of the screen, by a finger or by the mouse.
    void DragDown(int fromY, int toY) {
        if (!GetParam()) {
            Do(fmt::format("drag 520 {} 520 {}", fromY, toY));
        } else {
            Do(fmt::format("finger 1 down 520 {}", fromY));
            // Multiplying before dividing keeps the last step exact. From 500 to 150 the first
            // move goes to 500 - 58 = 442 and the sixth to 150.
            for (int step = 1; step <= 6; ++step)
                Do(fmt::format("finger 1 move 520 {}", fromY + (toY - fromY) * step / 6));
            Do(fmt::format("finger 1 up 520 {}", toY));
        }
        Do("wait 0.4");
    }
    void TapScreen(int times) {
        // Commas join the press, the release and a pause into one loop body. The mouse tap
        // includes its release, so a short wait takes the place of the finger's lift.
        for (int i = 0; i < times; ++i)
            Do(GetParam() ? "finger 2 down 420 360" : "tap 420 360"),
                Do(GetParam() ? "finger 2 up 420 360" : "wait 0.05"), Do("wait 0.05");
    }
    // The object and its component are spelled differently, hence the choice. Any name but "Gym
    // Minigame" is read as the wrench. The field can still be read after the round has ended.
    std::string Result(std::string_view game) {
        return Do(fmt::format(
            "get {} {}", game,
            game == "Gym Minigame" ? "GymMiniGame" : "WrenchMiniGame"))["fields"]["miniGameResult"]
            .Text();
    }
    float MaxHealth() { return PlayerScript::Instance()->playerHealth->MaxHealthPoint(); }
    void Talk() {
        Do("walk Gym Coach/Talk");
        Do("face Gym Coach/Talk");
        Do("wait 0.5");
        Do(GetParam() ? "tap Talk to Bang Rudi" : "key e");
        Do("wait 4.5");
    }
    /// Talks to the coach, pays his fee and stands at the barbell.
    void PayTheCoach() {
        Talk();
        ASSERT_TRUE(Sees("150Kp"));
        Tap("Here's 150Kp, let's go!");
        Do("wait 1");
        // Moves the coach's dialogue on after the payment, before the barbell is reached.
        Do(GetParam() ? "tap Dialogue/Window" : "key space");
        Do("wait 5");
        ASSERT_TRUE(Sees("Lift!"));
    }
    void StartRepair() {
        Do("walk Loose Bracket");
        Do("face Loose Bracket");
        Do("wait 0.3");
        Use();
        Do("wait 2");
        ASSERT_TRUE(Sees("Tighten the bolt"));
    }
};

TEST_P(MinigamesPlaythrough, TheWrenchTightensTheGasPipeInTurnsAndStoppingLeavesItLoose) {
    // Index 3 is the skin that has the material hands/skin-dark, which is compared by address
    // further down.
    StartInTown([](LiveData& save) { save.skinColorIdx = 3; });
    Do("walk Toolbox");
    Do("face Toolbox");
    Do("wait 0.3");
    Do(GetParam() ? "tap Take the tools" : "key e");
    Do("wait 0.5");
    // The tool has to be in hand before StartRepair, which begins by using it on the bracket.
    Do(GetParam() ? "tap Hand Slots/Slot 5" : "key 5");
    Do("wait 0.6");

    StartRepair();
    DragDown(500, 150);
    Do(GetParam() ? "tap Stop" : "key escape");
    Do("wait 2.5");
    EXPECT_EQ(Result("Wrench Minigame"), "CANCELLED");
    EXPECT_TRUE(Shown("Loose Bracket/Hiss"));
    EXPECT_FALSE(Sees("Tighten the bolt"));

    StartRepair();
    EXPECT_TRUE(Shown("Loose Bracket/Bolt Place/Wrench/Tier 1")) << "the model of the wrench that is owned";
    const Object& hand = GetDriver().Find("Loose Bracket/Bolt Place/Wrench/Hand");
    const auto arms = hand.GetInChildren<MeshRenderer>();
    ASSERT_TRUE(arms) << "the player's own hand holds the wrench";
    EXPECT_EQ(arms->GetSlot("skin").material, &RealContent()->Get<Material>("hands/skin-dark"));
    EXPECT_EQ(arms->GetObject().Get<Animator>()->CurrentClip(),
              &RealContent()->Get<Clip>("hands/wrench-grip"))
        << "closed round the grip";
    EXPECT_FALSE(Shown("Loose Bracket/Bolt Place/Wrench/Tier 2"));
    // Two short drags of 60 pixels make one turn together and the four long ones bring it to five,
    // so the window is still open; the sixth finishes it. The turn made before the cancel is not
    // carried over, or six would have been reached already.
    DragDown(500, 440);
    DragDown(500, 440);
    for (int turn = 0; turn < 4; ++turn) DragDown(500, 150);
    EXPECT_TRUE(Shown("Wrench Minigame")) << "half turns count for half";
    DragDown(500, 150);
    Do("wait 2.5");
    EXPECT_EQ(Result("Wrench Minigame"), "SUCCESS");
    EXPECT_FALSE(Shown("Loose Bracket/Hiss"));
    EXPECT_FALSE(Shown("Wrench Minigame"));
}

TEST_P(MinigamesPlaythrough, TheCoachsPaidRoundRaisesTheMaximumHealthForGoodAndOnceADay) {
    StartInTown([](LiveData& save) { save.money = 400; });
    const float before = MaxHealth();
    // A round lost to the clock is paid for, but the gym stays open for another.
    PayTheCoach();
    // No tap is made, so the round runs out of time.
    Do("wait 13");
    EXPECT_EQ(Result("Gym Minigame"), "FAILED");
    Do("wait 3");
    EXPECT_EQ(MaxHealth(), before);

    PayTheCoach();
    // About a tenth of a second a tap, so 22 taps take a little over two seconds and finish well
    // inside the time that ran out above.
    TapScreen(22);
    Do("wait 1");
    Do("wait 4");
    EXPECT_EQ(Result("Gym Minigame"), "SUCCESS");
    EXPECT_EQ(MaxHealth(), before + 2);
    // Both rounds were paid for, the lost one too: 400 - 150 - 150 = 100.
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Kp), 100);

    // After the restart both the two extra points and the round already won today must come back
    // from the save.
    Restart();
    ReachTown();
    EXPECT_EQ(MaxHealth(), before + 2);
    Talk();
    EXPECT_TRUE(Sees("Come back tomorrow"));
}

TEST_P(MinigamesPlaythrough, TheGearAtHomeIsSpentForTheDayEvenWhenTheRoundIsCancelled) {
    StartInTown([](LiveData& save) { save.skinColorIdx = 3; });
    Do("walk Home Gear/Gear");
    Do("face Home Gear/Gear");
    Do("wait 0.5");
    Do(GetParam() ? "tap Train" : "key e");
    Do("wait 2.5");
    ASSERT_TRUE(Sees("Lift!"));
    MeshRenderer& fists = *GetDriver().Find("Home Gear/Lift View/Hold/Bar/Fists").Get<MeshRenderer>();
    EXPECT_EQ(fists.GetSlot("skin").material, &RealContent()->Get<Material>("hands/skin-dark"))
        << "the fists on the bar are the player's own";
    Do(GetParam() ? "tap Stop" : "key escape");
    Do("wait 3.5");
    EXPECT_EQ(Result("Gym Minigame"), "CANCELLED");
    // Cancelled or not, the round has used up the day, so the same action now brings a message in
    // place of the barbell.
    Do("face Home Gear/Gear");
    Do("wait 0.3");
    Do(GetParam() ? "tap Train" : "key e");
    Do("wait 0.5");
    EXPECT_TRUE(Sees("You've trained at home today"));
}

INSTANTIATE_TEST_SUITE_P(, MinigamesPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
