/*
 * Starts tweens and delayed calls on a box, advances the test world by chosen times and checks
 * positions, values and journal lines. The owner handed to a tween decides what can cancel it and
 * when it dies; nullptr leaves it without one. Callbacks are mostly Noting functions, so the
 * journal shows which of them ran and in what order.
 */
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto Noting = Journal::Noting;

class TweenTest : public WorldTest {
protected:
    Object& box = world->Create("Box");
};

TEST_F(TweenTest, AMoveStartsWhereTheObjectIsAfterItsDelayAndEndsExactly) {
    Tween::Move(box, {0.3f, 0, 0}, 1).Delay(0.5f).OnStart(Noting("start")).OnComplete(Noting("done"));
    RunSeconds(0.25f);
    box.SetPosition({10.3f, 0, 0});
    box.SetActive(false);
    RunSeconds(0.75f);
    // The start is read when the delay ends, at 10.3, and half of the second has passed: (10.3 +
    // 0.3) / 2 = 5.3. Hiding the box does not hold the move up.
    EXPECT_NEAR(box.Position().x, 5.3f, 1e-3f);
    EXPECT_THAT(Journal::Take(), ElementsAre("start"));
    RunSeconds(0.5f);
    EXPECT_EQ(box.Position().x, 0.3f);
    EXPECT_THAT(Journal::Take(), ElementsAre("done"));
}

TEST_F(TweenTest, AZeroDelayFiresLaterInRequestOrderAndNotInAPause) {
    Tween::After(&box, 0, [&] {
        Journal::Note("first");
        // Requested while the due calls are running, so it has to wait for the next frame.
        Tween::After(&box, 0, Noting("nested"));
    });
    Tween::After(nullptr, 0, Noting("second"));
    Tween::After(&box, 0, Noting("real")).RealTime();
    EXPECT_THAT(Journal::Take(), IsEmpty());

    Time::SetScale(0);
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("real"));
    Time::SetScale(1);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("first", "second"));
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("nested"));
}

TEST_F(TweenTest, CancellingReachesComponentsAndCompletesOnlyOnRequest) {
    box.Add<Bystander>().After(1, Noting("component's"));
    // The follow-up is created during CancelAll and must survive it.
    Tween::Scale(box, Vec3(2), 1).OnComplete([&] { Tween::After(&box, 0.1f, Noting("follow-up")); });
    Tween::After(&box, 1, Noting("skipped")).Cancel();
    Tween::After(nullptr, 1, Noting("unowned"));

    Tween::CancelAll(box, Completion::Run);
    EXPECT_THAT(Journal::Take(), ElementsAre("component's"));
    RunSeconds(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("follow-up", "unowned"));
    // Completing on request runs the callback but does not jump to the end value.
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ATweenDiesWithEitherOwner) {
    Object& other = world->Create("Other");
    const Tween owned = Tween::Move(other, kUp, 1).OnComplete(Noting("owned"));
    Tween::Move(box, kUp, 1).EndsWith(&other).OnComplete(Noting("shared"));
    other.Destroy();
    RunSeconds(2);
    // The handle may outlive its tween; completing it now runs nothing.
    owned.Cancel(Completion::Run);
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(TweenTest, APingPongComesBackAcrossLongFrames) {
    std::vector<float> values;
    Tween::Value(&box, 0.0f, 8.0f, 0.2f, [&](float value) {
        values.push_back(std::round(value));
    }).PingPong(2);
    // Each way takes 0.2 seconds and two round trips 0.8. The sums 0.1, 0.25, 0.55 and 0.85 fall
    // halfway out, a quarter back, three quarters out and past the end; the last Advance adds no
    // value.
    for (const float seconds : {0.1f, 0.15f, 0.3f, 0.3f, 0.3f}) world->Advance(seconds);
    EXPECT_THAT(values, ElementsAre(4, 6, 6, 0));
}

TEST(EaseTest, EveryEasingRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        float before = 0;
        for (int i = 0; i <= 2000; ++i) {
            const float value = Eased(ease, static_cast<float>(i) / 2000);
            ASSERT_NEAR(value, before, 0.04f) << EnumName(ease) << " at " << i;
            before = value;
        }
        EXPECT_EQ(before, ease == Ease::Punch ? 0 : 1);
    }
    // 1 - 0.5 cubed is 0.875.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace varuk
