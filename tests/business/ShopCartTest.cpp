/*
 * Checks the shop's cart from the first unit added to the paid order: capacity, line order, prices
 * after skills, which products the rank allows, and the checkout. The fixture builds a small shop
 * of its own and counts each change event of the groceries cart, which is how a silent refusal can
 * be told from an accepted unit.
 */
#include "business/delivery/DeliverySystem.h"
#include "business/shop/ShopProducts.h"
#include "player/hub/PlayerScript.h"
#include "support/SavedGameTest.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

// Tests pick products by their place in this list: 0 is dear at 1000, with no delay, 1 is the rice
// sack with two days, 2 is the chili crate for rank 3. The entries start at the margin because
// they define an item and a template, unlike the indented scene objects placed before them.
constexpr const char* kShop = R"(
- {BuildItem: dear, template: items/fish-pack, itemNameID: item-fish-pack, itemPrices: {buyPrice: 1000}}
- Template: test/shop
  children:
    - name: Groceries
      GroceriesCartManager:
        productList:
          - {productData: dear, Ingredienttype: Lalapan}
          - {productData: rice-sack, Ingredienttype: Beras, deliveryDuration: 2}
          - {productData: chili-crate, Ingredienttype: Cabe, requiredLevel: 3}
    - name: Tables
      DinnerTableCartManager:
        productList: [{productData: dear, seattype: FourSeat}]
)";

class ShopCartTest : public SavedGameTest {
protected:
    ShopCartTest() {
        Launch("Game", "    - {name: Shop, from: test/shop}\n    - {from: Managers/DeliverySystem}\n" +
                           std::string(kShop));
        groceries = &Find<GroceriesCartManager>("Shop/Groceries");
        // Connected before any test adds a product, so changes starts from 0 and misses nothing.
        groceries->onCartListChange.Add(&listener, [this] { ++changes; });
    }
    const GroceriesProduct& Product(int index) { return groceries->ProductList()[index]; }

    GroceriesCartManager* groceries = nullptr;
    Lifetime listener;
    int changes = 0;
};

TEST_F(ShopCartTest, TheCartHoldsFiftyItemsInTheOrderOfTheirFirstAdding) {
    EXPECT_EQ(groceries->TotalProductCount(), 0);
    EXPECT_EQ(groceries->TotalCartValue(), 0);
    EXPECT_EQ(groceries->GetProductCount(Product(0)), 0);
    for (int i = 0; i < 40; ++i) groceries->AddProductToCart(Product(1));
    for (int i = 0; i < 10; ++i) groceries->AddProductToCart(Product(0));
    // 40 + 10 fill the cart, with one event for each unit added.
    ASSERT_EQ(changes, 50);
    groceries->AddProductToCart(Product(2));
    EXPECT_EQ(changes, 50) << "the 51st is refused without a word";
    EXPECT_EQ(groceries->GetProductCount(Product(2)), 0);

    // Takes out the whole line of 10 at once, which leaves 40. Of the 11 units added next ten fit
    // and the last is refused.
    groceries->RemoveProductFromCartList(Product(0));
    for (int i = 0; i < 11; ++i) groceries->AddProductToCart(Product(0));
    EXPECT_EQ(groceries->GetProductCount(Product(0)), 10);
    EXPECT_EQ(groceries->CartList().back().product, &Product(0)) << "a line added again goes last";
    EXPECT_TRUE(groceries->IsCartMaxCapacity());
}

TEST_F(ShopCartTest, RemovingTheLastUnitDropsTheLineAndTheCountByOne) {
    groceries->AddProductToCart(Product(0));
    groceries->AddProductToCart(Product(1));
    changes = 0;
    groceries->RemoveProductFromCart(Product(0));
    // One call raises the event twice when it takes the last unit and the line with it, so a
    // listener has to bear being called again for the same removal.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(groceries->CartList().size(), 1u);
    EXPECT_EQ(groceries->TotalProductCount(), 1);
    groceries->RemoveProductFromCart(Product(0));
    EXPECT_EQ(groceries->TotalProductCount(), 1) << "a product without a line is passed over";
}

