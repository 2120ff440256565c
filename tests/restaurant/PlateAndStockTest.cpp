/*
 * Checks how plates and stock carry their state in a string of fields separated by "|", and which
 * of their parts they show for it. Items are spawned straight from the real content with no scene
 * loaded, then read back through GetItemProperties or by looking at which child objects are
 * active. A plate has seven fields, of which the last two may be missing, while stock needs both
 * of its two. A string that cannot be read must leave the item as it was, so the cases start from
 * known values that a reset would change.
 */
#include "engine/widgets/ImageBox.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "support/WorldTest.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

class PlateTest : public WorldTest {
protected:
    PlateTest() { StartWithRealContent(); }

    // An empty string leaves the plate as its template has it.
    PiringVaruk& Plate(const std::string& properties = {}) {
        return *DataManager::GetBuildItemData("piring-varuk")->Spawn(properties).Get<PiringVaruk>();
    }
    // A missing part is reported as a failure of its own. Returning false alone would let a check
    // that something is hidden pass on a misspelt name.
    bool Shows(PiringVaruk& plate, std::string_view part) {
        const Handle<Object> object = plate.GetObject().Find(part);
        if (!object) ADD_FAILURE() << "no " << part;
        return object && object->IsActive();
    }
};

TEST_F(PlateTest, TheStringIsReadFieldByFieldAndWrittenInOneForm) {
    struct Case {
        std::string text;
        std::string written;
    };
    // Flags are read in any letter case and with blanks around them, and written as True or False.
    // An empty or unreadable customer becomes 0, an unreadable seventh field becomes -99, and
    // further fields are dropped.
    const Case cases[] = {
        // The assembling table writes "FALSE" and leaves the customer out.
        {"True|True|True|FALSE|False||0", "True|True|True|False|False|0|0"},
        {"True|False|False|FALSE|False||0", "True|False|False|False|False|0|0"},
        {" true |FALSE|TRUE|false|True| -12 |+4", "True|False|True|False|True|-12|4"},
        {"True|True|False|True|False|55|x", "True|True|False|True|False|55|-99"},
        {"True|True|False|True|False|oops|3|extra", "True|True|False|True|False|0|3"},
        // Five or six fields leave the rest as it was.
        {"False|True|True|False|False", "False|True|True|False|False|7|2"},
        {"True|False|True|True|True|9", "True|False|True|True|True|9|2"},
        // Damage changes nothing at all.
        {"", "False|False|False|False|False|7|2"},
        {"True|True|True", "False|False|False|False|False|7|2"},
        {"True|yes|True|False|False|1|1", "False|False|False|False|False|7|2"},
    };
    for (const auto& [text, written] : cases) {
        // Each case gets a fresh plate whose numbers are 7 and 2, so a field left alone can be
        // told from one set to 0. Six fields ending in 9 thus give 9|2, and damage gives back the
        // whole starting string.
        PiringVaruk& plate = Plate("False|False|False|False|False|7|2");
        plate.SetItemProperties(text);
        EXPECT_EQ(plate.GetItemProperties(), written) << '"' << text << '"';
    }
}

TEST_F(PlateTest, OnlyASeventhFieldRefreshesWhatIsShown) {
    PiringVaruk& plate = Plate();
    EXPECT_FALSE(Shows(plate, "Fish"));
    // Six fields change what the plate holds but not what it shows, so the fish stays hidden. The
    // same string with a seventh field brings the picture up to date.
    plate.SetItemProperties("True|True|False|False|False|3");
    EXPECT_FALSE(Shows(plate, "Fish"));
    plate.SetItemProperties("True|True|False|False|False|3|1");
    EXPECT_TRUE(Shows(plate, "Fish"));
    EXPECT_TRUE(Shows(plate, "Vegetables"));
    EXPECT_FALSE(Shows(plate, "Rice"));
    EXPECT_TRUE(Shows(plate, "Dish"));
    EXPECT_FALSE(Shows(plate, "Package"));
}

TEST_F(PlateTest, APackageHidesThePortionsAndShowsItsOwnSambal) {
    PiringVaruk& plate = Plate("True|True|True|True|False|0|0");
    EXPECT_TRUE(Shows(plate, "Sambal"));
    // Only the fifth field changes; the ingredients stay in the string though their portions are
    // hidden. The sambal moves from the dish to its bag. A reset then clears every field and
    // brings the dish back.
    plate.SetTakeAway();
    for (const char* hidden : {"Dish", "Fish", "Vegetables", "Rice", "Sambal"})
        EXPECT_FALSE(Shows(plate, hidden));
    EXPECT_TRUE(Shows(plate, "Package"));
    EXPECT_TRUE(Shows(plate, "Sambal Bag"));
    EXPECT_EQ(plate.GetItemProperties(), "True|True|True|True|True|0|0");

    plate.ResetPiring();
    EXPECT_EQ(plate.GetItemProperties(), "False|False|False|False|False|0|0");
    EXPECT_TRUE(Shows(plate, "Dish"));
    EXPECT_FALSE(Shows(plate, "Package"));
}

