/*
 * Builds a room with a player, inventory and test items, starts it on a save and works the hands
 * through driver commands. Stage comes first in a test: the accessors look up the current hands
 * and inventory at each call, so they follow when a test stages again. TestNote travels with the
 * items and makes their stored properties visible.
 */
#pragma once

#include <fmt/format.h>

#include "app/SaveTables.h"
#include "drive/Driver.h"
#include "player/hands/PickupPlaceScript.h"
#include "support/SavedGameTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {

/// Gives a test item a property string, and counts what it is told to.
class TestNote : public Component, public IItemProperties {
public:
    // The name under which content can call Count, as the box template does with TestNote.Count.
    static void Describe(Type<TestNote>& type) { type.Operation("Count", &TestNote::Count); }

    std::string GetItemProperties() const override { return text; }
    void SetItemProperties(const std::string& value) override {
        if (value == "garbled") throw Fault("unreadable");
        text = value;
    }
    void Count() { ++count; }

    std::string text;
    int count = 0;
};
// Registers the type at program start, in time for the content that names it; inline keeps it to
// one registration however many tests include the header.
inline const bool kIsTestNoteRegistered = RegisterType(&TypeOf<TestNote>);

/// The whole player at the origin, facing +Z, in a room with a wall at x = 3 and a ceiling at y = 3.
class HandsTest : public SavedGameTest {
protected:
    // Items, objects and areas land inside brackets, where an empty string leaves an empty list.
    // Further entries are appended as they stand and must be list entries at the left margin, like
    // kItems.
    struct Room {
        /// Entries of a YAML flow list: below the storage, and in the scene.
        std::string items = {};
        std::string objects = {};
        /// The storage's save areas.
        std::string areas = {};
        /// Further content.
        std::string entries = {};
    };

    /// Begins a new run on the same save.
    void Stage(const Room& room, bool isLoaded = true) {
        // Doubled braces come out as single ones, and the bare pairs are filled in argument order.
        // kItems is passed as an argument, so its own braces stay single.
        Launch("", fmt::format(R"(
    - {{from: player/start}}
    - {{from: Managers/GameInputManager}}
    - {{from: Managers/InventoryManager}}
    - {{from: Managers/GameUIScreensManager}}
    - {{name: Floor, tag: PlaceableGround, at: [0, -0.5, 0], BoxCollider: {{size: [60, 1, 60]}}}}
    - {{name: Wall, tag: PlaceableWall, at: [3.5, 1.5, 0], BoxCollider: {{size: [1, 3, 20]}}}}
    - {{name: Ceiling, tag: PlaceableCeiling, at: [0, 3.5, 0], BoxCollider: {{size: [6, 1, 6]}}}}
    - {{name: Placed, PlacedObjectStorage: {{saveGroundObjInThisScene: true, areasToSavePlacedObject: [{}]}},
       children: [{}]}}
    - {{name: Things, children: [{}]}}
{}{})",
                               room.areas, room.items, room.objects, kItems, room.entries));
        // Set after the launch and before the scene loads, so that the load order is in place when
        // LoadNow needs it.
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        The<Scenes>().LoadNow("Game");
        if (isLoaded) RunSeconds(0.6f);
    }

    /// A scene item, named like its ID.
    static std::string Item(std::string_view id, std::string_view at) {
        // Ends with a comma, so that several items can be joined by plain concatenation. The ID
        // serves as name, template and objId.
        return fmt::format(
            "{{name: {0}, from: items/{0}, at: {1}, PickableObjInSceneScript: {{objId: {0}}}}},", id, at);
    }
    const BuildItem* Definition(std::string_view id) const { return world->GetContent().Find<BuildItem>(id); }

    static PickupPlaceScript& Hands() { return *PickupPlaceScript::Current(); }
    static ObjectPlacer& Placer() { return Hands().Placer(); }
    static ItemSlots& HandList() { return InventoryManager::Instance()->ListHandItem; }
    static std::vector<Handle<PickablesScript>> InWorld() {
        return PlacedObjectStorage::Existing()->GetAllInChildren<PickablesScript>(Search::IncludeInactive);
    }
    static std::string HeldId() {
        return Hands().GetCurrHeldItemData() ? Hands().GetCurrHeldItemData()->Id() : "";
    }

    void Do(const std::string& command) {
        const Node answer = Driver(*world).Run(command);
        EXPECT_EQ(answer["ok"].Text(), "true") << command << ": " << answer["error"].Text();
        Settle();
    }
    void Face(Vec3 point) { Do(fmt::format("face {:f} {:f} {:f}", point.x, point.y, point.z)); }
    /// Long enough for any movement of the hands.
    void Settle() { RunSeconds(0.35f); }
    /// Puts the item into the selected slot, as a station would.
    Object& Give(std::string_view id, const std::string& properties = {}) {
        // Fills the slot and leaves the object to the hands, so it can be returned only after
        // Settle. The reference dies with the object; keep a Handle where that can happen.
        HandList().AddItemToSlot({Definition(id), properties}, Hands().CurrSelectedItemIdx(),
                                 ItemSourceChangeEnum::System);
        Settle();
        return *Hands().GetCurrHeldItem();
    }

private:
    // The box is 0.3 high with its middle at 0.15, so its origin is at its foot and it stands on a
    // surface at the placed position. Picture, lamp and peel reuse the box template and differ in
    // itemToPlace and the item's flags.
    static constexpr const char* kItems = R"(
- {Model: test/cube, shapes: [{box: [0.3, 0.3, 0.3], at: [0, 0.15, 0]}]}
- {BuildItem: box, itemNameID: hint-place}
- Template: items/box
  from: items/pickable
  with: {item: box, model: test/cube}
  TestNote:
  PickablesScript: {OnLoadedAsPlacedItem: TestNote.Count}
  children: {name: Glint, layer: Effects}
- {BuildItem: bench, itemNameID: hint-place, needHoldToPickup: true, onlyPickupPlaceWhenLaundryClosed: true}
- Template: items/bench
  from: items/table-top
  with: {item: bench, size: [1, 0.6, 1], center: [0, 0.3, 0], top: 0.6, model: {shapes: [{box: [1, 0.6, 1], at: [0, 0.3, 0]}]}}
- {BuildItem: picture, itemNameID: hint-place, isWallObject: true}
- {Template: items/picture, from: items/box, PickablesScript: {itemToPlace: picture}}
- {BuildItem: lamp, itemNameID: hint-place, isCeilingObject: true}
- {Template: items/lamp, from: items/box, PickablesScript: {itemToPlace: lamp}}
- {BuildItem: peel, itemNameID: hint-place, cantBePlaced: true, dontSaveObject: true}
- {Template: items/peel, from: items/box, PickablesScript: {itemToPlace: peel, destroyOnThrowDelay: 4}}
)";
};

}  // namespace varuk
