#pragma once

#include <string_view>

#include "core/save/PlayerData.h"

namespace varuk {

/// The values of the running game, with the lists that objects keep by ID. Changes reach the stored copies
/// with the next save. IDs are compared exactly, and the first match counts.
struct LiveData : PlayerData_Storage {
    /// One-time markers, in `genericSavedStringList`. Each is there once at most.
    bool HasMarker(std::string_view marker) const;
    void SetMarker(const std::string& marker, bool present = true);

    // These move the entry to the end of its list.

    void SaveGenericFloatWithId(const std::string& id, float value);
    void SaveListItemGround(const std::string& sceneName,
                            std::vector<ItemGroundedWithPropertiesSaveData> groundItems);
    void SaveChest(const std::vector<ChestSaveData>& chestList);
    void SavePaintableSurfaceData(const std::vector<PaintableSurfaceSaveData>& dataList);

    // These change it where it is.

    void SaveDemolishObject(const std::string& id, int currHit);
    /// Keeps a copy, so call it again after every change.
    void SaveGenericThrowableSystem(const std::string& id, std::vector<int> itemThrown);

    /// -1 when there is none.
    float LoadGenericFloatWithId(std::string_view id) const;
    std::vector<ItemGroundedWithPropertiesSaveData> GetListItemGroundThisScene(
        std::string_view sceneName) const;
    /// 0 when there is none: the object is whole.
    int LoadDemolishObject(std::string_view id) const;
    std::optional<std::vector<int>> LoadGenericThrowableSystem(std::string_view id) const;
    bool IsRedeemCodeRewardIdExists(std::string_view rewardID) const;
    /// Always none: no scene stores events.
    std::optional<std::vector<std::string>> LoadSceneActiveEvents(std::string_view) const { return {}; }
};

}  // namespace varuk
