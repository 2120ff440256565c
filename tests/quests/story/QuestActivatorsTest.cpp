/*
 * Tests the components that switch objects or hand out items according to quest state. Most tests
 * build a scene from YAML around the inherited quest chains, let two frames run so the components
 * start, then claim quests or call a component directly and look at the objects' own active flags.
 * One gate test has only a prepared save to go by, and the trigger tests resize the item lists to
 * land just below and exactly on the number of free slots needed.
 */
#include "core/save/OfflineDataManager.h"
#include "quests/manager/QuestTest.h"
#include "quests/story/QuestActivators.h"
#include "quests/story/QuestTriggers.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

class QuestActivatorsTest : public QuestTest {
protected:
    // Replaces the inherited setup, which would begin a plain scene, because each test begins one
    // with its own objects.
    void SetUp() override {}

    bool Active(std::string_view path) { return Find(path).IsActiveSelf(); }
};

struct GateCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    // Spliced inside the activator's braces ahead of `objects`, so it is written as bare `key:
    // value` pairs without outer braces or a trailing comma.
    const char* fields;
    bool shownAtStart;
    /// Claimed in turn; the last one switches the gate, none of those before it do.
    std::vector<std::string> claims;
};

class QuestGate : public QuestActivatorsTest, public testing::WithParamInterface<GateCase> {};

TEST_P(QuestGate, SwitchesOnTheClaimThatMakesItTrue) {
    const GateCase& gate = GetParam();
    Begin({}, 9,
          fmt::format(R"(
    - name: Gate
      QuestCompleteObjectActivator: {{{}, objects: {{objectsToActivate: Shown, objectsToDeactivate: Hidden}}}}
      children: [{{name: Shown}}, {{name: Hidden}}]
)",
                      gate.fields));
    RunFrames(2);
    EXPECT_EQ(Active("Gate/Shown"), gate.shownAtStart);
    EXPECT_NE(Active("Gate/Hidden"), gate.shownAtStart);
    // For Single, m1 and f1 leave Shown off and m2, at i = 2, turns it on. Cases without claims
    // skip the loop and check the starting state alone.
    for (std::size_t i = 0; i < gate.claims.size(); ++i) {
        Complete(gate.claims[i]);
        const bool last = i + 1 == gate.claims.size();
        EXPECT_EQ(Active("Gate/Shown"), last) << gate.claims[i];
        EXPECT_NE(Active("Gate/Hidden"), last) << gate.claims[i];
    }
}

// The last two cases name no quests: requiring all of none holds from the start, while requiring
// any of none does not hold.
INSTANTIATE_TEST_SUITE_P(
    , QuestGate,
    testing::Values(
        GateCase{"Single", "questID: m2", false, {"m1", "f1", "m2"}},
        GateCase{"All",
                 "checkMultipleQuests: true, checkMultipleUsingAnd: true, multipleQuestID: [m1, f1]",
                 false,
                 {"f1", "m1"}},
        GateCase{"Any", "checkMultipleQuests: true, multipleQuestID: [m1, f1]", false, {"m2", "f1"}},
        GateCase{"AllOfNone", "checkMultipleQuests: true, checkMultipleUsingAnd: true", true, {}},
        GateCase{"AnyOfNoneNever", "checkMultipleQuests: true", false, {}}),
    [](const auto& run) { return std::string(run.param.name); });

TEST_F(QuestActivatorsTest, AGateWithoutQuestsReadsTheSave) {
    Launch("", R"(
    - name: Gate
      QuestCompleteObjectActivator: {questID: m1, objects: {objectsToActivate: Shown}}
      children: [{name: Shown}]
    - name: Other
      QuestCompleteObjectActivator: {questID: m2, objects: {objectsToActivate: Unseen}}
      children: [{name: Unseen}]
)");
    // The save has to be filled before Enter, as the gate decides while the scene starts. m1 is
    // claimed here; m2 has no entry, which counts as not claimed.
    Save().questDataList = {{.questID = "m1", .currProgress = 3, .isClaimed = true}};
    Enter("Game");
    RunFrames(2);
    EXPECT_TRUE(Active("Gate/Shown"));
    EXPECT_FALSE(Active("Other/Unseen"));
}

