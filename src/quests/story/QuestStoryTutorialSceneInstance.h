#pragma once

#include "quests/story/BaseStorySceneInstance.h"

namespace varuk {

class BuildItem;

/// The first day at the stall, from the first crate to the first report. It owns the quest manager's tutorial
/// flag, and has a hook for each step that the kitchen, the stall and the screens call when the player does
/// it; each caller first asks whether the step before is claimed and its own is not. See docs/story.md.
class QuestStoryTutorialSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestStoryTutorialSceneInstance>& type);

    void InitializeStory(const std::vector<std::string>& parameters) override;

    // Hooks, in the order of the steps.

    void OpenPopUpQ1();
    void OpenCrateProgressQ2();
    /// A table placed before the crates are open, credited once they are.
    void PlaceTableBeforeQ3() { ++tablePlacedBeforeQ3; }
    void PlaceTableProgressQ3();
    void Q3_2SpawnCrate();
    void Q3_3SpawnCrate();
    void OpenVarukProgressQ6();
    void CustSitAtTableProgressQ6_5();
    void TakeRiceStockQ7() { StartAndAutoCompleteQuest("tutorial-7"); }
    void CookRiceStockQ8() { StartAndAutoCompleteQuest("tutorial-8"); }
    void PutRiceOnAssemblingQ9() { StartAndAutoCompleteQuest("tutorial-9"); }
    void TakeTombiStockQ10() { StartAndAutoCompleteQuest("tutorial-10"); }
    void CookTombiStockQ11() { StartAndAutoCompleteQuest("tutorial-11"); }
    void PutTombiOnAssemblingQ12();
    void FoodAssembledQ13() { StartAndAutoCompleteQuest("tutorial-13"); }
    void TakeVarukQ14() { StartAndAutoCompleteQuest("tutorial-14"); }
    void GiveVarukQ15() { StartAndAutoCompleteQuest("tutorial-15"); }
    void WaitForCustomerToFinishEatingQ16();
    void ReadReportProgressQ17() { StartAndAutoCompleteQuest("tutorial-17"); }
    /// The morning after: how to order what the stall needs, once.
    void DoneQ18();

    // For the scene's executions.

    void Q1SpawnCrate() { Deliver(Q2CrateItems); }
    void Q3SpawnCrate();
    void SetIsInTutorial(bool isInTutorial);

    /// Whether the tutorial runs and the step before `stepID` is claimed while `stepID` is not.
    static bool IsStepDue(std::string_view previousID, std::string_view stepID, bool needsTutorial = true);
    /// The scene's tutorial, for the hooks' callers.
    static Handle<QuestStoryTutorialSceneInstance> Find();

    int TablesPlacedBeforeQ3() const { return tablePlacedBeforeQ3; }

private:
    void OnStart() override;
    void OnFrame() override;

    /// Item i at the delivery system's fixed spot i, at once.
    void Deliver(const std::vector<const BuildItem*>& items);
    /// Claims a step that its progress has filled, and plays its finishing cutscene.
    void CompleteIfFilled(const std::string& questID);
    /// Over the first customer, keeping its own height.
    void MovePointerToCustomer();
    /// A customer who found no seat or lost patience is sent again.
    void KeepACustomerComing();
    /// While a restock step's goods are all still in their crates, its marker stands over a crate rather than
    /// where the goods go, and the map target is shown again whenever a marker moves.
    void PointAtClosedCrates();

    std::vector<const BuildItem*> Q2CrateItems;
    std::vector<const BuildItem*> Q4CrateItems;
    std::vector<const BuildItem*> Q4_2CrateItems;
    std::vector<const BuildItem*> Q4_3CrateItems;
    Handle<Object> indicatorCustQ6_5;
    int tablePlacedBeforeQ3 = 0;
    /// Seconds between looks for the tutorial's customer.
    float customerCheckSeconds = 3;
    float customerCheckTimer = 0;
    float crateCheckTimer = 0;
    /// Where each marker that has been moved over a crate stands when it is not.
    std::vector<std::pair<Handle<Object>, Vec3>> markerHomes;
};

}  // namespace varuk
