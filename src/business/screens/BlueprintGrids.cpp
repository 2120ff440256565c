/*
 * Fills the cards that sell the stall's rooms and features. RefreshUI of the base drives a card:
 * Look, overridden for each kind, finds the container in the BusinessUpgradeManager and turns it
 * into Terms, and the base shows these as unlocked, ready to buy or locked. Buy and Select only
 * pass the click on to the blueprint screen, so a card shows a purchase only once it is refreshed
 * again.
 */
#include "business/screens/BlueprintGrids.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/screens/LaundryUpgradeBlueprintUiScript.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Without a game there is nothing to format the currency, so the price stays empty.
std::string PriceText(const ItemPrice& price) {
    const auto game = GameManager::Existing();
    if (!game) return {};
    return game->GetFormattedCurrency(price.moneyType, price.BuyPrice(),
                                      {.includeCurrencyName = true, .roundToNoDecimals = true});
}

void Show(Handle<Object> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// One template serves rooms and features because both containers carry these same members.
// Readiness is passed in, as the manager has a separate test for each kind.
template <class Container>
BlueprintUIGrid::Terms BlueprintUIGrid::TermsOf(const Container& unlockable, std::string_view enumName,
                                                bool isReadyToUnlock) {
    return {
        .enumName = std::string(enumName),
        .isUnlocked = unlockable.isUnlocked,
        .isReadyToUnlock = isReadyToUnlock,
        .price = PriceText(unlockable.unlockPrice),
        .rankRequirement = unlockable.laundryRankRequirement,
        .hasRequiredRooms = !unlockable.requiredRoomsUnlockedToUnlock.empty(),
        .isRequiredRoomsUnlocked = unlockable.IsRequiredRoomsUnlocked(),
        .reqRoomsDescStringID = unlockable.reqRoomsUnlockedDescStringID,
    };
}

void UnlockReqGrid::Describe(Type<UnlockReqGrid>& type) {
    type.Field("gridPanel", &UnlockReqGrid::gridPanel);
    type.Field("checkmark", &UnlockReqGrid::checkmark);
    type.Field("reqDescText", &UnlockReqGrid::reqDescText);
}

void BlueprintUIGrid::Describe(Type<BlueprintUIGrid>& type) {
    using Self = BlueprintUIGrid;
    type.Field("name", &Self::name).Required();
    type.Field("desc", &Self::desc);
    type.Field("selectBtn", &Self::selectBtn);
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.Field("objectsToActivateWhenSelected", &Self::objectsToActivateWhenSelected);
    type.Field("objectsToDeactivateWhenBought", &Self::objectsToDeactivateWhenBought);
    type.Field("buyBtn", &Self::buyBtn).Required();
    type.Field("buyBtnText", &Self::buyBtnText).Required();
    type.Field("unlockedIndicator", &Self::unlockedIndicator);
    type.Field("lockedPanel", &Self::lockedPanel);
    type.Field("unlockReq", &Self::unlockReq);
    type.Field("comingSoonText", &Self::comingSoonText);
}

void BlueprintUIGrid::SetSelected(bool isSelected) {
    Show(selectedIndicator, isSelected);
    for (const Handle<Object>& object : objectsToActivateWhenSelected) Show(object, isSelected);
}

void BlueprintUIGrid::RefreshUI(LaundryUpgradeBlueprintUiScript& screen) {
    // Kept first because the click handlers added below run later and need the screen then.
    blueprint = &screen;
    // Empty terms mean that the manager or its entry is missing, and the card is hidden instead of
    // showing old content. Dress comes after this check, so it may rely on the entry.
    const std::optional<Terms> terms = Look();
    GetObject().SetActive(terms.has_value());
    if (!terms) return;
    Dress();
    name->SetStringID("blueprint-" + terms->enumName);
    if (selectBtn) {
        // A card can be refreshed again and again; without the removal each refresh would add a
        // handler, and one click would select several times.
        selectBtn->onClick.RemoveAll();
        selectBtn->onClick.Add(this, [this] { Select(); });
    }
    // Each refresh drops the selected look, so a selection that should last must be set again
    // afterwards.
    SetSelected(false);
    Show(comingSoonText, false);
    // Cleared before the three cases part, so only a card that is ready gets Buy; an unlocked or
    // locked one keeps no handler from an earlier refresh.
    buyBtn->onClick.RemoveAll();

    if (terms->isUnlocked) {
        Show(lockedPanel, false);
        buyBtn->GetObject().SetActive(false);
        Show(unlockedIndicator, true);
        for (const Handle<Object>& object : objectsToDeactivateWhenBought) Show(object, false);
        return;
    }
    buyBtn->GetObject().SetActive(true);
    Show(unlockedIndicator, false);
    if (terms->isReadyToUnlock) {
        Show(lockedPanel, false);
        buyBtn->SetInteractable(true);
        buyBtn->onClick.Add(this, [this] { Buy(); });
        buyBtnText->SetStringIDText("blueprint-unlock-btn", {{"{price}", terms->price}});
        return;
    }
    // Locked: the button is there, and does nothing.
    buyBtn->SetInteractable(false);
    buyBtnText->SetStringIDText("blueprint-unlock-btn", {{"{price}", terms->price}});
    Show(lockedPanel, true);
    const auto rank = BusinessTierSystem::Existing();
    // The requirement at index 0 is the rank, the one at index 1 the rooms. Without a rank system
    // the rank counts as unmet.
    Show(unlockReq[0].checkmark, rank && rank->IsBusinessRankAchieved(terms->rankRequirement));
    // A rank beyond maxTier can't be reached in play: with maxTier 5 and a requirement of 7, both
    // requirements give way to the coming-soon text.
    if (rank && rank->maxTier < terms->rankRequirement) {
        Show(unlockReq[0].gridPanel, false);
        Show(unlockReq[1].gridPanel, false);
        Show(comingSoonText, true);
        return;
    }
    Show(unlockReq[0].gridPanel, true);
    if (unlockReq[0].reqDescText) {
        unlockReq[0].reqDescText->SetStringIDText("blueprint-unlock-req-lvl",
                                                  {{"{level}", terms->rankRequirement}});
    }
    Show(unlockReq[1].gridPanel, terms->hasRequiredRooms);
    if (!terms->hasRequiredRooms) return;
    Show(unlockReq[1].checkmark, terms->isRequiredRoomsUnlocked);
    if (unlockReq[1].reqDescText) unlockReq[1].reqDescText->SetStringID(terms->reqRoomsDescStringID);
}

// Rooms

void BlueprintUIRoomGrid::Describe(Type<BlueprintUIRoomGrid>& type) {
    type.Base<BlueprintUIGrid>();
    type.Field("roomID", &BlueprintUIRoomGrid::roomID);
}
VARUK_REGISTER(BlueprintUIRoomGrid);

std::optional<BlueprintUIGrid::Terms> BlueprintUIRoomGrid::Look() {
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeRoomContainer* room = manager ? manager->GetRoom(roomID) : nullptr;
    if (!room) return std::nullopt;
    if (desc) desc->SetStringID(room->roomDescStringID);
    // The manager can't be null here, since a missing one yields no room and has returned above.
    return TermsOf(*room, EnumName(roomID), manager->IsRoomReadyToUnlock(roomID));
}

void BlueprintUIRoomGrid::Buy() {
    Blueprint()->ClickUnlockRoom(roomID);
}

void BlueprintUIRoomGrid::Select() {
    Blueprint()->SelectRoom(*this);
}

// Features

void BlueprintUIFeatureGrid::Describe(Type<BlueprintUIFeatureGrid>& type) {
    type.Base<BlueprintUIGrid>();
    type.Field("featureID", &BlueprintUIFeatureGrid::featureID);
    type.Field("featureImg", &BlueprintUIFeatureGrid::featureImg);
}
VARUK_REGISTER(BlueprintUIFeatureGrid);

std::optional<BlueprintUIGrid::Terms> BlueprintUIFeatureGrid::Look() {
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeFeatureContainer* feature = manager ? manager->GetFeature(featureID) : nullptr;
    if (!feature) return std::nullopt;
    if (desc) desc->SetStringID(feature->featureDescStringID);
    return TermsOf(*feature, EnumName(featureID), manager->IsFeatureReadyToUnlock(featureID));
}

void BlueprintUIFeatureGrid::Dress() {
    // Uses the manager and the feature without a null check, so it must run only after Look has
    // found the feature, the order RefreshUI keeps.
    const BusinessUpgradeFeatureContainer* feature =
        BusinessUpgradeManager::Existing()->GetFeature(featureID);
    for (const Handle<ImageBox>& image : featureImg) image->SetSprite(feature->featureIcon);
}

void BlueprintUIFeatureGrid::Buy() {
    Blueprint()->ClickUnlockFeature(featureID);
}

void BlueprintUIFeatureGrid::Select() {
    Blueprint()->SelectFeature(*this);
}

}  // namespace varuk
