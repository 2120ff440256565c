#pragma once

#include "engine/scene/Template.h"
#include "world/items/ItemData.h"

namespace varuk {

/// How a delivery brings an item.
enum class CrateSizeCategory { Small, Medium, Large, Machine, NonCrateSmall, NonCrateLarge, SpecialCrate };

/// An item that can be held, stored and put into the world; docs/items.md shows how to write one. Two items
/// are the same exactly when their pointers are.
class BuildItem : public ItemData {
public:
    static void Describe(Type<BuildItem>& type);

    /// Its object in the world: "items/<ID>" unless content gives another. The icon is a picture of it.
    const Template* GetTemplate() const { return source; }
    /// The placement preview, for the few items whose own template will not do.
    const Template* GhostCache() const { return ghostCache; }
    /// Makes its object and gives that the property string. A `Fault` without a template.
    Object& Spawn(const std::string& itemProperties = {}, const SpawnOptions& options = {}) const;

    /// Always so for what hangs on a wall or a ceiling.
    bool IsKinematicOnPlace() const { return isKinematicOnPlace || isWallObject || isCeilingObject; }
    /// Whether it has a template; logs an error if not.
    bool IsValid() const;
    /// A quest item goes in the hand or the quest bag only.
    virtual bool IsQuestItem() const { return false; }

    void Validate(Validation& validation) const override;

    Color itemNameTextColor = kWhite.WithAlpha(200 / 255.0f);
    /// No save holds it, wherever it is.
    bool dontSaveObject = false;
    bool needHoldToPickup = false;
    /// Can be moved only while the stall is closed.
    bool onlyPickupPlaceWhenLaundryClosed = false;
    bool cantBePlaced = false;
    bool cantBeThrown = false;
    bool notPlaceableOnTable = false;
    bool isWallObject = false;
    bool isCeilingObject = false;
    /// The popularity that it adds while it stands placed.
    float ratingIncrease = 0;
    CrateSizeCategory deliveryCrateSize = CrateSizeCategory::Small;
    /// In percent, while it is held.
    float movementSpeedModifier = 0;
    /// A hint at where to get it.
    const Sprite* howToGetSprite = nullptr;

protected:
    void Load(const Node& node, Reader& reader) override;

private:
    const Template* source = nullptr;
    const Template* ghostCache = nullptr;
    bool isKinematicOnPlace = true;
};

class QuestItem : public BuildItem {
public:
    bool IsQuestItem() const override { return true; }
};

/// The items of a build menu.
class BuildItemContainer : public Asset {
public:
    static void Describe(Type<BuildItemContainer>& type);

    bool IsValid() const { return !items.empty(); }

    std::vector<const BuildItem*> items;
};

}  // namespace varuk
