#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/SaveTables.h"
#include "core/game/GameManager.h"
#include "world/map/MapScreenScript.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

std::set<std::string> ManagersOf(std::initializer_list<const std::vector<SaveStep>*> tables) {
    std::set<std::string> names;
    for (const auto* table : tables) {
        for (const SaveStep& step : *table) {
            if (step.manager) names.insert(step.manager->name);
        }
    }
    return names;
}

// A manager that is given its state when the scene starts but left out when the game saves loses whatever
// changed since; one that saves but is never given its state starts afresh each time.
TEST(SaveTablesTest, EveryManagerThatLoadsItsStateSavesItAndTheOtherWayRound) {
    const LoadOrder load = MakeLoadOrder();
    const SaveOrder save = MakeSaveOrder();
    std::set<std::string> loading = ManagersOf({&load.steps, &load.onceLoaded});
    std::set<std::string> saving = ManagersOf({&save.steps, &save.general});

    // The game manager saves its wallets itself, the map writes its target into the save whenever it changes,
    // and the store of placed items loads its own when the scene has finished loading.
    loading.erase(TypeOf<GameManager>().name);
    loading.erase(TypeOf<MapScreenScript>().name);
    saving.erase(TypeOf<PlacedObjectStorage>().name);
    EXPECT_EQ(loading, saving);
    EXPECT_GE(loading.size(), 25u);
}

}  // namespace
}  // namespace varuk
