/*
 * Starts the game with its real content and a small scene of floor, player and managers, for tests
 * that need hands, inventory and screens together. Enter has to come first, since the accessors
 * dereference objects that exist only once the scene is loaded. The helpers that move the player
 * or press a key then settle the world, so a test can check the outcome at once.
 */
#pragma once

#include "app/SaveTables.h"
#include "core/game/GameInputManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "support/FakeRoles.h"
#include "ui/ScreensTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {

/// The whole player with HUD and hands, at the origin of the bare scene "Range", looking along +Z.
class PlayerTest : public ScreensTest {
protected:
    /// `objects` are further lines of the scene's list, and `entries` further content.
    void Enter(const std::string& objects = "", const std::string& entries = "",
               const std::function<void(LiveData&)>& changeSave = {}) {
        // The text ends inside the scene's list of objects, which is why `objects` can simply be
        // appended and must keep that indentation. `entries` go in front as whole entries.
        StartWithRealContent(entries + R"(
- {BuildItem: test-pebble, itemNameID: general_ok}
- {Template: items/test-pebble, name: Pebble, from: items/pickable, with: {item: test-pebble, model: home/door}}
- Template: range
  children:
    - {name: Floor, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}
    - {from: player/start}
    - {from: Managers/GameManager}
    - {from: Managers/GameInputManager}
    - {from: Managers/InventoryManager}
    - {from: Managers/GameUIScreensManager}
    - {from: Managers/PlacedObjectStorage}
- Template: target
  at: [0, 1.7, 2]
  layer: Interactable
  Outline:
  BoxCollider: {size: 0.6}
- Scene: Range
  objects:
    - {from: range}
)" + objects);
        The<LoadOrder>() = MakeLoadOrder();
        // The save is changed before the scene loads, so that whatever reads it during the load
        // already finds the change.
        if (changeSave) changeSave(*OfflineDataManager::Instance());
        The<Scenes>().LoadNow("Range");
        Settle();
    }

    static PlayerScript& Hub() { return *PlayerScript::Existing(); }
    static PickupPlaceScript& Hands() { return *Hub().pickupScript; }
    static GameManager& Wallets() { return *GameManager::Existing(); }

    void StandAt(float x, float z, float heading = 0) {
        Hub().TeleportPlayer({x, 0.9f, z}, FromEuler({0, heading, 0}));
        Settle();
    }
    // Also moves the player back to the origin, so a place chosen with StandAt is lost.
    void Turn(float heading) { StandAt(0, 0, heading); }
    /// Waits out the cooldown and whatever the key sets moving.
    void Key(const std::string& name) {
        Press("key/" + name);
        Settle();
    }
    void HoldPebble() {
        InventoryManager::Existing()->ListHandItem.AddItemToSlot(
            {world->GetContent().Find<BuildItem>("test-pebble")}, 0, ItemSourceChangeEnum::System);
        Settle();
    }
    static bool SeesText(std::string_view textID) { return Sees(Translate(textID)); }

    FakeRoles roles;
};

}  // namespace varuk
