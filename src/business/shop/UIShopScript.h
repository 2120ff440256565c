#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class UITabButton;

/// A shop window of tabs: each tab button shows its own panel on the right. Closing saves the game.
class UIShopScript : public PanelScreen {
public:
    static void Describe(Type<UIShopScript>& type);

    /// For the tab buttons. Choosing the shown tab again hides nothing.
    void SwitchTab(int index);
    int GetTabSelected() const { return TabSelected; }

protected:
    /// Opens on the first tab.
    void OnOpen() override;
    void OnClose() override;

    int TabSelected = 1;

private:
    std::vector<Handle<UITabButton>> tabButtons;
    std::vector<Handle<Object>> rightPanel;
};

}  // namespace varuk
