/*
 * Checks that described types survive JSON and that assets written in YAML inherit from and refer
 * to each other. Describe lists a type's fields, and Portion is read through the same description
 * in both formats. The JSON tests compare whole records with the defaulted equality, so a field
 * that changed by mistake shows up.
 */
#include "engine/content/Json.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

// The gap after Raw makes Burnt 3, which shows that JSON holds the value and not the position in
// the list. YAML uses the name.
enum class Doneness { Raw, Golden = 2, Burnt };

struct Portion {
    static void Describe(Type<Portion>& type) {
        type.Field("doneness", &Portion::doneness);
        type.Field("at", &Portion::at);
    }
    bool operator==(const Portion&) const = default;

    Doneness doneness = Doneness::Raw;
    Vec3 at;
};

struct Order {
    static void Describe(Type<Order>& type) {
        type.Field("name", &Order::name);
        type.Field("price", &Order::price);
        type.Field("ticks", &Order::ticks);
        type.Field("paid", &Order::paid);
        type.Field("portions", &Order::portions);
    }
    bool operator==(const Order&) const = default;

    std::string name = "default";
    float price = 9;
    std::int64_t ticks = 0;
    bool paid = false;
    std::vector<Portion> portions;
};

struct Dish : Asset {
    static void Describe(Type<Dish>& type) {
        type.Field("color", &Dish::color);
        type.Field("portion", &Dish::portion);
        type.Field("goesWith", &Dish::goesWith);
        // Marks the strings as ids of dishes, so an id that does not exist is reported although
        // the field holds no pointer.
        type.Field("sideIds", &Dish::sideIds).Names(AssetIds<Dish>());
    }

    Color color;
    Portion portion;
    const Dish* goesWith = nullptr;
    std::vector<std::string> sideIds;
};
struct Feast : Dish {};
VARUK_REGISTER(Feast);

TEST(JsonTest, ARecordComesBackExactly) {
    // The tick count is above 2^53, so passing through a double would round it. The floats must be
    // written with enough digits to read back as equal.
    const Order order{
        "Bu \"Siti\" é\n", 0.1f, 639018000000000001, true, {{Doneness::Burnt, {1, -2.5f, 1e-7f}}}};
    const std::string text = ToJson(order);
    EXPECT_EQ(text, R"({"name":"Bu \"Siti\" é\n","price":0.1,"ticks":639018000000000001,"paid":true,)"
                    R"("portions":[{"doneness":3,"at":{"x":1,"y":-2.5,"z":1e-07}}]})");

    Order read;
    Problems problems;
    ASSERT_TRUE(FromJson(text, read, problems));
    EXPECT_EQ(read, order);
}

TEST(JsonTest, MissingAndUnknownKeysAreFine) {
    Order order;
    Problems problems;
    // A null leaves the default in place, and an unknown key is passed over together with the
    // nested value it holds.
    ASSERT_TRUE(FromJson(R"({"paid": true, "name": null, "fromTheFuture": [1, {}]})", order, problems));
    EXPECT_EQ(order, Order{.paid = true});
}

TEST(JsonTest, BrokenTextOrAWrongTypeChangesNothing) {
    // Several cases set "paid" correctly before the mistake, so reading straight into the caller's
    // record would leave it half changed. The last one nests so deeply that a reader without a
    // depth limit could run out of stack.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 R"({"paid": true, "name": "cut)",
                                 R"({"paid": true} x)",
                                 R"({"paid": true, "price": "5"})",
                                 R"({"paid": 1})",
                                 R"({"name": 5})",
                                 R"({"ticks": 1.5})",
                                 R"({"price": 1e99})",
                                 R"({"portions": {}})",
                                 R"({"portions": [{"at": 3}]})",
                                 std::string(100000, '[')};
    for (const std::string& text : cases) {
        Order order;
        Problems problems;
        EXPECT_FALSE(FromJson(text, order, problems)) << text.substr(0, 40);
        EXPECT_FALSE(problems.IsEmpty());
        EXPECT_EQ(order, Order{});
    }
}

using AssetTest = WorldTest;

TEST_F(AssetTest, AssetsInheritReferToEachOtherAndCanBeWrittenInPlace) {
    Start(R"(
- {Palette: food, colors: {crust: "#ff8000", dark-crust: crust*0.5}}
- {Dish: fish, color: dark-crust@0.25, portion: {doneness: Golden, at: 2}, goesWith: feast}
- {Feast: feast, from: fish, portion: {at: [1, 2, 3]}, goesWith: fish}
- {Dish: rice, goesWith: {color: "#000"}, sideIds: [fish, gravy]}
)");
    const Content& content = world->GetContent();
    const Dish& fish = content.Get<Dish>("fish");
    // Half of ff8000 is 804000, and an alpha of 0.25 is 40 in hex.
    EXPECT_EQ(fish.color.ToHex(), "#80400040");
    // The fish refers to a feast that is defined after it and that refers back, so references must
    // cope with both order and cycles.
    EXPECT_EQ(fish.goesWith, content.Find<Feast>("feast"));
    EXPECT_EQ(fish.goesWith->goesWith, &fish);
    // The feast overrides one field inside the portion and keeps the inherited Golden.
    EXPECT_EQ(fish.goesWith->portion, (Portion{Doneness::Golden, {1, 2, 3}}));
    EXPECT_EQ(content.Find<Feast>("fish"), nullptr);

    const ExpectedError error("test.yaml:5: there is no Dish \"gravy\"");
    EXPECT_EQ(content.Get<Dish>("rice").goesWith->color, kBlack);
}

}  // namespace
}  // namespace varuk
