/*
 * Switches a shop window between its tabs and saves all data when it closes. TabSelected holds the
 * current index, and OnOpen moves it off 0 so that SwitchTab(0) makes a full switch.
 */
#include "business/shop/UIShopScript.h"

#include "core/save/OfflineDataManager.h"
#include "ui/controls/UITabButton.h"

namespace varuk {

void UIShopScript::Describe(Type<UIShopScript>& type) {
    type.Base<PanelScreen>();
    type.Field("tabButtons", &UIShopScript::tabButtons).Required();
    type.Field("rightPanel", &UIShopScript::rightPanel).Required();
    type.Field("TabSelected", &UIShopScript::TabSelected);
    type.Operation("SwitchTab", &UIShopScript::SwitchTab);
}
VARUK_REGISTER(UIShopScript);

void UIShopScript::OnOpen() {
    // The first tab is always shown again, so it must not look chosen already.
    if (TabSelected == 0) TabSelected = 1;
    SwitchTab(0);
}

void UIShopScript::OnClose() {
    OfflineDataManager::Instance()->SaveAllData();
}

void UIShopScript::SwitchTab(int index) {
    // The panels set the valid range; tabButtons may differ in length and is tested on its own.
    if (index < 0 || index >= static_cast<int>(rightPanel.size())) return;
    if (TabSelected >= 0 && TabSelected < static_cast<int>(tabButtons.size())) {
        tabButtons[TabSelected]->TabUnSelected();
    }
    const int old = std::exchange(TabSelected, index);
    // Without this test, choosing tab 1 again would show panel 1 and then hide it at once.
    if (old != index) {
        rightPanel[index]->SetActive(true);
        if (old >= 0 && old < static_cast<int>(rightPanel.size())) rightPanel[old]->SetActive(false);
    }
    if (index < static_cast<int>(tabButtons.size())) tabButtons[index]->TabSelected();
}

}  // namespace varuk
