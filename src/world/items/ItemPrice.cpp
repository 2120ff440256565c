/*
 * Decides whether a buyer may pay a price. CheckPurchase tests level, then rank, then money, and
 * the first failure gives the code. Level and money come from the Buyer that is passed in, whereas
 * the rank is looked up from the running game or the save.
 */
#include "world/items/ItemPrice.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "progression/level/LevelXPManager.h"

namespace varuk {

void ItemPrice::Describe(Type<ItemPrice>& type) {
    type.Field("moneyType", &ItemPrice::moneyType);
    type.Field("isDifferentByPlatform", &ItemPrice::isDifferentByPlatform);
    type.Field("buyPrice", &ItemPrice::buyPriceProtected);
    type.Field("buyPriceMobile", &ItemPrice::buyPriceMobileProtected);
    type.Field("levelRequiredToBuy", &ItemPrice::levelRequiredToBuy);
    type.Field("businessRankReqToBuy", &ItemPrice::businessRankReqToBuy);
    type.Field("moneyTypeSell", &ItemPrice::moneyTypeSell);
    type.Field("isDifferentByPlatformSell", &ItemPrice::isDifferentByPlatformSell);
    type.Field("sellPrice", &ItemPrice::sellPriceProtected);
    type.Field("sellPriceMobile", &ItemPrice::sellPriceMobileProtected);
}

namespace {

/// The scene's own rank; elsewhere, whoever answers for progress, or else the saved rank.
bool IsRankReached(int rank) {
    if (const auto tiers = BusinessTierSystem::Existing()) return tiers->IsBusinessRankAchieved(rank);
    if (const auto progress = ProgressRole::Holder()) return progress->IsBusinessRankAchieved(rank);
    // The saved index counts from 0 and ranks from 1: index 2 reaches rank 3, as 2 + 1 >= 3, but
    // not rank 4.
    return OfflineDataManager::Instance()->laundryCurrTierIdx + 1 >= rank;
}

}  // namespace

Buyer PlayerBuyer(MoneyType currency) {
    const auto levels = LevelXPManager::Existing();
    // Where there are no levels the player counts as level 1, so a price that asks for level 2
    // answers LevelOrRankTooLow, not ParametersMissing.
    return {.money = GameManager::Instance()->GetCurrency(currency), .level = levels ? levels->Level() : 1};
}

PurchaseCode ItemPrice::CheckPurchase(const Buyer& buyer) const {
    if (levelRequiredToBuy > 0) {
        // A missing level matters only when the price asks for one, and has a code of its own to
        // keep it apart from a level that is too low.
        if (!buyer.level) return PurchaseCode::ParametersMissing;
        if (*buyer.level < levelRequiredToBuy) return PurchaseCode::LevelOrRankTooLow;
    }
    if (businessRankReqToBuy > 0) {
        if (!IsRankReached(businessRankReqToBuy)) return PurchaseCode::LevelOrRankTooLow;
    }
    const float reduction = moneyType == MoneyType::Kp ? buyer.buyPriceReduction : 0;
    // Without money in the buyer, Allowed speaks for level and rank alone.
    if (buyer.money && !CheckPurchasedMoney(*buyer.money, reduction)) return PurchaseCode::NotEnoughMoney;
    return PurchaseCode::Allowed;
}

bool ItemPrice::CheckPurchasedMoney(float money, float buyPriceReduction) const {
    // The reduction is a positive percentage: at a price of 200 and a reduction of 25 this is 200
    // - 50, so 150 is just enough.
    return money >= BuyPrice() + buyPriceReduction / -100.0f * BuyPrice();
}

}  // namespace varuk
