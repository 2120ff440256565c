#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "support/Playthrough.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

/// Where an item lies, which way it faces and what state it is in.
struct Lying {
    Vec3 position;
    float heading = 0;
    std::string properties;
};

/// Every copy of the item that lies in the world, held ones left out.
std::vector<Lying> InTheWorld(std::string_view itemID) {
    std::vector<Lying> found;
    const Handle<Object> held = PickupPlaceScript::Current()->GetCurrHeldItem();
    for (const auto& pickable : World::Current().FindAll<PickablesScript>(Search::IncludeInactive)) {
        Object& object = pickable->GetObject();
        if (pickable->itemToPlace->ItemID() != itemID || held.Get() == &object) continue;
        found.push_back({object.Position(), object.Euler().y, ItemPropertiesOf(object)});
    }
    return found;
}

/// By touch, or by keyboard and mouse.
class Placing : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Placing() { options.touch = GetParam(); }

    void PickUp(std::string_view object) {
        Do(fmt::format("walk {}", object));
        Do("wait 0.5");
        Press("f", "Pick Up");
        ASSERT_TRUE(PickupPlaceScript::Current()->GetCurrHeldItem()) << object;
    }
    void PickUp(Vec3 from, Vec3 object) {
        Do(fmt::format("walk {} {} {}", from.x, from.y, from.z));
        Do(fmt::format("face {} {} {}", object.x, object.y, object.z));
        Do("wait 0.5");
        Press("f", "Pick Up");
        ASSERT_TRUE(PickupPlaceScript::Current()->GetCurrHeldItem());
    }
    /// Looks at the floor there from where the player stands, and turns and puts the held item down.
    void PutDownAt(std::string_view standAt, Vec3 point) {
        Do(fmt::format("walk {}", standAt));
        Do(fmt::format("face {} {} {}", point.x, point.y, point.z));
        Do("wait 0.3");
        // The ghost keeps to the floor from frame to frame, and so does the button that places it.
        for (int frame = 0; frame < 12; ++frame) {
            GetDriver().RunFrames();
            ASSERT_TRUE(PickupPlaceScript::Current()->Placer().IsOnSurface()) << "frame " << frame;
        }
        Press("r", "Turn/Quarter Turn");
        Press("f", "Buttons/Place");
        EXPECT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    }
    void SaveAndRestart() {
        Pause();
        Tap("Pause/Save");
        Restart();
        ReachTown();
        Do("wait 1");
    }
    static void ExpectOnce(std::string_view itemID, const Lying& expected) {
        const std::vector<Lying> found = InTheWorld(itemID);
        ASSERT_EQ(found.size(), 1u) << itemID;
        EXPECT_THAT(found[0].position, IsNear(expected.position, 0.01f)) << itemID;
        EXPECT_NEAR(DeltaAngle(found[0].heading, expected.heading), 0, 0.5f) << itemID;
        EXPECT_EQ(found[0].properties, expected.properties) << itemID;
    }
};

TEST_P(Placing, PlacedTurnedAndThrownItemsAreFoundOnceInTheirPlacesAfterTwoRestarts) {
    StartInTown();

    // The stall's number is flipped to 2 and put down on the dining floor, a quarter turn round.
    Do("walk Table Number");
    Do("wait 0.5");
    Press("e", "Next number");
    PickUp("Table Number");
    PutDownAt("1.5 0 11.6", {1.2f, 0, 9.6f});
    const Lying number = InTheWorld("table-number").at(0);
    EXPECT_LT(glm::distance(number.position, Vec3(1.2f, 0, 9.6f)), 0.3f);
    EXPECT_NEAR(DeltaAngle(number.heading, 90), 0, 0.5f) << "it faced the player, and turned on by a quarter";
    EXPECT_EQ(number.properties, "2");

    // The spare stool is thrown out onto the street.
    PickUp("Spare Stool");
    Do("walk 3.4 0 7.5");
    Do("face 3.4 1.4 3");
    Do("wait 0.3");
    Press("g", "Buttons/Throw");
    Do("wait 3");
    const Lying stool = InTheWorld("plastic-stool").at(0);
    EXPECT_LT(stool.position.z, 6) << "it flew";

    SaveAndRestart();
    ExpectOnce("table-number", number);
    ExpectOnce("plastic-stool", stool);

    // What came back from the save is moved again.
    PickUp(stool.position + Vec3(0, 0, 1.5f), stool.position + Vec3(0, 0.2f, 0));
    PutDownAt("-1 0 12", {-1.4f, 0, 10.4f});
    const Lying placedStool = InTheWorld("plastic-stool").at(0);
    EXPECT_LT(glm::distance(placedStool.position, Vec3(-1.4f, 0, 10.4f)), 0.3f);

    SaveAndRestart();
    ExpectOnce("table-number", number);
    ExpectOnce("plastic-stool", placedStool);
}

TEST_P(Placing, ATablesTopLightsUpWhileWhatMayStandOnItIsHeld) {
    StartInTown([](LiveData& save) {
        save.handItemsList = {{"plastic-stool", 0, ""}, {"cracker-tin", 1, ""}};
    });
    Do("walk 4.65 0 11.4");
    Do("face Spare Table");
    const auto lit = [] { return World::Current().FindObject("Spare Table/Free Top")->IsActive(); };
    for (const int slot : {1, 2, 3}) {
        Do(GetParam() ? fmt::format("tap Hand Slots/Slot {}", slot) : fmt::format("key {}", slot));
        Do("wait 0.3");
        EXPECT_EQ(lit(), slot == 2)
            << "a stool may not stand on a table, a tin may, and empty hands hold nothing";
    }
}

TEST_P(Placing, WhatIsPutOnADiningTableGoesToTheMiddleNearestTheLook) {
    StartInTown([](LiveData& save) { save.handItemsList = {{"cracker-tin", 0, ""}}; });
    PutDownAt("-3.6 0 10.2", {-3.9f, 0.75f, 8.6f});
    const std::vector<Lying> tins = InTheWorld("cracker-tin");
    EXPECT_TRUE(std::ranges::any_of(tins, [](const Lying& tin) {
        return glm::distance(tin.position, Vec3(-3.58f, 0.75f, 8.3f)) < 0.01f;
    })) << "the table's left middle, not the corner looked at";
}

INSTANTIATE_TEST_SUITE_P(, Placing, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
