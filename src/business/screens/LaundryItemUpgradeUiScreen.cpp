/*
 * Lists the unlocked stations, lets the player pick one, compares its current tier with the next
 * and sells the upgrade. Opening the screen refreshes each listed entry, whose button leads to
 * ClickSelectFeature; that fills the detail pop-up and wires the upgrade button to
 * ClickUpgradeFeature. There the balance decides between the no-money pop-up and the question, and
 * OnClickBuy carries out the purchase. The steps share currFeature, which is set by the first two
 * clicks and cleared once an upgrade succeeds. A separate hover component shows just the current
 * tier of one fixed station.
 */
#include "business/screens/LaundryItemUpgradeUiScreen.h"

#include "business/screens/BasicUpgradeUIGrid.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Yields null both when no upgrade manager exists and when the manager returns null for the
// station, so callers need a single test.
const BusinessUpgradeFeatureContainer* FeatureOf(BusinessFeatureIDEnum featureID) {
    const auto manager = BusinessUpgradeManager::Existing();
    return manager ? manager->GetFeature(featureID) : nullptr;
}

// Uses the game manager without a test, so it may be called only while one exists.
std::string Formatted(const ItemPrice& price) {
    return GameManager::Existing()->GetFormattedCurrency(
        price.moneyType, price.BuyPrice(), {.includeCurrencyName = true, .roundToNoDecimals = true});
}

