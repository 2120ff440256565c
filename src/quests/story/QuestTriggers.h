#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

enum class AddItemToEnum { Bag, QuestBag };
enum class RemoveItemFromEnum { All, Hotbar, Bag, QuestBag };

/// An item that a quest hands out. Items always go to the quest bag, and nothing is taken away: the fields
/// after `showPopUpWhenAdd` are kept for content that names them, and do nothing.
struct ItemToAddRemove {
    static void Describe(Type<ItemToAddRemove>& type);

    std::string itemID;
    int amount = 1;
    /// Only for a single copy.
    std::string itemProperty;
    bool showPopUpWhenAdd = false;
    AddItemToEnum addItemTo = AddItemToEnum::Bag;
    bool removeAllInstanceOfItems = false;
    RemoveItemFromEnum removeItemFrom = RemoveItemFromEnum::All;
};

/// An interaction that raises what content binds to it, once the bag has the room that it asks for.
class TriggerEnterEventQuest : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerEnterEventQuest>& type);

    Event<> genericEvent;
    /// Free bag slots needed; 0 asks for none.
    int needEmptyInventorySlot = 0;

protected:
    void OnInteract() override;
};

/// An interaction that puts quest items into the quest bag. When they do not all fit, it gives none.
class TriggerGetQuestItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerGetQuestItem>& type);

    std::vector<ItemToAddRemove> itemsToAdd;
    Event<> OnInteracted;

protected:
    void OnInteract() override;
};

}  // namespace varuk
