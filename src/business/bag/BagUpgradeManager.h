#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "world/items/ItemPrice.h"

namespace varuk {

/// One step of the bag: the slots it adds and what it costs. The first is the bag a game starts with.
struct BagTierClass {
    static void Describe(Type<BagTierClass>& type);

    int slotAddition = 0;
    ItemPrice unlockPrice;
};

/// The tiers of the carried bag. The bag never has fewer slots than the tiers bought so far give.
class BagUpgradeManager : public SingletonSceneSpecific<BagUpgradeManager> {
public:
    static void Describe(Type<BagUpgradeManager>& type);

    /// A tier outside the table, as from an old or damaged save, loads as the first.
    void Load(int tier);
    int Save() const { return currTier; }
    void RefreshBagSlotAmount();
    /// Pays for the next tier and widens the bag; false, with a notice unless the bag is at its largest, when
    /// it cannot.
    bool UpgradeTier();
    bool IsMaxUpgraded() const;
    int GetCurrTierBagSlotAmount() const;
    /// At the largest tier, the current amount.
    int GetNextTierBagSlotAmount() const;
    /// Null at the largest tier.
    const ItemPrice* GetNextTierPrice() const;
    int CurrTier() const { return currTier; }

    /// After each purchase.
    Event<> onTierChanged;

private:
    int SlotsUpTo(int tier) const;

    std::vector<BagTierClass> tiers;
    int currTier = 0;
};

}  // namespace varuk
