#pragma once

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"

namespace varuk {

class BuildItem;
class GeneralStorageRackScript;

/// The scene's racks, in the order in which they are saved. Searches pass over the hidden ones.
class GeneralStorageRackManager : public SceneInstance<GeneralStorageRackManager> {
public:
    using Rack = Handle<GeneralStorageRackScript>;

    static void Describe(Type<GeneralStorageRackManager>& type);

    std::vector<Rack> ActiveRacks() const;
    /// With the flag, the first rack stands in when all are full; it will refuse what is put on it.
    Rack GetEmptyRack(bool getAnyRackIfEmptyNotExist = false) const;
    Rack GetRackWithItem(const BuildItem* item) const;
    std::vector<Rack> GetAllRackWithItem(const BuildItem* item) const;
    /// A rack that holds raw rice and that no staff member is on the way to.
    Rack GetRackWithRiceStock() const;
    bool IsRiceAvailable() const { return GetRackWithRiceStock() != nullptr; }

    std::vector<GeneralStorageRackSaveData> Save() const;
    void Load(const std::vector<GeneralStorageRackSaveData>& saveData);

private:
    std::vector<Rack> storageRackList;
};

}  // namespace varuk
