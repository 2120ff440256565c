#include "support/Playthrough.h"

namespace varuk {
namespace {

constexpr std::array<std::string_view, 3> kLines = {"Forty years", "Rain tonight", "Keep your sambal hot"};

/// The parameter tells whether it is played by touch.
class Neighbours : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Neighbours() { options.touch = GetParam(); }

    bool SaysALine() {
        return std::ranges::any_of(kLines, [this](std::string_view line) { return Sees(line); });
    }
};

TEST_P(Neighbours, PakWayanPassesTheTimeOfDayAsOftenAsHeIsAsked) {
    StartInTown();
    for (int talk = 0; talk < 3; ++talk) {
        Do("walk -4.3 0 -3.6");
        Do("face -4.5 1.5 -5.1");
        Do("wait 1.2");
        ASSERT_TRUE(Sees("Talk")) << talk;
        Do(options.touch ? "tap Interaction 1" : "key e");
        WaitUntil([this] { return Sees("Pak Wayan") && SaysALine(); }, 10);
        // While he talks he offers nothing more.
        EXPECT_FALSE(Sees("Talk")) << talk;
        // The first press may only finish the line.
        WaitUntil(
            [this] {
                if (!SaysALine()) return true;
                Try(options.touch ? "tap Dialogue/Window" : "key space");
                Do("wait 0.5");
                return false;
            },
            10);
        Do("wait 1.5");
    }
}

INSTANTIATE_TEST_SUITE_P(, Neighbours, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