// For handles that a scene may leave unset; an unset one is skipped.
void Show(Handle<Object> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void LaundryItemUpgradeUiGrid::Describe(Type<LaundryItemUpgradeUiGrid>& type) {
    using Self = LaundryItemUpgradeUiGrid;
    type.Field("featureID", &Self::featureID);
    type.Field("featureName", &Self::featureName);
    type.Field("featureDesc", &Self::featureDesc);
    type.Field("featureTier", &Self::featureTier);
    type.Field("featureImg", &Self::featureImg);
    type.Field("upgradeBtn", &Self::upgradeBtn).Required();
    type.Field("lockedPanel", &Self::lockedPanel);
}
VARUK_REGISTER(LaundryItemUpgradeUiGrid);

// Redraws the entry from the upgrade manager. An unknown or locked station switches its whole
// object off and stops there, so its texts and button handler stay as they were until a later
// refresh finds it unlocked.
void LaundryItemUpgradeUiGrid::RefreshUI(LaundryItemUpgradeUiScreen& screen) {
    const BusinessUpgradeFeatureContainer* feature = FeatureOf(featureID);
    GetObject().SetActive(feature && feature->isUnlocked);
    if (!feature || !feature->isUnlocked) return;
    if (featureName) featureName->SetStringID(fmt::format("blueprint-{}", EnumName(featureID)));
    if (featureDesc) featureDesc->SetStringID(feature->featureDescStringID);
    if (featureTier) {
        // A tier below 0 means that the station has no tier yet: at -1 the label is hidden, at 0
        // it is shown.
        featureTier->GetObject().SetActive(feature->currTier >= 0);
        featureTier->SetStringIDText("upgrade-level", {{"{value}", feature->GetCurrUpgradeIdx(1)}});
    }
    for (const Handle<ImageBox>& image : featureImg) image->SetSprite(feature->featureIcon);
    Show(lockedPanel, false);
    // RefreshUI runs at each opening and after each purchase. Without the removal the handlers
    // would pile up, and one click would select the station several times.
    upgradeBtn->onClick.RemoveAll();
    // The handler keeps a reference to the screen, so the screen must outlive this entry's button
    // or at least its handler.
    upgradeBtn->onClick.Add(this, [this, &screen] { screen.ClickSelectFeature(featureID); });
}

// The screen

void LaundryItemUpgradeUiScreen::Describe(Type<LaundryItemUpgradeUiScreen>& type) {
    using Self = LaundryItemUpgradeUiScreen;
    type.Base<PanelScreen>();
    type.Field("upgradeGridEntries", &Self::upgradeGridEntries);
    // The handles marked Required are used below without a test. The single handles without the
    // mark are tested first, directly or through Show; the entries of the list are not.
    type.Field("upgradeDetailPopup", &Self::upgradeDetailPopup).Required();
    type.Field("upgradeBtn", &Self::upgradeBtn).Required();
    type.Field("upgradeBtnText", &Self::upgradeBtnText).Required();
    type.Field("maxUpgradeIndicator", &Self::maxUpgradeIndicator);
    type.Field("upgradeBtnLockedPanel", &Self::upgradeBtnLockedPanel);
    type.Field("upgradeBtnReqDescText", &Self::upgradeBtnReqDescText);
    type.Field("detailTitle", &Self::detailTitle).Required();
    type.Field("basicUpgradeGridLeft", &Self::basicUpgradeGridLeft).Required();
    type.Field("basicUpgradeArrow", &Self::basicUpgradeArrow);
    type.Field("basicUpgradeGridRight", &Self::basicUpgradeGridRight).Required();
    type.Field("riceCookerBonusBadge", &Self::riceCookerBonusBadge);
    type.Field("fryingPanBonusBadge", &Self::fryingPanBonusBadge);
    type.Field("_confirmPopup", &Self::_confirmPopup).Required();
    type.Field("_confirmPopupText", &Self::_confirmPopupText).Required();
    type.Field("_noMoneyPopup", &Self::_noMoneyPopup).Required();
    type.Operation("OnClickBuy", &Self::OnClickBuy);
}
VARUK_REGISTER(LaundryItemUpgradeUiScreen);

void LaundryItemUpgradeUiScreen::OnOpen() {
    RefreshAll();
}

void LaundryItemUpgradeUiScreen::RefreshAll() {
    for (const Handle<LaundryItemUpgradeUiGrid>& grid : upgradeGridEntries) grid->RefreshUI(*this);
}

// With nothing selected, currFeature is empty and compares unequal to both values, so the answer
// is false.
bool LaundryItemUpgradeUiScreen::IsUpgradeAreUtensil() const {
    return currFeature == BusinessFeatureIDEnum::RiceCooker ||
           currFeature == BusinessFeatureIDEnum::FryingPan;
}

// Fills the detail pop-up from scratch, then opens it. Since the same widgets serve all stations,
// each branch must set or hide what an earlier selection may have left visible. A locked or
// unknown station returns before currFeature changes, so the previous selection stands.
void LaundryItemUpgradeUiScreen::ClickSelectFeature(BusinessFeatureIDEnum featureID) {
    const BusinessUpgradeFeatureContainer* feature = FeatureOf(featureID);
    if (!feature || !feature->isUnlocked) return;
    currFeature = featureID;
    Show(upgradeBtnLockedPanel, false);
    detailTitle->SetStringID(fmt::format("blueprint-{}", EnumName(featureID)));
    Show(riceCookerBonusBadge, featureID == BusinessFeatureIDEnum::RiceCooker);
    Show(fryingPanBonusBadge, featureID == BusinessFeatureIDEnum::FryingPan);
    // Cleared before the branches, because just one of them adds a handler. Otherwise a station at
    // its last tier, or one short of rank, would keep the handler of the station selected before
    // it.
    upgradeBtn->onClick.RemoveAll();

    // A station without a tier has nothing to show side by side, nor to upgrade to.
    const BusinessFeatureUpgradeTier* current = feature->GetCurrUpgradeTier();
    basicUpgradeGridLeft->GetObject().SetActive(current != nullptr);
    if (current) {
        basicUpgradeGridLeft->SetUI(feature->currTier, current->tierDescStringID, current->genericValue,
                                    false, current->tierIconImg);
    }
    // Null when there is no further tier. The arrow, the right side and the upgrade button then
    // disappear, and the maximum mark shows if the station has a tier at all.
    const BusinessFeatureUpgradeTier* next = feature->GetNextUpgradeTier();
    Show(basicUpgradeArrow, next != nullptr);
    basicUpgradeGridRight->GetObject().SetActive(next != nullptr);
    if (!next) {
        upgradeBtn->GetObject().SetActive(false);
        Show(maxUpgradeIndicator, current != nullptr);
    } else {
        // The right side is numbered one above the left: a station at tier 1 passes 1 to the left
        // grid and 2 to this one.
        basicUpgradeGridRight->SetUI(feature->currTier + 1, next->tierDescStringID, next->genericValue, false,
                                     next->tierIconImg);
        Show(maxUpgradeIndicator, false);
        // Rank decides between two exclusive looks: a button with the price and a live handler, or
        // no button and the locked panel naming the rank. With a requirement of 4 that is not met,
        // the text receives 4 as its level. Money is not looked at until the click.
        const bool isRankMet = next->IsLevelRequirementMet();
        upgradeBtn->GetObject().SetActive(isRankMet);
        if (isRankMet) {
            upgradeBtn->onClick.Add(this, [this, featureID] { ClickUpgradeFeature(featureID); });
            upgradeBtnText->SetStringIDText("staff-ui-upgrade-btn",
                                            {{"{price}", Formatted(next->upgradePrice)}});
        } else {
            Show(upgradeBtnLockedPanel, true);
            if (upgradeBtnReqDescText) {
                upgradeBtnReqDescText->SetStringIDText("blueprint-unlock-req-lvl",
                                                       {{"{level}", next->laundryRankRequirement}});
            }
        }
    }
    upgradeDetailPopup->OpenMenu();
}

// Looks the station up again instead of keeping pointers from the selection, so the price is the
// one that holds at the click. Nothing is bought here; it ends in one of two pop-ups.
void LaundryItemUpgradeUiScreen::ClickUpgradeFeature(BusinessFeatureIDEnum featureID) {
    currFeature = featureID;
    const BusinessUpgradeFeatureContainer* feature = FeatureOf(featureID);
    const BusinessFeatureUpgradeTier* next = feature ? feature->GetNextUpgradeTier() : nullptr;
    if (!next) return;
    const ItemPrice& price = next->upgradePrice;
    // A balance equal to the price is enough: at a price of 500, 499 opens the no-money pop-up and
    // 500 opens the question.
    if (GameManager::Existing()->GetCurrency(price.moneyType) < price.BuyPrice()) {
        PlaySFX("Duck Fail");
        _noMoneyPopup->OpenMenu();
        return;
    }
    _confirmPopupText->SetStringIDText(
        "ui-staff-confirm-popup-basic-upgrade",
        {{"{name}", Translate(fmt::format("blueprint-{}", EnumName(featureID)))},
         {"{price}", Formatted(price)}});
    _confirmPopup->OpenMenu();
}

// Tests run from the cheapest answer to the purchase: a selection, a closed stall, then idle
// utensils for a cooker or a pan. Each notice returns early and leaves both the pop-ups and
// currFeature untouched, so the player can say yes again later.
void LaundryItemUpgradeUiScreen::OnClickBuy() {
    if (!currFeature) return;
    if (StallRole::IsStallOpen()) {
        return ShowNotice("popup-cant-upgrade-business-open", {.bypassStopNotify = true});
    }
    if (IsUpgradeAreUtensil() && StallRole::IsAnyUtensilInUse()) {
        return ShowNotice("popup-cant-upgrade-while-utensil-used", {.bypassStopNotify = true});
    }
    // A refusal keeps the selection, so that the pop-ups still answer. Only the stall's scene has its
    // stations.
    const auto manager = BusinessUpgradeManager::Existing();
    // UpgradeFeature has the last word; on false nothing is redrawn or closed.
    if (!manager || !manager->UpgradeFeature(*currFeature)) return;
    // Redrawn after the upgrade, so that the entries take the new tier rather than the old one.
    RefreshAll();
    upgradeDetailPopup->CloseMenu();
    _confirmPopup->CloseMenu();
    CloseMenu();
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    // Cleared after its last use. Another yes then stops at the first test, so one answer cannot
    // buy two tiers.
    currFeature.reset();
}

// The hover stat

void HoverableLaundryFeatureStat::Describe(Type<HoverableLaundryFeatureStat>& type) {
    type.Field("featureID", &HoverableLaundryFeatureStat::featureID);
    type.Field("featureStat", &HoverableLaundryFeatureStat::featureStat).Required();
    type.Operation("SetDisplay", &HoverableLaundryFeatureStat::SetDisplay);
}
VARUK_REGISTER(HoverableLaundryFeatureStat);

// Reads the tier anew at each call and does not follow later upgrades by itself, so it must be
// called again to show them. Without a manager, a station or a tier the stat is hidden.
void HoverableLaundryFeatureStat::SetDisplay() {
    const BusinessUpgradeFeatureContainer* feature = FeatureOf(featureID);
    const BusinessFeatureUpgradeTier* tier = feature ? feature->GetCurrUpgradeTier() : nullptr;
    featureStat->GetObject().SetActive(tier != nullptr);
    // The null icon is deliberate input here: this stat passes no tier picture, unlike the upgrade
    // screen.
    if (tier)
        featureStat->SetUI(feature->currTier, tier->tierDescStringID, tier->genericValue, false, nullptr);
}

}  // namespace varuk
