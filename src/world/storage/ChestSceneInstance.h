#pragma once

#include <map>

#include "core/foundation/Singleton.h"
#include "world/inventory/ItemSlots.h"

namespace varuk {

class Chest;

/// Knows the scene's chests, holds their slots, and remembers which is open.
class ChestSceneInstance : public SceneInstance<ChestSceneInstance> {
public:
    static void Describe(Type<ChestSceneInstance>& type);

    const std::vector<Handle<Chest>>& ListChest() const { return listChest; }
    /// Gathers the active chests, and names each that has no ID after its scene and its place among them.
    void PopulateListChest();
    ItemSlots& GetListChestItem(const Chest& chest);

    /// Does nothing for a chest that is not listed, or when the screen refuses to open.
    void OpenChest(Chest& chest);
    /// For the screen to call as it closes.
    void CloseChest();
    Handle<Chest> CurrChessSelected() const { return currChessSelected; }
    /// Null while none is open.
    ItemSlots* OpenChestItems();

    std::vector<ChestSaveData> SaveListChest() const;
    void LoadListChest(const std::vector<ChestSaveData>& listChestSave);

private:
    void InitializeAwake() override;

    std::vector<Handle<Chest>> listChest;
    Handle<Chest> currChessSelected;
    std::map<std::string, ItemSlots> listChestItemRuntime;
};

}  // namespace varuk
