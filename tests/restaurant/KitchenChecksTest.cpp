#include <gmock/gmock.h>

#include "engine/scene/ContentCheck.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The game's content with a change, of which only the changed files are parsed again.
std::shared_ptr<const Content> Changed(Content::Files files) {
    return std::make_shared<Content>(std::move(files), RealContent().get());
}

// A station may refuse what it is given, so a give interaction that takes the item itself would lose it.
TEST(KitchenChecksTest, AStationsGiveInteractionMustLeaveTheItemToTheStation) {
    const std::pair<const char*, const char*> stations[] = {
        {"kitchen/cooler-station", "Interactions/Store"},
        {"kitchen/rice-cooker-station", "Give"},
        {"kitchen/assembling-station-table", "Interactions/Restock"},
        {"kitchen/sambal-station", "Interactions/Add Chili"},
    };
    const Content::Files& real = RealContent()->GetFiles();
    for (const auto& [station, interaction] : stations) {
        Content::Files files = real;
        files["test.yaml"] = fmt::format(
            "- Template: test/station\n  from: {}\n  change: {{{}: {{OnTriggerGiveItem: "
            "{{immediateDestroyGivenItem: true}}}}}}\n",
            station, interaction);
        const auto problems = CheckContent(Changed(std::move(files))).problems;
        EXPECT_THAT(problems, Contains(HasSubstr("needs immediateDestroyGivenItem: false"))) << station;
    }
}

// The stall clears the plates it lists at the end of a day: a dish it does not list would stay out overnight.
TEST(KitchenChecksTest, TheMenusDishIsAPlateThatTheStallClears) {
    Content::Files files = RealContent()->GetFiles();
    std::string& stall = files.at("restaurant/shift.yaml");
    const std::string listed = "piringBuildItemList: [piring-varuk]";
    ASSERT_NE(stall.find(listed), std::string::npos);
    stall.replace(stall.find(listed), listed.size(), "piringBuildItemList: [raw-fish]");
    EXPECT_THAT(CheckContent(Changed(std::move(files))).problems,
                Contains(HasSubstr("the menu's dish must be one of the stall's piringBuildItemList")));
}

}  // namespace
}  // namespace varuk
