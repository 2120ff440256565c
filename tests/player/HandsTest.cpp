/*
 * Plays through picking up, placing, throwing and switching items and checks hand slots, scene
 * objects and layers against each other. Stage builds a fresh scene; Give or an item in the scene
 * supplies something to hold, and commands through Do act on it and wait for the hands to settle.
 * Where exact timing counts, tests call the hands directly and run the seconds themselves. Objects
 * that may die are kept as handles, which then turn false.
 */
#include "player/HandsTest.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/widgets/WidgetElement.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/HUDPlayerHitIndicator.h"
#include "player/hands/HandModelLoaders.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

using enum InventoryTypeEnum;

TEST_F(HandsTest, AnItemGoesIntoTheSlotAndComesBackOutAsItWas) {
    Stage({.items = Item("box", "[0, 0, 2]")});
    Object& box = Find("box");
    box.Get<TestNote>()->text = "fragile";
    Face({0, 0.15f, 2});
    EXPECT_TRUE(box.Get<Outline>()->IsOn());

    Do("key f");
    EXPECT_EQ(HandList().GetItemRuntime(0)->ItemProperties, "fragile");
    EXPECT_FALSE(box.Get<Outline>()->IsOn());
    EXPECT_EQ(box.Find("Glint")->GetLayer(), kHeldItemLayer);
    EXPECT_THAT(InWorld(), testing::IsEmpty());

    Face({1, 0, 2});
    Do("key f");
    EXPECT_EQ(HandList().GetItemRuntime(0)->ItemData, nullptr);
    EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 2), 0.05f));
    EXPECT_THAT(box.Scale(), IsNear(Vec3(1), 1e-4f));
    EXPECT_EQ(box.GetLayer(), kPickableLayer);
    // Picking up moved the child to the held layer too; placing gives it back its own layer
    // instead of the root's.
    EXPECT_EQ(box.Find("Glint")->GetLayer(), Layer{13});
    EXPECT_TRUE(box.Get<PickablesScript>()->IsPlaced());
}

TEST_F(HandsTest, AHeavyItemNeedsAnUnbrokenHoldAndAClosedStall) {
    Stage({.items = Item("bench", "[0, 0, 2]")});
    Face({0, 0.5f, 2});
    // The hold must last longer than 0.4 s and be done by 0.55 s, as the last part shows.
    Do("key f 0.4");
    EXPECT_EQ(HeldId(), "");
    EXPECT_EQ(Find("bench").LocalScale(), Vec3(1));

    for (bool* obstacle : {&roles.inTutorial, &roles.isOpen}) {
        *obstacle = true;
        Do("key f 0.7");
        EXPECT_EQ(HeldId(), "");
        *obstacle = false;
        Settle();
    }

    // Called directly because Do would add its own waiting time. The stall opens 0.2 s into the
    // hold, and the remaining 0.5 s must not complete it.
    Hands().TryPickupOrPlace();
    RunSeconds(0.2f);
    roles.isOpen = true;
    RunSeconds(0.5f);
    EXPECT_EQ(HeldId(), "");
    roles.isOpen = false;
    Settle();

    Hands().TryPickupOrPlace();
    RunSeconds(0.55f);
    EXPECT_EQ(HeldId(), "bench");
}

TEST_F(HandsTest, AThrowNeedsRoom) {
    struct Case {
        const char* what;
        Vec3 target;
        bool isThrown;
    };
    // The eye is 1.7 above the floor: 1.7 down over 0.62 ahead is 70 degrees, over 1.43 it is 50.
    // The near wall's face is at -1.5 + 0.5 = -1, the room's own wall at x = 3.
    for (const auto& [what, target, isThrown] : {Case{"70 degrees down", {0, 0, 0.62f}, false},
                                                 {"50 degrees down", {0, 0, 1.43f}, true},
                                                 {"upwards", {0, 2.5f, 2}, true},
                                                 {"a wall at 1 m", {-1, 1.7f, 0}, false},
                                                 {"a wall at 3 m", {3, 1.7f, 0}, true}}) {
        // Staged anew for each case, or a box thrown before would still be counted.
        Stage({.objects = "{at: [-1.5, 1.5, 0], BoxCollider: {size: [1, 3, 1]}}"});
        const Handle<Object> box = Give("box");
        Face(target);
        Do("key g");
        EXPECT_EQ(HeldId().empty(), isThrown) << what;
        EXPECT_EQ(box->Get<RigidBody>()->IsKinematic(), !isThrown) << what;
        EXPECT_EQ(InWorld().size(), isThrown ? 1u : 0u) << what;
    }
}

TEST_F(HandsTest, AThrownItemVanishesUnlessItIsPickedUpInTime) {
    Stage({});
    const Handle<Object> peel = Give("peel");
    Face({0, 0, 1.2f});
    Do("key f");
    EXPECT_EQ(HeldId(), "peel") << "it cannot be placed";

    Do("key g");
    // The delay of 4 s runs from the throw. Picked up after some 2 s, the peel must outlive
    // another 4 s in the hand, so the pickup has to stop the countdown.
    RunSeconds(1.5f);
    Face(MeshBounds(*peel).Center());
    Do("key f");
    ASSERT_EQ(HeldId(), "peel");
    RunSeconds(4);
    ASSERT_TRUE(peel);

    Face({0, 1, 5});
    Do("key g");
    RunSeconds(4);
    EXPECT_FALSE(peel);
}

