/*
 * Spawns objects whose looks are chosen at random and checks which children, materials and colours
 * they end up with. The fixture content offers a set of three hats and a body with four sections,
 * and Make builds a variant of the body from a piece of yaml. Where the outcome is random, the
 * tests count many spawns, read the choice back from the randomizer, or offer a single option so
 * that the result is certain.
 */
#include <map>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "quests/npc/AppearanceRandomizers.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

constexpr const char* kFixture = R"(
- Model: test/four-sections
  shapes:
    - {box: 0.1, section: a, color: white}
    - {box: 0.1, at: [0.2, 0, 0], section: b, color: white}
    - {box: 0.1, at: [0.4, 0, 0], section: c, color: white}
    - {box: 0.1, at: [0.6, 0, 0], section: d, color: white}
- {Material: test/red, color: "#ff0000"}
- {Material: test/blue, color: "#0000ff"}

- Template: test/hats
  ChildRandomizer: {canAllInactive: $none}
  params: {none: false}
  children: [{name: Cap}, {name: Peci}, {name: Scarf}]

- Template: test/body
  MeshRenderer: {model: test/four-sections}
)";

class AppearanceTest : public WorldTest {
protected:
    AppearanceTest() { StartWithRealContent(kFixture); }

    /// The content of a template written in place, spawned.
    Object& Make(const std::string& yaml) {
        // The yaml continues the entry of test/made, so it must be indented by two spaces.
        // Starting anew on every call lets the same template name be defined again.
        StartWithRealContent(std::string(kFixture) + "\n- Template: test/made\n  from: test/body\n" + yaml);
        Object& made = Spawn("test/made");
        // The randomizers need some frames to apply their looks.
        RunFrames(5);
        return made;
    }
    static std::optional<Color> ColorOf(Object& object, std::string_view section) {
        const MeshRenderer::Slot* slot = object.Get<MeshRenderer>()->FindSlot(section);
        // A missing section and a section without a colour of its own both give nullopt, so a
        // misspelt section name looks like an untouched one.
        return slot ? slot->color : std::nullopt;
    }
    static std::string MaterialOf(Object& object, std::string_view section) {
        const MeshRenderer::Slot* slot = object.Get<MeshRenderer>()->FindSlot(section);
        // The dash likewise stands for a missing section or one without a material of its own.
        return slot && slot->material ? slot->material->Id() : "-";
    }
};

TEST_F(AppearanceTest, ExactlyOneChildIsShownEachAboutEquallyOften) {
    std::map<int, int> outcomes;
    for (int i = 0; i < 300; ++i) {
        Object& hats = Spawn("test/hats");
        int shown = 0;
        for (Object* child : hats.Children()) shown += child->IsActiveSelf();
        EXPECT_EQ(shown, 1);
        ++outcomes[hats.Get<ChildRandomizer>()->childRandomIdx];
        hats.Destroy();
    }
    EXPECT_EQ(outcomes.size(), 3u);
    // Each of the three should come about 100 times in 300. The margin down to 70 leaves room for
    // chance while still catching a clear bias.
    for (const auto& [idx, count] : outcomes) EXPECT_GT(count, 70) << idx;
}

TEST_F(AppearanceTest, ACanAllInactiveRandomizerSometimesShowsNothing) {
    StartWithRealContent(std::string(kFixture) +
                         "\n- {Template: test/maybe, from: test/hats, with: {none: true}}\n");
    std::map<int, int> outcomes;
    for (int i = 0; i < 400; ++i) {
        Object& hats = Spawn("test/maybe");
        ++outcomes[hats.Get<ChildRandomizer>()->childRandomIdx];
        hats.Destroy();
    }
    // The fourth outcome is showing no child at all, and it should be as frequent as the others.
    EXPECT_EQ(outcomes.size(), 4u);
    for (const auto& [idx, count] : outcomes) EXPECT_GT(count, 60) << idx;
}

TEST_F(AppearanceTest, AChosenChildIsShownAndOneBeyondTheLastIsDrawn) {
    Object& hats = Spawn("test/hats");
    auto& randomizer = *hats.Get<ChildRandomizer>();
    // Indices count from 0 in child order, so 1 is Peci.
    randomizer.ApplyActiveChildIdx(1);
    EXPECT_TRUE(hats.Find("Peci")->IsActiveSelf());
    EXPECT_FALSE(hats.Find("Cap")->IsActiveSelf());
    // The last index is 2. One beyond it leads to a random draw, so just the range can be checked.
    randomizer.ApplyActiveChildIdx(5);
    EXPECT_GE(randomizer.childRandomIdx, 0);
    EXPECT_LT(randomizer.childRandomIdx, 3);
}

