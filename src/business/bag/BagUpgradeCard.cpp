/*
 * Shows the bag's current and next tier in a shop and passes the button's press to
 * `BagUpgradeManager`. The card keeps no tier of its own: it reads the manager again when enabled,
 * at the start and after each purchase.
 */
#include "business/bag/BagUpgradeCard.h"

#include "business/bag/BagUpgradeManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void BagUpgradeCard::Describe(Type<BagUpgradeCard>& type) {
    type.Field("slotsText", &BagUpgradeCard::slotsText).Required();
    type.Field("priceText", &BagUpgradeCard::priceText).Required();
    type.Field("upgradeButton", &BagUpgradeCard::upgradeButton).Required();
    type.Field("maxedIndicator", &BagUpgradeCard::maxedIndicator).Required();
    type.Operation("Upgrade", &BagUpgradeCard::Upgrade);
}
VARUK_REGISTER(BagUpgradeCard);

void BagUpgradeCard::OnStart() {
    if (const auto bag = BagUpgradeManager::Existing())
        bag->onTierChanged.Add(this, &BagUpgradeCard::Refresh);
    Refresh();
}

void BagUpgradeCard::OnEnable() {
    Refresh();
}

void BagUpgradeCard::Refresh() {
    const auto bag = BagUpgradeManager::Existing();
    // Without a manager the card stays as it is.
    if (!bag) return;
    const bool maxed = bag->IsMaxUpgraded();
    upgradeButton->SetActive(!maxed);
    maxedIndicator->SetActive(maxed);
    if (maxed) {
        slotsText->SetStringIDText("bag-upgrade-slots-max", {{"{value}", bag->GetCurrTierBagSlotAmount()}});
        // Must return here: at the largest tier `GetNextTierPrice` is null, and the code below
        // dereferences it.
        return;
    }
    slotsText->SetStringIDText("bag-upgrade-slots", {{"{value}", bag->GetCurrTierBagSlotAmount()},
                                                     {"{next}", bag->GetNextTierBagSlotAmount()}});
    const ItemPrice& price = *bag->GetNextTierPrice();
    priceText->SetPlainText(GameManager::Instance()->GetFormattedCurrency(
        price.moneyType, price.BuyPrice(), {.includeCurrencyName = true, .roundToNoDecimals = true}));
}

void BagUpgradeCard::Upgrade() {
    // The result can be ignored: a purchase raises `onTierChanged`, which refreshes the card, and
    // a refusal changes nothing on it.
    if (const auto bag = BagUpgradeManager::Existing()) bag->UpgradeTier();
}

}  // namespace varuk
