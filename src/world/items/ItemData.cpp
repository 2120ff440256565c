/*
 * Reads and checks the fields that items have in common. Defaults that depend on an item's ID
 * cannot be plain member values, so Load adds them to the content node before the asset base reads
 * it. Derived classes can add their own in the same way and then call this Load.
 */
#include "world/items/ItemData.h"

#include "core/texts/TextTable.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("itemNameID", &ItemData::itemNameID).Names(TextIds());
    type.Field("itemDescriptionID", &ItemData::itemDescriptionID).Names(TextIds());
    type.Field("itemSprite", &ItemData::itemSprite);
    type.Field("itemRarity", &ItemData::itemRarity);
    type.Field("itemBagType", &ItemData::itemBagType);
    type.Field("itemPrices", &ItemData::itemPrices);
    type.Field("probabilityInheritedFromGroup", &ItemData::probabilityInheritedFromGroup);
}

void ItemData::Load(const Node& node, Reader& reader) {
    Asset::Load(WithDefault(node, "itemNameID", "item-" + Id()), reader);
}

Node ItemData::WithDefault(const Node& fields, std::string key, std::string value) const {
    // The presence of the key decides, whatever its value. The node passed in is left as it was;
    // the entry goes into a copy.
    if (fields.Find(key)) return fields;
    std::vector<Node::Entry> entries(fields.Entries().begin(), fields.Entries().end());
    entries.push_back({std::move(key), Node::Scalar(Node::Kind::Text, std::move(value), Where()), Where()});
    return Node::Map(std::move(entries), fields.Where());
}

void ItemData::Validate(Validation& validation) const {
    validation.Require(!Id().empty(), "an item needs an entry of its own, since saves hold its ID");
    // One default price is there from the start, so this fails only when content gives an empty
    // list. GetItemPrice relies on a first entry.
    validation.Require(!itemPrices.empty(), "it needs a price");
}

}  // namespace varuk
