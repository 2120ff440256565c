/*
 * Searches, saves and loads the scene's storage racks. Searches start from ActiveRacks, a filtered
 * copy in list order, so the first match is the earliest rack. Saving and loading go through the
 * whole list, hidden racks included, and pair racks with records by position.
 */
#include "world/storage/GeneralStorageRackManager.h"

#include "engine/Engine.h"
#include "restaurant/kitchen/ItemStock.h"
#include "world/pickables/PickablesScript.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {

using Rack = GeneralStorageRackManager::Rack;

void GeneralStorageRackManager::Describe(Type<GeneralStorageRackManager>& type) {
    type.Field("storageRackList", &GeneralStorageRackManager::storageRackList);
}
VARUK_REGISTER(GeneralStorageRackManager);

std::vector<Rack> GeneralStorageRackManager::ActiveRacks() const {
    std::vector<Rack> racks = storageRackList;
    std::erase_if(racks, [](const Rack& rack) { return !rack->GetObject().IsActive(); });
    return racks;
}

Rack GeneralStorageRackManager::GetEmptyRack(bool getAnyRackIfEmptyNotExist) const {
    const std::vector<Rack> racks = ActiveRacks();
    for (const Rack& rack : racks) {
        if (rack->IsEmpty()) return rack;
    }
    // Without an active rack the result is null even with the flag.
    return getAnyRackIfEmptyNotExist && !racks.empty() ? racks.front() : nullptr;
}

Rack GeneralStorageRackManager::GetRackWithItem(const BuildItem* item) const {
    const std::vector<Rack> racks = GetAllRackWithItem(item);
    return racks.empty() ? nullptr : racks.front();
}

std::vector<Rack> GeneralStorageRackManager::GetAllRackWithItem(const BuildItem* item) const {
    std::vector<Rack> racks = ActiveRacks();
    // Empty racks are dropped first: their stored item is null, so a search for null would
    // otherwise match them.
    std::erase_if(racks, [item](const Rack& rack) { return rack->IsEmpty() || rack->StoredItem() != item; });
    return racks;
}

Rack GeneralStorageRackManager::GetRackWithRiceStock() const {
    for (const Rack& rack : ActiveRacks()) {
        // The test for emptiness must come first, because the stock is read through the stored
        // copy.
        if (rack->IsEmpty() || rack->reservedStaff) continue;
        const auto stock = rack->StoredPickable()->Get<VarukStock>();
        if (stock && stock->type == Ingredient::Nasi) return rack;
    }
    return nullptr;
}

std::vector<GeneralStorageRackSaveData> GeneralStorageRackManager::Save() const {
    std::vector<GeneralStorageRackSaveData> records;
    // Empty racks add a record too, which keeps the positions aligned for Load.
    for (const Rack& rack : storageRackList) records.push_back(rack->Save());
    return records;
}

void GeneralStorageRackManager::Load(const std::vector<GeneralStorageRackSaveData>& saveData) {
    // With five racks and three records, the first three racks are loaded and the last two are
    // left alone.
    for (std::size_t index = 0; index < std::min(storageRackList.size(), saveData.size()); ++index) {
        storageRackList[index]->Load(saveData[index]);
    }
}

}  // namespace varuk