TEST_F(ShopCartTest, EachKindOfProductTakesItsOwnSkillOffThePrice) {
    PlayerScript::Instance()->buyPriceMachineReductionSkillBuff = 10;
    PlayerScript::Instance()->buyPriceDecorReductionSkillBuff = 25;
    for (int i = 0; i < 3; ++i) groceries->AddProductToCart(Product(0));
    // 3 * 1000 less 10% is 2700. Groceries go by the machine skill, and the 25% for decor leaves
    // them alone.
    EXPECT_FLOAT_EQ(groceries->CalculateProductPrice(Product(0)), 2700);

    auto& tables = Find<DinnerTableCartManager>("Shop/Tables");
    tables.AddProductToCart(tables.ProductList()[0]);
    tables.AddProductToCart(tables.ProductList()[0]);
    // 2 * 1000 less 25% is 1500: tables go by the decor skill.
    EXPECT_FLOAT_EQ(tables.TotalCartValue(), 1500);
    EXPECT_EQ(tables.ProductList()[0].SeatCount(), 4);
}

TEST_F(ShopCartTest, ProductsUnlockWithTheBusinessRank) {
    EXPECT_TRUE(Product(0).isProductUnlocked());
    EXPECT_FALSE(Product(2).isProductUnlocked());
    // This scene has no rank ladder, so the rank comes from roles.
    roles.rank = 3;
    EXPECT_TRUE(Product(2).isProductUnlocked());
}

TEST_F(ShopCartTest, TheHighestRankDecidesWhatIsListedAndWhatIsComingSoon) {
    // This scene has a ladder but no shop, so the rows below use products made on the spot and
    // leave groceries alone.
    Launch("Game", "    - {from: Managers/BusinessTierSystem, BusinessTierSystem: {maxTier: 3}}\n");
    struct Row {
        int requiredLevel;
        bool listed, comingSoon, unlocked;
    };
    // With a cap of 3, products are listed up to one rank above it: 4 is shown as coming soon and
    // 5 is hidden. Rank 3 can be reached but has not been, so it is listed and locked.
    for (const Row& row : {Row{1, true, false, true}, Row{3, true, false, false}, Row{4, true, true, false},
                           Row{5, false, false, false}}) {
        GroceriesProduct product;
        product.requiredLevel = row.requiredLevel;
        EXPECT_EQ(product.isProductAvailable(), row.listed) << row.requiredLevel;
        EXPECT_EQ(product.isProductComingSoon(), row.comingSoon) << row.requiredLevel;
        EXPECT_EQ(product.isProductUnlocked(), row.unlocked) << row.requiredLevel;
    }
}

TEST_F(ShopCartTest, ACheckoutChargesFirstAndOrdersEachUnitOnlyWhenPaid) {
    groceries->AddProductToCart(Product(1));
    groceries->AddProductToCart(Product(1));
    groceries->AddProductToCart(Product(0));
    const float total = groceries->TotalCartValue();
    // One short of the total: the order must fail as a whole, with no money taken and no delivery
    // begun.
    Game().SetCurrency(MoneyType::Kp, total - 1);
    EXPECT_FALSE(groceries->ConfirmOrder());
    EXPECT_EQ(Kp(), total - 1);
    EXPECT_TRUE(DeliverySystem::Instance()->Orders().empty());

    Game().SetCurrency(MoneyType::Kp, total);
    EXPECT_TRUE(groceries->ConfirmOrder());
    EXPECT_EQ(Kp(), 0);
    std::vector<std::string> ordered;
    for (const auto& order : DeliverySystem::Instance()->Orders()) {
        ordered.push_back(fmt::format("{} {}", order->item->ItemID(), order->deliveryTime));
    }
    // Each unit becomes an order of its own with its product's delivery time, so two rice sacks
    // give two entries, in the order of the cart's lines.
    EXPECT_THAT(ordered, testing::ElementsAre("rice-sack 2", "rice-sack 2", "dear 0"));
    EXPECT_EQ(groceries->TotalProductCount(), 3) << "the screen empties the cart";
}

}  // namespace
}  // namespace varuk
