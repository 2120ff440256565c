/*
 * Checks when particle emitters start, count, stop and remove themselves, on templates whose rates
 * and lifetimes give countable results. Time passes only through the frames that a test runs, so
 * particle counts follow from rate times seconds.
 */
#include "engine/render/ParticleEmitter.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class ParticleEmitterTest : public WorldTest {
protected:
    ParticleEmitterTest() {
        Start(R"(
- Template: loop
  ParticleEmitter: {rate: 10, lifetime: 1, playOnEnable: false}
  children: [{name: Sparks, ParticleEmitter: {burst: 3, lifetime: 5, playOnEnable: false}}]
- Template: puff
  ParticleEmitter: {burst: 4, rate: 10, duration: 0.55, lifetime: 1, speed: 0, destroyWhenDone: true}
- Template: trail
  ParticleEmitter: {ratePerMetre: 4, lifetime: 9}
)");
    }
};

TEST_F(ParticleEmitterTest, PlaysUntilTheLastParticleOfItsChildrenDies) {
    ParticleEmitter& emitter = *Spawn("loop").Get<ParticleEmitter>();
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    EXPECT_TRUE(emitter.IsPlaying());
    RunSeconds(2);
    // Ten a second that live for one second level off at 10; the three sparks of the child are not
    // counted.
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);

    emitter.Stop();
    RunSeconds(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    // The sparks were born at the start and live 5 s, of which 4 have passed.
    EXPECT_TRUE(emitter.IsPlaying());
    RunSeconds(1.1f);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Play();
    RunFrames();
    // Neither the playing cut off here nor a Play while inactive may come back with the object.
    emitter.GetObject().SetActive(false);
    emitter.Play();
    emitter.GetObject().SetActive(true);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, OneShotStartsWhereItIsPlacedAndRemovesItself) {
    const Handle<ParticleEmitter> emitter = Spawn("puff").Get<ParticleEmitter>();
    emitter->GetObject().SetPosition({30, 0, 0});
    RunSeconds(0.9f);
    // The burst of 4 and, at 10 a second for 0.55 s, 5 more; none has reached its lifetime of 1 s.
    EXPECT_EQ(emitter->ParticleCount(), 9);
    // With a speed of 0 particles stay where they are born, so none was emitted before the move.
    EXPECT_GT(emitter->WorldBounds().min.x, 29);

    Time::SetScale(0);
    RunSeconds(3);
    ASSERT_NE(emitter, nullptr);
    Time::SetScale(1);
    // This makes 1.9 s of scaled time, past the 0.55 + 1 s after which the last particle is dead.
    RunSeconds(1);
    EXPECT_EQ(emitter, nullptr);
    EXPECT_EQ(Random::Value(), RandomStream(1).Value()) << "particles must leave the world's stream alone";
}

TEST_F(ParticleEmitterTest, TrailFollowsMovementButNotATeleport) {
    Object& object = Spawn("trail");
    for (const float x : {0.0f, 2.0f, 50.0f}) {
        object.SetPosition({x, 0, 0});
        RunFrames();
    }
    // The 2 m step leaves 2 * 4 particles, and the jump of 48 m adds none.
    EXPECT_EQ(object.Get<ParticleEmitter>()->ParticleCount(), 8);
}

}  // namespace
}  // namespace varuk
