/*
 * Declares the blueprint screen, which stands between its grids and the upgrade manager. The grids
 * hand over selections and unlock requests, and the screen holds the open tab and the pending
 * choice until the question is answered.
 */
#pragma once

#include "core/game/Currency.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class BlueprintUIFeatureGrid;
class BlueprintUIGrid;
class BlueprintUIRoomGrid;
class LanguageText;
class OpenClosePopUp;
class UITabButton;
// Declared without its values, a scoped enum is still a complete type, so std::optional can hold
// it by value below.
enum class BusinessFeatureIDEnum;
enum class BusinessRoomIDEnum;

/// The phone's blueprint app: buys the stall's areas on one tab and its stations on the other, each after a
/// question.
class LaundryUpgradeBlueprintUiScript : public PanelScreen {
public:
    static void Describe(Type<LaundryUpgradeBlueprintUiScript>& type);

    void SwitchTab(int index);
    void SelectRoom(BlueprintUIRoomGrid& grid);
    void SelectFeature(BlueprintUIFeatureGrid& grid);
    void ClickUnlockRoom(BusinessRoomIDEnum roomID);
    void ClickUnlockFeature(BusinessFeatureIDEnum featureID);
    /// The question's yes.
    void OnClickBuy();
    /// The question's no.
    void ResetCurrentRoom();

    int TabSelected() const { return tabSelected; }

private:
    void OnOpen() override;
    void ChangeTab(int index);
    void RefreshAll();
    void Ask(const std::string& enumName, MoneyType moneyType, float price, bool soundWhenShort);
    template <class Grid>
    void SelectIn(std::vector<Handle<Grid>>& grids, Grid& chosen);

    std::vector<Handle<UITabButton>> tabButtons;
    // Starts at -1, which matches no tab, so the first switch counts as a change.
    int tabSelected = -1;
    Handle<Object> roomPanel;
    std::vector<Handle<BlueprintUIRoomGrid>> roomGridEntries;
    Handle<Object> featuresPanel;
    std::vector<Handle<BlueprintUIFeatureGrid>> featureGridEntries;
    Handle<OpenClosePopUp> _confirmPopup;
    Handle<LanguageText> _confirmPopupText;
    Handle<OpenClosePopUp> _noMoneyPopup;

    // The pending purchase: at most one of this and currentFeature is set, and both are empty when
    // nothing is asked.
    std::optional<BusinessRoomIDEnum> currentRoom;
    std::optional<BusinessFeatureIDEnum> currentFeature;
};

}  // namespace varuk
