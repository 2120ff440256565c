/*
 * Launches a saved game with the phone's tool app and checks what its entries show, when the
 * upgrade button asks or refuses, and how a purchase is paid for and celebrated. Begin stores the
 * balances, launches the content, enters the game and opens the app, so every test calls it before
 * it touches an entry. The helpers read labels, bars and popups by object path, while the tier
 * comes straight from ToolsManager.
 */
#include "app/SaveTables.h"
#include "business/tools/UIAppUpgradeTool.h"
#include "core/game/GameInputManager.h"
#include "core/save/SaveOrder.h"
#include "engine/widgets/Slider.h"
#include "support/SavedGameTest.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {
namespace {

/// The phone's tool app over a brush of three tiers paid in Kp, shears whose second tier costs crystals, and
/// a roller still locked.
class ToolUpgradeAppTest : public SavedGameTest {
protected:
    // The balances go into the stored save before Launch, so the game starts from them. A test may
    // call this more than once: `app` is looked up again after each Enter.
    void Begin(float kp, float crystals = 0) {
        PlayerData_Storage data = GameWith(kp);
        data.moneyMp = crystals;
        Store(data);
        Launch("", R"(
    - {from: Managers/InventoryManager}
    - {from: Managers/LevelXPManager}
    - {from: Managers/DeliverySystem}
    - name: Tools
      ToolsManager:
        toolsList:
          - typeEnum: Brush
            slotIdx: 1
            defaultTier: 0
            upgradeAttributeStringID: tool-stat-roller
            tiers:
              - {itemData: t-brush-0}
              - {itemData: t-brush-1, unlockPrice: {buyPrice: 100}}
              - {itemData: t-brush-2, unlockPrice: {buyPrice: 200}}
          - typeEnum: Gunting
            slotIdx: 2
            defaultTier: 0
            tiers:
              - {itemData: t-gunting-0}
              - {itemData: t-gunting-1, unlockPrice: {moneyType: Crystal, buyPrice: 10}}
          - typeEnum: Roller
            slotIdx: 3
            tiers: [{itemData: t-roller-0}]
    - from: ui/screen
      children:
        - name: App
          from: phone/tools
          UIAppUpgradeTool:
            toolList:
              - {toolType: Brush, startingValue: 20, progressValue: 10}
              - {toolType: Gunting, startingValue: 20, progressValue: 10}
              - {toolType: Roller, startingValue: 20, progressValue: 10}
- {BuildItem: t-brush-0, itemNameID: item-brush-0}
- {BuildItem: t-brush-1, itemNameID: item-brush-1}
- {BuildItem: t-brush-2, itemNameID: item-brush-2}
- {BuildItem: t-gunting-0, itemNameID: item-gunting-0}
- {BuildItem: t-gunting-1, itemNameID: item-gunting-1}
- {BuildItem: t-roller-0, itemNameID: item-roller-0}
- {Template: items/t-brush-0, from: items/box}
- {Template: items/t-brush-1, from: items/box}
- {Template: items/t-brush-2, from: items/box}
- {Template: items/t-gunting-0, from: items/box}
- {Template: items/t-gunting-1, from: items/box}
- {Template: items/t-roller-0, from: items/box}
)");
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
        app = Find("App").Get<UIAppUpgradeTool>();
        app->OpenMenu();
        RunSeconds(0.5f);
    }
    UIUpgradeToolEntry& Entry(std::string_view tool) { return *Find(tool).Get<UIUpgradeToolEntry>(); }
    std::string Text(std::string_view path) { return Find(path).Get<TextLabel>()->Text(); }
    float BarValue(std::string_view path) { return Find(path).Get<Bar>()->Value(); }
    bool Open(std::string_view popup) { return Find(popup).Get<PanelScreen>()->IsOpen(); }
    bool Active(std::string_view path) { return Find(path).IsActive(); }
    // Tiers count from 0 while the labels count from 1, so tier 1 reads "Lv.2".
    static int Tier(ToolTypeEnum tool) { return ToolsManager::Instance()->GetToolCurrTier(tool); }

