#pragma once

#include <string>
#include <vector>

namespace varuk {

/// A kind of placed item that raises something while at least one of it stands, and the objects that do. A
/// kind counts once, however many of it stand.
struct ActiveMultiplierItem {
    std::string itemID;
    /// A fraction, or an amount, as its owner reads it.
    float multiplier = 0;
    /// The objects' identities.
    std::vector<int> currActiveItems = {};
};

/// The kinds of placed items that count, with the objects of each.
class ActiveItemRegistry {
public:
    /// Tells whether that kind is new.
    bool Add(const std::string& itemID, int instanceID, float value);
    /// Tells whether that was the kind's last object. An unknown kind changes nothing.
    bool Remove(const std::string& itemID, int instanceID);
    void Clear() { items.clear(); }
    /// The values of the kinds that stand, added up.
    float Sum() const;
    const std::vector<ActiveMultiplierItem>& Items() const { return items; }

private:
    std::vector<ActiveMultiplierItem> items;
};

}  // namespace varuk
