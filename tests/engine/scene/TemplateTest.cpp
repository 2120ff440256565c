/*
 * Loads small YAML texts and checks both what they build and which mistakes they are charged with.
 * The first test spawns objects in a world, while the others work on Content alone, through
 * CheckContent or its own list of problems, and need no world. The component classes further down
 * are registered for the whole test program, so their names can turn up in any report made here.
 */
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = WorldTest;

TEST_F(TemplateTest, ParametersOverridesAndSlotsCombine) {
    Start(R"(
- Template: box
  params: {label: plain, count: 1}
  slot: Inside
  Probe: {text: $label, number: $count, partner: Lid}
  children:
    - {name: Lid, Probe: {number: 5, text: shut}}
    - {name: Ribbon}
    - {name: Inside, at: [0, 1, 0]}
- Template: gift
  from: box
  with: {label: wrapped}
- Scene: Room
  objects:
    - {name: Other, from: box}
    - name: Present
      from: gift
      with: {count: 3}
      at: [2, 0, 0]
      change: {Lid: {Probe: {text: open}}, Ribbon: remove}
      children: {name: Toy, Probe: {partner: Other/Lid}}
)");
    // Parameters settle from the outside in: Present gives count 3, gift gives label "wrapped",
    // and the defaults of box fill only what is left. That gift does not mention count does not
    // stop it from reaching box.
    The<Scenes>().LoadNow("Room");

    const Probe& present = Find<Probe>("Present");
    EXPECT_EQ(present.text, "wrapped");
    EXPECT_EQ(present.number, 3);
    // A bare name is looked up within the object's own template first, so Present finds its own
    // Lid although Other has one too.
    EXPECT_EQ(present.partner->Label(), "Present/Lid (Probe)");
    // A change replaces only the fields it names: the text becomes "open" and the number stays 5.
    EXPECT_EQ(present.partner->text, "open");
    EXPECT_EQ(present.partner->number, 5);
    EXPECT_FALSE(world->FindObject("Present/Ribbon"));
    // Toy is put into the slot, so its place is that of Present plus that of Inside: (2, 0, 0) +
    // (0, 1, 0).
    EXPECT_EQ(Find("Toy").Position(), Vec3(2, 1, 0));
    // The path leads to the Lid of Other, which the change made for Present has not touched.
    EXPECT_EQ(Find<Probe>("Toy").partner->text, "shut");
    // Without a name of its own, a template's root is called after the template.
    EXPECT_EQ(Spawn("gift").Name(), "gift");
}

TEST(ContentCheckTest, ReportsEveryMistakeWithFileAndLineInOneRun) {
    // Each entry is one line of a.yaml, so its index plus one is its line number; an entry must
    // not contain a line break. The first is correct, and later ones build on it, so it has to
    // stay first.
    const std::vector<std::pair<std::string, std::string>> linesAndMistakes{
        {"- Template: plain", ""},
        {"- Template: plain", "already defined at a.yaml:1"},
        {"- Tempalte: a", "not a class of asset; did you mean \"Template\"?"},
        {"- {Template: b, Probe: {nubmer: 1}}", "Probe has no field \"nubmer\"; did you mean \"number\"?"},
        {"- {Template: c, Probe: {number: 1.5}}", "expected a whole number, found \"1.5\""},
        {"- {Template: d, Probe: {number: -1}}", "Probe: a negative number"},
        {"- {Template: e, Probe: {partner: Nobody}}", "there is no object \"Nobody\""},
        {"- {Template: f, Probe: {partner: X}, children: {name: X}}", "\"X\" has no Probe"},
        {"- {Template: g, Probe: {partner: X}, children: [{name: X, Probe: }, {name: X}]}",
         "several objects"},
        {"- {Template: h, Probe: {onMeet: Probe.Shout}}", "Probe has no operation \"Shout\""},
        {"- {Template: i, Probe: {onMeet: Probe.Say}}", "needs \"with\""},
        {"- {Template: j, Probe: {onMeet: {call: Probe.Greet, with: .}}}", "takes 2 argument(s), not 1"},
        {"- {Template: k, Probe: {offspring: plain}}", "has no Probe on its root"},
        {"- {Template: l, Prob: {}}", "not a class of component"},
        {"- {Template: m, from: nowhere}", "there is no Template \"nowhere\""},
        {"- {Template: n, children: {from: n}}", "contains itself"},
        {"- {Template: o, from: plain, with: {size: 1}}", "has no parameter \"size\""},
        {"- {Template: p, Probe: {text: $label}}", "$label is not among"},
        {"- {Template: q, from: plain, change: {Lid: remove}}", "names no one inherited object"},
        {"- {Template: r, layer: Nope}", "expected the name of a layer"},
        {"- {Template: s, at: 1, at: 0}", "\"at\" is given twice"},
        {"- {Palette: t}", "Palette needs \"colors\""},
        {"- {Scene: u, objects: {position: 1}}", "an object has no key \"position\""},
    };
    std::string yaml;
    for (const auto& [line, mistake] : linesAndMistakes) yaml += line + "\n";
    const auto content =
        std::make_shared<Content>(Content::Files{{"a.yaml", yaml}, {"b.yaml", "\n- x: [1\n"}});

    const std::vector<std::string> problems = CheckContent(content).problems;
    // Starts at 1 to pass over the correct entry. The misspelt "nubmer", for example, has index 3
    // and is looked for at "a.yaml:4: ". Place and wording must occur in the same problem, but
    // further problems are allowed.
    for (std::size_t i = 1; i < linesAndMistakes.size(); ++i) {
        EXPECT_THAT(problems, Contains(testing::AllOf(testing::StartsWith(fmt::format("a.yaml:{}: ", i + 1)),
                                                      HasSubstr(linesAndMistakes[i].second))));
    }
    EXPECT_THAT(problems, Contains(HasSubstr("b.yaml:3: broken YAML")));
}

