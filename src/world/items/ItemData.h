#pragma once

#include "engine/content/Asset.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Sprite;

enum class RarityEnum { Common, Uncommon, Rare, Epic, Legendary };
enum class ItemBagTypeEnum { Essence = 1, Artifact, Jar, Stone, Monster, Other = 101 };

template <>
inline constexpr int kEnumLimit<ItemBagTypeEnum> = 102;

/// Anything that has a name, an icon and a price. Its ID is what saves, deliveries and rewards store.
class ItemData : public Asset {
public:
    static void Describe(Type<ItemData>& type);

    const std::string& ItemID() const { return Id(); }
    /// A text ID: "item-<ID>" unless content gives another.
    const std::string& ItemNameID() const { return itemNameID; }
    const std::string& ItemDescriptionID() const { return itemDescriptionID; }
    const Sprite* ItemSprite() const { return itemSprite; }
    RarityEnum ItemRarity() const { return itemRarity; }
    ItemBagTypeEnum ItemBagType() const { return itemBagType; }
    /// The first of its prices.
    const ItemPrice& GetItemPrice() const { return itemPrices.at(0); }
    const std::vector<ItemPrice>& ItemPrices() const { return itemPrices; }
    /// Its weight in a random draw from a group.
    float ProbabilityInheritedFromGroup() const { return probabilityInheritedFromGroup; }

    void Validate(Validation& validation) const override;

protected:
    void Load(const Node& node, Reader& reader) override;
    /// The fields with that one added, unless content gives it.
    Node WithDefault(const Node& fields, std::string key, std::string value) const;

private:
    std::string itemNameID;
    std::string itemDescriptionID;
    const Sprite* itemSprite = nullptr;
    RarityEnum itemRarity = RarityEnum::Common;
    ItemBagTypeEnum itemBagType = ItemBagTypeEnum::Other;
    std::vector<ItemPrice> itemPrices{1};
    float probabilityInheritedFromGroup = 0;
};

}  // namespace varuk
