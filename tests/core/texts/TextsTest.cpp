/*
 * Covers the path of a text from the sheets to the screen: the content check that reports mistakes
 * in them, the lookup by id and language, the labels and objects that follow the shown language,
 * and the writing of amounts. WithSheets builds the content for the check and for the Texts
 * fixture, which runs a world on it. Changing the shown language is what makes labels and switched
 * objects update.
 */
#include "core/game/Currency.h"
#include "core/texts/TextFormat.h"
#include "engine/scene/ContentCheck.h"
#include "support/WorldTest.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The row with an empty id is a note: it lacks two languages and still causes no problem in the
// checks below.
constexpr const char* kSheet = R"([
{"StringID": "plates", "English": "{n} plates, {n}!", "Indonesia": "{n} piring, {n}!", "Melayu": "{n} pinggan, {n}!"},
{"StringID": "", "English": "a note between rows"}
])";

// The third sheet is broken on its second line, so a check of this content reports that one
// problem in addition to the test's own. The shared entries go after the caller's yaml, which
// keeps the caller's line numbers intact.
std::shared_ptr<const Content> WithSheets(std::string second, std::string yaml) {
    const std::string folder(TextTable::kId);
    yaml += "\n- TextTable: " + folder +
            "\n- {Template: Managers/LanguageLibraryManager, LanguageLibraryManager: }";
    return std::make_shared<Content>(Content::Files{{folder + "/a.json", kSheet},
                                                    {folder + "/b.json", second},
                                                    {folder + "/c.json", "[\n{,"},
                                                    {"test.yaml", yaml}});
}

TEST(TextTable, TheCheckFindsEachMistakeWhereItStands) {
    const auto content = WithSheets(R"([
{"StringID": "plates", "English": "x", "Indonesia": "x", "Melayu": "x"},
{"StringID": "half", "English": "x", "Indonesia": "x"},
{"StringID": "token", "English": "{n}", "Indonesia": "{m}", "Melayu": "{n}"}
])",
                                    "- {Template: label, LanguageText: {stringID: plate}}");
    EXPECT_THAT(CheckContent(content).problems,
                testing::UnorderedElementsAre(
                    AllOf(HasSubstr("b.json:2"), HasSubstr("duplicate"), HasSubstr("a.json:2")),
                    AllOf(HasSubstr("b.json:3"), HasSubstr("missing in Melayu")),
                    AllOf(HasSubstr("b.json:4"), HasSubstr("tokens in Indonesia")),
                    AllOf(HasSubstr("c.json:2"), HasSubstr("broken")),
                    AllOf(HasSubstr("test.yaml:1"), HasSubstr("no text \"plate\""))));

    // Content with mistakes still runs: the first "plates" wins over its duplicate, the broken
    // sheet does not spoil the others, and a language missing from a row gives an empty text.
    World world(content);
    EXPECT_EQ(LanguageLibraryManager::GetText("plates", Language::Indonesia), "{n} piring, {n}!");
    EXPECT_EQ(LanguageLibraryManager::GetText("half", Language::Melayu), "");
}

TEST(TextTable, TheCheckTakesAWordWithoutItsRowForAMistake) {
    // Two letters in a row, as in "XP", are enough to count as a word. Digits, signs, lone
    // letters, tags and tokens pass, and so does a text beside a stringID, which is just a
    // placeholder. A plain TextLabel is not examined.
    const auto content = WithSheets("[]", R"(
- Template: screen
  children:
    - {name: Sentence, LanguageText: {text: Fresh fish}}
    - {name: Short, LanguageText: {text: "+ XP"}}
    - {name: Figures, LanguageText: {text: "07:30  1,250  x2  +0"}}
    - {name: Tokens, LanguageText: {text: "<b><color=ui-chili>{value}</color>"}}
    - {name: Emoji, LanguageText: {text: "🐟 ♪ A B"}}
    - {name: Placeholder, LanguageText: {stringID: plates, text: Two plates}}
    - {name: Plain, TextLabel: {text: ABC}})");
    EXPECT_THAT(
        CheckContent(content).problems,
        testing::UnorderedElementsAre(HasSubstr("c.json:2: broken"),
                                      AllOf(HasSubstr("\"Fresh fish\""), HasSubstr("screen/Sentence")),
                                      AllOf(HasSubstr("\"+ XP\""), HasSubstr("screen/Short"))));
}

class Texts : public WorldTest {
protected:
    Texts() {
        const auto content = WithSheets("[]", R"(
- {Template: label, LanguageText: {stringID: plates, substitutes: {key: "{n}", text: 2}}}
- Template: flags
  LanguageObjectActivator: {groups: [{language: English, objectsToActivate: A}, {language: Melayu, objectsToActivate: B}]}
  children: [{name: A, active: false}, {name: B}])");
        // The broken third sheet would otherwise be logged as an error when the world is built.
        content->GetProblems().SetLogged(false);
        // Without this, the assignment below would build the new world while the old one still
        // existed.
        world.reset();
        world = std::make_unique<World>(content);
    }
};