TEST_F(QuestActivatorsTest, ADoneCheckerShowsOnlyWhileEveryKnownQuestIsClaimed) {
    Begin({}, 9, R"(
    - {name: Known, QuestDoneChecker: {checkOnStart: true, questToCheckIsCompleted: [m1], objectsToActivate: Prize}, children: [{name: Prize}]}
    - {name: Unknown, QuestDoneChecker: {checkOnStart: true, questToCheckIsCompleted: [no-such-quest], objectsToActivate: Ghost}, children: [{name: Ghost}]}
)");
    RunFrames(2);
    EXPECT_FALSE(Active("Known/Prize"));
    // An id the quest manager does not know keeps the objects off; it is not skipped as if it were
    // done.
    EXPECT_FALSE(Active("Unknown/Ghost"));
    Complete("m1");
    // The check on start ran before m1 was claimed, so the checker is asked again by hand.
    Find<QuestDoneChecker>("Known").CheckQuestsCompleted();
    EXPECT_TRUE(Active("Known/Prize"));
}

TEST_F(QuestActivatorsTest, AUniqueInteractableStaysUsedWhenShownAgain) {
    Begin({}, 9, R"(
    - {name: Well, QuestUniqueInteractableChecker: {interactableID: old-well, objectsToActivate: Bucket}, children: [{name: Bucket}]}
)");
    RunFrames(2);
    EXPECT_TRUE(Active("Well/Bucket"));
    Find<QuestUniqueInteractableChecker>("Well").InteractAndDisableObjects();
    EXPECT_FALSE(Active("Well/Bucket"));
    Find("Well").SetActive(false);
    // Turns the bucket's own flag back on while its parent is off. Otherwise the flag would still
    // be false from the interaction, and the check below could not show that enabling the checker
    // hides the bucket again.
    Find("Well/Bucket").SetActive(true);
    Find("Well").SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(Active("Well/Bucket"));
    EXPECT_THAT(Save().uniqueQuestInteractableList, testing::ElementsAre("old-well"));
}

class QuestTriggersTest : public QuestActivatorsTest {
protected:
    void SetUp() override {
        Begin({}, 9, R"(
    - {from: Managers/InventoryManager}
    - name: Gift
      TriggerGetQuestItem:
        itemsToAdd:
          - {itemID: wall-clock, amount: 3, itemProperty: "x|y"}
          - {itemID: table-number, itemProperty: "7"}
    - {name: Door, TriggerEnterEventQuest: {needEmptyInventorySlot: 2}}
)");
        Find<TriggerGetQuestItem>("Gift").OnInteracted.Add(&roles, [this] { ++interacted; });
        Find<TriggerEnterEventQuest>("Door").genericEvent.Add(&roles, [this] { ++entered; });
    }

    static ItemSlots& QuestBag() { return InventoryManager::Instance()->ListQuestBagItem; }
    static ItemSlots& Bag() { return InventoryManager::Instance()->ListGlobalBagItem; }
    // Lists the filled slots in order as "item:properties". Free slots are left out, so an empty
    // result means that nothing was added.
    std::vector<std::string> QuestBagContents() {
        std::vector<std::string> contents;
        for (ItemDataRuntime& slot : QuestBag()) {
            if (slot.ItemData)
                contents.push_back(fmt::format("{}:{}", slot.ItemData->Id(), slot.ItemProperties));
        }
        return contents;
    }

    int interacted = 0;
    int entered = 0;
};

TEST_F(QuestTriggersTest, QuestItemsComeAsTheEntrySaysOrNotAtAll) {
    QuestBag().Reset(3);
    Find<TriggerGetQuestItem>("Gift").Execute();
    EXPECT_TRUE(QuestBagContents().empty()) << "four copies do not fit in three slots";
    EXPECT_EQ(interacted, 0);

    QuestBag().Reset(4);
    Find<TriggerGetQuestItem>("Gift").Execute();
    // Each copy takes a slot of its own, and the entry without an amount gives one: 3 + 1 = 4. The
    // clock arrives without its "x|y", while the table number keeps its "7".
    EXPECT_THAT(QuestBagContents(),
                testing::ElementsAre("wall-clock:", "wall-clock:", "wall-clock:", "table-number:7"));
    EXPECT_EQ(interacted, 1);
}

TEST_F(QuestTriggersTest, AnEventTriggerAsksForFreeSlotsInTheBag) {
    // This is the global bag, not the quest bag. The door asks for 2 free slots, so one is too few
    // and two are just enough.
    Bag().Reset(1);
    Find<TriggerEnterEventQuest>("Door").Execute();
    EXPECT_EQ(entered, 0);
    Bag().Reset(2);
    Find<TriggerEnterEventQuest>("Door").Execute();
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace varuk
