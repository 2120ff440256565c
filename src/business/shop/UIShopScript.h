#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class UITabButton;

/// A shop window of tabs: each tab button shows its own panel on the right. Closing saves the game.
class UIShopScript : public PanelScreen {
public:
    static void Describe(Type<UIShopScript>& type);

    /// For the tab buttons.
    void SwitchTab(int index);
    int GetTabSelected() const { return TabSelected; }

private:
    void OnOpen() override;
    void OnClose() override;

    std::vector<Handle<UITabButton>> tabButtons;
    int TabSelected = 1;
    std::vector<Handle<Object>> rightPanel;
};

}  // namespace varuk