TEST_F(Texts, ALabelFollowsTheLanguageAndCatchesUpWhenShownAgain) {
    LanguageText& label = *Spawn("label").Get<LanguageText>();
    EXPECT_EQ(label.Text(), "2 plates, 2!");

    // Substitutions run in the given order: "{n}" becomes "{m}", the second pair finds no "{n}"
    // left, and "{m}" becomes 7. The prefix is added afterwards, so its own "{n}" stays.
    label.SetStringIDText("plates", {{"{n}", "{m}"}, {"{n}", "never"}, {"{m}", 7}}, "{n} ", ".");
    The<ShownLanguage>().Set(Language::Indonesia);
    EXPECT_EQ(label.Text(), "{n} 7 piring, 7!.");

    label.GetObject().SetActive(false);
    The<ShownLanguage>().Set(Language::Melayu);
    label.GetObject().SetActive(true);
    EXPECT_EQ(label.Text(), "{n} 7 pinggan, 7!.");

    label.SetPlainText("Budi");
    // A language number without a column leaves a plain text alone and makes lookups fall back to
    // English.
    The<ShownLanguage>().Set(static_cast<Language>(9));
    EXPECT_EQ(label.Text(), "Budi");
    // Each pair goes over the text once, so a replacement that contains its own key does not run
    // on forever.
    EXPECT_EQ(Translate("plates", {{"{n}", "{n}{n}"}}), "{n}{n} plates, {n}{n}!");
}

TEST_F(Texts, AMissingIdIsShownAndLoggedUnlessItIsOnlyAskedAbout) {
    EXPECT_FALSE(LanguageLibraryManager::HasText("bowls"));
    EXPECT_EQ(LanguageLibraryManager::GetText(""), "KEY NULL!");
    {
        ExpectedError error("no text \"bowls\"");
        EXPECT_EQ(Translate("bowls"), "KEY <bowls> NOT FOUND!");
    }
    ExpectedError error("no text \"cups\" for label");
    // The message for a missing id stands alone, without the prefix.
    EXPECT_EQ(Spawn("label").Get<LanguageText>()->SetStringIDText("cups", {}, "prefix").Text(),
              "KEY <cups> NOT FOUND!");
}

TEST_F(Texts, ObjectsSwitchWithTheLanguage) {
    Spawn("flags");
    for (const Language language : EnumValues<Language>()) {
        // English is shown from the start and is not set, so spawning alone must turn A on and B
        // off, the reverse of the template. Indonesia has no group, which leaves both off.
        if (language != Language::English) The<ShownLanguage>().Set(language);
        EXPECT_EQ(Find("A").IsActive(), language == Language::English);
        EXPECT_EQ(Find("B").IsActive(), language == Language::Melayu);
    }
}

TEST(TextFormat, WritesAmounts) {
    using namespace TextFormat;
    // Exact halves go to the even digit: 1.125 becomes 1.12 and 1.375 becomes 1.38. Negative
    // amounts are not shortened, a rounded -0.2 loses its sign, and 2000000001 must not pass
    // through a float, which would lose the final 1. A ticket has no sprite, so its amount stands
    // alone.
    const std::pair<std::string, std::string> cases[] = {
        {ConvertNumber(999), "999"},
        {ConvertNumber(0.1f + 0.6f), "0.7"},
        {ConvertNumber(1000), "1K"},
        {ConvertNumber(1125), "1.12K"},
        {ConvertNumber(1375), "1.38K"},
        {ConvertNumber(1234567), "1.23M"},
        {ConvertNumber(-2500), "-2500"},
        {CurrencyDigit(1234.56f), "1,235"},
        {CurrencyDigit(999.5), "1,000"},
        {CurrencyDigit(-0.2), "0"},
        {CurrencyDigit(-123456.56, false), "-123,456.56"},
        {CurrencyDigit(2000000001), "2,000,000,001"},
        {CurrencyMoney(1500, MoneyType::Kp), "<sprite=\"Uang\" index=0> 1.5K"},
        {CurrencyMoney(1500, MoneyType::Crystal, {.shortened = false}),
         "<sprite=\"Diamond\" index=0> 1,500.00"},
        {CurrencyMoney(3, MoneyType::Kp, {.includeCurrencyName = false}), "3"},
        {CurrencyMoney(3, MoneyType::Ticket), "3"},
        // Takings with tips in them: the goal counts whole Kp.
        {MoneyProgress(312.48267f, 600), "<sprite=\"Uang\" index=0> 312/600"},
        {MoneyProgress(1234.5f, 1500), "<sprite=\"Uang\" index=0> 1.23K/1.5K"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace varuk
