/*
 * Checks how a case draws its rewards by weight, tests a price against a balance, limits its
 * weights and brings its reel to rest on the reward drawn. Cases are written as YAML and loaded
 * with the real content, then a controller is pointed at one of them. Draw tests use a bare
 * controller and compare counts with shares, while reel tests spawn a small window and run time
 * until the spin is over. The item list joins the two: a picked index refers to it, and the reel
 * has a card for each of its entries.
 */
#include "engine/content/Content.h"
#include "engine/widgets/Button.h"
#include "progression/loot/CaseKit.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// Four groups whose weights are given, each with two rewards.
std::string CaseYaml(const std::string& id, float a, float b, float c, float d) {
    // The id fills the first empty pair of braces and the weights the next four, while doubled
    // braces come out as single ones. Group g holds the rewards at 2g and 2g + 1 of the item list,
    // so the last group has 6 and 7.
    return fmt::format(R"(
- CaseConfig: {}
  caseNameID: loot-case-decor
  ItemPrice: {{buyPrice: 50}}
  fillerItems: [{{RewardType: Item, RewardAmount: 1, RewardID: plastic-stool}}]
  probabilityGroups:
    - {{probability: {}, items: [{{RewardType: Item, RewardAmount: 1, RewardID: plastic-stool}}, {{RewardType: Item, RewardAmount: 1, RewardID: table-number}}]}}
    - {{probability: {}, items: [{{RewardType: Item, RewardAmount: 1, RewardID: enamel-teapot}}, {{RewardType: Item, RewardAmount: 1, RewardID: potted-plant}}]}}
    - {{probability: {}, items: [{{RewardType: Item, RewardAmount: 1, RewardID: wall-clock}}, {{RewardType: Item, RewardAmount: 1, RewardID: paper-lantern}}]}}
    - {{probability: {}, items: [{{RewardType: SiLambat, RewardAmount: 1, RewardID: side-table}}, {{RewardType: Item, RewardAmount: 1, RewardID: cracker-tin}}]}}
)",
                       id, a, b, c, d);
}

class CaseKitTest : public WorldTest {
protected:
    /// The world's stream has the same seed in every run.
    void Begin(const std::string& yaml) { StartWithRealContent(yaml); }
    const CaseConfig& Case(std::string_view id) const { return world->GetContent().Get<CaseConfig>(id); }
    // Makes a controller without a reel. The item list is built here because these tests never set
    // the case up, and a picked index means nothing without it.
    CaseController& Controller(std::string_view id) {
        Object& object = world->Create("Case");
        CaseController& controller = object.Add<CaseController>();
        controller.caseConfig = &Case(id);
        controller.caseConfig->BuildItemList();
        return controller;
    }
};

// A draw that picks groups evenly, or that lets the last band swallow the first, is off by far more than
// this: with 40,000 draws one standard deviation of a share is at most a quarter of a point.
constexpr int kDraws = 40000;
// The largest deviation is sqrt(0.5 * 0.5 / 40000) = 0.0025, so this allows nearly five of them.
constexpr double kTolerance = 0.012;

TEST_F(CaseKitTest, RewardsComeInTheSharesOfTheirGroupsWeightsAndAZeroWeightIsNeverDrawn) {
    // 70 of 100 and 7 of 10 are the same share, so both cases must meet the same expected values.
    Begin(CaseYaml("percent", 70, 20, 10, 0) + CaseYaml("relative", 7, 2, 1, 0));
    for (const char* id : {"percent", "relative"}) {
        CaseController& controller = Controller(id);
        std::vector<int> counts(Case(id).ItemList().size());
        for (int draw = 0; draw < kDraws; ++draw) {
            const int picked = controller.PickItem();
            // A draw of nothing gives -1, which must stop the test before it is used as an index.
            ASSERT_GE(picked, 0);
            ++counts.at(picked);
        }
        // Half a group's share to each of its two rewards.
        const double expected[] = {0.35, 0.35, 0.10, 0.10, 0.05, 0.05, 0, 0};
        for (std::size_t index = 0; index < counts.size(); ++index) {
            EXPECT_NEAR(counts[index] / double(kDraws), expected[index], kTolerance)
                << id << " reward " << index;
        }
        EXPECT_EQ(counts[6] + counts[7], 0) << "a group of weight 0 is never drawn";
    }
    // The true probability is the weight as a percentage of the total: 70 of 100 gives 70, and
    // below it 1 of 10 gives 10.
    EXPECT_FLOAT_EQ(Case("percent").probabilityGroups[0].trueProbability, 70);
    EXPECT_FLOAT_EQ(Case("relative").probabilityGroups[2].trueProbability, 10);
    EXPECT_EQ(Case("percent").TotalProbabilityText(), "100% [FULL]");
}