TEST_F(AppearanceTest, AMaterialGoesToTheChosenSectionsAndTheOthersKeepTheirOwn) {
    Object& body = Make(R"(
  MaterialRandomizer: {meshes: {mesh: ., materialIndex: [a, c]}, randomMaterials: [test/red, test/blue]}
)");
    auto& randomizer = *body.Get<MaterialRandomizer>();
    // The choice is random, so it is read back and compared with the sections, not assumed.
    const std::string chosen = randomizer.matToApply->Id();
    EXPECT_EQ(MaterialOf(body, "a"), chosen);
    EXPECT_EQ(MaterialOf(body, "c"), chosen);
    EXPECT_EQ(MaterialOf(body, "b"), "-");
    // A valid index picks that material from the list: 1 is the blue one.
    randomizer.ApplyMaterialIdx(1);
    EXPECT_EQ(MaterialOf(body, "a"), "test/blue");
    // The list has two materials, so 9 is drawn anew and the section must agree with whatever came
    // out.
    randomizer.ApplyMaterialIdx(9);
    EXPECT_EQ(MaterialOf(body, "c"), randomizer.matToApply->Id());
}

TEST_F(AppearanceTest, ColoursGoToTheirSectionsAndAFollowerCopiesTheFirstShownRandomizer) {
    Object& body = Make(R"(
  MeshColorRandomizerPaketan:
    {mesh: ., materialIndex: [a, b, c, d], paketColors: [{colors: ["#112233", "#445566"]}]}
  children:
    - {name: Hidden, active: false, MeshColorRandomizer: {customColors: ["#ff0000"]}}
    - {name: Plain, MeshColorRandomizer: {type: Custom}}
    - {name: Dyed, MeshColorRandomizer: {customColors: ["#00ff00"], mesh: .., materialIndex: [d]}}
    - name: Follower
      MeshColorFollower: {colorRandomizers: [Hidden, Dyed], mesh: .., materialIndex: [a]}
)");
    // There is a single set of colours, so the outcome is certain. Its two colours go to a and b
    // in turn, and c is left without one.
    EXPECT_EQ(ColorOf(body, "b"), *Color::FromHex("#445566"));
    EXPECT_EQ(ColorOf(body, "c"), std::nullopt) << "more sections than colours";
    // A custom randomizer without any colours falls back to white.
    EXPECT_EQ(body.Find("Plain")->Get<MeshColorRandomizer>()->ColorToApply(), kWhite);
    RunSeconds(0.1f);
    // Hidden stands first in the follower's list but is inactive, so the green of Dyed is taken.
    // It also replaces the #112233 that the set gave to this section.
    EXPECT_EQ(ColorOf(body, "a"), *Color::FromHex("#00ff00"))
        << "the follower took a hidden randomizer's colour";
    EXPECT_EQ(ColorOf(body, "d"), *Color::FromHex("#00ff00"));
}

TEST_F(AppearanceTest, HairComesFromTheTownsPoolAndWithoutOneIsTheColourItWasGiven) {
    Object& alone = Make(R"(
  MeshColorRandomizer: {type: Hair, colorToApply: "#112233", mesh: ., materialIndex: [a]}
)");
    // No pool exists in this world, so the colour from the template stays.
    EXPECT_EQ(ColorOf(alone, "a"), *Color::FromHex("#112233"));
    Object& pooled = Make(R"(
  MeshColorRandomizer: {type: Hair, colorToApply: "#112233", mesh: ., materialIndex: [a]}
  children: [{name: Pools, RandomColorManager: {skinColors: ["#ffffff"], hairColors: ["#445566"]}}]
)");
    // The pool has one hair colour, which makes the draw certain. It wins over the given colour,
    // and the white in the skin list must not be used.
    EXPECT_EQ(ColorOf(pooled, "a"), *Color::FromHex("#445566"));
}

TEST_F(AppearanceTest, LooksLeaveTheGamesChancesAsTheyWere) {
    Make("  MeshRenderer: {}\n");
    // Takes the next chance after spawning a body without randomizers, as the value to compare
    // with.
    const float plain = Random::Value();
    Make(R"(
  MaterialRandomizer: {meshes: {mesh: ., materialIndex: [a]}, randomMaterials: [test/red, test/blue]}
  MeshColorRandomizer: {customColors: ["#ff0000", "#00ff00"], mesh: ., materialIndex: [b]}
  MeshColorRandomizerPaketan: {mesh: ., materialIndex: [c], paketColors: [{colors: [chili]}, {colors: [blue]}]}
)");
    // Both worlds must begin with the same run of chances for this to hold. Had one of the three
    // randomizers, each with two options, drawn from the shared source, the next value would have
    // moved on.
    EXPECT_EQ(Random::Value(), plain);
}

}  // namespace
}  // namespace varuk
