/*
 * Draws the skill tree and lets the player buy from it. On the first open, Initialize gathers the
 * tiles and hands them their screen; from then on a tap goes from SkillUIGrid::Select to
 * SelectSkillGrid, which marks the tile and fills the detail panel. Buying takes two steps:
 * OnClickUpgradeButton checks and asks, then OnClickConfirmUpgrade pays through SkillManager and
 * redraws. Neither class stores what has been bought; both ask SkillManager whenever they redraw,
 * and currSelected links the steps.
 */
#include "progression/skills/SkillUIScreen.h"

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "ui/notices/Notices.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Renaming an enumerator changes the text ID looked up here, so the text table has to follow.
std::string Title(const SkillData& data) {
    return std::string(EnumName(data.skillID));
}

// Rounded for display only: the money check in OnClickUpgradeButton compares BuyPrice() itself.
// Without a GameManager the price is empty.
std::string Price(const SkillData& data, bool withName) {
    const auto game = GameManager::Existing();
    if (!game) return {};
    return game->GetFormattedCurrency(data.price.moneyType, data.price.BuyPrice(),
                                      {.includeCurrencyName = withName, .roundToNoDecimals = true});
}

void ShowIcon(ImageBox& image, const SkillData& data) {
    image.SetSprite(data.skillIconSprite);
    image.SetColor(data.iconColor);
}

}  // namespace

void SkillUIGrid::Describe(Type<SkillUIGrid>& type) {
    using Self = SkillUIGrid;
    type.Field("skill", &Self::skill).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("levelText", &Self::levelText).Required();
    type.Field("pricePanel", &Self::pricePanel).Required();
    type.Field("priceText", &Self::priceText).Required();
    type.Field("levelLockedPanel", &Self::levelLockedPanel).Required();
    type.Field("minLevelText", &Self::minLevelText).Required();
    type.Field("prevSkillLockedPanel", &Self::prevSkillLockedPanel).Required();
    type.Field("boughtPanel", &Self::boughtPanel).Required();
    type.Field("selectionBorder", &Self::selectionBorder).Required();
    type.Field("minLevelTextID", &Self::minLevelTextID).Names(TextIds());
    type.Operation("Select", &Self::Select);
}
VARUK_REGISTER(SkillUIGrid);

// Sets the texts that stay the same while the game runs (level, price, minimum level) and leaves
// to RefreshUI what a purchase or a new level can change.
void SkillUIGrid::Init(SkillUIScreen& owner) {
    screen = &owner;
    const auto skills = SkillManager::Existing();
    const SkillData* data = skills ? skills->GetSkillData(skill) : nullptr;
    // A tile whose skill is not on sale is hidden but stays in the screen's list, which is why
    // RefreshUI has to cope with missing data as well.
    if (!data) return GetObject().SetActive(false);
    levelText->GetObject().SetActive(data->skillLevel > 0);
    levelText->SetStringIDText("skill-level", {{"{value}", data->skillLevel}});
    priceText->SetPlainText(Price(*data, true));
    minLevelText->SetStringIDText(minLevelTextID, {{"{value}", data->price.levelRequiredToBuy}});
    RefreshUI();
}

void SkillUIGrid::RefreshUI() {
    const auto skills = SkillManager::Existing();
    const SkillData* data = skills ? skills->GetSkillData(skill) : nullptr;
    if (!data) return;
    const bool levelMet = SkillManager::IsSkillLevelRequirementMet(*data);
    const bool previousMet = skills->IsSkillUnlockedRequirementMet(*data);
    const bool bought = skills->IsSkillUnlocked(skill);
    // The four conditions exclude one another, so exactly one panel shows. Bought beats
    // everything, then a missing level, then a missing earlier skill; a skill short of both shows
    // only the level lock.
    levelLockedPanel->SetActive(!bought && !levelMet);
    prevSkillLockedPanel->SetActive(!bought && levelMet && !previousMet);
    pricePanel->SetActive(!bought && levelMet && previousMet);
    boughtPanel->SetActive(bought);
    ShowIcon(*icon, *data);
    // Has to come after ShowIcon, which puts the full colour back and would undo the shading of a
    // locked tile.
    icon->SetColor(bought || (levelMet && previousMet) ? data->iconColor : data->iconColor.Shaded(0.55f));
}

void SkillUIGrid::SetSelected(bool selected) {
    selectionBorder->SetActive(selected);
}

// Does nothing until Init has given the tile its screen.
void SkillUIGrid::Select() {
    if (screen) screen->SelectSkillGrid(*this);
}

void SkillUIScreen::Describe(Type<SkillUIScreen>& type) {
    using Self = SkillUIScreen;
    type.Base<PanelScreen>();
    type.Field("tabs", &Self::tabs).Required();
    type.Field("defaultSelected", &Self::defaultSelected).Required();
    type.Field("detailIcon", &Self::detailIcon).Required();
    type.Field("detailTitle", &Self::detailTitle).Required();
    type.Field("detailLevel", &Self::detailLevel).Required();
    type.Field("detailDesc", &Self::detailDesc).Required();
    type.Field("detailRequirement", &Self::detailRequirement).Required();
    type.Field("detailPrice", &Self::detailPrice).Required();
    type.Field("upgradeButton", &Self::upgradeButton).Required();
    type.Field("boughtMarker", &Self::boughtMarker).Required();
    type.Field("confirmPopup", &Self::confirmPopup).Required();
    type.Field("confirmText", &Self::confirmText).Required();
    type.Operation("OnClickSwitchTab", &Self::OnClickSwitchTab);
    type.Operation("OnClickUpgradeButton", &Self::OnClickUpgradeButton);
    type.Operation("OnClickConfirmUpgrade", &Self::OnClickConfirmUpgrade);
    type.Operation("OnClickCancelUpgrade", &Self::OnClickCancelUpgrade);
}
VARUK_REGISTER(SkillUIScreen);

