/*
 * Keeps the items of a scene across saves. OnStart leads through LoadListGroundedItem to Rebuild,
 * which spawns items from their records over several frames and ends in FinishLoading;
 * SaveListGroundedItem goes the other way and turns the items below this object into records.
 * Until FinishLoading has set isFinishLoading, SaveListGroundedItem writes nothing and
 * WaitUntilInitialize queues its callers. Positions are stored relative to this object but tested
 * against the areas as world points, which agrees only while it stands unturned at the origin.
 */
#include "world/placement/PlacedObjectStorage.h"

#include <set>

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/base/Log.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/scene/GenericAreaBoundaryScript.h"

namespace varuk {
namespace {

/// Below this, an item has fallen out of the world.
constexpr float kLowestHeight = -1000000;
constexpr std::size_t kBatchSize = 20;
constexpr int kFramesPerBatch = 3;

}  // namespace

void PlacedObjectStorage::Describe(Type<PlacedObjectStorage>& type) {
    type.Field("saveGroundObjInThisScene", &PlacedObjectStorage::saveGroundObjInThisScene);
    type.Field("areasToSavePlacedObject", &PlacedObjectStorage::areasToSavePlacedObject);
    type.State("isFinishLoading", &PlacedObjectStorage::isFinishLoading);
}
VARUK_REGISTER(PlacedObjectStorage);
VARUK_REGISTER(HandObjectStorage);

void PlacedObjectStorage::Validate(Validation& validation) const {
    validation.Require(GetObject().Matrix() == Mat4(1), "it must stand unturned at the origin");
    std::set<std::string> ids;
    for (const Object* child : GetObject().Children()) {
        if (!child->Get<PickablesScript>()) continue;
        // Any other would be there twice after a load: once from the scene, and once from its record.
        const auto mark = child->Get<PickableObjInSceneScript>();
        validation.Require(mark && ids.insert(mark->objId).second,
                           child->Name() + " needs an objId of its own");
    }
}

void PlacedObjectStorage::InitializeAwake() {
    GroundItemsRole::Assign(this);
}

void PlacedObjectStorage::OnStart() {
    if (!saveGroundObjInThisScene) return;
    GameManager::WaitUntilInitialize(this, [this] { LoadListGroundedItem(*OfflineDataManager::Instance()); });
}

void PlacedObjectStorage::WaitUntilInitialize(const Lifetime* owner,
                                              std::function<void()> onFinishedInitialized) {
    const auto storage = Instance();
    // Such a caller has missed the event, whose listeners are removed once it is raised, so it is
    // answered here.
    if (storage->isFinishLoading) return onFinishedInitialized();
    storage->onFinishLoading.Add(owner, std::move(onFinishedInitialized));
}

Object* PlacedObjectStorage::ObjectParent() {
    const auto storage = Existing();
    return storage ? &storage->GetObject() : nullptr;
}

// The list is a snapshot, so callers may destroy items while they walk it. Leaving out those
// without itemToPlace is what lets the callers use that pointer unchecked.
std::vector<Handle<PickablesScript>> PlacedObjectStorage::Items() const {
    auto items = GetAllInChildren<PickablesScript>(Search::IncludeInactive);
    std::erase_if(
        items, [](const auto& item) { return !item->itemToPlace || item->GetObject().IsBeingDestroyed(); });
    return items;
}

void PlacedObjectStorage::AddRecord(const PickablesScript& pickable, std::vector<Record>& records) const {
    if (pickable.itemToPlace->dontSaveObject || pickable.Position().y < kLowestHeight) return;
    Object& object = pickable.GetObject();
    // To a thousandth of a degree, so that a turn read back and saved again stays the same number.
    const Vec3 turn = glm::round(object.LocalEuler() * 1000.0f) / 1000.0f;
    records.push_back(
        {pickable.itemToPlace->ItemID(), object.LocalPosition(), turn, ItemPropertiesOf(object)});
}

void PlacedObjectStorage::SaveListGroundedItem(LiveData& data) const {
    // A save in the middle of the rebuild would replace the full list with the few items spawned
    // so far.
    if (!isFinishLoading) return;
    std::vector<Record> records;
    for (const auto& pickable : Items()) AddRecord(*pickable, records);
    data.SaveListItemGround(GetObject().SceneName(), std::move(records));
}

void PlacedObjectStorage::LoadListGroundedItem(LiveData& data) {
    if (!saveGroundObjInThisScene) return;
    // Copied before TakeOverSceneItems adds to the list: the scene items it records already stand
    // here, and rebuilding them too would give each one twice.
    std::vector<Record> records = data.GetListItemGroundThisScene(GetObject().SceneName());
    TakeOverSceneItems(data);
    StartRoutine(Rebuild(std::move(records)));
}

// On the first load a marked item is kept, and its objId and record are stored. On the next, the
// scene brings the same item again, its objId is found, and it is destroyed, because its record
// now speaks for it: Rebuild spawns it where it was last saved, or not at all if the record is
// gone.
void PlacedObjectStorage::TakeOverSceneItems(LiveData& data) {
    std::vector<Record> records = data.GetListItemGroundThisScene(GetObject().SceneName());
    std::vector<std::string>& registered = data.itemsInSceneRegisteredList;
    for (Object* child : std::vector(GetObject().Children())) {
        const auto mark = child->Get<PickableObjInSceneScript>();
        if (!mark) continue;
        if (std::ranges::find(registered, mark->objId) != registered.end()) {
            child->SetActive(false);
            child->Destroy();
        } else if (const auto pickable = child->Get<PickablesScript>()) {
            pickable->SetIsPlaced(true);
            pickable->SetFrozen(true);
            // The two go together: any save that had the ID without the record would lose the item.
            registered.push_back(mark->objId);
            AddRecord(*pickable, records);
        }
    }
    data.SaveListItemGround(GetObject().SceneName(), std::move(records));
}

Routine PlacedObjectStorage::Rebuild(std::vector<Record> records) {
    for (std::size_t index = 0; index < records.size(); ++index) {
        // With 45 records it pauses before the 21st and the 41st, three frames each, so that a
        // full scene does not spawn in a single frame.
        if (index > 0 && index % kBatchSize == 0) {
            for (int frame = 0; frame < kFramesPerBatch; ++frame) co_await NextFrame();
        }
        RebuildItem(records[index]);
    }
    co_await NextFrame();
    FinishLoading();
}

void PlacedObjectStorage::RebuildItem(const Record& record) {
    const BuildItem* item = DataManager::GetBuildItemData(record.ItemID);
    // A record dropped here is not in the next save either, which lists only the items that are
    // present.
    if (!item || !item->GetTemplate() || record.LocalPosition.y < kLowestHeight) return;
    // Without areas nothing is astray; the test for an empty list is needed because IsInSaveArea
    // is then false for every point.
    const bool isAstray = !areasToSavePlacedObject.empty() && !IsInSaveArea(record.LocalPosition);
    if (isAstray && SendBack(*item, record.ItemPropeties)) return;

    Object& object = item->GetTemplate()->Spawn({.parent = &GetObject(),
                                                 .position = record.LocalPosition,
                                                 .rotation = FromEuler(record.LocalEulerAngle)});
    // A property string that throws costs one item, not the rest of the rebuild. The object is
    // hidden but not destroyed, so Items() still finds it and a later save can still record it.
    try {
        if (const auto pickable = object.Get<PickablesScript>()) {
            pickable->SetIsPlaced(true);
            pickable->SetFrozen(true);
        }
        if (const auto state = object.Get<IItemProperties>()) state->SetItemProperties(record.ItemPropeties);
    } catch (const std::exception& fault) {
        Log::Error("ERROR SET PROP LOAD PICKABLE {}: {}", record.ItemID, fault.what());
        object.SetActive(false);
        showPopupErrorLoad = true;
    }
}

void PlacedObjectStorage::FinishLoading() {
    // Set first, so that a handler called below can already save, or ask WaitUntilInitialize and
    // be answered.
    isFinishLoading = true;
    for (const auto& pickable : Items()) {
        pickable->OnLoadedAsPlacedItem.Raise();
        pickable->SurveyPlace();
    }
    if (showPopupErrorLoad)
        UIUtilityManager::Instance()->ShowMessage(PopUpWindowTypeEnum::Notice, "popup-error-load-item");
    onFinishLoading.Raise();
    // Each caller waits for one load; left in place, they would be called again after another
    // LoadListGroundedItem.
    onFinishLoading.RemoveAll();
}

bool PlacedObjectStorage::IsInSaveArea(Vec3 point) const {
    return std::ranges::any_of(areasToSavePlacedObject,
                               [point](const auto& area) { return area->IsWithinBoundary(point); });
}

// True only when somebody listens. Callers drop the item on true, so with no listener it stays in
// the world.
bool PlacedObjectStorage::SendBack(const BuildItem& item, const std::string& itemProperties) {
    OnSentBack.Raise(&item, itemProperties);
    return !OnSentBack.IsEmpty();
}

bool PlacedObjectStorage::IsItemExists(const BuildItem& item) const {
    return std::ranges::any_of(Items(), [&](const auto& pickable) { return pickable->itemToPlace == &item; });
}

void PlacedObjectStorage::EndShiftClearItem(std::span<const BuildItem* const> buildItems) {
    for (const auto& pickable : Items()) {
        if (std::ranges::find(buildItems, pickable->itemToPlace) != buildItems.end())
            pickable->GetObject().Destroy();
    }
}

// Where there are no areas IsInSaveArea is false, so every loose item is offered for sending back,
// though RebuildItem would leave it alone.
void PlacedObjectStorage::ResetAllUnplacedPickablesToDeliveryBox() {
    for (const auto& pickable : Items()) {
        if (pickable->IsPlaced() || IsInSaveArea(pickable->Position())) continue;
        if (SendBack(*pickable->itemToPlace, ItemPropertiesOf(pickable->GetObject())))
            pickable->GetObject().Destroy();
    }
}

}  // namespace varuk
