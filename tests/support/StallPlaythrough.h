#pragma once

#include <string>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "quests/npc/Pedestrians.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {

/// The plate string of a dish, as the assembling table writes it.
inline std::string PlateString(const Dish& dish) {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{}|{}|{}|{}|{}|0|0", word(dish.tombi), word(dish.lalap), word(dish.nasi),
                       word(dish.sambal), word(dish.takeAway));
}

/// Whether the player could see the point: in front, within the view's width, and with nothing between.
inline bool InSight(Vec3 point) {
    const Camera& eyes = *PlayerScript::Existing()->playerCamera;
    const Vec3 from = eyes.Position();
    const Vec3 toward = point - from;
    const float distance = glm::length(toward);
    if (glm::dot(toward / distance, eyes.GetObject().Forward()) < std::cos(glm::radians(60.0f))) return false;
    return !Physics::Raycast({from, toward / distance}, distance,
                             {LayerMask::Of(Layer{0}), Triggers::Ignore});
}

/// From every point of the chain, one who comes out or walks on there reaches the next.
inline void ExpectWalkable(const PedestrianSystemManager& chain) {
    for (const auto& point : chain.Waypoints()) {
        const auto next = point->Get<Waypoint>()->nextWaypoint;
        ASSERT_TRUE(next) << point->Name();
        EXPECT_EQ(Navigation::FindPath(point->Position(), next->Position()).state, PathState::Complete)
            << point->Name() << " is cut off from " << next->GetObject().Name();
    }
}

/// A shift at the stall, played through the input: by touch when the parameter is true, else by keyboard
/// and mouse. Plates are made at the assembling table as a player makes them.
class StallPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    static constexpr int kHandSlots = 8;

    StallPlaythrough() { options.touch = GetParam(); }

    /// Presses the button of that label in sight: tapped, or by the use key.
    void Use(std::string_view label) {
        Do("wait 0.3");
        ASSERT_TRUE(Sees(label)) << label;
        if (options.touch) {
            Tap(label);
        } else {
            Do("key e");
        }
        Do("wait 0.3");
    }
    void OpenStall() {
        Do("walk Open Sign");
        Do("face Open Sign/Board");
        Use("Open or close the stall");
        Tap("Just open");
        Do("wait 0.5");
        ASSERT_TRUE(RestoVarukTombiManager::Existing()->IsRestoOpen());
    }
    /// Takes the hand's slot, counted from 0, by its button or its number key.
    void Hold(int slot) {
        Do(options.touch ? fmt::format("tap Hand Slots/Slot {}", slot + 1) : fmt::format("key {}", slot + 1));
        WaitUntil([] { return PickupPlaceScript::Current()->CanPickupThrowSwitch(); }, 5);
        EXPECT_EQ(PickupPlaceScript::Current()->CurrSelectedItemIdx(), slot);
    }
    /// Takes a slot that holds nothing, for the empty hand that works the table or punches.
    void EmptyHand() {
        for (int slot = 0; slot < kHandSlots; ++slot) {
            if (!InventoryManager::Existing()->ListHandItem.GetItemRuntime(slot)->ItemData) return Hold(slot);
        }
        FAIL() << "the hand is full";
    }
    /// The hand's slot that holds a plate of that fish, rice, vegetables and wrapping, or -1.
    static int SlotFor(const Dish& dish) {
        ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
        const std::string wanted =
            PlateString({.tombi = true, .lalap = dish.lalap, .nasi = dish.nasi, .takeAway = dish.takeAway});
        for (int slot = 0; slot < kHandSlots; ++slot) {
            const ItemDataRuntime& held = *hand.GetItemRuntime(slot);
            if (held.ItemData && held.CurrentProperties() == wanted) return slot;
        }
        return -1;
    }
    /// Taps a button of the open plate screen.
    void Press(std::string_view button) {
        Do(fmt::format("tap {}", button));
        Do("wait 0.4");
    }
    /// Makes that plate at the table and takes it from where it was put ready.
    void MakePlate(const Dish& dish) {
        EmptyHand();
        Do("walk Assembling Table/Staff Place");
        Do("face Assembling Table/Plate");
        Do("wait 0.4");
        ASSERT_TRUE(Sees("Make a plate"));
        Do(options.touch ? "tap Make a plate" : "key " + KeyOf("Make a plate"));
        Do("wait 0.5");
        Press("Fish Station");
        if (dish.nasi) Press("Rice Station");
        if (dish.lalap) Press("Vegetable Station");
        Press(dish.takeAway ? "Wrap to go" : "Serve here");
        Press("Buttons/Done");
        Do("wait 1");
        for (const auto& ready : World::Current().FindAll<ReadyVarukOrderVisual>()) {
            if (ready->IsFree()) continue;
            const std::string plate = ready->GetObject().Find("Plate")->Path();
            Do("walk " + plate);
            Do("face " + plate);
            Use("Take the plate");
            break;
        }
        ASSERT_GE(SlotFor(dish), 0) << "no plate was made";
    }
};

}  // namespace varuk
