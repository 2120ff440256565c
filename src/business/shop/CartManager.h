#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;

/// One thing that a phone shop sells, and the business rank from which it may be bought.
struct Product {
    static void Describe(Type<Product>& type);

    /// Listed in the shop: its rank is at most one above the highest there is.
    bool isProductAvailable() const;
    /// Listed, but no rank reaches it yet.
    bool isProductComingSoon() const;
    bool isProductUnlocked() const;
    /// The price of one, before any skill.
    float BuyPrice() const;
    /// In percent: what the player's skills take off its price.
    virtual float PriceCut() const { return 0; }
    float UnitPrice() const { return BuyPrice() * (1 - PriceCut() / 100); }

    const BuildItem* productData = nullptr;
    int requiredLevel = 1;
    std::string unlockRequirementDesc;
    /// Whole days that each unit travels; at 0 or less it comes at once.
    int deliveryDuration = 0;

    virtual ~Product() = default;
};

/// The highest business rank there is.
int ProductRankCap();

/// One line of a cart.
struct CartContent {
    explicit CartContent(const Product& product) : product(&product) {}

    void AddProduct(int value) { amount += value; }
    void RemoveProduct(int value) { amount -= value; }
    /// With the player's price cut for the product's kind; unrounded.
    float TotalPrice() const { return product->UnitPrice() * static_cast<float>(amount); }

    const Product* product;
    int amount = 0;
};

/// The catalogue and the cart of one phone shop. It knows nothing of screens, money or delivery; each shop's
/// subclass adds its checkout. The cart is not saved.
template <class T>
class CartManager : public Component {
public:
    /// For the subclass's `Describe`.
    template <class D>
    static void DescribeCart(Type<D>& type) {
        type.Field("mobileCartContentLimit", &CartManager::mobileCartContentLimit);
        type.Field("pcCartContentLimit", &CartManager::pcCartContentLimit);
        type.Field("productList", &CartManager::productList);
        type.State("totalItemOnCart", &CartManager::totalItemOnCart);
        type.Operation("ClearCart", &CartManager::ClearCart);
    }

    bool IsCartMaxCapacity() const { return totalItemOnCart >= mobileCartContentLimit; }
    int GetProductCount(const Product& product) const {
        const CartContent* line = LineOf(product);
        return line ? line->amount : 0;
    }
    float CalculateProductPrice(const Product& product) const {
        const CartContent* line = LineOf(product);
        return line ? line->TotalPrice() : 0;
    }
    int TotalProductCount() const {
        int count = 0;
        for (const CartContent& line : cartList) count += line.amount;
        return count;
    }
    float TotalCartValue() const {
        float value = 0;
        for (const CartContent& line : cartList) value += line.TotalPrice();
        return value;
    }

    /// Silently does nothing once the cart is full.
    void AddProductToCart(const Product& product) {
        if (totalItemOnCart >= mobileCartContentLimit) return;
        if (CartContent* line = LineOf(product)) {
            line->AddProduct(1);
        } else {
            cartList.emplace_back(product).AddProduct(1);
        }
        ++totalItemOnCart;
        onCartListChange.Raise();
    }
    void RemoveProductFromCart(const Product& product) {
        CartContent* line = LineOf(product);
        if (!line) return;
        line->RemoveProduct(1);
        if (line->amount <= 0) RemoveProductFromCartList(product);
        --totalItemOnCart;
        onCartListChange.Raise();
    }
    /// The whole line.
    void RemoveProductFromCartList(const Product& product) {
        const auto line = std::ranges::find(cartList, &product, &CartContent::product);
        if (line == cartList.end()) return;
        totalItemOnCart -= line->amount;
        cartList.erase(line);
        onCartListChange.Raise();
    }
    void ClearCart() {
        cartList.clear();
        totalItemOnCart = 0;
        onCartListChange.Raise();
    }

    const std::vector<T>& ProductList() const { return productList; }
    /// In the order in which their products were first added.
    const std::vector<CartContent>& CartList() const { return cartList; }

    Event<> onCartListChange;

protected:
    int mobileCartContentLimit = 50;
    int pcCartContentLimit = 100;
    std::vector<T> productList;
    std::vector<CartContent> cartList;
    int totalItemOnCart = 0;

private:
    const CartContent* LineOf(const Product& product) const {
        const auto line = std::ranges::find(cartList, &product, &CartContent::product);
        return line == cartList.end() ? nullptr : &*line;
    }
    CartContent* LineOf(const Product& product) {
        return const_cast<CartContent*>(std::as_const(*this).LineOf(product));
    }
};

}  // namespace varuk
