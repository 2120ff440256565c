/*
 * Sells permanent unlocks and ordinary items, and shows or hides scene objects by what is owned. A
 * bought unlock is stored in the save as a text key, and onUnlockPurchased carries that key to the
 * switches in the scene, which flip their objects. A bought item has no such key and becomes a
 * delivery order due at once. Ownership is read from the save, so cards and switches wait until
 * the game is initialized or the save is loaded. The store screen itself handles the showcase, the
 * tabs and the loot box screen opened from it.
 */
#include "business/exclusive/ExclusiveStore.h"

#include <algorithm>

#include "business/delivery/DeliverySystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "progression/ads/BrevantAdsManager.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "progression/loot/LootboxShop.h"
#include "progression/rating/RatingManager.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/items/ItemData.h"

namespace varuk {

// The key is the enum's number as text, so a value of 3 gives "3". These keys are kept in the
// save: renumbering the enum would turn an owned unlock into a different one.
std::string UnlockKey(UnlockEnum unlock) {
    return std::to_string(unlock);
}

bool IsUnlockBought(const std::string& key) {
    // Reads the save directly, so the answer only means something once the save has been loaded.
    const auto& bought = OfflineDataManager::Instance()->buyableUnlockedList;
    return std::ranges::find(bought, key) != bought.end();
}

void ExclusiveUnlockItem::Describe(Type<ExclusiveUnlockItem>& type) {
    type.Base<ItemData>();
}
VARUK_REGISTER(ExclusiveUnlockItem);

// The showcase

void ExclusiveStoreDetailScript::Describe(Type<ExclusiveStoreDetailScript>& type) {
    // The button and the border are used without a check by the store and by SetSelected. The
    // entry's own name and picture are optional.
    type.Field("btn", &ExclusiveStoreDetailScript::btn).Required();
    type.Field("_selectedBorder", &ExclusiveStoreDetailScript::_selectedBorder).Required();
    type.Field("_name", &ExclusiveStoreDetailScript::_name);
    type.Field("_image", &ExclusiveStoreDetailScript::_image);
    type.Field("nameID", &ExclusiveStoreDetailScript::nameID).Names(TextIds());
    type.Field("infoID", &ExclusiveStoreDetailScript::infoID).Names(TextIds());
    type.Field("spriteItem", &ExclusiveStoreDetailScript::spriteItem);
}
VARUK_REGISTER(ExclusiveStoreDetailScript);

void ExclusiveStoreDetailScript::OnStart() {
    // Fills the entry's own tile. SelectGrid reads the same nameID and spriteItem again for the
    // large detail panel.
    if (_name) _name->SetStringIDText(nameID);
    if (_image) _image->SetSprite(spriteItem);
}

void ExclusiveStoreDetailScript::SetSelected(bool selected) {
    _selectedBorder->SetActive(selected);
}

// The unlockables

void ExclusiveUnlockUIScript::Describe(Type<ExclusiveUnlockUIScript>& type) {
    type.Field("priceImage", &ExclusiveUnlockUIScript::priceImage);
    type.Field("priceText", &ExclusiveUnlockUIScript::priceText).Required();
    type.Field("buyButton", &ExclusiveUnlockUIScript::buyButton);
    type.Field("soldOutBG", &ExclusiveUnlockUIScript::soldOutBG).Required();
    type.Field("isEnum", &ExclusiveUnlockUIScript::isEnum);
    type.Field("nameProduct", &ExclusiveUnlockUIScript::nameProduct);
    type.Field("data", &ExclusiveUnlockUIScript::data).Required();
    type.Field("img", &ExclusiveUnlockUIScript::img);
    type.Field("textName", &ExclusiveUnlockUIScript::textName);
    // The price set here holds for unlocks only; for items, Initialize overwrites it with the
    // price from the item's data.
    type.Field("_itemPrices", &ExclusiveUnlockUIScript::_itemPrices);
    type.Field("_isIncreaseRating", &ExclusiveUnlockUIScript::_isIncreaseRating);
    type.Field("_increaseValue", &ExclusiveUnlockUIScript::_increaseValue);
    type.Operation("BuyUnlockabkle", &ExclusiveUnlockUIScript::BuyUnlockabkle);
}
VARUK_REGISTER(ExclusiveUnlockUIScript);

void ExclusiveUnlockUIScript::OnStart() {
    // Without a button set in the scene, the one on this same object is used. There may be none,
    // so later uses check for it.
    if (!buyButton) buyButton = Get<Button>();
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void ExclusiveUnlockUIScript::Initialize() {
    // An unlock is named and pictured by its item too.
    if (img) img->SetSprite(data->ItemSprite());
    if (textName) textName->SetStringIDText(data->ItemNameID());
    // Only an unlock can be sold out. Its state comes from the save, so one bought earlier shows
    // as owned from the start.
    if (isEnum) {
        SetLocked(IsUnlockBought(UnlockKey(nameProduct)));
    } else {
        _itemPrices = data->GetItemPrice();
        // An item may be bought again and again.
        SetLocked(false);
    }
    // Drawn after the branch above, because an item's currency and price are only known once it
    // has run.
    if (priceImage) priceImage->SetSprite(GameManager::Instance()->GetSpriteCurrency(_itemPrices.moneyType));
    priceText->SetPlainText(TextFormat::CurrencyDigit(_itemPrices.BuyPrice(), false));
}

void ExclusiveUnlockUIScript::SetLocked(bool owned) {
    soldOutBG->SetActive(owned);
    if (buyButton) buyButton->SetInteractable(!owned);
    if (!owned) {
        // The flag stays set after the first call, so unlocking the card again does not add a
        // second listener, which would make one click buy twice.
        if (buyButton && !std::exchange(buyBound, true))
            buyButton->onClick.Add(this, &ExclusiveUnlockUIScript::BuyUnlockabkle);
        return;
    }
    // Reached both when an owned unlock is shown after a load and when it has just been bought, so
    // the rating bonus is registered in either case. Items are never locked and so never get here.
    if (_isIncreaseRating) {
        if (const auto rating = RatingManager::Existing())
            rating->AddXPIncrease(UnlockKey(nameProduct), 0, _increaseValue);
    }
}

void ExclusiveUnlockUIScript::BuyUnlockabkle() {
    const auto game = GameManager::Instance();
    // Ownership is tested again before any money moves, because this method is also registered as
    // an operation and need not be reached through the button.
    if (isEnum && IsUnlockBought(UnlockKey(nameProduct))) return;
    if (_itemPrices.CheckPurchase(PlayerBuyer(_itemPrices.moneyType)) != PurchaseCode::Allowed)
        return ShowRefusalInScreen("popup-no-money");
    // The check above takes nothing; this call takes the money. Its own popup is switched off
    // because the refusal is shown here, so the player gets a single message.
    if (!game->ReduceCurrency(_itemPrices.moneyType, _itemPrices.BuyPrice(),
                              {.usePopupIfNotEnoughMoney = false}))
        return ShowRefusalInScreen("popup-no-money");
    if (isEnum) {
        // Locks the card at once and adds the rating bonus, so the purchase takes effect without
        // reopening the store.
        SetLocked(true);
        auto& bought = OfflineDataManager::Instance()->buyableUnlockedList;
        const std::string key = UnlockKey(nameProduct);
        // Keeps each key in the list once.
        if (std::ranges::find(bought, key) == bought.end()) bought.push_back(key);
    } else if (const BuildItem* item = DataManager::GetBuildItemData(data->ItemID())) {
        // What is bought as an item comes to the delivery spot, like any other order, also from afar.
        DeliverySystem::Order(*item, 0);
    }
    // Saved after both the payment and the goods are recorded. Saving between the two could leave
    // a save with the money gone and nothing received.
    OfflineDataManager::Instance()->SaveAllData();
    PlaySFX("Buy");
    ClaimRewardScript::OpenRewardScreen({RewardData({0, 999}, RewardTypeEnum::Other, data->ItemSprite(),
                                                    data->ItemNameID(), RarityEnum::Common)});
    // An item has no key of its own: raising its unset one would put up the first unlock's objects.
    if (isEnum) game->onUnlockPurchased.Raise(UnlockKey(nameProduct));
}

// The store

void ExclusiveStoreUIScript::Describe(Type<ExclusiveStoreUIScript>& type) {
    type.Base<UIShopScript>();
    type.Field("_lootboxScreen", &ExclusiveStoreUIScript::_lootboxScreen);
    // The detail fields and the list are required because SelectGrid writes to them without
    // checking.
    type.Field("_detailImage", &ExclusiveStoreUIScript::_detailImage).Required();
    type.Field("_detailName", &ExclusiveStoreUIScript::_detailName).Required();
    type.Field("_detailInfo", &ExclusiveStoreUIScript::_detailInfo).Required();
    type.Field("_gridList", &ExclusiveStoreUIScript::_gridList).Required();
    type.Field("uiCosmetic", &ExclusiveStoreUIScript::uiCosmetic);
    type.Operation("OpenLootboxScreen", &ExclusiveStoreUIScript::OpenLootboxScreen);
    type.Operation("CloseCurrOpenedScreen", &ExclusiveStoreUIScript::CloseCurrOpenedScreen);
}
VARUK_REGISTER(ExclusiveStoreUIScript);

void ExclusiveStoreUIScript::OpenExclusiveScreen(int page) {
    const auto screens = GameUIScreensManager::Instance();
    // During the tutorial the store is refused with a message and no screen is opened.
    if (ProgressRole::IsTutorialRunning()) return ShowRefusal("finish-tutorial-first");
    // The page is captured by value, and the store is looked up when the callback runs. If there
    // is none, no tab is switched.
    screens->OpenScreen("exclusive", {.prepare = [page] {
                            if (const auto store = GameUIScreensManager::Find<ExclusiveStoreUIScript>())
                                store->SwitchTab(page);
                        }});
}

void ExclusiveStoreUIScript::OnStart() {
    // A second run would add another click listener to every entry.
    if (std::exchange(started, true)) return;
    for (const auto& entry : _gridList) {
        ExclusiveStoreDetailScript* target = entry.Get();
        entry->btn->onClick.Add(this, [this, target] { SelectGrid(target); });
    }
    // Selects the first entry so that the detail panel has content before the player clicks
    // anything. An empty list leaves the panel as the scene has it.
    if (!_gridList.empty()) SelectGrid(_gridList.front().Get());
    if (uiCosmetic) uiCosmetic->InitializeUI();
}

void ExclusiveStoreUIScript::OnOpen() {
    // Paired with ShowBanner in OnClose: the ad banner is away while the store is open. Both calls
    // are skipped where there is no ads manager.
    if (const auto ads = BrevantAdsManager::Existing()) ads->HideBanner();
    SwitchTab(TabSelected);
}

void ExclusiveStoreUIScript::OnClose() {
    // A screen opened from the store is closed first, so it does not stay up after the store has
    // gone.
    CloseCurrOpenedScreen();
    UIShopScript::OnClose();
    if (const auto ads = BrevantAdsManager::Existing()) ads->ShowBanner();
}

void ExclusiveStoreUIScript::SelectGrid(ExclusiveStoreDetailScript* entry) {
    if (!entry) return;
    _currSelected = entry;
    // Goes over every entry and not just the previous one, so exactly the chosen border is lit:
    // picking the second of three gives off, on, off.
    for (const auto& other : _gridList) other->SetSelected(other.Get() == entry);
    _detailName->SetStringIDText(entry->nameID);
    _detailInfo->SetStringIDText(entry->infoID);
    _detailImage->SetSprite(entry->spriteItem);
}

void ExclusiveStoreUIScript::OpenLootboxScreen(int) {
    if (!_lootboxScreen) return;
    // Opened through OpenScreen so that it is remembered as the current one, which lets
    // CloseCurrOpenedScreen close it together with the store. The shop is filled after its menu
    // has been opened.
    OpenScreen(_lootboxScreen.Get());
    _lootboxScreen->OpenShop(nullptr);
}

void ExclusiveStoreUIScript::OpenScreen(IUIScreen* screen) {
    if (!screen) return;
    screen->OpenMenu();
    _currOpenScreen = screen;
}

void ExclusiveStoreUIScript::CloseCurrOpenedScreen() {
    if (!_currOpenScreen) return;
    // The pointer is cleared before CloseMenu runs, so if closing leads back here, the nested call
    // finds nothing to close.
    std::exchange(_currOpenScreen, nullptr)->CloseMenu();
}

// The switches in the scenes

void UnlockObjectSwitch::Describe(Type<UnlockObjectSwitch>& type) {
    type.Field("unlockID", &UnlockObjectSwitch::unlockID);
    type.Field("checkOnPcOnly", &UnlockObjectSwitch::checkOnPcOnly);
    type.Field("checkOnMobileOnly", &UnlockObjectSwitch::checkOnMobileOnly);
    type.Field("objectsToActivate", &UnlockObjectSwitch::objectsToActivate);
    type.Field("objectsToDeactivate", &UnlockObjectSwitch::objectsToDeactivate);
    type.State("listening", &UnlockObjectSwitch::listening);
}
VARUK_REGISTER(UnlockObjectSwitch);

void UnlockObjectSwitch::OnStart() {
    // With only checkOnPcOnly set, the switch does nothing and the objects stay as the scene has
    // them. With both flags, with neither, or with only checkOnMobileOnly, it goes on.
    if (checkOnPcOnly && !checkOnMobileOnly) return;
    // Two ways to wait for the save: through the game manager where the scene has one, or else by
    // asking once a frame in AwaitSave.
    if (GameManager::Existing()) return GameManager::WaitUntilInitialize(this, [this] { InitChecking(); });
    StartRoutine(AwaitSave());
}

Routine UnlockObjectSwitch::AwaitSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    InitChecking();
}

// Sets both lists in either state, so the result does not depend on how the objects were left in
// the scene. Empty entries are skipped.
void UnlockObjectSwitch::Apply(bool owned) {
    for (const Handle<Object>& object : objectsToActivate) {
        if (object) object->SetActive(owned);
    }
    for (const Handle<Object>& object : objectsToDeactivate) {
        if (object) object->SetActive(!owned);
    }
}

void UnlockObjectSwitch::InitChecking() {
    const bool owned = IsUnlockBought(UnlockKey(unlockID));
    Apply(owned);
    // An unlock that is already owned has nothing left to wait for, and the flag prevents a second
    // subscription.
    if (owned || listening) return;
    // Without a game manager there is no purchase event to hear, so the state is applied just this
    // once.
    if (const auto game = GameManager::Existing()) {
        game->onUnlockPurchased.Add(this, &UnlockObjectSwitch::BoughtListener);
        listening = true;
    }
}

void UnlockObjectSwitch::BoughtListener(const std::string& checkID) {
    // The event is raised for every unlock bought, so keys of other unlocks are ignored and the
    // switch goes on listening.
    if (checkID != UnlockKey(unlockID)) return;
    Apply(true);
    // The matching purchase is the last thing it waits for, so it unsubscribes, and the cleared
    // flag leaves OnDisable nothing to undo.
    if (const auto game = GameManager::Existing()) game->onUnlockPurchased.Remove(this);
    listening = false;
}

// Unsubscribes so that a purchase does not call into a disabled switch. The manager may already be
// gone at this point, for example while a scene closes, so it is looked up with Existing.
void UnlockObjectSwitch::OnDisable() {
    if (!listening) return;
    if (const auto game = GameManager::Existing()) game->onUnlockPurchased.Remove(this);
    listening = false;
}

}  // namespace varuk
