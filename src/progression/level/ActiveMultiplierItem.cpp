/*
 * Each kind of item has one entry holding a value and the ids of its placed objects. Add and
 * Remove return true only when a kind appears or disappears, which is when Sum changes.
 */
#include "progression/level/ActiveMultiplierItem.h"

#include <algorithm>

namespace varuk {

bool ActiveItemRegistry::Add(const std::string& itemID, int instanceID, float value) {
    const auto found = std::ranges::find(items, itemID, &ActiveMultiplierItem::itemID);
    if (found != items.end()) {
        // An object that is placed again without having been taken up counts once.
        if (std::ranges::find(found->currActiveItems, instanceID) == found->currActiveItems.end())
            found->currActiveItems.push_back(instanceID);
        // The value passed for a later object is ignored; the first one's stays until the kind is
        // removed.
        return false;
    }
    items.push_back({.itemID = itemID, .multiplier = value, .currActiveItems = {instanceID}});
    return true;
}

bool ActiveItemRegistry::Remove(const std::string& itemID, int instanceID) {
    const auto found = std::ranges::find(items, itemID, &ActiveMultiplierItem::itemID);
    if (found == items.end()) return false;
    std::vector<int>& objects = found->currActiveItems;
    if (const auto object = std::ranges::find(objects, instanceID); object != objects.end())
        objects.erase(object);
    // With objects 7 and 8 listed, removing 7 gives false, and removing 8 then erases the kind and
    // gives true.
    if (!objects.empty()) return false;
    items.erase(found);
    return true;
}

float ActiveItemRegistry::Sum() const {
    float total = 0;
    for (const ActiveMultiplierItem& item : items) {
        if (!item.currActiveItems.empty()) total += item.multiplier;
    }
    return total;
}

}  // namespace varuk
