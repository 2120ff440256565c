#include "core/save/LiveData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Object.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The old graves between the field and the river, walked into by touch or by keyboard and mouse.
class OldGraves : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    OldGraves() { options.touch = GetParam(); }

    static Object& Pig() { return *World::Current().FindObject("Old Graves/Pig"); }
    /// Each sound that the graves' voice starts, in order, until the pig is gone or the time is up.
    std::vector<std::string> ListenUntilThePigGoes(float seconds) {
        const Handle<AudioSource> voice = World::Current().FindObject("Old Graves/Voice")->Get<AudioSource>();
        std::vector<std::string> heard;
        const auto note = [&] {
            const Sound* clip = voice->Clip();
            if (voice->IsPlaying() && clip && (heard.empty() || heard.back() != clip->Id()))
                heard.push_back(clip->Id());
        };
        WaitUntil(
            [&] {
                note();
                return !Pig().IsActive();
            },
            seconds);
        // The cackle starts as it goes.
        Do("wait 0.1");
        note();
        return heard;
    }
};

TEST_P(OldGraves, AtNightAPigRootsAmongTheGravesAWhileAndGoesWithACackle) {
    StartInTown([](LiveData& save) { save.currTime = 20; });
    Do("walk 25 0 -27.5");
    EXPECT_FALSE(Pig().IsActive()) << "nothing stirs from the edge of the field";
    Do("walk 25 0 -30.7");
    ASSERT_TRUE(Pig().IsActive());
    EXPECT_THAT(ListenUntilThePigGoes(10), testing::ElementsAre("Pig Grunt", "Pig Munch", "Pig Burp",
                                                                "Pig Munch", "Pig Burp", "Witch Cackle"));
    EXPECT_FALSE(Pig().IsActive());

    Do("walk 25 0 -27.5");
    Do("walk 25 0 -30.7");
    EXPECT_TRUE(Pig().IsActive()) << "it comes back on the next visit";
}

TEST_P(OldGraves, ByDayTheGravesAreQuiet) {
    StartInTown();
    Do("walk 25 0 -31.8");
    Do("wait 1");
    EXPECT_FALSE(Pig().IsActive());
}

INSTANTIATE_TEST_SUITE_P(, OldGraves, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