void SkillUIScreen::OnOpen() {
    Initialize();
}

// The first open builds the list and picks the first tab's default tile. Later opens keep the
// player's selection and only redraw, since level or purchases may have changed while the screen
// was closed.
void SkillUIScreen::Initialize() {
    if (!std::exchange(isInitialized, true)) {
        // The search runs once, so it must include inactive tiles; one left out would never get
        // its screen or its texts.
        skillGridList = GetAllInChildren<SkillUIGrid>(Search::IncludeInactive);
        for (const Handle<SkillUIGrid>& grid : skillGridList) grid->Init(*this);
        tabs->Select(0);
        OnClickSwitchTab(0);
        return;
    }
    for (const Handle<SkillUIGrid>& grid : skillGridList) grid->RefreshUI();
    if (currSelected) SelectSkillGrid(*currSelected);
}

// An index without a default tile, or with an empty one, leaves the selection as it was.
void SkillUIScreen::OnClickSwitchTab(int index) {
    if (index < 0 || static_cast<size_t>(index) >= defaultSelected.size()) return;
    if (const Handle<SkillUIGrid> grid = defaultSelected[index]) SelectSkillGrid(*grid);
}

void SkillUIScreen::SelectSkillGrid(SkillUIGrid& grid) {
    // Set before the loop, which compares each tile with it to move the border.
    currSelected = &grid;
    for (const Handle<SkillUIGrid>& each : skillGridList) each->SetSelected(each == currSelected);
    const auto skills = SkillManager::Existing();
    if (const SkillData* data = skills ? skills->GetSkillData(grid.Skill()) : nullptr)
        RefreshSkillDetailPanel(*data);
}

// Needs a living SkillManager, which it does not test for; SelectSkillGrid calls it only with data
// that came from one.
void SkillUIScreen::RefreshSkillDetailPanel(const SkillData& data) {
    const auto skills = SkillManager::Existing();
    ShowIcon(*detailIcon, data);
    detailTitle->SetStringIDText(Title(data));
    detailLevel->GetObject().SetActive(data.skillLevel > 0);
    detailLevel->SetStringIDText("skill-level", {{"{value}", data.skillLevel}});
    detailDesc->SetStringIDText(data.skillDesc);
    detailPrice->SetPlainText(Price(data, false));
    const bool previousMet = skills->IsSkillUnlockedRequirementMet(data);
    const bool levelMet = SkillManager::IsSkillLevelRequirementMet(data);
    const bool bought = skills->IsSkillUnlocked(data.skillID);
    // When both conditions fail, the earlier skill is named first and the level only once that
    // skill is bought. The tile's panels rank them the other way round.
    if (!previousMet && !bought) {
        detailRequirement->SetStringIDText("ui-skill-purchase-previous-skill");
    } else if (!levelMet && !bought) {
        detailRequirement->SetStringIDText("skill-min-level", {{"{value}", data.price.levelRequiredToBuy}});
    } else {
        detailRequirement->SetPlainText("");
    }
    // Money is left out on purpose of the button's state: a player who is short can still press it
    // and is then told so.
    const bool canBuy = previousMet && levelMet;
    upgradeButton->SetActive(canBuy && !bought);
    boughtMarker->SetActive(bought);
}

// Tests the conditions again rather than relying on the button being hidden, as the operation can
// be called by name.
void SkillUIScreen::OnClickUpgradeButton() {
    const auto skills = SkillManager::Existing();
    const auto game = GameManager::Existing();
    const SkillData* data = skills && currSelected ? skills->GetSkillData(currSelected->Skill()) : nullptr;
    if (!data || !game || skills->IsSkillUnlocked(data->skillID)) return;
    if (!skills->IsSkillUnlockedRequirementMet(*data) || !SkillManager::IsSkillLevelRequirementMet(*data))
        return;
    // Having exactly the price is enough: 500 against a price of 500 goes on to the question.
    if (game->GetCurrency(data->price.moneyType) < data->price.BuyPrice()) {
        ShowRefusalInScreen("popup-no-money");
        return;
    }
    confirmText->SetStringIDText("ui-skill-confirm-popup-buy",
                                 {{"{name}", Translate(Title(*data))}, {"{price}", Price(*data, false)}});
    confirmPopup->OpenMenu();
}

void SkillUIScreen::OnClickConfirmUpgrade() {
    const auto skills = SkillManager::Existing();
    // BuySkill has the last word. If it refuses, the popup stays open and nothing is redrawn.
    if (!skills || !currSelected || !skills->BuySkill(currSelected->Skill())) return;
    // Every tile is redrawn, not just the bought one, because this purchase may be what another
    // skill was waiting for.
    for (const Handle<SkillUIGrid>& grid : skillGridList) grid->RefreshUI();
    SelectSkillGrid(*currSelected);
    confirmPopup->CloseMenu();
}

void SkillUIScreen::OnClickCancelUpgrade() {
    confirmPopup->CloseMenu();
}

}  // namespace varuk
