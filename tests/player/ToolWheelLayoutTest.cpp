/*
 * Launches a small game from a list of saved tools and measures the open tool wheel. Begin has to
 * run first in a test, because it stores the save, launches and enters the scene and sets the
 * handle that Angle reads. A later Begin in the same test repeats all of that with another save.
 */
#include "app/SaveTables.h"
#include "core/save/SaveOrder.h"
#include "engine/widgets/Widget.h"
#include "player/tools/ToolsWheel.h"
#include "support/SavedGameTest.h"

namespace varuk {
namespace {

/// The tool wheel over three tools, of which those saved as unlocked are shown.
class ToolWheelLayoutTest : public SavedGameTest {
protected:
    // The first number of a saved tool picks its kind, and -1 as the second marks it as locked.
    void Begin(std::vector<ToolsSaveData> saved) {
        PlayerData_Storage data = GameWith(0);
        data.toolsDataList = std::move(saved);
        Store(data);
        Launch("", R"(
    - {from: Managers/InventoryManager}
    - {from: Managers/DeliverySystem}
    - name: Tools
      ToolsManager:
        toolsList:
          - {typeEnum: Brush, slotIdx: 1, tiers: [{itemData: brush-0}]}
          - {typeEnum: Wrench, slotIdx: 2, tiers: [{itemData: wrench-0}]}
          - {typeEnum: Roller, slotIdx: 3, tiers: [{itemData: roller-0}]}
    - {name: Wheel, from: screens/tool-wheel}
)");
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
        wheel = Find("Wheel").Get<ToolsWheelUIScreen>();
        wheel->OpenMenu();
        RunSeconds(0.5f);
    }
    /// Where an entry lies from the centre, in degrees clockwise from straight above.
    float Angle(int entry) {
        const Vec2 at = wheel->ActiveGrids()[entry]->rectTransform->AnchoredPosition();
        // Passing x before y measures from straight above, clockwise. An entry at (-169.7, -98)
        // gives -120, which becomes 240, and fmod turns a full 360 back into 0.
        return std::fmod(glm::degrees(std::atan2(at.x, at.y)) + 360, 360.0f);
    }

    Handle<ToolsWheelUIScreen> wheel;
};

TEST_F(ToolWheelLayoutTest, ThreeUnlockedToolsStandAtTheTopAndAThirdOfATurnApart) {
    Begin({{0, 0}, {1, 0}, {5, 0}});
    ASSERT_EQ(wheel->ActiveGrids().size(), 3u);
    EXPECT_NEAR(Angle(0), 0, 0.01f);
    EXPECT_NEAR(Angle(1), 120, 0.01f);
    EXPECT_NEAR(Angle(2), 240, 0.01f);
    EXPECT_NEAR(glm::length(wheel->ActiveGrids()[1]->rectTransform->AnchoredPosition()), 196, 0.01f);
    EXPECT_EQ(wheel->ActiveGrids()[2]->SlotIdx(), 3);
    // The wheel has more entries than there are tools here, and the spare ones must stay hidden.
    for (int entry : {4, 5, 6}) EXPECT_FALSE(Find(fmt::format("Wheel/Tool {}", entry)).IsActive());
}

TEST_F(ToolWheelLayoutTest, LockedToolsAreLeftOutAndTheOthersShareTheCircle) {
    Begin({{0, -1}, {1, 0}, {5, 0}});
    ASSERT_EQ(wheel->ActiveGrids().size(), 2u);
    EXPECT_FALSE(Find("Wheel/Tool 1").IsActive());
    // The active list has no gap for the locked brush, so the wrench moves up to index 0 and 360 /
    // 2 puts the next tool at 180.
    EXPECT_EQ(wheel->ActiveGrids()[0]->ToolType(), ToolTypeEnum::Wrench);
    EXPECT_NEAR(Angle(0), 0, 0.01f);
    EXPECT_NEAR(Angle(1), 180, 0.01f);

    Begin({});
    EXPECT_TRUE(wheel->ActiveGrids().empty()) << "a new game with every tool locked shows none";
}

}  // namespace
}  // namespace varuk
