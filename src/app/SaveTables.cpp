#include "app/SaveTables.h"

#include "core/game/CooldownManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/touch/ControlSetupMenu.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/settings/SettingsScript.h"
#include "world/inventory/InventoryManager.h"
#include "world/placement/PlacedObjectStorage.h"
#include "world/storage/ChestSceneInstance.h"
#include "world/storage/GeneralStorageRackManager.h"

// One line a manager. The order matters: a manager may rely on those above it.
namespace varuk {
namespace {

ControlSetupMenu& TouchLayout() {
    return *GameUIScreensManager::Find<ControlSetupMenu>();
}

}  // namespace

// clang-format off
LoadOrder MakeLoadOrder() {
    return {
        .steps = {
            StepOf<InventoryManager>([](auto& inventory, LiveData& data) { inventory.Load(data); }),
            StepOf<SettingsScript>([](auto& settings, LiveData&) { settings.LoadSetting(); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { TouchLayout().LoadControl(data.controlBtnSaveDataList); }),
            [](LiveData&) { if (const auto hands = PickupPlaceScript::Current()) hands->LoadObjectsInHand(); },
            StepOf<CooldownManager>([](auto& cooldowns, LiveData& data) { cooldowns.LoadCooldowns(data.cooldownsList); }),
            StepOf<ChestSceneInstance>([](auto& chests, LiveData& data) { chests.LoadListChest(data.chestDataList); }),
            StepOf<GeneralStorageRackManager>([](auto& racks, LiveData& data) { racks.Load(data.generalStorageRackDataList); }),
        },
        .onceLoaded = {
            StepOf<GameManager>([](auto& game, LiveData&) { game.StartAreaMusic(); }),
        },
    };
}

SaveOrder MakeSaveOrder() {
    return {
        .steps = {
            StepOf<InventoryManager>([](auto& inventory, LiveData& data) { inventory.Save(data); }),
            StepOf<PlacedObjectStorage>([](auto& placed, LiveData& data) { placed.SaveListGroundedItem(data); }),
            StepOf<ChestSceneInstance>([](auto& chests, LiveData& data) { data.SaveChest(chests.SaveListChest()); }),
            StepOf<CooldownManager>([](auto& cooldowns, LiveData& data) { data.cooldownsList = cooldowns.SaveCooldowns(); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { data.controlBtnSaveDataList = TouchLayout().SaveControl(); }),
            StepOf<GeneralStorageRackManager>([](auto& racks, LiveData& data) { data.generalStorageRackDataList = racks.Save(); }),
        },
        .general = {},
    };
}
// clang-format on

}  // namespace varuk
