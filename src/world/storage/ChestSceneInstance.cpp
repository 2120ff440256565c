/*
 * Finds the scene's chests, gives an ID to those without one, and maps each ID to a list of item
 * slots that the chests, the open screen and the save share. A list comes into being at the first
 * request for its ID. Opening records the chest and lifts its lid; closing undoes both.
 */
#include "world/storage/ChestSceneInstance.h"

#include "engine/Engine.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/storage/Chest.h"

namespace varuk {

void ChestSceneInstance::Describe(Type<ChestSceneInstance>& type) {
    type.Field("listChest", &ChestSceneInstance::listChest);
}
VARUK_REGISTER(ChestSceneInstance);

void ChestSceneInstance::InitializeAwake() {
    if (listChest.empty()) PopulateListChest();
}

void ChestSceneInstance::PopulateListChest() {
    listChest = GetWorld().FindAll<Chest>();
    for (std::size_t index = 0; index < listChest.size(); ++index) {
        Chest& chest = *listChest[index];
        // The third chest found in a scene called Town becomes "Town_2". The ID is also the save
        // key, so a different order of chests would hand saved items to another one.
        if (chest.ChestID().empty()) chest.SetChestID(fmt::format("{}_{}", GetObject().SceneName(), index));
    }
}

ItemSlots& ChestSceneInstance::GetListChestItem(const Chest& chest) {
    const auto [entry, isNew] = listChestItemRuntime.try_emplace(chest.ChestID());
    // Only the first request sets the size. A second chest with the same ID gets the list as it
    // stands.
    if (isNew) entry->second.Reset(chest.MaxSlotAmount());
    return entry->second;
}

void ChestSceneInstance::OpenChest(Chest& chest) {
    if (std::ranges::find(listChest, Handle<Chest>(chest)) == listChest.end()) return;
    const auto select = [&] {
        currChessSelected = chest;
        chest.SwingLid(true);
    };
    GameUIScreensManager::Instance()->OpenScreen("chest", {.prepare = select});
}

void ChestSceneInstance::CloseChest() {
    // The selection is cleared as it is read, so a second call does nothing.
    if (const auto chest = std::exchange(currChessSelected, nullptr)) chest->SwingLid(false);
}

ItemSlots* ChestSceneInstance::OpenChestItems() {
    return currChessSelected ? &GetListChestItem(*currChessSelected) : nullptr;
}

std::vector<ChestSaveData> ChestSceneInstance::SaveListChest() const {
    std::vector<ChestSaveData> records;
    for (const auto& chest : listChest) {
        if (chest) records.push_back(chest->SaveChestItems());
    }
    return records;
}

void ChestSceneInstance::LoadListChest(const std::vector<ChestSaveData>& listChestSave) {
    if (listChest.empty()) PopulateListChest();
    for (const auto& chest : listChest) {
        if (!chest || chest->ChestID().empty()) continue;
        const auto record = std::ranges::find(listChestSave, chest->ChestID(), &ChestSaveData::ChestID);
        if (record != listChestSave.end()) chest->LoadChestItems(*record);
    }
}

}  // namespace varuk
