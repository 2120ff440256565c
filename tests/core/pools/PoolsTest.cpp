/*
 * Exercises two ways of reusing objects: named pools set up in content, and a list component that
 * keeps its entries under a parent. Both are judged by identity, comparing the handles given out
 * later with those given out before. The position of a handle in the sequence shows what was
 * reused, what was skipped and what was newly made.
 */
#include "core/pools/ObjectPoolManager.h"
#include "core/pools/PooledComponent.h"
#include "core/utilities/SceneHelpers.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class Pools : public WorldTest {
protected:
    Pools() {
        Start(R"(
- {Template: thing, at: [5, 5, 5], Rotate: }
- Template: Managers/ObjectPoolManager
  ObjectPoolManager:
    listPrePoolObject:
      - {name: Plain, template: thing, startSize: 2}
      - {name: In Turn, template: thing, startSize: 2, reuseTemplate: true}
      - {name: Empty, template: thing}
)");
        pools = ObjectPoolManager::Instance();
        RunFrames();
    }

    Handle<ObjectPoolManager> pools;
};

TEST_F(Pools, APoolGrowsWhenDryAndHandsEachReturnedCopyOutOnce) {
    // A pool without a start size gives nothing, while the one that started with two makes a third
    // on demand.
    EXPECT_FALSE(pools->SpawnFromPool("Empty"));
    // The template stands at 5, 5, 5, so the position checked below shows that the given one
    // replaces it.
    const auto first = pools->SpawnFromPool("Plain", {.localPos = {1, 0, 0}});
    const auto second = pools->SpawnFromPool("Plain");
    const auto third = pools->SpawnFromPool("Plain");
    EXPECT_TRUE(first->IsActive() && third->IsActive());
    EXPECT_EQ(first->Position(), Vec3(1, 0, 0));

    // One copy is returned twice and another is destroyed while it lies in the pool. The next
    // spawn must skip the destroyed one, and the one after must not hand the same copy out again.
    for (const auto& copy : {first, second, second}) pools->BackToPool(copy);
    EXPECT_FALSE(second->IsActive());
    first->Destroy();
    RunFrames();
    EXPECT_EQ(pools->SpawnFromPool("Plain"), second);
    EXPECT_THAT(pools->SpawnFromPool("Plain").Get(), testing::Not(testing::AnyOf(second.Get(), third.Get())));
}

TEST_F(Pools, AReusingPoolGoesRound) {
    const auto first = pools->SpawnFromPool("In Turn");
    const auto second = pools->SpawnFromPool("In Turn");
    pools->BackToPool(second);
    EXPECT_NE(first, second);
    // The first copy was never returned and yet comes up again: with this option the turn alone
    // decides.
    for (const auto& next : {first, second, first}) EXPECT_EQ(pools->SpawnFromPool("In Turn"), next);
}

TEST_F(Pools, AListReusesItsEntriesInOrder) {
    TemplateOf<Rotate> source;
    // Fills the reference through the content reader, as if the name had stood in a content file.
    Reader(world->GetContent()).Read(Node::Scalar(Node::Kind::Plain, "thing"), source);
    Object& parent = world->Create("List");
    PooledComponent<Rotate> list;
    const auto show = [](int, Rotate& entry) { entry.GetObject().SetActive(true); };

    list.InitializePooled(5, source, &parent, show);
    const auto made = list.ListUsed();
    list.InitializePooled(3, source, &parent, show);
    // Two of the five entries are now hidden but kept. An index beyond the used ones, or below
    // zero, gives an empty handle.
    EXPECT_EQ(parent.GetAllInChildren<Rotate>().size(), 3u);
    EXPECT_FALSE(list[3] || list[-1]);

    list.ReturnEntry(0);
    // The entries behind a returned one move up, so an index does not stay with its object.
    EXPECT_EQ(list[0], made[1]);
    list.InitializePooled(6, source, &parent, show);
    // Two entries were in use and three were spare, so a call for six makes just one new object.
    EXPECT_EQ(parent.Children().size(), 6u);
    EXPECT_EQ(list[4], made[4]);

    std::vector<int> returned;
    list.ReturnAllEntries([&](int index, Rotate&) { returned.push_back(index); });
    // Goes from last to first, so removing an entry does not shift those still to come.
    EXPECT_THAT(returned, testing::ElementsAre(5, 4, 3, 2, 1, 0));
}

}  // namespace
}  // namespace varuk