TEST_F(HandsTest, SlotsShowOneObjectAndFollowTheInventory) {
    Stage({});
    const auto inventory = InventoryManager::Instance();
    const Handle<Object> box = Give("box", "first");
    // Keys count from 1 and slots from 0, so this selects slot 1 and the box stays hidden in slot
    // 0.
    Do("key 2");
    const Handle<Object> bench = Give("bench");
    EXPECT_FALSE(box->IsActive());

    Time::SetScale(0);
    inventory->MoveItem(0, Hand, 1, Hand);
    Settle();
    EXPECT_EQ(Hands().GetCurrHeldItem(), box);
    EXPECT_TRUE(box->IsActive());
    EXPECT_FALSE(bench->IsActive());

    // The text is changed on the object itself. Leaving the hand destroys that object, so the text
    // must reach the slot first to come back on its successor.
    box->Get<TestNote>()->text = "second";
    inventory->MoveItem(1, Hand, 0, GlobalBag);
    Settle();
    EXPECT_FALSE(box);
    EXPECT_FALSE(Hands().IsHoldingObject());
    EXPECT_FALSE(Placer().CanPlace());

    inventory->MoveItem(0, GlobalBag, 1, Hand);
    Settle();
    EXPECT_EQ(ItemPropertiesOf(Hands().GetCurrHeldItem()), "second");
    EXPECT_TRUE(Placer().CanPlace());
}

TEST_F(HandsTest, AReselectionIsNeverRefused) {
    const std::function<void()> hindrances[] = {
        [] { GameHud::Instance()->SetHotbar(false, "phone"); },
        [] { Hands().SetEnableSwitchItem(false); },
        [] { Hands().AnimHandDown(); },
        [] { Hands().RefreshHeldItem(); },
    };
    for (const auto& hinder : hindrances) {
        Stage({});
        Do("key 3");
        Give("box");
        hinder();
        // Slot 2 was selected with key 3. This switch is asked for during the hindrance and must
        // not take; filling the selected slot again must still work.
        Hands().TrySwitchItem(0);
        // As a station does that takes one thing and gives another; a screen closes meanwhile.
        Hands().DestroyCurrHeldItem();
        HandList().AddItemToSlot({Definition("bench")}, Hands().CurrSelectedItemIdx(),
                                 ItemSourceChangeEnum::System);
        Hands().AnimHandUp();
        Settle();

        EXPECT_EQ(Hands().CurrSelectedItemIdx(), 2);
        ASSERT_EQ(HeldId(), "bench");
        EXPECT_TRUE(Hands().IsHoldingObject() && Hands().CanPickupThrowSwitch());
        EXPECT_EQ(world->FindAll<PickablesScript>(Search::IncludeInactive).size(), 1u);
    }
}

TEST_F(HandsTest, ListenersFollowWhatIsHeld) {
    Stage({.items = R"({name: Host, from: items/bench, at: [0, 0, 5], PickableObjInSceneScript: {objId: host},
                        PickupListener: {activateForAllPlaceableTypes: false, activateForPlaceableType: Wall,
                                         onPickup: {on: Hook, call: SetActive}}})",
           .objects = R"({name: Hook}, {name: Arrow},
                         {SpecificItemPickupListener: {itemsList: box, objectsActiveWhenHoldingItem: {objectsToActivate: Arrow}}})"});
    // Arrow goes by item and Hook by surface: box is the item listed, picture the one marked for
    // walls. Peel is neither, so both have to be off again.
    for (const std::string id : {"box", "picture", "peel"}) {
        Give(id);
        EXPECT_EQ(Find("Things/Arrow").IsActive(), id == "box");
        EXPECT_EQ(Find("Things/Hook").IsActive(), id == "picture");
    }
}

TEST_F(HandsTest, ANewHandModelKeepsWhatIsOnThePalm) {
    Stage({});
    const Handle<Object> box = Give("box");
    const auto hand = Hands().Get<FirstPersonHand>();
    const Handle<Object> before = hand->Model();
    const auto skin = [&] { return hand->Model().Get<MeshRenderer>()->FindSlot("skin")->material->Id(); };

    Hands().Get<PlayerHandChangeSystem>()->SetHandModel(1, 0, 3);
    RunFrames(2);
    EXPECT_FALSE(before);
    EXPECT_TRUE(box && box->IsWithin(hand->Model()));
    EXPECT_EQ(skin(), "hands/skin-dark");

    // 7 and 99 must still give a complete hand; the skin stays the one that 3 gave.
    Hands().Get<PlayerHandChangeSystem>()->SetHandModel(0, 7, 99);
    RunFrames(2);
    EXPECT_TRUE(hand->Model().Find("Bangles"));
    EXPECT_EQ(skin(), "hands/skin-dark");
}

TEST_F(HandsTest, TwoHitsCloseTogetherMakeOneFlash) {
    Stage({});
    const auto indicator = GameUIScreensManager::Find<HUDPlayerHitIndicator>();
    const auto flash = indicator->GetInChildren<WidgetGroup>(Search::IncludeInactive);
    indicator->TriggerIndicator();
    RunSeconds(0.3f);
    indicator->TriggerIndicator();
    RunSeconds(0.2f);
    // Checked 0.2 s after the second hit and, below, 0.8 s after it, when the flash must be over.
    EXPECT_NEAR(flash->Alpha(), 1, 0.1f);
    RunSeconds(0.6f);
    EXPECT_FALSE(flash->GetObject().IsActive());
}

}  // namespace
}  // namespace varuk
