#pragma once

#include <optional>

#include "core/game/Currency.h"
#include "engine/content/Type.h"

namespace varuk {

enum class PurchaseCode { Allowed = 1, LevelOrRankTooLow = -2, NotEnoughMoney = -3, ParametersMissing = -99 };

/// What a purchase is checked against.
struct Buyer {
    /// In the price's currency. Without it, money is not looked at.
    std::optional<float> money = {};
    /// Needed when the price asks for a level.
    std::optional<int> level = {};
    /// In percent; only a price in Kp is reduced.
    float buyPriceReduction = 0;
};

/// The player as a buyer in that currency: their money in it, and their level where there are levels.
Buyer PlayerBuyer(MoneyType currency);

/// What something costs and fetches. It can be paid as it is: `GameManager::ReduceCurrency(price)`.
struct ItemPrice {
    static void Describe(Type<ItemPrice>& type);

    float BuyPrice() const { return isDifferentByPlatform ? buyPriceMobileProtected : buyPriceProtected; }
    float SellPrice() const {
        return isDifferentByPlatformSell ? sellPriceMobileProtected : sellPriceProtected;
    }
    operator Cost() const { return {moneyType, BuyPrice(), levelRequiredToBuy, businessRankReqToBuy}; }

    /// The business rank is the player's own.
    PurchaseCode CheckPurchase(const Buyer& buyer) const;
    bool CheckPurchasedMoney(float money, float buyPriceReduction = 0) const;

    MoneyType moneyType = MoneyType::Kp;
    bool isDifferentByPlatform = false;
    float buyPriceProtected = 0;
    float buyPriceMobileProtected = 0;
    /// For both, 0 asks for none.
    int levelRequiredToBuy = 0;
    int businessRankReqToBuy = 0;

    MoneyType moneyTypeSell = MoneyType::Kp;
    bool isDifferentByPlatformSell = false;
    float sellPriceProtected = 0;
    float sellPriceMobileProtected = 0;
};

}  // namespace varuk
