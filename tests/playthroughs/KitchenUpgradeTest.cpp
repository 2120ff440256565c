/*
 * Plays the kitchen through the game's own screens to check that stock survives saving, restarting
 * and upgrading, and that the figure given for cookers and pans equals their combined capacity.
 * Both tests write a starting state into a LiveData save, let the game load it, and read the
 * result back from the running managers. In the stock test one string from KitchenStock stands for
 * the whole kitchen, so the same comparison is repeated after every step that might lose
 * something. The fixture's helpers leave the phone open or closed differently, so they look at the
 * screen before pressing its key.
 */
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/save/LiveData.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/Playthrough.h"
#include "world/items/BuildItem.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

/// The kitchen's stock, every kind in one line.
std::string KitchenStock() {
    // Looked up anew on every call, so that no reference is held across a restart or an upgrade.
    // The kitchen must be loaded before this is called.
    const auto& table = *CookingSystem::Existing()->GetAsemblingTable();
    const auto& sambal = *MejaUlekSambalManager::Existing()->CurrentMejaUlek();
    const auto& cooler = *StorageSystem::Existing()->GetCollerBox();
    const auto* sack =
        World::Current().FindObject("Racks/Rack 1")->Get<GeneralStorageRackScript>()->StoredItem();
    // The table's fish count comes before its rice, so a save with currentNasi 5, currentTombi 4
    // and currentLalap 3 prints "table 4/5/3". An empty rack prints "-".
    return fmt::format("table {}/{}/{}, sambal {}/{}, cooler {}, rack {}", table.CurrentTombiStock(),
                       table.CurrentNasiStock(), table.CurrentLalapStock(), sambal.currentSambalStock,
                       sambal.currentChiliStock, cooler.CurrentCapacity(), sack ? sack->ItemID() : "-");
}

int TierOf(BusinessFeatureIDEnum feature) {
    return BusinessUpgradeManager::Existing()->GetFeature(feature)->currTier;
}

class KitchenUpgrade : public Playthrough {
protected:
    void SaveAndRestart() {
        // This line of text tells that the phone is open. Tab toggles the phone, so it is pressed
        // only then; otherwise it would open the phone over the pause menu's way.
        if (Sees("Stock up before the rush")) {
            Do("key tab");
            Do("wait 0.8");
        }
        Pause();
        Tap("Pause/Save");
        Restart();
        ReachTown();
    }
    /// Through the phone's upgrade app.
    void Upgrade(std::string_view feature) {
        // The phone is put away after an upgrade, so that it shows over the town.
        if (!Sees("Stock up before the rush")) {
            // The opposite case of SaveAndRestart: here the phone has to be open, and a blind Tab
            // would close one that already is.
            Do("key tab");
            Do("wait 0.8");
        }
        Tap("Upgrades");
        // `feature` becomes part of an object path, such as "Stations/Content/Sambel/Look", so it
        // must be the entry's object name and not its label.
        Tap(fmt::format("Stations/Content/{}/Look", feature));
        Tap("Detail/Card/Body/Upgrade");
        Tap("Confirm/Card/Body/Buttons/Yes");
        // An upgrade may show itself off before the player has the view back.
        Do("wait 6");
        if (Sees("Skip")) Tap("Skip");
        Do("wait 1");
    }
};

TEST_F(KitchenUpgrade, StockOutlastsTwoReloadsAndAnUpgradeOfEveryStation) {
    StartInTown([](LiveData& save) {
        // Has to pay for all four upgrades below, as nothing is earned on the way.
        save.money = 100000;
        save.laundryCurrTierIdx = 6;
        save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 0, .currTier = 0});
        save.cookingSystemData = {.currentNasi = 5, .currentTombi = 4, .currentLalap = 3};
        save.mejaUlekSambelData = {.currentSambalStock = 2, .currentChiliStock = 11};
        save.storageUpgradeData = {.currentStorageBoxCapacity = 7};
        save.generalStorageRackDataList = {{"rice-sack", ""}};
    });
    const std::string stock = "table 4/5/3, sambal 2/11, cooler 7, rack rice-sack";
    EXPECT_EQ(KitchenStock(), stock);
    // The first load read a save written by the test; this one reads what the game wrote itself,
    // and the next what it wrote after loading its own save.
    SaveAndRestart();
    EXPECT_EQ(KitchenStock(), stock);
    SaveAndRestart();
    EXPECT_EQ(KitchenStock(), stock);

    using enum BusinessFeatureIDEnum;
    for (const auto& [feature, name] :
         {std::pair{AssemblingDesk, "AssemblingDesk"}, std::pair{Sambel, "Sambel"},
          std::pair{CoolerBox, "CoolerBox"}, std::pair{RiceStockingShelf, "RiceStockingShelf"}}) {
        // Compared with the tier before, so the loop need not know where each station starts.
        // Checking the stock inside the loop ties a loss to the upgrade that caused it.
        const int before = TierOf(feature);
        Upgrade(name);
        EXPECT_EQ(TierOf(feature), before + 1) << name;
        EXPECT_EQ(KitchenStock(), stock) << "after upgrading " << name;
    }
    EXPECT_EQ(MejaUlekSambalManager::Existing()->CurrentMejaUlek()->tier, 2);
    EXPECT_EQ(StorageSystem::Existing()->GetCollerBox()->tier, 2);
    EXPECT_TRUE(World::Current().FindObject("Racks/Rack 3")->IsActive());
    // The upgrades themselves must be in the save too, not just the stock.
    SaveAndRestart();
    EXPECT_EQ(KitchenStock(), stock);
    EXPECT_EQ(StorageSystem::Existing()->GetCollerBox()->tier, 2);
}

/// The Build app's figure for a tier of the cookers or the pans is what all of them cook at once at that
/// tier.
TEST_F(KitchenUpgrade, TheFigureOfEachTierOfTheCookersAndPansIsWhatTheKitchenCooksAtOnce) {
    const auto total = [](const auto& utensils) {
        int portions = 0;
        for (const auto& utensil : utensils) portions += utensil->portionCapacity;
        return portions;
    };
    const auto figure = [](BusinessFeatureIDEnum feature) {
        const BusinessUpgradeFeatureContainer& station =
            *BusinessUpgradeManager::Existing()->GetFeature(feature);
        // The cast drops any fraction, so that the figure compares with a whole number of
        // portions.
        return static_cast<int>(station.GetCurrUpgradeTier()->genericValue);
    };
    using enum BusinessFeatureIDEnum;
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers are stored from 0 but traced from 1: currTier 3 is reported as "tier 4".
        SCOPED_TRACE(fmt::format("tier {}", tier + 1));
        // Each tier from the menu of a fresh start, on a save that has only that tier.
        if (tier > 0) Restart();
        StartInTown([tier](LiveData& save) {
            save.laundryFeatureUnlockedList = {
                {.featureIdEnum = static_cast<int>(RiceCooker), .currTier = tier},
                {.featureIdEnum = static_cast<int>(FryingPan), .currTier = tier}};
        });
        // Stops the test if the save's tier was not taken over, since the figures below would then
        // belong to another tier.
        ASSERT_EQ(TierOf(RiceCooker), tier);
        const CookingSystem& kitchen = *CookingSystem::Existing();
        EXPECT_EQ(total(kitchen.RiceCookers()), figure(RiceCooker));
        EXPECT_EQ(total(kitchen.FryingPans()), figure(FryingPan));
    }
}

}  // namespace
}  // namespace varuk
