/*
 * Opens a shop window with two tabs, taps the tab buttons and checks which panels and tab
 * highlights are active. The tests drive UIShopScript through OpenMenu, CloseMenu and the
 * SwitchTab calls of the buttons, then compare one string built from four watched objects. Opening
 * and closing are given a second of world time before their result is read.
 */
#include "business/shop/UIShopScript.h"
#include "core/save/OfflineDataManager.h"
#include "engine/widgets/WidgetTest.h"

namespace varuk {
namespace {

class ShopWindowTest : public WidgetTest {
protected:
    /// The panels and tab highlights that are showing.
    std::string Shown() {
        std::string shown;
        // The fixed order decides the expected strings, panels before highlights. A panel left on
        // by mistake adds its name, so an exact match also proves that the other tab is hidden.
        for (const char* name : {"Food", "Tools", "Food Tab/Selected", "Tools Tab/Selected"}) {
            shown += Find(name).IsActive() ? std::string(name) + ";" : "";
        }
        return shown;
    }
};

// The number a button passes to SwitchTab counts from 0 in both lists, so tabButtons and
// rightPanel must keep the same order: 1 gives Tools Tab and Tools.
constexpr const char* kShop = R"(
  - name: Shop
    active: false
    UIShopScript: {tabButtons: [Food Tab, Tools Tab], rightPanel: [Food, Tools]}
    children:
      - name: Tabs
        Widget: {anchor: Top, size: [fill, 68]}
        Row:
        children:
          - name: Food Tab
            from: ui/screen-tab
            with: {text: Food, onClick: {call: UIShopScript.SwitchTab, with: 0}}
          - name: Tools Tab
            from: ui/screen-tab
            with: {text: Tools, onClick: {call: UIShopScript.SwitchTab, with: 1}}
      - {name: Food, Widget: {anchor: Bottom, size: [fill, 200]}}
      - {name: Tools, Widget: {anchor: Bottom, size: [fill, 200]}})";

TEST_F(ShopWindowTest, OpensOnTheFirstTabAndTheTabButtonsSwitchPanels) {
    Show(kShop);
    auto& shop = Find<UIShopScript>("Shop");
    shop.OpenMenu();
    RunSeconds(1);
    EXPECT_EQ(Shown(), "Food;Food Tab/Selected;");

    Tap("Tools Tab");
    EXPECT_EQ(Shown(), "Tools;Tools Tab/Selected;");
    Tap("Tools Tab");
    EXPECT_EQ(Shown(), "Tools;Tools Tab/Selected;") << "choosing the shown tab again hides nothing";

    Tap("Food Tab");
    EXPECT_EQ(Shown(), "Food;Food Tab/Selected;");
}

TEST_F(ShopWindowTest, ReopeningShowsTheFirstPanelEvenWhenItWasChosenAndHidden) {
    Show(kShop);
    auto& shop = Find<UIShopScript>("Shop");
    shop.OpenMenu();
    RunSeconds(1);
    // Closed on the first tab, while something else hid its panel.
    Find("Food").SetActive(false);
    // Raised by hand, so that finding it cleared later shows that closing saved.
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    shop.CloseMenu();
    RunSeconds(1);
    EXPECT_FALSE(Find("Shop").IsActive());
    EXPECT_FALSE(OfflineDataManager::Instance()->IsSaveRequired()) << "closing the window saves";

    shop.OpenMenu();
    RunSeconds(1);
    EXPECT_EQ(Shown(), "Food;Food Tab/Selected;");
    EXPECT_EQ(shop.GetTabSelected(), 0);
}

}  // namespace
}  // namespace varuk
