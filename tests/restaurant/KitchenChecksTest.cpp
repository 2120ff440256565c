#include <filesystem>

#include <gmock/gmock.h>

#include "engine/scene/ContentCheck.h"

namespace varuk {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A station may refuse what it is given, so a give interaction that takes the item itself would lose it.
TEST(KitchenChecksTest, AStationsGiveInteractionMustLeaveTheItemToTheStation) {
    const std::pair<const char*, const char*> stations[] = {
        {"kitchen/cooler-station", "Interactions/Store"},
        {"kitchen/rice-cooker-station", "Give"},
        {"kitchen/assembling-station-table", "Interactions/Restock"},
        {"kitchen/sambal-station", "Interactions/Add Chili"},
    };
    const Content::Files real = Content::ReadFolder(
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() /
        "content");
    for (const auto& [station, interaction] : stations) {
        Content::Files files = real;
        files["test.yaml"] = fmt::format(
            "- Template: test/station\n  from: {}\n  change: {{{}: {{OnTriggerGiveItem: "
            "{{immediateDestroyGivenItem: true}}}}}}\n",
            station, interaction);
        const auto problems = CheckContent(std::make_shared<Content>(std::move(files))).problems;
        EXPECT_THAT(problems, Contains(HasSubstr("needs immediateDestroyGivenItem: false"))) << station;
    }
}

}  // namespace
}  // namespace varuk
