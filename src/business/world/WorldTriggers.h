#pragma once

#include <string>
#include <vector>

#include "core/game/Currency.h"
#include "engine/time/Routine.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "world/items/ItemPrice.h"

// Money changing hands in the town itself: buying an item or an unlock by looking at it, selling what is
// held, and a zone that sells or destroys what is thrown into it.
namespace varuk {

class BuildItem;
class Collider;
class TextLabel;
class UITabButton;
class ContentFitRefresher;
class AnimationOpenClose;

/// Buys one of an item into the bag.
class TriggerBuyBuildItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerBuyBuildItem>& type);

    const BuildItem* Item() const { return _item; }
    InteractionTerms Terms() const override;

    Event<> OnItemBought;

private:
    void OnStart() override;
    void OnInteract() override;

    const BuildItem* _item = nullptr;
    std::string appliedItemProperty;
};

/// Opens up part of the scene once, for money; the purchase is saved by its key.
class TriggerBuyUnlock : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerBuyUnlock>& type);

    MoneyType GetMoneyType() const { return moneyType; }
    float Price() const { return price; }
    InteractionTerms Terms() const override;
    void SetActiveObjects(bool hasUnlocked);

    Event<> OnUnlocked;

private:
    void OnStart() override;
    void OnInteract() override;
    bool IsBought() const;
    Routine AwaitSave();

    std::string unlockableID;
    MoneyType moneyType = MoneyType::Kp;
    float price = 0;
    std::vector<Handle<Object>> activeBeforeUnlocked;
    std::vector<Handle<Object>> activeAfterUnlocked;
    Handle<Collider> coll;
};

/// What the held item fetches: its sell price, or a tenth of its buy price when it has none or the sell price
/// would beat the buy price in the same currency. `orZero` leaves out the case of no sell price.
float SellValueOf(const ItemPrice& price, bool tenthWithoutSellPrice = true);

/// Buys the item in the player's hand.
class TriggerSellRecycleItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerSellRecycleItem>& type);

    Event<> OnItemSold;

private:
    void OnStart() override;
    void OnInteract() override;

    Handle<Collider> coll;
};

/// A zone that sells, or only destroys, the items thrown into it; a trigger relay calls `DestroyItem`.
class DestroyBuildItemScript : public Component {
public:
    static void Describe(Type<DestroyBuildItemScript>& type);

    void DestroyItem(Collider& collider);

private:
    bool _isSellItem = false;
    bool _usePopupInfo = true;
};

/// Counters of the four wallets.
class UICurrencyScript : public Component {
public:
    static void Describe(Type<UICurrencyScript>& type);

    void ChangeTextKp(float value);
    void ChangeTextMp(float value);
    void ChangeTextTicket(float value);
    void ChangeTextCoin(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refit();

    /// Fits the counters again after each change.
    Handle<ContentFitRefresher> _layoutGroup;
    Handle<TextLabel> textKp;
    Handle<TextLabel> textCrystal;
    bool showTicketPanel = true;
    Handle<Object> ticketPanel;
    Handle<TextLabel> textTicket;
    bool showCoinPanel = true;
    Handle<Object> coinPanel;
    Handle<TextLabel> textCoin;
};

}  // namespace varuk
