/*
 * Runs quest stories, the registry that finds them and the characters that give quests out,
 * checking them through the quest manager's state and the scene's active flags. StoryTest hooks a
 * recorder into the phases of its two plain stories; a test then drives the registry, a story, the
 * level or the clock and compares the text noted since its last read. GiverTest puts a character
 * on top of that scene, while TutorialStoryTest builds a smaller one in which the giver itself
 * starts the tutorial. Earlier progress is passed to Begin as saved quest data.
 */
#include "engine/scene/ContentCheck.h"
#include "engine/widgets/TextLabel.h"
#include "quests/manager/QuestTest.h"
#include "quests/markers/QuestMarkableScript.h"
#include "quests/npc/NPCQuestScript.h"
#include "quests/npc/NPCRepeatableDialogScript.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "quests/story/StoryReferenceManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "ui/phone/SmartphoneUIScript.h"

namespace varuk {
namespace {

/// A story over the test's main chain (m1, m2, m3) and one over the side chain whose quest waits for level 3,
/// each phase of each quest noted as "phase:quest" when it runs.
class StoryTest : public QuestTest {
protected:
    // Left empty so that a test can choose its saved quests before the scene is built.
    void SetUp() override {}

    void Begin(const std::vector<Quest_Data>& saved, const std::string& objects = "") {
        QuestTest::Begin(saved, 9, R"(
    - name: Stories
      StoryReferenceManager: {allStorySceneInstance: [Tutorial Story, Main, Side]}
      children:
        - {name: Tutorial Story, QuestStoryTutorialSceneInstance: {storyID: first-day}}
        - name: Main
          BaseStorySceneInstance:
            storyID: main
            questExecutions: [{questID: m1}, {questID: m2}, {questID: m3}]
            objectsDuringQuest:
              - {questID: m2, objects: {objectsToActivate: Banner}}
          children: [{name: Banner}]
        - name: Side
          BaseStorySceneInstance: {storyID: side, questExecutions: [{questID: s1}]}
        - {name: Far Target, QuestMarkableScript: {markableIDEnum: tutorialCookRice}}
        - name: Hidden Target
          active: false
          QuestMarkableScript: {markableIDEnum: tutorialDropOff}
        - name: Shelf
          active: false
          children: [{name: Shelf Target, QuestMarkableScript: {markableIDEnum: tutorialDropOff}}]
)" + objects);
        // The recorders go in before a test initializes a story, because some phases run during
        // that very call, such as "after:m1" for a quest already claimed in the save.
        for (const char* id : {"Stories/Main", "Stories/Side"}) Note(Find<BaseStorySceneInstance>(id));
        RunFrames(2);
    }

    // Appends a fresh entry to each phase list of each quest and listens on that one, so entries
    // already there stay as they are. The listener holds a reference to its record, so
    // `questExecutions` must not be resized or replaced while the story can still run.
    void Note(BaseStorySceneInstance& story) {
        const std::pair<const char*, QuestExecutionList QuestExecutions::*> phases[] = {
            {"level", &QuestExecutions::levelNotMetExecution},
            {"init", &QuestExecutions::initializeQuest},
            {"start", &QuestExecutions::startQuest},
            {"finish", &QuestExecutions::finishQuest},
            {"day", &QuestExecutions::onDayStartExecution},
            {"night", &QuestExecutions::onNightStartExecution},
            {"after", &QuestExecutions::persistentAfterFinishExecution},
        };
        for (QuestExecutions& record : story.questExecutions) {
            for (const auto& [word, phase] : phases) {
                (record.*phase).emplace_back();
                (record.*phase).back().genericEvent.Add(&roles, [this, word, &record] {
                    notes += fmt::format("{}:{} ", word, record.questID);
                });
            }
        }
    }
    static StoryReferenceManager& Registry() { return *StoryReferenceManager::Existing(); }
    static BaseStorySceneInstance& Main() { return *Registry().GetStoryInstance("main"); }
    // Hands over the notes and empties them, so each expectation covers just what ran since the
    // previous call.
    std::string Notes() { return std::exchange(notes, ""); }

