/*
 * Drops items into a basket that takes only what it requires, and checks its counts, its events
 * and what it restores from a save. Begin stores a save and starts the game from it, so each call
 * is a fresh load with the counts it is given. Two child objects, both off at first, serve as
 * flags: one is switched on when a throw completes the basket, the other when a load finds it
 * complete already.
 */
#include "app/SaveTables.h"
#include "core/save/LiveData.h"
#include "core/save/SaveOrder.h"
#include "player/tools/Throwables.h"
#include "support/SavedGameTest.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// A basket that wants two of "a" and one of "b", and counts how often it was complete.
class ThrowTargetTest : public SavedGameTest {
protected:
    void Begin(std::vector<GenericThrowableSystemSaveData> saved = {}) {
        PlayerData_Storage data = GameWith(0);
        data.genericThrowableSystemList = std::move(saved);
        // The save has to be stored before Launch and Enter, because the basket takes its counts
        // from it while loading.
        Store(data);
        Launch("", R"(
    - name: Basket
      at: [0, 0, 0]
      BoxCollider: {size: 1, trigger: true}
      GenericThrowableSystem:
        throwableID: basket
        requiredItems: [{requiredItem: a, requiredAmount: 2}, {requiredItem: b}]
        OnThrownComplete: {on: Thrown, call: SetActive, with: true}
        OnLoadedThrownComplete: {on: Loaded, call: SetActive, with: true}
      children: [{name: Thrown, active: false}, {name: Loaded, active: false}]
- {BuildItem: a, itemNameID: hint-place}
- {Template: items/a, from: items/pickable, with: {item: a, model: items/side-table}, RigidBody: {kinematic: false}}
- {BuildItem: b, itemNameID: hint-place}
- {Template: items/b, from: items/pickable, with: {item: b, model: items/side-table}, RigidBody: {kinematic: false}}
- {BuildItem: c, itemNameID: hint-place}
- {Template: items/c, from: items/pickable, with: {item: c, model: items/side-table}, RigidBody: {kinematic: false}}
)");
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    /// Drops one into the basket, and tells whether it was taken.
    bool Throw(std::string_view id) {
        Object& thrown = DataManager::GetBuildItemData(id)->Spawn({}, {.position = Vec3(0, 0, 0)});
        // A taken item is destroyed, which empties the handle. The plain reference must not be
        // used after the frames have run.
        const Handle<Object> handle = thrown;
        RunFrames(4);
        return !handle;
    }
    bool Raised(std::string_view which) {
        return Find(std::string("Basket/") + std::string(which)).IsActiveSelf();
    }
    void Reset(std::string_view which) { Find(std::string("Basket/") + std::string(which)).SetActive(false); }
    static std::vector<int> Saved() {
        // The counts stand in the order of requiredItems: {2, 0} means two of "a" and none of "b".
        return *OfflineDataManager::Instance()->LoadGenericThrowableSystem("basket");
    }
};

TEST_F(ThrowTargetTest, TheLastRequiredThrowCompletesItAndEveryLaterOneCompletesItAgain) {
    Begin();
    EXPECT_FALSE(Throw("c")) << "not wanted: left alone";
    for (const std::string id : {"a", "a"}) {
        ASSERT_TRUE(Throw(id));
        EXPECT_FALSE(Raised("Thrown"));
    }
    EXPECT_EQ(Saved(), (std::vector<int>{2, 0}));
    ASSERT_TRUE(Throw("b"));
    EXPECT_TRUE(Raised("Thrown"));
    // The flag stays on once raised, so it is cleared to make the next completion visible.
    Reset("Thrown");
    ASSERT_TRUE(Throw("a"));
    EXPECT_TRUE(Raised("Thrown"));
    // The third "a" is counted although only two are required.
    EXPECT_EQ(Saved(), (std::vector<int>{3, 1}));
    EXPECT_FALSE(Raised("Loaded"));
}

TEST_F(ThrowTargetTest, SavedCountsAreTakenAsFarAsBothListsGoAndACompleteOneSaysSoAtLoad) {
    // Three counts for two requirements: 2 and 1 fill them, and the surplus 7 is passed over.
    Begin({{"basket", {2, 1, 7}}});
    EXPECT_TRUE(Raised("Loaded"));
    EXPECT_FALSE(Raised("Thrown"));

    // The list is too short this time: "b" has no count and starts at 0, so one throw of it is
    // enough.
    Begin({{"basket", {2}}});
    EXPECT_FALSE(Raised("Loaded"));
    ASSERT_TRUE(Throw("b"));
    EXPECT_TRUE(Raised("Thrown"));
}

}  // namespace
}  // namespace varuk
