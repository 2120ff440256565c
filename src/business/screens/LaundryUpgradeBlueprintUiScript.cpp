/*
 * Runs the two-tab shop for rooms and features, from opening to purchase. Opening redraws the
 * grids and forces the first tab. A grid's unlock request arrives through ClickUnlockRoom or
 * ClickUnlockFeature, which remembers the choice and lets Ask pick between the no-money pop-up and
 * the question. OnClickBuy then buys whichever choice is remembered, and ResetCurrentRoom forgets
 * it.
 */
#include "business/screens/LaundryUpgradeBlueprintUiScript.h"

#include "business/screens/BlueprintGrids.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "ui/controls/UITabButton.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void LaundryUpgradeBlueprintUiScript::Describe(Type<LaundryUpgradeBlueprintUiScript>& type) {
    using Self = LaundryUpgradeBlueprintUiScript;
    type.Base<PanelScreen>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("roomPanel", &Self::roomPanel).Required();
    type.Field("roomGridEntries", &Self::roomGridEntries);
    type.Field("featuresPanel", &Self::featuresPanel).Required();
    type.Field("featureGridEntries", &Self::featureGridEntries);
    type.Field("_confirmPopup", &Self::_confirmPopup).Required();
    type.Field("_confirmPopupText", &Self::_confirmPopupText).Required();
    type.Field("_noMoneyPopup", &Self::_noMoneyPopup).Required();
    type.State("tabSelected", &Self::tabSelected);
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("OnClickBuy", &Self::OnClickBuy);
    type.Operation("ResetCurrentRoom", &Self::ResetCurrentRoom);
}
VARUK_REGISTER(LaundryUpgradeBlueprintUiScript);

void LaundryUpgradeBlueprintUiScript::OnOpen() {
    RefreshAll();
    // No tab has the index -1, so SwitchTab sees a change and runs ChangeTab even if tab 0 was
    // open last time. That also clears old selections.
    tabSelected = -1;
    SwitchTab(0);
}

void LaundryUpgradeBlueprintUiScript::RefreshAll() {
    for (const Handle<BlueprintUIRoomGrid>& grid : roomGridEntries) grid->RefreshUI(*this);
    for (const Handle<BlueprintUIFeatureGrid>& grid : featureGridEntries) grid->RefreshUI(*this);
}

// Picking the open tab again only redraws the buttons: with tabSelected at 0, SwitchTab(0) skips
// ChangeTab, so the selected entry stays and no sound plays. An index outside the list is stored
// too, but highlights no button.
void LaundryUpgradeBlueprintUiScript::SwitchTab(int index) {
    for (const Handle<UITabButton>& tab : tabButtons) tab->TabUnSelected();
    const bool isChanged = tabSelected != index;
    tabSelected = index;
    if (isChanged) ChangeTab(index);
    if (index >= 0 && index < static_cast<int>(tabButtons.size())) tabButtons[index]->TabSelected();
}

// Index 1 shows the features and any other index the rooms, so exactly one panel is active. Both
// lists lose their selection, which lets SelectIn clear just its own.
void LaundryUpgradeBlueprintUiScript::ChangeTab(int index) {
    featuresPanel->SetActive(index == 1);
    roomPanel->SetActive(index != 1);
    for (const Handle<BlueprintUIRoomGrid>& grid : roomGridEntries) grid->SetSelected(false);
    for (const Handle<BlueprintUIFeatureGrid>& grid : featureGridEntries) grid->SetSelected(false);
    PlaySFX("Click Select");
}

template <class Grid>
void LaundryUpgradeBlueprintUiScript::SelectIn(std::vector<Handle<Grid>>& grids, Grid& chosen) {
    // The whole list is cleared first; as the chosen grid is normally one of its entries, the
    // reverse order would deselect it again.
    for (const Handle<Grid>& grid : grids) grid->SetSelected(false);
    chosen.SetSelected(true);
}

void LaundryUpgradeBlueprintUiScript::SelectRoom(BlueprintUIRoomGrid& grid) {
    SelectIn(roomGridEntries, grid);
}

void LaundryUpgradeBlueprintUiScript::SelectFeature(BlueprintUIFeatureGrid& grid) {
    SelectIn(featureGridEntries, grid);
}

// Opens exactly one of the two pop-ups, or none without a game manager. A balance equal to the
// price passes. The name is looked up by key, so an enum name of "Abc" is translated from
// "blueprint-Abc".
void LaundryUpgradeBlueprintUiScript::Ask(const std::string& enumName, MoneyType moneyType, float price,
                                          bool soundWhenShort) {
    const auto game = GameManager::Existing();
    if (!game) return;
    // Only the money is tested here; the purchase itself tests the rest.
    if (game->GetCurrency(moneyType) < price) {
        if (soundWhenShort) PlaySFX("Duck Fail");
        _noMoneyPopup->OpenMenu();
        return;
    }
    const std::string formatted = game->GetFormattedCurrency(
        moneyType, price, {.includeCurrencyName = true, .roundToNoDecimals = true});
    _confirmPopupText->SetStringIDText(
        "blueprint-confirm-popup", {{"{name}", Translate("blueprint-" + enumName)}, {"{price}", formatted}});
    _confirmPopup->OpenMenu();
}

void LaundryUpgradeBlueprintUiScript::ClickUnlockRoom(BusinessRoomIDEnum roomID) {
    // Clears a feature left from an earlier click. At most one of the two choices may be set,
    // since OnClickBuy looks at the room first and would buy the wrong thing.
    ResetCurrentRoom();
    currentRoom = roomID;
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeRoomContainer* room = manager ? manager->GetRoom(roomID) : nullptr;
    if (room)
        Ask(std::string(EnumName(roomID)), room->unlockPrice.moneyType, room->unlockPrice.BuyPrice(), true);
}

void LaundryUpgradeBlueprintUiScript::ClickUnlockFeature(BusinessFeatureIDEnum featureID) {
    ResetCurrentRoom();
    currentFeature = featureID;
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeFeatureContainer* feature = manager ? manager->GetFeature(featureID) : nullptr;
    if (feature) {
        Ask(std::string(EnumName(featureID)), feature->unlockPrice.moneyType, feature->unlockPrice.BuyPrice(),
            false);
    }
}

void LaundryUpgradeBlueprintUiScript::OnClickBuy() {
    // Only the stall's scene has its rooms and stations.
    const auto manager = BusinessUpgradeManager::Existing();
    const bool isRoom = currentRoom.has_value();
    if (!manager || (!isRoom && !currentFeature)) return;
    const bool isDone = isRoom ? manager->UnlockRoom(*currentRoom) : manager->UnlockFeature(*currentFeature);
    // A refused purchase drops the choice, so a further yes does nothing until an entry is clicked
    // again.
    if (!isDone) return ResetCurrentRoom();
    // Follows the purchase, so that the grids draw the new ownership.
    RefreshAll();
    _confirmPopup->CloseMenu();
    CloseMenu();
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    ResetCurrentRoom();
}

void LaundryUpgradeBlueprintUiScript::ResetCurrentRoom() {
    currentRoom.reset();
    currentFeature.reset();
}

}  // namespace varuk
