#pragma once

#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;
class PickablesScript;

/// One place on a shelf. It holds at most one item, shown as a frozen copy, and never gives that up for
/// another.
class GeneralStorageRackScript : public Component {
public:
    static void Describe(Type<GeneralStorageRackScript>& type);

    bool IsEmpty() const { return !storedPickable; }
    /// The copy, which carries the item's property string.
    Handle<PickablesScript> StoredPickable() const { return storedPickable; }
    /// Null when it is empty.
    const BuildItem* StoredItem() const;

    // For the player's two interactions.

    /// Takes the held object out of the hand, unless it refuses.
    void PutItem(Handle<Object> item);
    void TakeItem();

    // For staff.

    /// Keeps the player off while someone is on the way. The caller sets `reservedStaff`.
    void StaffStartTakingItem();
    void StaffCancelTakeItem();
    void StaffDoneTakingItem();
    /// False when it is full. Otherwise the caller disposes of its own object and clears `reservedStaff`.
    bool StaffDonePutItem(Object& item);

    GeneralStorageRackSaveData Save() const;
    void Load(const GeneralStorageRackSaveData& record);

    Handle<Object> staffPos;
    Handle<Component> reservedStaff;
    /// After the player has put an item on it, or taken one.
    Event<> onItemPut;
    Event<> onItemTaken;

private:
    void OnCreate() override { ShowInteractions(); }

    bool Store(const BuildItem* item, const std::string& properties);
    void FitIntoRoom(Object& copy) const;
    void DestroyCopy();
    void ShowInteractions();

    Handle<Object> pickablePos;
    Handle<Object> giveItemInteraction;
    Handle<Object> takeItemInteraction;
    /// The free space that stands on `pickablePos`. A larger item is shown smaller.
    Vec3 room{0.5f};

    Handle<PickablesScript> storedPickable;
};

}  // namespace varuk