TEST_F(PlateTest, APortionGrowsOnceToItsOwnSize) {
    PiringVaruk& plate = Plate();
    Object& fish = *plate.GetObject().Find("Fish");
    // The full size is taken while the fish is still hidden, because adding the ingredient sets
    // the scale to 0 before the growth begins.
    const Vec3 full = fish.LocalScale();
    plate.AddIngredient(Ingredient::Tombi);
    EXPECT_TRUE(fish.IsActive());
    EXPECT_EQ(fish.LocalScale(), Vec3(0));
    RunSeconds(PiringVaruk::VISUAL_DURATION / 2);
    const Vec3 halfway = fish.LocalScale();
    // Halfway through the time the fish is already past half its size, so the growth is fast at
    // first and slows towards the end. An even growth would stand at about one half here.
    EXPECT_GT(halfway.x, 0.5f * full.x);
    EXPECT_LT(halfway.x, full.x);

    // Adding fish again must not restart the growth. A restart would drop the scale to nearly 0,
    // well below the halfway size noted before.
    plate.AddTombi();
    RunFrames();
    EXPECT_GE(fish.LocalScale().x, halfway.x) << "a second portion started it again";
    RunSeconds(PiringVaruk::VISUAL_DURATION);
    EXPECT_EQ(fish.LocalScale(), full);
    EXPECT_TRUE(plate.HasIngredient(Ingredient::Tombi));
    EXPECT_FALSE(plate.HasIngredient(Ingredient::Cabai));
}

TEST_F(PlateTest, StockTravelsAsAmountAndBurntness) {
    auto& tray = *DataManager::GetBuildItemData("fried-fish")->Spawn().Get<VarukIngredient>();
    EXPECT_EQ(tray.GetItemProperties(), "3|FALSE");
    // Stock writes TRUE and FALSE in capitals, unlike the plate. Both fields must be readable for
    // either to count: "5" alone and "5|maybe" keep the template's amount of 3.
    const std::pair<std::string, std::string> cases[] = {
        {"5|True", "5|TRUE"},
        {"5|TRUE", "5|TRUE"},
        {"8|FALSE", "8|FALSE"},
        {" 5 | False ", "5|FALSE"},
        // An empty or damaged string leaves the template's.
        {"", "3|FALSE"},
        {"x|True", "3|FALSE"},
        {"5", "3|FALSE"},
        {"5|maybe", "3|FALSE"},
    };
    for (const auto& [text, written] : cases) {
        auto& stock = *DataManager::GetBuildItemData("fried-fish")->Spawn(text).Get<VarukIngredient>();
        EXPECT_EQ(stock.GetItemProperties(), written) << '"' << text << '"';
    }
}

TEST_F(PlateTest, AnOpenedBoxOpensAgainWhenShownAndAHiddenOneWaits) {
    auto& shown = *DataManager::GetBuildItemData("vegetable-crate")->Spawn().Get<VarukIngredient>();
    // Reading the string opens the box only if the object is active at that moment. The hidden
    // crate takes over the amount of 4 but stays shut, and showing it does not open it by itself.
    shown.SetItemProperties("4|False");
    EXPECT_TRUE(shown.IsBoxOpen());

    auto& hidden = *DataManager::GetBuildItemData("vegetable-crate")
                        ->Spawn({}, {.active = false})
                        .Get<VarukIngredient>();
    hidden.SetItemProperties("4|False");
    EXPECT_EQ(hidden.stockAmount, 4);
    EXPECT_FALSE(hidden.IsBoxOpen());
    hidden.GetObject().SetActive(true);
    EXPECT_FALSE(hidden.IsBoxOpen());
}

TEST_F(PlateTest, RawStockSaysWhatCookingMakesOfIt) {
    const struct {
        const char* item;
        Ingredient type;
        const char* produce;
    } cases[] = {{"raw-fish", Ingredient::Tombi, "fried-fish"},
                 {"fish-pack", Ingredient::Tombi, "fried-fish"},
                 {"rice-sack", Ingredient::Nasi, "cooked-rice"}};
    // Single fish and packs share one type and lead to the same cooked item, so they differ in
    // amount and not in what comes of them. The item is asserted before its ID is read through the
    // handle.
    for (const auto& [item, type, produce] : cases) {
        auto& stock = *DataManager::GetBuildItemData(item)->Spawn().Get<VarukStock>();
        EXPECT_EQ(stock.type, type) << item;
        ASSERT_TRUE(stock.produceItem) << item;
        EXPECT_EQ(stock.produceItem->ItemID(), produce);
        EXPECT_GT(stock.stockAmount, 0);
    }
    EXPECT_EQ(DataManager::GetBuildItemData("raw-fish")->Spawn().Get<VarukStock>()->stockAmount, 1);
}

TEST_F(PlateTest, PacksSacksAndCratesWearAPictureOfWhatTheyHold) {
    for (const char* item :
         {"fish-pack", "rice-sack", "vegetable-crate", "chili-crate", "tombi-box", "chili-sack"}) {
        const BuildItem& data = *DataManager::GetBuildItemData(item);
        Object& stock = data.Spawn();
        // The picture is not looked at before these frames, which give the label time to take over
        // the item's sprite.
        RunFrames(2);
        const Object* picture = stock.Find("Label/Picture");
        ASSERT_TRUE(picture) << item;
        EXPECT_EQ(picture->Get<ImageBox>()->GetSprite(), data.ItemSprite()) << item;
    }
}

}  // namespace
}  // namespace varuk