    std::string notes;
};

TEST_F(StoryTest, AStoryStartsOnceFromTheChainsCurrentQuest) {
    Begin({{"m1", 3, true}, {"m2", 1, true}});
    Registry().SetStoryInitialize("main", "m3");
    // m1 and m2 are claimed in the save, so they run just their afterwards phase, and m3 is
    // initialized as the current quest. The banner belongs to m2 alone and stays off.
    EXPECT_EQ(Notes(), "after:m1 after:m2 init:m3 ");
    EXPECT_FALSE(Find("Stories/Main/Banner").IsActiveSelf());
    // Neither starting the same story twice nor naming an unknown one may run a phase.
    Registry().SetStoryInitialize("main", "m3");
    Registry().SetStoryInitialize("nobody", "m1");
    EXPECT_EQ(Notes(), "");

    // The clock is heard once, however often the quest is set up again.
    Main().InitQuests();
    // Throws away what the second setup noted, leaving the clock's notes to be read alone.
    Notes();
    JumpTo(19);
    // Going from 19 to 7.5 leads into the next morning. A second subscription made by InitQuests
    // would show up below as a doubled "night:m3" or "day:m3".
    JumpTo(7.5f);
    EXPECT_EQ(Notes(), "night:m3 day:m3 ");
}

TEST_F(StoryTest, AFinishedChainRunsEveryQuestsAfterwardsAndHearsNoMore) {
    Begin({{"m1", 3, true}, {"m2", 1, true}, {"m3", 1, true}});
    // With all three quests claimed there is none left to initialize, so the afterwards phases run
    // and the later nightfall reaches no quest.
    Registry().SetStoryInitialize("main", "");
    EXPECT_EQ(Notes(), "after:m1 after:m2 after:m3 ");
    JumpTo(19);
    EXPECT_EQ(Notes(), "");
}

TEST_F(StoryTest, AClaimedQuestHandsTheStoryAndTheMarkerOnToTheNext) {
    Begin({});
    Registry().SetStoryInitialize("main", "m1");
    Main().StartQuestAndCutscene("m1");
    EXPECT_EQ(Notes(), "init:m1 start:m1 ");
    EXPECT_EQ(QuestManager::TrackedID(), "m1");

    // m1 is already started, so this takes it from there to claimed: finish runs, then after, and
    // start is not noted again.
    Main().StartAndAutoCompleteQuest("m1");
    EXPECT_TRUE(Quests().IsCompletedQuestClaimed("m1"));
    // The claim moves the story along m1's NextQuestID without another call from the test.
    EXPECT_EQ(Main().CurrQuestID(), "m2");
    EXPECT_EQ(Notes(), "finish:m1 after:m1 ");
    EXPECT_TRUE(Find("Stories/Main/Banner").IsActiveSelf()) << "the next quest's objects come out";
    EXPECT_EQ(QuestManager::TrackedID(), "m2");

    // The last quest ends the chain: its objects go and the marker with it.
    Main().StartAndAutoCompleteQuest("m2");
    Main().StartAndAutoCompleteQuest("m3");
    EXPECT_EQ(Main().CurrQuestID(), "");
    // Completing a quest this way notes no "start", unlike StartQuestAndCutscene above.
    EXPECT_EQ(Notes(), "finish:m2 after:m2 finish:m3 after:m3 ");
    EXPECT_FALSE(Find("Stories/Main/Banner").IsActiveSelf());
}

TEST_F(StoryTest, AQuestAboveThePlayersLevelWaitsForTheLevel) {
    Begin({});
    Registry().SetStoryInitialize("side", "s1");
    // s1 asks for level 3, so its level phase runs in place of init.
    EXPECT_EQ(Notes(), "level:s1 ");
    Quests().LeveledUpCheckQuest(2);
    EXPECT_EQ(Notes(), "");
    // Level 2 was still one short. The player's own level is raised before the announcement, so
    // both say 3 when the story checks.
    roles.level = 3;
    Quests().LeveledUpCheckQuest(3);
    EXPECT_EQ(Notes(), "init:s1 ");
    Quests().LeveledUpCheckQuest(3);
    EXPECT_EQ(Notes(), "") << "it stops listening once it has its level";
}

TEST_F(StoryTest, TheRegistryFindsStoriesByExactClassAndTargetsByTheirOwnActiveFlag) {
    Begin({});
    // Main and Side are both exactly of this class; Main is returned because it comes first of the
    // two in the list.
    EXPECT_EQ(&Registry().GetStoryInstance<BaseStorySceneInstance>()->GetObject(), &Find("Stories/Main"))
        << "the tutorial, listed first, is of a derived class";
    EXPECT_EQ(&Registry().GetStoryInstance<QuestStoryTutorialSceneInstance>()->GetObject(),
              &Find("Stories/Tutorial Story"));
    EXPECT_EQ(&Registry().GetMarkablePos(QuestMarkableIDEnum::tutorialCookRice)->GetObject(),
              &Find("Stories/Far Target"));
    // Two targets share this id. Hidden Target comes first but its own flag is off. Shelf Target's
    // own flag is on, and the inactive shelf above it does not rule it out.
    EXPECT_EQ(&Registry().GetMarkablePos(QuestMarkableIDEnum::tutorialDropOff)->GetObject(),
              &Find("Stories/Shelf/Shelf Target"));
    // No target in the scene carries this id, so the result is null.
    EXPECT_FALSE(Registry().GetMarkablePos(QuestMarkableIDEnum::tutorialReportTable));
}

TEST(StoryCheckTest, AStoryLeftOffTheListAndAGiverOfAStoryNotListedAreMistakes) {
    // The check works on the content alone; no scene is entered. The street holds one listed
    // story, one left off the list, and three givers: one for each story and one that names none.
    const auto content = std::make_shared<Content>(Content::Files{{"street.yaml", R"(
- Scene: Street
  objects:
    - name: Stories
      StoryReferenceManager: {allStorySceneInstance: [Listed]}
      children:
        - {name: Listed, BaseStorySceneInstance: {storyID: listed}}
        - {name: Forgotten, active: false, BaseStorySceneInstance: {storyID: forgotten}}
    - {name: Giver, NPCQuestScript: {storyID: listed, startingQuestID: a-1, questUtility: .}, NPCQuestUtility: {}}
    - {name: Lost Giver, NPCQuestScript: {storyID: forgotten, startingQuestID: b-1, questUtility: .}, NPCQuestUtility: {}}
    - {name: Own Giver, NPCQuestScript: {startingQuestID: c-1, questUtility: .}, NPCQuestUtility: {}}
)"}});
    const std::vector<std::string> problems = CheckContent(content).problems;
    // The matcher asks for exactly these two problems in either order. Being inactive does not
    // excuse the forgotten story, and the giver that names no story is not reported.
    EXPECT_THAT(problems,
                testing::UnorderedElementsAre(
                    testing::HasSubstr("the story Stories/Forgotten is not in allStorySceneInstance"),
                    testing::HasSubstr("Lost Giver hands out the story \"forgotten\"")));
}

/// A giver of the main chain, whose first quest needs three things handed over.
class GiverTest : public StoryTest {
protected:
    // Hides StoryTest::Begin and passes the giver to it as extra objects. `storyID` is spliced
    // between the quotes in the YAML, so it must not contain a quote itself. In the paths, "." is
    // the giver's own object and ".." its parent as seen from Talk.
    void Begin(const std::vector<Quest_Data>& saved, const std::string& storyID = "") {
        StoryTest::Begin(
            saved,
            R"(
    - name: Giver
      NPCQuestScript: {storyID: ")" +
                storyID +
                R"(", startingQuestID: m1, questUtility: ., onFinishQuest: {on: Finished Mark, call: SetActive, with: true}}
      NPCQuestUtility: {interactionTrigger: Talk, canvas: Canvas, mapIcon: Map Icon}
      children:
        - {name: Talk, TriggerEnterNPCQuest: {questScript: ..}}
        - name: Canvas
          NPCQuestCanvasScript: {looks: {availableQuestMarker: Available, onProgressQuestMarker: Busy, finishedQuestMarker: Done}, progressText: Count}
          children: [{name: Available}, {name: Busy}, {name: Done}, {name: Count, TextLabel: {}}]
        - name: Map Icon
          NPCQuestMapIconScript: {looks: {availableQuestMarker: Map Available}}
          children: [{name: Map Available}]
    - {name: Finished Mark, active: false}
)");
    }
    NPCQuestScript& Giver() { return Find<NPCQuestScript>("Giver"); }
    std::string Count() { return std::string(Find<TextLabel>("Giver/Canvas/Count").Text()); }
    bool Shown(std::string_view path) { return Find(path).IsActive(); }
};

TEST_F(GiverTest, ItemsHandedOverCountOnTheCanvasUntilTheQuestIsClaimed) {
    Begin({});
    EXPECT_TRUE(Shown("Giver/Talk"));
    EXPECT_TRUE(Shown("Giver/Canvas/Available"));
    // The same call starts the quest here and claims it further down, depending on how far the
    // quest has come.
    Giver().InteractQuestNPC();
    EXPECT_TRUE(Quests().IsQuestStarted("m1"));
    EXPECT_TRUE(Shown("Giver/Canvas/Busy"));
    // m1 has a MaxProgress of 3 and each item handed over adds one. Talk stays off at 1/3 and 2/3,
    // when there is nothing to start or claim.
    for (const char* expected : {"1/3", "2/3"}) {
        Giver().ProgressQuestGiveItem();
        EXPECT_EQ(Count(), expected);
        EXPECT_FALSE(Shown("Giver/Talk"));
    }
    Giver().ProgressQuestGiveItem();
    EXPECT_EQ(Count(), "3/3");
    EXPECT_TRUE(Shown("Giver/Talk")) << "to claim";
    Giver().InteractQuestNPC();
    EXPECT_TRUE(Quests().IsCompletedQuestClaimed("m1"));
    // The giver follows m1's NextQuestID to m2 and offers it at once.
    EXPECT_EQ(Giver().GetCurrQuestID(), "m2");
    EXPECT_TRUE(Shown("Giver/Canvas/Available"));
}

TEST_F(GiverTest, AStorysGiverShowsAQuestTakenBeforeTheSaveAsUnderWay) {
    // The save holds one of three steps, unclaimed. The giver has to show that from the start,
    // before anyone talks to it.
    Begin({{"m1", 1, false}}, "main");
    EXPECT_TRUE(Shown("Giver/Canvas/Busy"));
    EXPECT_FALSE(Shown("Giver/Canvas/Available"));
    EXPECT_EQ(Count(), "1/3");
}

TEST_F(GiverTest, AGiverWhoseChainIsDoneStartsHidden) {
    // The finish event also takes effect when the chain was already done in the save: Finished
    // Mark begins inactive and is switched on by the giver's SetActive call.
    Begin({{"m1", 3, true}, {"m2", 1, true}, {"m3", 1, true}});
    EXPECT_FALSE(Shown("Giver/Talk"));
    EXPECT_FALSE(Shown("Giver/Canvas"));
    EXPECT_FALSE(Shown("Giver/Map Icon"));
    EXPECT_TRUE(Shown("Finished Mark"));
}

TEST_F(GiverTest, ACharacterWithNothingToSayOffersItsTalkAgainAfterAWhile) {
    // Names the base version outright, which keeps the quest giver out of this scene.
    StoryTest::Begin({}, R"(
    - name: Chatter
      NPCQuestUtility: {interactionTrigger: Chat}
      NPCRepeatableDialogScript: {delayInteractableAfterDoneDialogue: 1}
      children: [{name: Chat, GenericInteractEventScript: {onInteract: NPCRepeatableDialogScript.InteractRepeatableDialogueNPC}}]
)");
    Find<NPCRepeatableDialogScript>("Chatter").InteractRepeatableDialogueNPC();
    EXPECT_FALSE(Shown("Chatter/Chat"));
    // The delay is 1 second: after 0.5 the talk is still off, and after 0.5 + 0.7 = 1.2 it is
    // back.
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("Chatter/Chat"));
    RunSeconds(0.7f);
    EXPECT_TRUE(Shown("Chatter/Chat"));
}

/// The tutorial's story in a bare scene, started by its giver as the town starts it.
class TutorialStoryTest : public QuestTest {
protected:
    // No test here calls SetStoryInitialize. The giver's `storyID` and `startingQuestID` get the
    // story going while the two frames run.
    void SetUp() override {
        QuestTest::Begin({}, 9, R"(
    - name: Stories
      StoryReferenceManager: {allStorySceneInstance: [Tutorial]}
      children:
        - {name: Giver, NPCQuestUtility: {}, NPCQuestScript: {storyID: tutorial, startingQuestID: tutorial-1, questUtility: .}}
        - {name: Tutorial, QuestStoryTutorialSceneInstance: {storyID: tutorial}}
)");
        RunFrames(2);
    }
    static QuestStoryTutorialSceneInstance& Tutorial() { return *QuestStoryTutorialSceneInstance::Find(); }
    static bool Claimed(std::string_view id) { return Quests().IsCompletedQuestClaimed(id); }
    /// Claims the steps up to and including this one, as the game would.
    static void ClaimThrough(std::string_view last) {
        // Walks the steps from the first one, filling each to its MaxProgress before the claim.
        // The comparison comes after the claim, so `last` is included; an id that is not in the
        // list would claim the whole tutorial.
        for (const std::string& id : kTutorialQuestIDs) {
            Quests().StartQuest(id);
            Quests().AddQuestProgress(id, Quests().GetQuestNPC(id)->MaxProgress);
            Quests().ClaimCompletedQuest(id);
            if (id == last) return;
        }
    }
};

TEST_F(TutorialStoryTest, TheGiverStartsTheTutorialAndTablesPlacedEarlyCountOnceTheCratesAreOpen) {
    EXPECT_TRUE(Quests().IsInTutorial());
    ClaimThrough("tutorial-1");
    Quests().StartQuest("tutorial-2");
    // Both tables go down while tutorial-2 is still running, so they are kept in a count instead
    // of progressing tutorial-3.
    Tutorial().PlaceTableBeforeQ3();
    Tutorial().PlaceTableBeforeQ3();
    // Three crates complete tutorial-2. The two waiting tables are then credited to tutorial-3,
    // which is enough to claim it and brings the count back to 0.
    for (int crate = 0; crate < 3; ++crate) Tutorial().OpenCrateProgressQ2();
    EXPECT_TRUE(Claimed("tutorial-2"));
    EXPECT_TRUE(Claimed("tutorial-3")) << "the tables placed before count, though nothing started the step";
    EXPECT_EQ(Tutorial().TablesPlacedBeforeQ3(), 0);
}

TEST_F(TutorialStoryTest, TheFirstStockCompletesBothItsStepsInOrder) {
    ClaimThrough("tutorial-4.2");
    // Called for its side effect: it starts the recording after the earlier steps are claimed, so
    // their events stay out of the text.
    Events();
    // The step is due while the first id is claimed and the second is not. The same question is
    // answered with false at the end, once tutorial-4.3 is claimed.
    ASSERT_TRUE(QuestStoryTutorialSceneInstance::IsStepDue("tutorial-4.2", "tutorial-4.3"));
    FoodAssemblingTable::CreditTutorialStock(Ingredient::Lalapan);
    EXPECT_THAT(Events(), testing::HasSubstr("claim:tutorial-4.3 "));
    // A single credit claims both steps. tutorial-4.3 appears somewhere in the text and tutorial-5
    // ends it, which fixes their order.
    EXPECT_THAT(Events(), testing::EndsWith("claim:tutorial-5 "));
    EXPECT_FALSE(QuestStoryTutorialSceneInstance::IsStepDue("tutorial-4.2", "tutorial-4.3"));
}

TEST_F(TutorialStoryTest, OnlyTheRiceAndTheFishCountWhenTheirStepsAreDue) {
    ClaimThrough("tutorial-8");
    // With tutorial-8 claimed the rice is due, so this other ingredient must leave tutorial-9
    // open.
    FoodAssemblingTable::CreditTutorialStock(Ingredient::Lalapan);
    EXPECT_FALSE(Claimed("tutorial-9"));
    FoodAssemblingTable::CreditTutorialStock(Ingredient::Nasi);
    EXPECT_TRUE(Claimed("tutorial-9"));
    // Claiming tutorial-9 does not yet make tutorial-12 due, so the right ingredient at the wrong
    // time is not counted.
    FoodAssemblingTable::CreditTutorialStock(Ingredient::Tombi);
    EXPECT_FALSE(Claimed("tutorial-12")) << "the fish has not been fried yet";
}

TEST_F(TutorialStoryTest, AFinishedTutorialLeavesTheFlagClearedAtTheNextStart) {
    ClaimThrough(kLastTutorialQuest);
    EXPECT_TRUE(Claimed(SmartphoneUIScript::kPhoneLesson)) << "the phone's lesson is a step of the tutorial";
    std::vector<Quest_Data> saved;
    // Copies the progress into plain save records before the scene is begun again, because the
    // pointers lead into the present manager's data.
    for (const QuestData* data : Quests().GetAllQuestDatas()) {
        saved.push_back({data->QuestID, data->CurrentProgress, data->isClaimed});
    }
    QuestTest::Begin(saved, 9, R"(
    - name: Stories
      StoryReferenceManager: {allStorySceneInstance: [Tutorial]}
      children:
        - {name: Giver, NPCQuestUtility: {}, NPCQuestScript: {storyID: tutorial, startingQuestID: tutorial-1, questUtility: .}}
        - {name: Tutorial, QuestStoryTutorialSceneInstance: {storyID: tutorial}}
)");
    RunFrames(2);
    // The story is still initialized from the finished save, but that must not set the tutorial
    // flag again.
    EXPECT_FALSE(Quests().IsInTutorial());
    EXPECT_TRUE(Tutorial().IsInitialized());
}

}  // namespace
}  // namespace varuk
