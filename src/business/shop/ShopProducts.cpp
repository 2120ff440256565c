/*
 * Supplies the price cuts, the lookups by kind and the checkout for three kinds of shop product.
 * Each product reads its price cut from a skill value on the player, and the cart managers share
 * one search over their catalogues. Checkout takes the money for the whole cart before it places
 * any delivery order, and the decoration shop adds achievement progress once that has succeeded.
 */
#include "business/shop/ShopProducts.h"

#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "player/hub/PlayerScript.h"
#include "progression/achievements/AchievementManager.h"

namespace varuk {
namespace {

// Takes a pointer to a PlayerScript member, so each product names the skill that applies to it.
// Without a player the result is 0.
template <class Skill>
float SkillOfPlayer(Skill skill) {
    const auto player = PlayerScript::Existing();
    return player ? (*player).*skill : 0;
}

// The result points into the container itself, so it holds only while the container is not resized
// or reassigned. Of two products of the same kind, the earlier one is returned.
template <class T, class Kind, class Products>
const T* FirstOfKind(const Products& products, Kind T::*field, Kind kind) {
    const auto found = std::ranges::find(products, kind, field);
    return found == products.end() ? nullptr : &*found;
}

}  // namespace

void GroceriesProduct::Describe(Type<GroceriesProduct>& type) {
    type.Base<Product>();
    type.Field("ingredientTier", &GroceriesProduct::ingredientTier);
    type.Field("Ingredienttype", &GroceriesProduct::Ingredienttype);
}

float GroceriesProduct::PriceCut() const {
    return SkillOfPlayer(&PlayerScript::buyPriceMachineReductionSkillBuff);
}

void DinnerTableProduct::Describe(Type<DinnerTableProduct>& type) {
    type.Base<Product>();
    type.Field("seatTier", &DinnerTableProduct::seatTier);
    type.Field("seattype", &DinnerTableProduct::seattype);
    type.Field("experiencePoints", &DinnerTableProduct::experiencePoints);
}

// Tables use the same skill value as DecorStoreProduct, so a change to it moves the prices of
// both.
float DinnerTableProduct::PriceCut() const {
    return SkillOfPlayer(&PlayerScript::buyPriceDecorReductionSkillBuff);
}

int DinnerTableProduct::SeatCount() const {
    switch (seattype) {
        case SeatType::TwoSeat:
            return 2;
        case SeatType::FourSeat:
            return 4;
    }
    // Reached only by a value that is neither of the two enumerators.
    return 0;
}

void DecorStoreProduct::Describe(Type<DecorStoreProduct>& type) {
    type.Base<Product>();
    type.Field("decorType", &DecorStoreProduct::decorType);
}

float DecorStoreProduct::PriceCut() const {
    return SkillOfPlayer(&PlayerScript::buyPriceDecorReductionSkillBuff);
}

template <class T>
bool CheckoutCart<T>::ConfirmOrder() {
    const auto game = GameManager::Instance();
    // The popup is switched off, so a caller learns of too little money from the false returned
    // here.
    if (!game->ReduceCurrency(MoneyType::Kp, this->TotalCartValue(), {.usePopupIfNotEnoughMoney = false})) {
        return false;
    }
    for (const CartContent& line : this->CartList()) {
        // A line with an amount of 3 places three orders, each with the same deliveryDuration.
        for (int unit = 0; unit < line.amount; ++unit) {
            DeliverySystem::Order(*line.product->productData, line.product->deliveryDuration);
        }
    }
    return true;
}

// The body of ConfirmOrder is in this source file, so other files can link to it only for the
// types instantiated here. A new product type needs its own line.
template class CheckoutCart<GroceriesProduct>;
template class CheckoutCart<DinnerTableProduct>;
template class CheckoutCart<DecorStoreProduct>;

void GroceriesCartManager::Describe(Type<GroceriesCartManager>& type) {
    DescribeCart(type);
}
VARUK_REGISTER(GroceriesCartManager);

const GroceriesProduct* GroceriesCartManager::GetProduct(IngredientType ingredientType) const {
    return FirstOfKind(productList, &GroceriesProduct::Ingredienttype, ingredientType);
}

void DinnerTableCartManager::Describe(Type<DinnerTableCartManager>& type) {
    DescribeCart(type);
}
VARUK_REGISTER(DinnerTableCartManager);

const DinnerTableProduct* DinnerTableCartManager::GetProduct(SeatType seatType) const {
    return FirstOfKind(productList, &DinnerTableProduct::seattype, seatType);
}

void DecorStoreCartManager::Describe(Type<DecorStoreCartManager>& type) {
    DescribeCart(type);
}
VARUK_REGISTER(DecorStoreCartManager);

bool DecorStoreCartManager::ConfirmOrder() {
    // Counted before the checkout, so the number belongs to the cart that is being charged.
    const int units = TotalProductCount();
    // The qualified name reaches the base checkout; a plain ConfirmOrder() would call this method
    // again without end.
    if (!CheckoutCart::ConfirmOrder()) return false;
    if (const auto achievements = AchievementManager::Existing()) {
        // Four units give four calls of 1 each. A missing achievement manager only skips this
        // step; the order still counts as confirmed.
        for (int unit = 0; unit < units; ++unit)
            achievements->AddAchievementProgress(AchievementGroup::BuyDecoration, 1);
    }
    return true;
}

const DecorStoreProduct* DecorStoreCartManager::GetProduct(DecorType type) const {
    return FirstOfKind(productList, &DecorStoreProduct::decorType, type);
}

}  // namespace varuk
