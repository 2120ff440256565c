/*
 * Stages small rooms, aims a player at chosen points and checks where a held item may be put, how
 * its ghost and the placed object stand, and how items on the ground survive saving and loading.
 * The placement tests give an item, aim, and read the ghost or the placed object. The tests of
 * saved items first write ground records with StoreRecords and then stage the room that loads
 * them, so the records must be stored before the room. Where Stage gets false, the test steps the
 * frames itself and looks at a load still under way.
 */
#include "engine/render/MeshRenderer.h"
#include "player/HandsTest.h"

namespace varuk {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PlacementTest : public HandsTest {
protected:
    // The ghost is the first child of its pivot, so this may be called only while the pivot has
    // one; front() needs a child to return.
    Object& Ghost() { return *Find("Temp_Ghost_Pivot_Parent").Children().front(); }
    static float Yaw(const Object& object) { return object.Euler().y; }
};

TEST_F(PlacementTest, EachKindOfItemTakesItsOwnSurfaces) {
    // The slabs differ in tilt and tag: 32 degrees with the ground tag, 18 degrees with it, and
    // level without it. The table below expects the box only on the second, so a surface needs
    // both the tag and a gentle slope.
    Stage({.items = Item("bench", "[-2, 0, 0]"), .objects = R"(
      {at: [0, 0.4, 2.5], turn: [-32, 0, 0], tag: PlaceableGround, BoxCollider: {size: [1, 0.1, 1]}},
      {at: [1.5, 0.4, 2.5], turn: [-18, 0, 0], tag: PlaceableGround, BoxCollider: {size: [1, 0.1, 1]}},
      {at: [-1.5, 0.4, 2.5], BoxCollider: {size: [1, 0.1, 1]}})"});
    // Each point is paired with the one item that suits it. "none" equals no item's ID, so all
    // three must be refused there.
    const std::pair<Vec3, std::string> places[] = {
        {{0, 0, -2}, "box"},
        {{3, 1.5f, 0}, "picture"},
        {{0, 3, -2}, "lamp"},
        {{-2, 0.6f, 0}, "box"},
        {{0, 0.45f, 2.5f}, "none"},
        {{1.5f, 0.45f, 2.5f}, "box"},
        {{-1.5f, 0.45f, 2.5f}, "none"},
    };
    for (const std::string id : {"box", "picture", "lamp"}) {
        Give(id);
        for (const auto& [point, suits] : places) {
            Face(point);
            EXPECT_EQ(Placer().IsOnSurface(), id == suits) << id << " at " << testing::PrintToString(point);
            // Checked apart from the surface, so that a refusal above comes from the kind of
            // surface and not from the ghost overlapping something.
            EXPECT_FALSE(Placer().IsGhostColliding());
        }
    }
}

TEST_F(PlacementTest, WhatHangsMeetsItsSurfaceUprightWhereverItsOriginIs) {
    Stage({});
    Object& picture = Give("picture");
    Face({3, 1.5f, 0});
    Do("key f");
    // The wall is at x = 3 and the middle of the mesh ends 0.15 m before it. The bounds are
    // compared rather than the object's position, which would depend on where the model has its
    // origin.
    EXPECT_THAT(MeshBounds(picture).Center(), IsNear(Vec3(2.85f, 1.5f, 0), 0.03f));
    EXPECT_THAT(picture.Forward(), IsNear(-kRight, 0.01f));
    EXPECT_THAT(picture.Up(), IsNear(kUp, 0.01f));

    Object& lamp = Give("lamp");
    Face({0, 3, 2});
    Do("key f");
    EXPECT_THAT(MeshBounds(lamp).Center(), IsNear(Vec3(0, 2.85f, 2), 0.05f));
    EXPECT_THAT(lamp.Up(), IsNear(kUp, 0.01f));
}

TEST_F(PlacementTest, TheGhostIsOnlyAShapeAndRefusesAnOccupiedPlace) {
    Stage({.items = Item("bench", "[0, 0, 3]")});
    Give("box");
    EXPECT_FALSE(Ghost().Get<PickablesScript>() || Ghost().Get<TestNote>());

    // The points crowd the bench at z = 3, the wall at x = 3 and the player at the origin, in that
    // order. Further down, z = 2.25 instead of 2.42 is already far enough from the bench.
    for (const Vec3& point : {Vec3(0, 0, 2.42f), Vec3(2.95f, 0, 0), Vec3(0, 0, 0.3f)}) {
        Face(point);
        // A ghost that is new must know it as well.
        Placer().Toggle(true);
        Hands().TryPickupOrPlace();
        Settle();
        EXPECT_EQ(HeldId(), "box");
        EXPECT_EQ(Ghost().Get<MeshRenderer>()->GetMaterial()->Id(), "ghost-blocked");
    }
    Face({0, 0, 2.25f});
    EXPECT_EQ(Ghost().Get<MeshRenderer>()->GetMaterial()->Id(), "ghost-free");
}

TEST_F(PlacementTest, TheGhostFacesThePlayerUntilTurnedAndSnapsToPoints) {
    Stage({.objects = R"({at: [-2, 0, 0], tag: PlaceableGround, BoxCollider: {size: [1, 0.2, 3]},
                          ObjectPlacerSurfaceGrid: {gridPos: [A, B]},
                          children: [{name: A, at: [0, 0.1, -1]}, {name: B, at: [0, 0.1, 1]}]})"});
    Give("box");
    Face({2, 0, 2});
    // Seen from (2, 0, 2) the player at the origin lies towards -X and -Z, which is a yaw of 225
    // degrees.
    EXPECT_NEAR(Yaw(Ghost()), 225, 1);
    Do("key r");
    Face({-2, 0.1f, 0.3f});
    // The key goes on to the next multiple of 90, from 225 to 270, and the yaw no longer follows
    // the player when the aim moves.
    EXPECT_NEAR(Yaw(Ghost()), 270, 0.01f);
    // The aim at z = 0.3 is 0.7 m from B and 1.3 m from A, so the ghost jumps to B at z = 1.
    EXPECT_THAT(Ghost().Position(), IsNear(Vec3(-2, 0.1f, 1), 1e-4f));

    // However many turns it has been given, the next quarter is the next quarter.
    Placer().AddRotation(-1, 1000);
    Do("key r");
    // DeltaAngle compares round the circle, so a yaw just below 360 counts as 0 too.
    EXPECT_NEAR(DeltaAngle(Yaw(Ghost()), 0), 0, 0.01f);
    Do("key mouse/left 0.5");
    EXPECT_NEAR(Yaw(Ghost()), 55, 4);
}

TEST_F(PlacementTest, WhatStoodOnATableComesDownWhenThatIsTaken) {
    Stage({.items = Item("bench", "[0, 0, 2]") + Item("box", "[0.3, 0.6, 2.3]")});
    Face({-0.3f, 0.4f, 1.5f});
    Do("key f 0.6");
    ASSERT_EQ(HeldId(), "bench");
    // The box keeps its x and z and drops from 0.6 to the floor.
    EXPECT_THAT(Find("box").Position(), IsNear(Vec3(0.3f, 0, 2.3f), 0.005f));
}

class PlacedItemsTest : public HandsTest {
protected:
    // Starts from a new game each time, so nothing of an earlier save is left, and files the
    // records under the scene "Game".
    void StoreRecords(std::vector<ItemGroundedWithPropertiesSaveData> records) {
        PlayerData_Storage data = PlayerData_Storage::NewGame();
        data.groundItemsList = {{"Game", std::move(records)}};
        Store(data);
    }
};

TEST_F(PlacedItemsTest, ASceneItemIsThereExactlyOnceWheneverTheSaveCame) {
    const Room room{.items = Item("box", "[1, 0, 2]")};
    // From before the game has loaded until after the rebuild, and by saves that gather or do not.
    for (int frames = 0; frames < 5; ++frames) {
        StoreRecords({});
        Stage(room, false);
        RunFrames(frames);
        // Odd rounds gather the data anew and even ones do not, each after a different number of
        // frames.
        Save().SaveAllData({.getAllData = frames % 2 == 1});
        Settle();
        EXPECT_EQ(Find<TestNote>("box").count, 1);

        Stage(room);
        ASSERT_THAT(InWorld(), SizeIs(1)) << frames;
        EXPECT_EQ(InWorld()[0]->Position(), Vec3(1, 0, 2));
        EXPECT_EQ(InWorld()[0]->Get<TestNote>()->count, 1);
    }

    // Once the box is in the hands and saved, the room's own copy must stay away at the next load,
    // or there would be two.
    Face({1, 0.15f, 2});
    Do("key f");
    Save().SaveAllData();
    Stage(room);
    EXPECT_THAT(InWorld(), IsEmpty());
    EXPECT_EQ(HeldId(), "box");
}

TEST_F(PlacedItemsTest, ManyItemsComeInBatchesAndASaveMeanwhileLosesNone) {
    // These braces make 45 equal records by count and value, not a list of two.
    StoreRecords({45, {"box", {0, 0, 9}}});
    Stage({}, false);
    std::set<std::size_t> counts;
    bool isTold = false;
    PlacedObjectStorage::WaitUntilInitialize(&roles, [&] { isTold = true; });
    for (int frame = 0; frame < 20 && !isTold; ++frame) {
        RunFrames();
        counts.insert(InWorld().size());
        // Saving while only some items are built must still store all 45, so the records that wait
        // for their batch have to be kept.
        Save().SaveAllData();
        ASSERT_THAT(Stored()->groundItemsList.at(0).groundItemList, SizeIs(45));
    }
    EXPECT_TRUE(isTold);
    counts.erase(0);
    // Batches of 20 leave 5 for the last one. The set is sorted, and the 0 from the frames before
    // the first batch has been erased.
    EXPECT_THAT(counts, testing::ElementsAre(20, 40, 45));
}

TEST_F(PlacedItemsTest, BadRecordsDoNotStopTheRest) {
    StoreRecords({{"gone", {0, 0, 2}},
                  {"box", {0, -2e6f, 2}},
                  {"box", {0, 0, 3}, {}, "garbled"},
                  {"box", {0, 0, 4}, {}, "fine"}});
    const ExpectedError error("ERROR SET PROP LOAD PICKABLE box");
    Stage({});
    ASSERT_THAT(InWorld(), SizeIs(2));
    EXPECT_FALSE(InWorld()[0]->GetObject().IsActive());
    EXPECT_EQ(ItemPropertiesOf(InWorld()[1]->GetObject()), "fine");
    EXPECT_TRUE(ShowsText("popup-error-load-item"));
}

TEST_F(PlacedItemsTest, AnItemOutsideTheSaveAreasIsSentBack) {
    StoreRecords({{"box", {0, 0, 2}}, {"box", {0, 0, 9}, {}, "astray"}});
    Stage({.objects =
               R"({name: Area, GenericAreaBoundaryScript: {areaBoundaryTopLeft: A, areaBoundaryBotRight: B},
                          children: [{name: A, at: [-5, 5, 5]}, {name: B, at: [5, -5, -5]}]})",
           .areas = "Area"},
          false);
    std::vector<std::string> delivered;
    // Stage has not let the load finish, so this listener is in place before Settle sends the item
    // back. The area ends at z = 5: the box at z = 2 stays and the one at 9 goes.
    PlacedObjectStorage::Existing()->OnSentBack.Add(
        &roles, [&](const BuildItem*, const std::string& properties) { delivered.push_back(properties); });
    Settle();
    EXPECT_THAT(delivered, testing::ElementsAre("astray"));
    EXPECT_THAT(InWorld(), SizeIs(1));
}

}  // namespace
}  // namespace varuk
