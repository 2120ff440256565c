/*
 * Checks what the box for the tracked quest displays as quests start, progress and are claimed. A
 * test first brings a quest to some state through the manager, then hands its ID to
 * SetQuestDisplay and reads the labels, the bar and the visible parts. Later progress on that
 * quest reaches the box without another call, while a claim is followed by a new SetQuestDisplay.
 */
#include "engine/widgets/Slider.h"
#include "quests/journal/MarkedQuestHUD.h"
#include "quests/manager/QuestTest.h"
#include "support/LayoutAudit.h"

namespace varuk {
namespace {

class MarkedQuestHUDTest : public QuestTest {
protected:
    // The box is spawned at its first use and kept for the rest of the test, so quest changes made
    // before that call happen without a box listening.
    MarkedQuestHUD& Box() {
        if (!box)
            box =
                Spawn("hud/marked-quest", {.parent = &Find("Screen"), .active = true}).Get<MarkedQuestHUD>();
        return *box;
    }
    std::string Text(std::string_view path) { return Box().GetObject().Find(path)->Get<TextLabel>()->Text(); }
    bool Shown(std::string_view path) { return Box().GetObject().Find(path)->IsActive(); }
    // The type needs its namespace here because this method has the same name and hides it inside
    // the class.
    float Bar() { return Box().GetObject().Find("Objective/Progress")->Get<varuk::Bar>()->Fraction(); }

    Handle<MarkedQuestHUD> box;
};

TEST_F(MarkedQuestHUDTest, ATrackedQuestShowsItsChainItsTextAndItsProgress) {
    // The maximum of m1 is 3, so one step reads "1/3" and fills a third of the bar.
    Quests().StartQuest("m1");
    Quests().AddQuestProgress("m1", 1);
    Box().SetQuestDisplay("m1");
    EXPECT_EQ(Text("Header/Chain"), Translate("quest-tutorial-7-name"));
    EXPECT_EQ(Text("Description"), Translate("quest-tutorial-1-desc"));
    EXPECT_EQ(Text("Objective/Progress/Label"), "1/3");
    EXPECT_NEAR(Bar(), 1.0f / 3, 1e-4f);
    EXPECT_FALSE(Shown("Header/Done"));
    ExpectFitsEverywhere("a count on the tracked quest's bar");

    // Another quest's progress changes nothing; its own redraws the count.
    Quests().StartQuest("f1");
    Quests().AddQuestProgress("f1", 1);
    EXPECT_EQ(Text("Objective/Progress/Label"), "1/3");
    Quests().AddQuestProgress("m1", 1);
    EXPECT_EQ(Text("Objective/Progress/Label"), "2/3");
    // Beyond the maximum it shows the larger number over a full bar.
    Quests().SetQuestProgressValue("m1", 5);
    Quests().AddQuestProgress("m1", 0);
    Box().RefreshDisplay(true);
    EXPECT_EQ(Text("Objective/Progress/Label"), "5/3");
    EXPECT_NEAR(Bar(), 1, 1e-4f);
}

TEST_F(MarkedQuestHUDTest, QuestsNotStartedOrWithHiddenProgressShowNoCount) {
    // The two quests lack a count for different reasons: m2 is left unstarted, while s1 is started
    // but hides its progress.
    for (const char* id : {"m2", "s1"}) {
        if (std::string_view(id) == "s1") Quests().StartQuest(id);
        Box().SetQuestDisplay(id);
        EXPECT_FALSE(Shown("Objective/Progress")) << id;
        // The colour tokens become the HUD's colours.
        EXPECT_THAT(Text("Description"),
                    testing::AllOf(testing::HasSubstr("<#"), testing::Not(testing::HasSubstr("{WARNA"))))
            << id;
    }
}

TEST_F(MarkedQuestHUDTest, AClaimedQuestFinishesTheBoxOnlyAtTheEndOfItsChain) {
    Quests().StartQuest("m1");
    Box().SetQuestDisplay("m1");
    Complete("m1");
    // The claimed quest has a next one: the box stays as it was.
    Box().SetQuestDisplay("m1");
    EXPECT_EQ(Text("Description"), Translate("quest-tutorial-1-desc"));
    EXPECT_FALSE(Shown("Header/Done"));

    // The quest f2 is the last of its chain, so its claim has nothing to lead on to and the box
    // turns to the finished text.
    Complete("f1");
    Complete("f2");
    Box().SetQuestDisplay("f2");
    EXPECT_TRUE(Shown("Header/Done"));
    EXPECT_EQ(Text("Description"), Translate("quest-finish-desc"));
    EXPECT_EQ(Text("Header/Chain"), Translate("quest-tutorial-5-name"));
    EXPECT_FALSE(Shown("Objective/Progress"));
}

}  // namespace
}  // namespace varuk