TEST_F(CaseKitTest, TheShopsCasesDrawTheirRaritiesByWeight) {
    Begin("");
    for (const char* id : {"decor-crate", "pantry-crate"}) {
        const CaseConfig& config = Case(id);
        CaseController& controller = Controller(id);
        std::map<RarityEnum, int> counts;
        for (int draw = 0; draw < kDraws; ++draw)
            ++counts[config.ItemList().at(controller.PickItem()).itemRarity];
        const float total = config.GetTotalWeight();
        // The first item's rarity stands for the whole group. This works only while the items of a
        // group share one rarity that no other group has, or the counts would mix.
        for (const ProbabilityGroup& group : config.probabilityGroups) {
            EXPECT_NEAR(counts[group.items.front().itemRarity] / double(kDraws), group.probability / total,
                        kTolerance)
                << id;
        }
    }
}

TEST_F(CaseKitTest, ACaseWithoutAPositiveWeightDrawsNothing) {
    Begin(CaseYaml("empty", 0, 0, 0, 0));
    EXPECT_FALSE(Case("empty").HasPositiveWeight());
    EXPECT_EQ(Controller("empty").PickItem(), -1);
}

TEST_F(CaseKitTest, ASpinIsAffordableFromExactlyItsPrice) {
    Begin(CaseYaml("priced", 1, 1, 1, 1));
    const CaseConfig& config = Case("priced");
    // A row without a balance passes a null pointer, which has its own code, -99, apart from the
    // -3 of a balance that is too small.
    struct Row {
        std::optional<float> balance;
        float spins;
        bool affordable;
        int code;
    };
    // The price is 50, so one spin fails at 49 and passes at 50, and ten spins fail at 499 and
    // pass at 500.
    for (const Row& row : {Row{{}, 1, false, -99}, Row{49, 1, false, -3}, Row{50, 1, true, 1},
                           Row{499, 10, false, -3}, Row{500, 10, true, 1}}) {
        const std::vector<float> balance =
            row.balance ? std::vector<float>{*row.balance} : std::vector<float>{};
        // Starts at 0, which no row expects, so the call has to write a code each time.
        int code = 0;
        EXPECT_EQ(config.CheckPurchase(code, row.spins, row.balance ? &balance : nullptr), row.affordable);
        EXPECT_EQ(code, row.code) << row.balance.value_or(-1) << " for " << row.spins;
    }
}

TEST_F(CaseKitTest, TheReelStopsWithThePickedRewardUnderTheCursor) {
    Begin(CaseYaml("reel", 1, 1, 1, 1) + R"(
- Template: test/reel
  Canvas:
  children:
    - name: Window
      Widget: {anchor: Center, size: [600, 160]}
      CaseOpeningVisualController: {outerStrip: ., innerStrip: Strip, templateCase: test/card, cellWidth: 90, spacing: 10}
      children:
        - {name: Strip, Widget: {anchor: Center, size: [100, 150]}}
- Template: test/card
  Widget: {anchor: Left, origin: Center, size: [90, 140]}
  CaseItemBase:
)");
    Object& reel = Spawn("test/reel");
    RunFrames(2);
    auto& strip = *reel.GetInChildren<CaseOpeningVisualController>();
    // The controller goes on the window, the object that also holds the reel, and gets its case
    // before either set-up call.
    CaseController& controller = reel.Find("Window")->Add<CaseController>();
    controller.caseConfig = &Case("reel");
    controller.SetUpCasePreview();
    EXPECT_EQ(strip.CardCount(), 1) << "the preview shows each decoy once";

    controller.SetUpCase();
    // Half the window over a card and its gap, and two more, before and after.
    const int padding = 600 / 2 / 100 + 2;
    // A card of 90 and a gap of 10 make a step of 100, so the padding is 3 + 2 = 5. With 8 rewards
    // and the one decoy the strip has 1 + 5 + 8 + 5 = 19 cards.
    const int rewards = static_cast<int>(Case("reel").ItemList().size());
    ASSERT_EQ(strip.CardCount(), 1 + padding + rewards + padding);
    for (int spin = 0; spin < 12; ++spin) {
        controller.OpenCase(true);
        // Long enough for a quick spin to finish, which the next line makes sure of before
        // anything is measured.
        RunSeconds(1.7f);
        ASSERT_FALSE(strip.IsSpinning());
        // The cursor, in the window's middle, lay over the card P places from the left before the spin.
        const float start = (strip.CardCount() * 100.0f) / 2 - 45 - 100.0f * padding;
        // With 19 cards the start is 950 - 45 - 500 = 405. A strip that stops at 105 has travelled
        // 300, which puts card 5 + 3 = 8 under the cursor.
        const float travelled = start - strip.StripX();
        const int under = padding + static_cast<int>(std::lround(travelled / 100));
        // A card reaches 45 to each side of its middle. The stop may be off the middle, but must
        // stay 1 short of the edge so that the cursor never rests on a gap.
        EXPECT_LT(std::abs(travelled - 100.0f * (under - padding)), 45 - 1 + 0.01f)
            << "within the card, off its edges";
        const RewardData* shown = strip.CardReward(under);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->RewardID, controller.SelectedItem.RewardID) << "spin " << spin;
    }
}

