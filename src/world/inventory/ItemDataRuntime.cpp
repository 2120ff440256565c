/*
 * Defines how the content of a slot is copied and how two slots are ordered for sorting.
 * `ItemRuntimeComparer::Compare` settles empty slots first, then asks `CompareBy` for the chosen
 * sort type, breaks ties by item ID and applies the direction last.
 */
#include "world/inventory/ItemDataRuntime.h"

#include <algorithm>
#include <cctype>

#include "core/texts/LanguageLibraryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"

namespace varuk {
namespace {

template <class T>
int Order(const T& a, const T& b) {
    // Gives -1, 0 or 1, as `Order(2, 5)` is -1. Callers that pass the second item first thereby
    // put the greater value in front.
    return (b < a) - (a < b);
}

std::string Folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string FirstField(const std::string& properties) {
    // Without a '|', `find` gives `npos` and the whole string is used; "Gold|3" gives "gold".
    return Folded(properties.substr(0, properties.find('|')));
}

int CompareBy(ItemSortTypeEnum sortType, const ItemDataRuntime& x, const ItemDataRuntime& y) {
    const BuildItem& first = *x.ItemData;
    const BuildItem& second = *y.ItemData;
    if (sortType == ItemSortTypeEnum::ItemRarity) return Order(second.ItemRarity(), first.ItemRarity());

    const bool isByName = sortType == ItemSortTypeEnum::ItemName;
    // Two jars compare by content: filled before empty, then by the first field of their
    // properties unless sorting by name.
    if (first.ItemBagType() == ItemBagTypeEnum::Jar && second.ItemBagType() == ItemBagTypeEnum::Jar) {
        const int emptyLast = Order(x.ItemProperties.empty(), y.ItemProperties.empty());
        if (emptyLast != 0 || isByName) return emptyLast;
        return Order(FirstField(y.ItemProperties), FirstField(x.ItemProperties));
    }
    if (!isByName) return Order(second.ItemBagType(), first.ItemBagType());
    return Order(Folded(Translate(second.ItemNameID())), Folded(Translate(first.ItemNameID())));
}

}  // namespace

void ItemDataRuntime::CopyTargetItemDataRuntime(const ItemDataRuntime& target) {
    *this = {target.ItemData, target.ItemProperties, target.ItemGO, ItemSlot};
}

std::string ItemDataRuntime::CurrentProperties() const {
    return ItemPropertiesOf(ItemGO, ItemProperties);
}

int ItemRuntimeComparer::Compare(const ItemDataRuntime& x, const ItemDataRuntime& y) const {
    // Returns before the direction is applied, which keeps empty slots last both ways, and before
    // `CompareBy` dereferences both items.
    if (!x.ItemData || !y.ItemData) return Order(!x.ItemData, !y.ItemData);
    int order = CompareBy(SortType, x, y);
    if (order == 0) order = Order(y.ItemData->ItemID(), x.ItemData->ItemID());
    return Ascending ? order : -order;
}

}  // namespace varuk
