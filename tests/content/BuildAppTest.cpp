#include "business/upgrades/BusinessUpgradeManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using BuildAppTest = WorldTest;

/// The Build app's figure for each tier of a station is what that tier of the station really does. The
/// cookers and pans, which count for the whole kitchen, are measured there (`KitchenUpgrade`).
TEST_F(BuildAppTest, EachTiersFigureIsWhatTheStationOfThatTierDoes) {
    StartWithRealContent(R"(
- Scene: Kitchen Alone
  objects:
    - {name: Upgrades, from: Managers/BusinessUpgradeManager}
    - {name: Rice Rack, from: kitchen/rice-rack}
    - {name: Racks, from: storage/kitchen-racks}
    - {name: Storage, from: kitchen/storage}
    - {name: Sambal, from: kitchen/sambal}
)");
    The<Scenes>().LoadNow("Kitchen Alone");
    const auto& manager = Find<BusinessUpgradeManager>("Upgrades");
    Object& storage = Find("Storage");
    Object& sambal = Find("Sambal");

    // What each tier of each station does, by the tier counted from 1.
    const std::pair<BusinessFeatureIDEnum, std::function<int(int)>> stations[] = {
        {BusinessFeatureIDEnum::CoolerBox,
         [&](int tier) {
             return storage.Find(fmt::format("Cooler {}", tier))->Get<CoolerBox>()->maxCapacity;
         }},
        {BusinessFeatureIDEnum::Sambel,
         [&](int tier) {
             return sambal.Find(fmt::format("Tier {}", tier))->Get<MejaUlekSambal>()->maxSambalStock;
         }},
        {BusinessFeatureIDEnum::AssemblingDesk,
         [&](int tier) {
             Object& table = Spawn(fmt::format("kitchen/assembling-table-{}", tier));
             return static_cast<int>(
                 table.GetAllInChildren<ReadyVarukOrderVisual>(Search::IncludeInactive).size());
         }},
    };
    for (const auto& [id, does] : stations) {
        const BusinessUpgradeFeatureContainer* feature = manager.GetFeature(id);
        ASSERT_NE(feature, nullptr);
        for (int index = 0; index < static_cast<int>(feature->tiers.size()); ++index) {
            SCOPED_TRACE(fmt::format("{}, tier {}", feature->featureDescStringID, index + 1));
            EXPECT_EQ(feature->tiers[index].genericValue, does(index + 1));
        }
    }
}

}  // namespace
}  // namespace varuk
