/*
 * Decides whether a product is listed, announced or purchasable by comparing its required rank
 * with the highest rank and the player's own.
 */
#include "business/shop/CartManager.h"

#include <limits>

#include "business/rank/BusinessTierSystem.h"
#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "world/items/BuildItem.h"

namespace varuk {

void Product::Describe(Type<Product>& type) {
    type.Field("productData", &Product::productData).Required();
    type.Field("requiredLevel", &Product::requiredLevel);
    type.Field("unlockRequirementDesc", &Product::unlockRequirementDesc);
    type.Field("deliveryDuration", &Product::deliveryDuration);
}

// One less than the largest int, because callers add 1 and would otherwise overflow.
int ProductRankCap() {
    // In a scene without ranks, every product counts as within reach of one.
    const auto ranks = BusinessTierSystem::Existing();
    return ranks ? ranks->maxTier : std::numeric_limits<int>::max() - 1;
}

// With a highest rank of 10, level 10 can be reached, level 11 is listed as coming soon and level
// 12 is not listed.
bool Product::isProductAvailable() const {
    return ProductRankCap() + 1 >= requiredLevel;
}

bool Product::isProductComingSoon() const {
    return requiredLevel == ProductRankCap() + 1;
}

bool Product::isProductUnlocked() const {
    if (!isProductAvailable() || isProductComingSoon()) return false;
    if (requiredLevel <= 1) return true;
    // The scene's rank system answers first; without one the progress holder does, and without
    // either the product stays locked.
    if (const auto ranks = BusinessTierSystem::Existing())
        return ranks->IsBusinessRankAchieved(requiredLevel);
    const auto progress = ProgressRole::Holder();
    return progress && progress->IsBusinessRankAchieved(requiredLevel);
}

float Product::BuyPrice() const {
    return productData->GetItemPrice().BuyPrice();
}

}  // namespace varuk
