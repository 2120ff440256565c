/*
 * Moves money between the player and the world: triggers that sell an item or an unlock to the
 * player, a trigger and a zone that take items back, and the counters that show the wallets. Each
 * purchase or sale goes through the game manager, whose change events in turn refresh the
 * counters. The price paid for an item comes from one shared function. Purchases check everything
 * that can refuse before they take money, and the unlocks wait for the save file before they show
 * their state.
 */
#include "business/world/WorldTriggers.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"
#include "ui/controls/LayoutRefreshers.h"
#include "ui/notices/Notices.h"
#include "ui/notices/ObtainNotifier.h"
#include "ui/notices/PopupTextManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

// Skips an unset handle, so optional panels and empty entries in content lists need no check by
// the caller.
void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null when there is no popup manager or it has no gains popup, so callers test the result before
// notifying.
Handle<ObtainNotifier> Gains() {
    const auto popups = PopupTextManager::Existing();
    return popups ? popups->itemObtainPopup : nullptr;
}

}  // namespace

// With a buy price of 100 and one currency, a sell price of 60 gives 60, 100 still gives 100, and
// 150 gives 10. The same 150 in another currency is not compared and stays 150. Without a sell
// price the result is 10, or 0 when the flag is false.
float SellValueOf(const ItemPrice& price, bool tenthWithoutSellPrice) {
    const float sell = price.SellPrice();
    if (sell == 0) return tenthWithoutSellPrice ? price.BuyPrice() * 0.1f : 0;
    // Nothing is bought to be sold at a profit.
    if (price.moneyTypeSell == price.moneyType && sell > price.BuyPrice()) return price.BuyPrice() * 0.1f;
    return sell;
}

void TriggerBuyBuildItem::Describe(Type<TriggerBuyBuildItem>& type) {
    type.Field("item", &TriggerBuyBuildItem::_item).Required();
    type.Field("appliedItemProperty", &TriggerBuyBuildItem::appliedItemProperty);
    type.Field("OnItemBought", &TriggerBuyBuildItem::OnItemBought);
}
VARUK_REGISTER(TriggerBuyBuildItem);

// Reads _item without a check, as Terms and OnInteract do too; they all rely on the field being
// marked Required in Describe.
void TriggerBuyBuildItem::OnStart() {
    TriggerEventBaseClass::OnStart();
    ChangeInteractionNameStringID(_item->ItemNameID());
}

InteractionTerms TriggerBuyBuildItem::Terms() const {
    const ItemPrice& price = _item->GetItemPrice();
    return {.price = price.BuyPrice(),
            .moneyType = price.moneyType,
            .level = price.levelRequiredToBuy,
            .businessRank = price.businessRankReqToBuy,
            .isItemPrice = true};
}

void TriggerBuyBuildItem::OnInteract() {
    const ItemPrice& price = _item->GetItemPrice();
    const auto game = GameManager::Existing();
    if (!game) return;
    if (price.CheckPurchase(PlayerBuyer(price.moneyType)) != PurchaseCode::Allowed)
        return ShowRefusal("popup-no-money");
    // The item goes into the bag before the money is taken, so a full bag refuses the purchase at
    // no cost. Reducing the currency first would need a refund here.
    if (!InventoryManager::Instance()->ListGlobalBagItem.AddItem(_item, ItemSourceChangeEnum::System,
                                                                 {.itemProperties = appliedItemProperty}))
        return ShowRefusal("popup-inventory-full");
    game->ReduceCurrency(price.moneyType, price.BuyPrice());
    PlaySFX("Buy");
    if (const auto gains = Gains()) gains->AddNotify(_item->ItemSprite());
    OnItemBought.Raise();
}

void TriggerBuyUnlock::Describe(Type<TriggerBuyUnlock>& type) {
    type.Field("unlockableID", &TriggerBuyUnlock::unlockableID).Required();
    type.Field("moneyType", &TriggerBuyUnlock::moneyType);
    type.Field("price", &TriggerBuyUnlock::price);
    type.Field("activeBeforeUnlocked", &TriggerBuyUnlock::activeBeforeUnlocked);
    type.Field("activeAfterUnlocked", &TriggerBuyUnlock::activeAfterUnlocked);
    type.Field("OnUnlocked", &TriggerBuyUnlock::OnUnlocked);
}
VARUK_REGISTER(TriggerBuyUnlock);

// Level and rank are not filled in, so they keep the defaults of InteractionTerms; money is what
// OnInteract checks as well.
InteractionTerms TriggerBuyUnlock::Terms() const {
    return {.price = price, .moneyType = moneyType};
}

// The key is all that is stored of a purchase, so triggers sharing an unlockableID count as bought
// together.
bool TriggerBuyUnlock::IsBought() const {
    const auto& bought = OfflineDataManager::Instance()->buyableUnlockedList;
    return std::ranges::find(bought, unlockableID) != bought.end();
}