TEST_F(CaseKitTest, ALoadedCaseKeepsItsWeightsWithinAHundredAndAnAddedGroupStartsAtNothing) {
    Begin(CaseYaml("over", 80, 40, 0, 0) + CaseYaml("under", 7, 2, 1, 0));
    // Each changed weight may take what the others leave of 100, as the total was before the check.
    EXPECT_FLOAT_EQ(Case("over").probabilityGroups[0].probability, 60);
    // Both limits use the first total of 120: 100 - (120 - 80) = 60 and 100 - (120 - 40) = 20.
    // Counting the first weight as already lowered to 60 would leave 40 here.
    EXPECT_FLOAT_EQ(Case("over").probabilityGroups[1].probability, 20);
    // 60 of the new total of 80.
    EXPECT_FLOAT_EQ(Case("over").probabilityGroups[0].trueProbability, 75);
    EXPECT_FLOAT_EQ(Case("under").probabilityGroups[0].probability, 7) << "relative weights stay";

    // Checked again after an edit: the new last group starts at 0, and only a weight that changed is held.
    auto& edited = const_cast<CaseConfig&>(Case("under"));
    edited.probabilityGroups[1].probability = 120;
    // This 30 must be dropped before the others are limited. If it counted, the changed weight
    // would be left with 100 - 38 = 62 and not 92.
    edited.probabilityGroups.push_back({.probability = 30});
    edited.ImposeLimits();
    EXPECT_FLOAT_EQ(edited.probabilityGroups.back().probability, 0);
    EXPECT_FLOAT_EQ(edited.probabilityGroups[1].probability, 92) << "100 less the 8 of the others";
    EXPECT_FLOAT_EQ(edited.probabilityGroups[0].probability, 7);
}

TEST_F(CaseKitTest, AStandAloneCaseOpensByItsButtonWhichWaitsWhileTheReelSpins) {
    // Here the case and the button are named in the template, and the click reaches the controller
    // through the button's own onClick entry.
    Begin(CaseYaml("stand", 1, 1, 1, 1) + R"(
- Template: test/stand
  Canvas:
  children:
    - name: Window
      Widget: {anchor: Center, size: [600, 160]}
      CaseOpeningVisualController: {outerStrip: ., innerStrip: Strip, templateCase: test/card, cellWidth: 90, spacing: 10}
      GenericCaseController: {caseConfig: stand, openButton: Open}
      children:
        - {name: Strip, Widget: {anchor: Center, size: [100, 150]}}
        - {name: Open, Widget: {size: [120, 60]}, Button: {onClick: {on: .., call: GenericCaseController.OpenButton}}}
- Template: test/card
  Widget: {anchor: Left, origin: Center, size: [90, 140]}
  CaseItemBase:
)");
    Object& stand = Spawn("test/stand");
    RunFrames(2);
    const auto& strip = *stand.GetInChildren<CaseOpeningVisualController>();
    const auto& button = *stand.Find("Window/Open")->Get<Button>();
    // The test never calls a set-up method, so more cards than the 8 rewards show that the stand
    // laid out its full reel by itself.
    EXPECT_GT(strip.CardCount(), static_cast<int>(Case("stand").ItemList().size())) << "it was not laid out";
    EXPECT_TRUE(button.IsInteractable());
    const_cast<Button&>(button).Click();
    RunFrames(2);
    EXPECT_TRUE(strip.IsSpinning());
    EXPECT_FALSE(button.IsInteractable()) << "it may be pressed while the reel spins";
    RunSeconds(1.7f);
    EXPECT_FALSE(strip.IsSpinning());
    EXPECT_TRUE(button.IsInteractable());
    const auto& controller = *stand.GetInChildren<GenericCaseController>();
    // An index of -1 would mean that the spin ran without a reward being drawn.
    EXPECT_GE(controller.SelectedItemIndex, 0);
}

}  // namespace
}  // namespace varuk
