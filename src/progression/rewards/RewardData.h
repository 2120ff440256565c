#pragma once

#include <string>

#include "engine/content/Type.h"
#include "engine/widgets/Sprite.h"
#include "world/items/ItemData.h"

namespace varuk {

class BuildItem;
class Sprite;

/// A range of levels, both ends included.
struct IntPair {
    static void Describe(Type<IntPair>& type);

    int x = 0;
    int y = 0;
};

/// Saved and configured by number.
enum class RewardTypeEnum { Kp, Crystal, Item, Other, XP, SiLambat, SkinRumah };

/// What any payer of the game gives: quests, achievements, codes, boxes, videos. It grants and shows itself;
/// the claim screen only shows.
struct RewardData {
    static void Describe(Type<RewardData>& type);

    RewardData() = default;
    RewardData(IntPair range, RewardTypeEnum type, float amount, RarityEnum rarity = RarityEnum::Common)
        : levelRange(range), RewardType(type), RewardAmount(amount), itemRarity(rarity) {}
    /// An `Other` reward, to show what was bought.
    RewardData(IntPair range, RewardTypeEnum type, const Sprite* sprite, std::string name,
               RarityEnum rarity = RarityEnum::Common)
        : levelRange(range),
          RewardType(type),
          otherSprite(sprite),
          otherName(std::move(name)),
          itemRarity(rarity) {}

    /// Grants it. Items that the bag cannot take come by delivery; `Other` and `SkinRumah` grant nothing.
    void ReceiveReward(bool usePopUp) const;
    bool IsRewardClaimable() const { return true; }

    /// The currency's icon, the item's picture, `otherSprite`, or the XP icon.
    const Sprite* spriteImg() const;
    void SetSpriteImg(const Sprite* sprite) { otherSprite = sprite; }
    /// The amount with its currency, the item's name, `otherName`'s text, or "150 XP".
    std::string nameFinal() const;
    void SetNameFinal(std::string nameID) { otherName = std::move(nameID); }
    /// For `Item` and `SiLambat`; null for another kind or an unknown ID.
    const BuildItem* Item() const;
    /// Whether it shows as an item: a picture and a name, without an amount.
    bool IsShownAsItem() const;

    /// Carried along; nothing reads it.
    IntPair levelRange{.x = 0, .y = 9999};
    RewardTypeEnum RewardType = RewardTypeEnum::Kp;
    /// A currency amount, an item count or XP.
    float RewardAmount = 0;
    /// The item, for `Item` and `SiLambat`.
    std::string RewardID;
    const Sprite* otherSprite = nullptr;
    /// A text ID.
    std::string otherName;
    /// Its weight in a draw.
    float ProbabilityInheritedFromGroup = 0;
    RarityEnum itemRarity = RarityEnum::Common;
};

}  // namespace varuk