TEST(ContentCheckTest, ContentOverABaseReadsTheChangedFilesAnewAndKeepsTheMistakesOfTheOthers) {
    const Content base(Content::Files{
        {"a.yaml", "- {Template: old}\n"}, {"b.yaml", "\n- x: [1\n"}, {"c.yaml", "- {Template: kept}\n"}});
    // Against the base, a.yaml differs, b.yaml and c.yaml are the same and d.yaml is new. The base
    // is declared first and so outlives the content that was given its address.
    const Content over(Content::Files{{"a.yaml", "- {Template: new}\n"},
                                      {"b.yaml", "\n- x: [1\n"},
                                      {"c.yaml", "- {Template: kept}\n"},
                                      {"d.yaml", "- {Template: added}\n"}},
                       &base);
    // What the earlier a.yaml defined must not shine through from the base.
    EXPECT_FALSE(over.Find<Template>("old"));
    for (const char* id : {"new", "kept", "added"}) EXPECT_TRUE(over.Find<Template>(id)) << id;
    // The broken file is unchanged, yet its mistake is still listed, and exactly once.
    EXPECT_THAT(over.GetProblems().Lines(), ElementsAre(HasSubstr("b.yaml:3: broken YAML")));
}

TEST(ContentCheckTest, ABaseTemplateMayBeIncompleteUnlessItIsAlsoSpawnedByItself) {
    const std::string yaml = R"(
- {Template: lonely, Probe: {partner: Friend}}
- {Scene: Room, objects: [{from: lonely}, {name: Friend, Probe: {}}]}
)";
    const auto check = [](const std::string& text) {
        return CheckContent(std::make_shared<Content>(Content::Files{{"a.yaml", text}}));
    };
    // Lonely names a Friend it does not contain. That is no mistake while it is used only in Room,
    // where a Friend stands beside it.
    EXPECT_THAT(check(yaml).problems, testing::IsEmpty());
    // As the offspring of a probe, lonely can also be spawned alone, and then nothing supplies the
    // Friend.
    EXPECT_THAT(check(yaml + "- {Template: maker, Probe: {offspring: lonely}}").problems,
                ElementsAre("a.yaml:2: there is no object \"Friend\""));
}

// Placed nowhere itself; it is accounted for by having CheckedLeaf derived from it.
class CheckedBase : public Component {
public:
    static void Describe(Type<CheckedBase>&) {}
};
VARUK_REGISTER(CheckedBase);

class CheckedLeaf : public CheckedBase {};
VARUK_REGISTER(CheckedLeaf);

// Gives its own reason for being placed nowhere, and the report repeats that reason after the
// class name.
class CheckedKept : public Component {
public:
    static void Describe(Type<CheckedKept>& type) { type.KeptUnplaced("only the workshop shows it"); }
};
VARUK_REGISTER(CheckedKept);

class CheckedMadeByCode : public Component {};
VARUK_REGISTER(CheckedMadeByCode);

TEST(ContentCheckTest, AComponentThatNothingPlacesIsABaseKeptForAReasonOrMissingFromPlay) {
    // Code that adds a class counts as using it, whether or not it has run.
    [[maybe_unused]] const auto maker = [](Object& object) { object.Add<CheckedMadeByCode>(); };
    const auto check = [](const std::string& text) {
        return CheckContent(std::make_shared<Content>(Content::Files{{"a.yaml", text}}));
    };

    // Empty content places nothing, so each class is judged by its code alone. Contains is used
    // because other registered components may be listed as well.
    const ContentReport empty = check("");
    EXPECT_THAT(empty.unusedComponents, Contains("CheckedBase: a base of others"));
    EXPECT_THAT(empty.unusedComponents, Contains("CheckedKept: only the workshop shows it"));
    EXPECT_THAT(empty.unwiredComponents, Contains("CheckedLeaf"));
    // A class that code adds belongs in neither list, though no content mentions it.
    for (const auto& list : {empty.unusedComponents, empty.unwiredComponents}) {
        EXPECT_THAT(list, testing::Not(Contains(HasSubstr("CheckedMadeByCode"))));
    }

    // Placing the leaf clears its base too, since the base is then in use through it.
    const ContentReport placed = check("- {Scene: Room, objects: [{name: Leaf, CheckedLeaf: {}}]}");
    EXPECT_THAT(placed.unusedComponents, testing::Not(Contains(HasSubstr("CheckedBase"))));
    EXPECT_THAT(placed.unwiredComponents, testing::Not(Contains("CheckedLeaf")));
}

}  // namespace
}  // namespace varuk
