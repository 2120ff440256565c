/*
 * Checks which tables may seat guests, in what order their seats are given, and what the price
 * board and the customer's card show. Tables are put down through one helper that spawns them,
 * marks them placed and announces them, after which the stall knows them and hands out their
 * seats. The scene starts without a table, so every free seat comes from the test itself. The
 * board and the card are spawned alone and driven by direct calls, with no customer behind them.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "restaurant/customers/CustomerCanvasScript.h"
#include "restaurant/shift/PriceListBoard.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/WorldTest.h"
#include "ui/text/LanguageText.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// The stall's manager, and a dining floor from x = -2 to 2.
class Dining : public WorldTest {
protected:
    Dining() {
        StartWithRealContent(R"(
- Scene: Floor
  objects:
    - {name: Game Manager, from: Managers/GameManager}
    - {name: Restaurant, from: Managers/RestoVarukTombiManager}
    - {name: Dining Floor, from: restaurant/dining-floor, scale: [4, 1, 4]}
)");
        The<Scenes>().LoadNow("Floor");
        RunFrames();
    }

    // Spawns the table where it shall stand and only then announces it, because OnTablePlace
    // judges the position that the table has at that moment. The yaw is in degrees about the
    // vertical axis and decides which way the stools reach.
    VarukRestoTable& Place(std::string_view item, Vec3 at, float yaw = 0) {
        auto& table =
            *Spawn(fmt::format("items/{}", item), {.position = at, .rotation = FromEuler({0, yaw, 0})})
                 .Get<VarukRestoTable>();
        table.Get<PickablesScript>()->SetIsPlaced(true);
        table.OnTablePlace();
        return table;
    }
    static RestoVarukTombiManager& Stall() { return *RestoVarukTombiManager::Existing(); }
};

TEST_F(Dining, ATableSeatsOnlyOnTheDiningFloorAndCountsOnceMoved) {
    // At x = 8 the table is far beyond the floor's edge at 2. It is registered all the same but
    // inactive, and an inactive table offers no seat, so GetEmptySeat gives an empty handle.
    VarukRestoTable& outside = Place("dining-table-two", {8, 0, 0});
    EXPECT_EQ(Stall().Tables().size(), 1u) << "a table outside is still registered";
    EXPECT_FALSE(outside.IsTableActive());
    EXPECT_FALSE(Stall().GetEmptySeat());

    // Taking the table up removes it from the stall's list, and placing it again adds it and
    // judges the new spot. Moving it without this pair would leave the old verdict standing.
    outside.OnTableTake();
    EXPECT_TRUE(Stall().Tables().empty());
    outside.GetObject().SetPosition({0.5f, 0, 0});
    outside.OnTablePlace();
    EXPECT_TRUE(outside.IsTableActive());
    EXPECT_EQ(Stall().GetEmptySeat(), outside.Seats().front());

    // A stool beyond the floor's edge could be in a wall, where nobody reaches it.
    EXPECT_FALSE(Place("dining-table-two", {1.5f, 0, 0}, 90).IsTableActive());
    // The table's centre is the same as above, half a unit inside the edge at 2. Turned by 90
    // degrees its stools reach along x and past the edge; unturned they stay within it. The stools
    // decide, not the centre.
    EXPECT_TRUE(Place("dining-table-two", {1.5f, 0, 0}).IsTableActive());
}

TEST_F(Dining, SeatsAreGivenInOrderAndATakenSeatLocksTheTableUntilTheDayIsReset) {
    VarukRestoTable& four = Place("dining-table-four", {0, 0, 0});
    const auto& seats = four.Seats();
    ASSERT_EQ(seats.size(), 4u);
    const auto sitter = Spawn("diners/budi").Get<CustomerBaseClass>();
    // One sitter holds both seats, which is enough here: a seat counts as taken by its
    // reservation, whoever made it. With 0 and 1 gone the next in order is seat 2.
    for (int seat = 0; seat < 2; ++seat) seats[seat]->ReserveSeat(sitter);
    EXPECT_EQ(Stall().GetEmptySeat(), seats[2]);

    // The table looks at its seats only when it is told that someone came or left. With a seat
    // reserved it then drops out of the pickable layer, so it cannot be carried off under its
    // guests.
    four.OnCustomerArrivedOrLeaveTable();
    EXPECT_EQ(four.GetObject().GetLayer(), Layer{}) << "a table with guests can be picked up";
    // A plate is left showing so that the reset has something to clear. The reset must free the
    // seats, unlock the table and hide the plate, or the next day would begin with the guests of
    // the last.
    seats[0]->EnableVarukVisual(true);
    Stall().ResetAllVarukTable();
    EXPECT_EQ(four.GetObject().GetLayer(), kPickableLayer) << "the table stays locked the next morning";
    EXPECT_EQ(Stall().GetEmptySeat(), seats[0]);
    EXPECT_FALSE(seats[0]->VarukVisual()->IsActive());
}

TEST_F(Dining, ThePriceBoardShowsEachPartDoubledAndAgreesWithThePriceList) {
    auto& board = *Spawn("stall/price-board").Get<PriceListBoard>();
    board.Refresh();
    EXPECT_EQ(board.tombiPrice.text->Variant().texts.at("price"), "Kp 12");
    EXPECT_EQ(board.takeawayPrice.text->Variant().texts.at("price"), "Kp 2");

    // Every row is the fish and the parts that it lists.
    for (const VarukPricingContainer& row : Stall().PriceList()) {
        ASSERT_TRUE(row.hasTombi) << "a plate is not a plate without fish";
        const int parts = board.tombiPrice.price + (row.hasNasi ? board.nasiPrice.price : 0) +
                          (row.hasLalap ? board.lalapanPrice.price : 0) +
                          (row.hasSambal ? board.sambalPrice.price : 0);
        // The flags name the failing row in the order rice, vegetables, sambal. The sum is
        // compared with the price list that customers pay by, so a change to one side alone fails
        // here.
        EXPECT_EQ(row.price, static_cast<float>(parts)) << row.hasNasi << row.hasLalap << row.hasSambal;
    }
    // Fish is in every row, while rice, vegetables and sambal may each be there or not: 2 * 2 * 2
    // = 8 rows.
    EXPECT_EQ(Stall().PriceList().size(), 8u) << "one row for each plate with fish";
}

TEST_F(Dining, TheCardShowsPaymentTipAndLinesInTheirColours) {
    auto& canvas = *Spawn("restaurant/customer-canvas").Get<CustomerCanvasScript>();
    const auto shown = [&](std::string_view path) { return Find(path).IsActive(); };
    const auto label = [&](std::string_view path) -> TextLabel& { return *Find(path).Get<TextLabel>(); };

    canvas.ShowOrder(true, false, true);
    EXPECT_TRUE(shown("Panels/Order/Dishes/Fish") && shown("Panels/Order/Dishes/Rice"));
    EXPECT_FALSE(shown("Panels/Order/Dishes/Vegetables"));
    EXPECT_TRUE(shown("Panels/Order/Dishes/Sambal"));
    canvas.UpdatePatienceTimer(15, 60);
    // 15 of 60 fills a quarter of the bar.
    EXPECT_FLOAT_EQ(Find("Panels/Order/Patience").Get<Bar>()->Fraction(), 0.25f);

    canvas.ShowPay(12000, 0, true);
    EXPECT_FALSE(shown("Panels/Order"));
    EXPECT_TRUE(shown("Panels/Pay") && shown("Panels/Pay/Tip"));
    EXPECT_EQ(label("Panels/Pay/Paid/Amount").Text(), "12,000");
    // The colour is kept as the reference for the two checks below. The tip's label can be read
    // whether or not its panel is shown.
    const Color complaint = label("Panels/Pay/Tip/Amount").GetColor();

    // The last argument alone decides whether the tip panel shows: a tip of 0 was shown above, and
    // one of 500 is hidden here.
    canvas.ShowPay(12000, 500, false);
    EXPECT_FALSE(shown("Panels/Pay/Tip"));
    EXPECT_NE(label("Panels/Pay/Tip/Amount").GetColor(), complaint)
        << "a paid tip in the colour of complaint";

    // A second call while the line is already up must leave the panel showing and the colour
    // unchanged. Only the start of the text's ID is compared, as its ending may vary between
    // calls.
    for (int twice = 0; twice < 2; ++twice) {
        canvas.ShowDialogue(CustomerDialogue::WrongOrder);
        EXPECT_TRUE(shown("Panels/Dialogue"));
        EXPECT_THAT(Find("Panels/Dialogue/Line").Get<LanguageText>()->StringID(),
                    testing::StartsWith("customer-bad-rating-wrong-order-"));
        EXPECT_EQ(label("Panels/Dialogue/Line").GetColor(), complaint);
    }
    canvas.ShowDialogue(CustomerDialogue::None);
    EXPECT_FALSE(shown("Panels/Dialogue"));
}

}  // namespace
}  // namespace varuk
