#pragma once

#include "business/shop/CartManager.h"

namespace varuk {

/// The tab and the kind of a grocery.
enum class IngredientType { Tombi, Beras, Lalapan, Cabe };

/// Cooking stock for the stall.
struct GroceriesProduct : Product {
    static void Describe(Type<GroceriesProduct>& type);

    /// The machine price cut of the player's skills.
    float PriceCut() const override;

    /// Shown by the tier badges; 0 shows none.
    int ingredientTier = 0;
    IngredientType Ingredienttype = IngredientType::Tombi;
};

enum class SeatType { TwoSeat, FourSeat };

/// A table for the guests.
struct DinnerTableProduct : Product {
    static void Describe(Type<DinnerTableProduct>& type);

    /// The decoration price cut of the player's skills.
    float PriceCut() const override;
    /// 2, 4, or 0 for a kind that has no number.
    int SeatCount() const;

    int seatTier = 0;
    SeatType seattype = SeatType::TwoSeat;
    /// Only shown.
    int experiencePoints = 0;
};

/// The tab and the surface of a decoration.
enum class DecorType { Ceiling, Wall, Floor };

/// A decoration for the stall or the home.
struct DecorStoreProduct : Product {
    static void Describe(Type<DecorStoreProduct>& type);

    /// The decoration price cut of the player's skills.
    float PriceCut() const override;

    DecorType decorType = DecorType::Floor;
};

/// Charges a cart and turns each of its units into a delivery order.
template <class T>
class CheckoutCart : public CartManager<T> {
public:
    /// Charges the whole cart in Kp first; only then does it place the orders, one for each unit. False, with
    /// nothing ordered or charged, when the money does not reach. It leaves the cart as it is.
    bool ConfirmOrder();
};

class GroceriesCartManager : public CheckoutCart<GroceriesProduct> {
public:
    static void Describe(Type<GroceriesCartManager>& type);

    /// The first of that kind in the catalogue, or null.
    const GroceriesProduct* GetProduct(IngredientType ingredientType) const;
};

class DinnerTableCartManager : public CheckoutCart<DinnerTableProduct> {
public:
    static void Describe(Type<DinnerTableCartManager>& type);

    const DinnerTableProduct* GetProduct(SeatType seatType) const;
};

/// Charges like the other shops, and counts each unit towards the decoration achievements.
class DecorStoreCartManager : public CheckoutCart<DecorStoreProduct> {
public:
    static void Describe(Type<DecorStoreCartManager>& type);

    bool ConfirmOrder();
    const DecorStoreProduct* GetProduct(DecorType type) const;
};

}  // namespace varuk
