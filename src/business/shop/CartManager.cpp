#include "business/shop/CartManager.h"

#include <limits>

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

int ProductRankCap() {
    // Until the ranks are known, every product counts as within reach of one.
    return std::numeric_limits<int>::max() - 1;
}

bool Product::isProductAvailable() const {
    return ProductRankCap() + 1 >= requiredLevel;
}

bool Product::isProductComingSoon() const {
    return requiredLevel == ProductRankCap() + 1;
}

bool Product::isProductUnlocked() const {
    if (!isProductAvailable() || isProductComingSoon()) return false;
    if (requiredLevel <= 1) return true;
    const auto progress = ProgressRole::Holder();
    return progress && progress->IsBusinessRankAchieved(requiredLevel);
}

float Product::BuyPrice() const {
    return productData->GetItemPrice().BuyPrice();
}

}  // namespace varuk