    Handle<UIAppUpgradeTool> app;
};

TEST_F(ToolUpgradeAppTest, AnEntryShowsThisLevelAndTheNextAndTheTopLevelAlone) {
    Begin(1000);
    EXPECT_EQ(Text("Brush/Stats/Now/Level/Label"), "Lv.1");
    EXPECT_EQ(Text("Brush/Stats/Next/Level/Label"), "Lv.2");
    // The figure is startingValue plus progressValue for each level: 20 + 10 = 30 at level 1 and
    // 20 + 2 * 10 = 40 at level 2. The bar shows it out of 100, hence 0.3 and 0.4.
    EXPECT_EQ(Text("Brush/Stats/Now/Stat"), "30 cm a stroke");
    EXPECT_EQ(Text("Brush/Stats/Next/Stat"), "40 cm a stroke");
    EXPECT_FLOAT_EQ(BarValue("Brush/Stats/Now/Bar"), 0.3f);
    EXPECT_FLOAT_EQ(BarValue("Brush/Stats/Next/Bar"), 0.4f);
    EXPECT_FALSE(Active("Brush/Single"));

    // These upgrades go to ToolsManager and not through the app, so the menu is closed and opened
    // again before its entries are read. Two of them take the Brush from tier 0 to tier 2, the
    // last of its three.
    ASSERT_TRUE(ToolsManager::Instance()->UpgradeTool(ToolTypeEnum::Brush));
    ASSERT_TRUE(ToolsManager::Instance()->UpgradeTool(ToolTypeEnum::Brush));
    app->CloseMenu();
    RunSeconds(0.5f);
    app->OpenMenu();
    RunSeconds(0.5f);
    EXPECT_TRUE(Active("Brush/Single"));
    EXPECT_FALSE(Active("Brush/Stats"));
    EXPECT_TRUE(Active("Brush/Bottom/Maxed"));
    EXPECT_FALSE(Active("Brush/Bottom/Upgrade"));
    EXPECT_EQ(Text("Brush/Single/Now/Level/Label"), "Lv.3");
    // Level 3 gives 20 + 3 * 10 = 50, half of the bar.
    EXPECT_FLOAT_EQ(BarValue("Brush/Single/Now/Bar"), 0.5f);
    EXPECT_EQ(Text("Brush/Top/Texts/Tag/Name"), "Golden Brush");
}

TEST_F(ToolUpgradeAppTest, ALockedToolShowsItsFirstTierLockedAndOffersNothing) {
    Begin(1000);
    EXPECT_EQ(Text("Roller/Top/Texts/Tag/Name"), "Paint Roller");
    EXPECT_TRUE(Active("Roller/Bottom/Locked"));
    EXPECT_FALSE(Active("Roller/Stats"));
    EXPECT_FALSE(Active("Roller/Single"));
    EXPECT_FALSE(Active("Roller/Bottom/Upgrade"));
    // The handler is called directly because the Upgrade button is hidden. Neither popup may open,
    // although 1000 Kp are at hand.
    Entry("Roller").UpgradeButton();
    EXPECT_FALSE(Open("Confirm"));
    EXPECT_FALSE(Open("No Money"));
}

TEST_F(ToolUpgradeAppTest, TheButtonAsksFirstWhenTheMoneyOfThePriceCoversItAndExactlyIsEnough) {
    struct Case {
        float kp, crystals;
        std::string tool;
        bool asks;
    };
    // The Brush's next tier costs 100 Kp, so 100 is just enough and 99 is one short. The Gunting
    // is priced in crystals: 1000 Kp do not help, while 10 crystals suffice with no Kp at all.
    for (const Case& c : std::vector<Case>{{100, 0, "Brush", true},
                                           {99, 0, "Brush", false},
                                           {1000, 0, "Gunting", false},
                                           {0, 10, "Gunting", true}}) {
        // Launches the game again for each row, with only that row's balances in the save.
        Begin(c.kp, c.crystals);
        Entry(c.tool).UpgradeButton();
        RunSeconds(0.4f);
        EXPECT_EQ(Open("Confirm"), c.asks) << c.tool << " with " << c.kp << " Kp and " << c.crystals;
        EXPECT_EQ(Open("No Money"), !c.asks) << c.tool << " with " << c.kp << " Kp and " << c.crystals;
    }
}

TEST_F(ToolUpgradeAppTest, AConfirmedPurchaseIsCelebratedForThreeSecondsAndASecondPressBuysNothing) {
    Begin(1000);
    Entry("Brush").UpgradeButton();
    EXPECT_TRUE(Shows("Upgrade your Brush for"));
    // Both calls come in the same frame. The second is not stopped by lack of money, since the 900
    // left would cover the next tier's 200; yet only one tier and one price may go, 1000 - 100 =
    // 900.
    app->Upgrade();
    app->Upgrade();
    EXPECT_EQ(Tier(ToolTypeEnum::Brush), 1);
    EXPECT_FLOAT_EQ(Kp(), 900);
    EXPECT_TRUE(app->IsFanfareShown());
    EXPECT_EQ(Text("Fanfare/Card/Body/Levels/Now/Label"), "Lv.1");
    EXPECT_EQ(Text("Fanfare/Card/Body/Levels/Next/Label"), "Lv.2");
    EXPECT_EQ(Text("Fanfare/Card/Body/Name"), "Sturdy Brush");
    // Escape must be off for as long as the fanfare shows and on again afterwards, so it is
    // checked on both sides of the end.
    EXPECT_TRUE(GameInputManager::Instance()->IsEscapeDisabled());
    // The two waits bracket the three seconds: still shown at 2.8 s, gone at 3.2 s.
    RunSeconds(2.8f);
    EXPECT_TRUE(app->IsFanfareShown());
    RunSeconds(0.4f);
    EXPECT_FALSE(app->IsFanfareShown());
    EXPECT_FALSE(GameInputManager::Instance()->IsEscapeDisabled());
    // The entry has moved on to the new level without the menu being reopened.
    EXPECT_EQ(Text("Brush/Stats/Now/Stat"), "40 cm a stroke");
    EXPECT_EQ(Text("Brush/Stats/Next/Level/Label"), "Lv.3");
}

}  // namespace
}  // namespace varuk