void TriggerBuyUnlock::OnStart() {
    TriggerEventBaseClass::OnStart();
    coll = Get<Collider>();
    StartRoutine(AwaitSave());
}

// Until the save file is loaded, the list of bought keys can't tell whether this unlock was paid
// for. The scene state is therefore set from a routine that looks again each frame, not directly
// in OnStart.
Routine TriggerBuyUnlock::AwaitSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    SetActiveObjects(IsBought());
}

// The two lists are always in opposite states. The collider goes off with the purchase, so a
// bought unlock no longer offers itself; it may be missing, and then OnInteract still turns a
// second purchase away.
void TriggerBuyUnlock::SetActiveObjects(bool hasUnlocked) {
    for (const Handle<Object>& object : activeBeforeUnlocked) Show(object, !hasUnlocked);
    for (const Handle<Object>& object : activeAfterUnlocked) Show(object, hasUnlocked);
    if (coll) coll->SetEnabled(!hasUnlocked);
}

void TriggerBuyUnlock::OnInteract() {
    if (IsBought()) return;
    const auto game = GameManager::Existing();
    if (!game) return;
    // Having exactly the price is enough: 50 buys an unlock at 50, while 49 is refused before
    // anything changes.
    if (game->GetCurrency(moneyType) < price) return ShowRefusal("popup-no-money");
    game->ReduceCurrency(moneyType, price);
    PlaySFX("Buy");
    SetActiveObjects(true);
    OnUnlocked.Raise();
    OfflineDataManager::Instance()->buyableUnlockedList.push_back(unlockableID);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void TriggerSellRecycleItem::Describe(Type<TriggerSellRecycleItem>& type) {
    type.Field("coll", &TriggerSellRecycleItem::coll);
    type.Field("OnItemSold", &TriggerSellRecycleItem::OnItemSold);
}
VARUK_REGISTER(TriggerSellRecycleItem);

void TriggerSellRecycleItem::OnStart() {
    TriggerEventBaseClass::OnStart();
    // A collider set in content wins; otherwise the one on this object is used for the pause after
    // a sale.
    if (!coll) coll = Get<Collider>();
}

// All refusals come before the first side effect: a running tutorial, an empty hand, then an item
// marked as not destroyable. Past them the sale goes through to the end. A held item whose object
// has no PickablesScript has no such mark and can be sold.
void TriggerSellRecycleItem::OnInteract() {
    if (ProgressRole::IsTutorialRunning()) return ShowRefusal("finish-tutorial-first");
    const auto hands = PickupPlaceScript::Current();
    const BuildItem* held = hands ? hands->GetCurrHeldItemData() : nullptr;
    if (!held) return ShowRefusal("popup-empty-hand-to-sell");
    const Handle<Object> heldObject = hands->GetCurrHeldItem();
    const Handle<PickablesScript> pickable = heldObject ? heldObject->Get<PickablesScript>() : nullptr;
    if (pickable && pickable->isNotDestroyable) return ShowRefusal("popup-cannot-sell");

    const ItemPrice& price = held->GetItemPrice();
    const float value = SellValueOf(price);
    OnItemSold.Raise();
    PlaySFX("Sell");
    const auto game = GameManager::Existing();
    if (game && price.moneyTypeSell == MoneyType::Crystal) {
        game->AddCurrency(MoneyType::Kp, value);
    } else if (game) {
        game->AddCurrency(price.moneyTypeSell, value);
        if (price.moneyTypeSell == MoneyType::Kp) {
            const std::string amount = game->GetFormattedCurrency(
                MoneyType::Kp, value, {.includeCurrencyName = true, .roundToNoDecimals = true});
            ShowNotice("popup-sold-item", {.substitutes = Substitutes{{"{value}", amount}}});
        }
    }
    hands->DestroyCurrHeldItem();
    // Saved after both the payment and the removal of the item, so the file does not hold one
    // without the other. Saving between them could keep the item along with its money.
    OfflineDataManager::Instance()->SaveAllData();
    if (!coll) return;
    // One sale a look: the trigger comes back a moment later.
    coll->SetEnabled(false);
    After(0.6f, [this] {
        // Checked again because the collider may have gone during the 0.6 seconds.
        if (coll) coll->SetEnabled(true);
    });
}

void DestroyBuildItemScript::Describe(Type<DestroyBuildItemScript>& type) {
    type.Field("isSellItem", &DestroyBuildItemScript::_isSellItem);
    type.Field("usePopupInfo", &DestroyBuildItemScript::_usePopupInfo);
    type.Operation("DestroyItem", &DestroyBuildItemScript::DestroyItem);
}
VARUK_REGISTER(DestroyBuildItemScript);

// Objects without a PickablesScript are ignored, and ones that may not be destroyed are left as
// they were, collider included. Everything else is removed, whether or not it earns money.
void DestroyBuildItemScript::DestroyItem(Collider& collider) {
    const Handle<PickablesScript> pickable = collider.GetObject().Get<PickablesScript>();
    if (!pickable) return;
    if (pickable->isNotDestroyable) {
        if (_usePopupInfo) ShowRefusal("popup-cannot-destroy");
        return;
    }
    // Off before the payment, so this collider causes no further contacts with the zone while the
    // item is being removed.
    collider.SetEnabled(false);
    // A selling zone treats a pickable without item data like a destroying one: there is no price
    // to read, so it goes without payment.
    if (_isSellItem && pickable->itemToPlace) {
        const ItemPrice& price = pickable->itemToPlace->GetItemPrice();
        // Passing false means an item without a sell price brings 0 here, not the tenth of its buy
        // price that the held item trigger pays.
        const float value = SellValueOf(price, false);
        PlaySFX("Sell");
        if (const auto game = GameManager::Existing()) game->AddCurrency(price.moneyTypeSell, value);
        if (const auto gains = Gains()) gains->AddNotify(price.moneyTypeSell, value);
    } else {
        PlaySFX("Poof");
    }
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    // The particle and the destroyed event need the pickable, so its object is destroyed last.
    pickable->SpawnDestroyParticle({.onGround = false, .callOnDestroyedEvent = true});
    pickable->GetObject().Destroy();
}

void UICurrencyScript::Describe(Type<UICurrencyScript>& type) {
    type.Field("_layoutGroup", &UICurrencyScript::_layoutGroup);
    type.Field("textKp", &UICurrencyScript::textKp).Required();
    type.Field("textCrystal", &UICurrencyScript::textCrystal).Required();
    type.Field("showTicketPanel", &UICurrencyScript::showTicketPanel);
    type.Field("ticketPanel", &UICurrencyScript::ticketPanel);
    type.Field("textTicket", &UICurrencyScript::textTicket);
    type.Field("showCoinPanel", &UICurrencyScript::showCoinPanel);
    type.Field("coinPanel", &UICurrencyScript::coinPanel);
    type.Field("textCoin", &UICurrencyScript::textCoin);
}
VARUK_REGISTER(UICurrencyScript);

void UICurrencyScript::OnEnable() {
    Show(ticketPanel, showTicketPanel);
    Show(coinPanel, showCoinPanel);
    const auto game = GameManager::Existing();
    if (!game) return;
    using enum MoneyType;
    game->OnCurrencyChange(Kp).Add(this, &UICurrencyScript::ChangeTextKp);
    game->OnCurrencyChange(Crystal).Add(this, &UICurrencyScript::ChangeTextMp);
    game->OnCurrencyChange(Ticket).Add(this, &UICurrencyScript::ChangeTextTicket);
    game->OnCurrencyChange(Coin).Add(this, &UICurrencyScript::ChangeTextCoin);
    // The events report later changes, so the current amounts are written once by hand; otherwise
    // the counters would show old text until the next change.
    ChangeTextKp(game->GetCurrency(Kp));
    ChangeTextMp(game->GetCurrency(Crystal));
    ChangeTextTicket(game->GetCurrency(Ticket));
    ChangeTextCoin(game->GetCurrency(Coin));
}

void UICurrencyScript::OnDisable() {
    const auto game = GameManager::Existing();
    if (!game) return;
    // Must name the same four currencies that OnEnable subscribes to, or a disabled counter would
    // go on receiving changes.
    for (const MoneyType type : {MoneyType::Kp, MoneyType::Crystal, MoneyType::Ticket, MoneyType::Coin})
        game->OnCurrencyChange(type).Remove(this);
}

void UICurrencyScript::ChangeTextKp(float value) {
    if (const auto game = GameManager::Existing())
        textKp->SetText(game->GetFormattedCurrency(MoneyType::Kp, value, {.roundToNoDecimals = true}));
    Refit();
}

void UICurrencyScript::ChangeTextMp(float value) {
    textCrystal->SetText(TextFormat::CurrencyDigit(value));
    Refit();
}

void UICurrencyScript::ChangeTextTicket(float value) {
    if (textTicket) textTicket->SetText(TextFormat::CurrencyDigit(value));
    Refit();
}

void UICurrencyScript::ChangeTextCoin(float value) {
    if (textCoin) textCoin->SetText(TextFormat::CurrencyDigit(value));
    Refit();
}

// Called after each text change, because a longer or shorter number alters the room a counter
// takes up.
void UICurrencyScript::Refit() {
    if (_layoutGroup) _layoutGroup->RefreshContentFitters();
}

}  // namespace varuk
