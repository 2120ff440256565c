#pragma once

#include <functional>
#include <span>

#include "core/foundation/Singleton.h"
#include "core/roles/GroundItemsRole.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;
class GenericAreaBoundaryScript;
class PickablesScript;
struct LiveData;

/// The root of all items that stand or lie in a scene. It saves them, and rebuilds them in batches when the
/// scene starts. It must stand unturned at the origin.
class PlacedObjectStorage : public SceneInstance<PlacedObjectStorage>, public GroundItemsRole {
public:
    static void Describe(Type<PlacedObjectStorage>& type);
    /// Calls back once the items are rebuilt; at once if they are. Never in a scene that saves none.
    static void WaitUntilInitialize(const Lifetime* owner, std::function<void()> onFinishedInitialized);
    /// The parent for an item that is put into the world; null in a scene without a storage.
    static Object* ObjectParent();

    bool IsFinishLoading() const { return isFinishLoading; }
    bool ShowPopupErrorLoad() const { return showPopupErrorLoad; }
    /// False where there are no areas.
    bool IsInSaveArea(Vec3 point) const;

    /// Leaves the scene's records as they are until the rebuild has finished.
    void SaveListGroundedItem(LiveData& data) const;
    void LoadListGroundedItem(LiveData& data);

    bool IsItemExists(const BuildItem& item) const;
    void EndShiftClearItem(std::span<const BuildItem* const> buildItems);
    /// Sends back the loose items that lie in no save area.
    void ResetAllUnplacedPickablesToDeliveryBox();
    bool ShouldShowPopUpWarning() const override { return false; }

    /// Asks for an item to be delivered, with its property string. While nobody listens, items stay where
    /// they are.
    Event<const BuildItem*, const std::string&> OnSentBack;

private:
    using Record = ItemGroundedWithPropertiesSaveData;

    void InitializeAwake() override;
    void OnStart() override;
    void Validate(Validation& validation) const override;

    std::vector<Handle<PickablesScript>> Items() const;
    void AddRecord(const PickablesScript& pickable, std::vector<Record>& records) const;
    void TakeOverSceneItems(LiveData& data);
    Routine Rebuild(std::vector<Record> records);
    void RebuildItem(const Record& record);
    void FinishLoading();
    bool SendBack(const BuildItem& item, const std::string& itemProperties);

    bool saveGroundObjInThisScene = false;
    std::vector<Handle<GenericAreaBoundaryScript>> areasToSavePlacedObject;

    bool isFinishLoading = false;
    bool showPopupErrorLoad = false;
    Event<> onFinishLoading;
};

/// A parent that a scene offers for hand-held objects.
class HandObjectStorage : public SceneInstance<HandObjectStorage> {
public:
    Object& ObjectParent() const { return GetObject(); }
};

}  // namespace varuk
