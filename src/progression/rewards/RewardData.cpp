/*
 * Turns a reward's type into its effect, picture and name by branching on `RewardType` and asking
 * the manager in charge of that kind. Managers are looked up at each call and may be absent:
 * currency and XP are then not granted, and their pictures come back null. Items try the bag
 * first, and what it rejects goes on to delivery.
 */
#include "progression/rewards/RewardData.h"

#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextFormat.h"
#include "progression/level/LevelXPManager.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// How long an item that is sent in place of being given takes, in days.
constexpr int kSiLambatDays = 99;

bool IsCurrency(RewardTypeEnum type) {
    return type == RewardTypeEnum::Kp || type == RewardTypeEnum::Crystal;
}

// Meaningful only for the two types that `IsCurrency` accepts, since anything but `Kp` comes out
// as `Crystal`.
MoneyType CurrencyOf(RewardTypeEnum type) {
    return type == RewardTypeEnum::Kp ? MoneyType::Kp : MoneyType::Crystal;
}

void GiveItem(const RewardData& reward, bool usePopUp) {
    const BuildItem* item = reward.Item();
    // The cast drops the fraction: 2.7 gives two items, and 0.5 gives none and ends at the next
    // check.
    const int count = static_cast<int>(reward.RewardAmount);
    if (!item || count <= 0) return;
    // Starts at the full count, so that without an inventory every item goes to delivery. With a
    // count of 5 of which the bag rejects 2, three are in the bag, the gain may be shown, and the
    // loop below runs twice.
    int rejected = count;
    if (const auto inventory = InventoryManager::Existing()) {
        rejected = inventory->ListGlobalBagItem.AddItem(item, ItemSourceChangeEnum::System, {.amount = count})
                       .amountItemRejected;
    }
    if (usePopUp && rejected < count) ShowGain(item->ItemSprite());
    // What the bag cannot hold is not lost: it drops beside the stall in a crate, or, away from the stall,
    // is ordered to it.
    const auto delivery = DeliverySystem::Existing();
    // Each rejected item gets a crate or an order of its own, and such an order is placed with
    // zero days.
    for (int i = 0; i < rejected; ++i) {
        if (delivery) {
            delivery->SpawnDeliveryCrate(*item, {});
        } else {
            DeliverySystem::Order(*item, 0);
        }
    }
}

}  // namespace

void IntPair::Describe(Type<IntPair>& type) {
    type.Field("x", &IntPair::x);
    type.Field("y", &IntPair::y);
}

void RewardData::Describe(Type<RewardData>& type) {
    type.Field("levelRange", &RewardData::levelRange);
    type.Field("RewardType", &RewardData::RewardType);
    type.Field("RewardAmount", &RewardData::RewardAmount);
    type.Field("RewardID", &RewardData::RewardID).Names(AssetIds<BuildItem>());
    type.Field("otherSprite", &RewardData::otherSprite);
    type.Field("otherName", &RewardData::otherName).Names(TextIds());
    type.Field("ProbabilityInheritedFromGroup", &RewardData::ProbabilityInheritedFromGroup);
    type.Field("itemRarity", &RewardData::itemRarity);
}

const BuildItem* RewardData::Item() const {
    if (RewardType != RewardTypeEnum::Item && RewardType != RewardTypeEnum::SiLambat) return nullptr;
    // An empty ID is answered here, without a lookup.
    return RewardID.empty() ? nullptr : DataManager::GetBuildItemData(RewardID);
}

bool RewardData::IsShownAsItem() const {
    using enum RewardTypeEnum;
    return RewardType == Item || RewardType == SiLambat || RewardType == Other;
}

// Keeps no record of having been granted: each call grants again, so a payer must call it once per
// reward. `usePopUp` matters to currency and items only.
void RewardData::ReceiveReward(bool usePopUp) const {
    switch (RewardType) {
        case RewardTypeEnum::Kp:
        case RewardTypeEnum::Crystal:
            if (const auto game = GameManager::Existing())
                game->AddCurrency(CurrencyOf(RewardType), RewardAmount, {.usePopup = usePopUp});
            return;
        case RewardTypeEnum::Item:
            return GiveItem(*this, usePopUp);
        case RewardTypeEnum::XP:
            if (const auto level = LevelXPManager::Existing()) level->AddXP(RewardAmount, true);
            return;
        case RewardTypeEnum::SiLambat:
            // Away from the stall the order waits in the save for the stall's scene.
            if (const BuildItem* item = Item()) DeliverySystem::Order(*item, kSiLambatDays);
            return;
        case RewardTypeEnum::Other:
        case RewardTypeEnum::SkinRumah:
            return;
    }
}

// Callers must expect null: a manager may be absent, the item's ID unknown, or the type one
// without a picture here, such as `SkinRumah`.
const Sprite* RewardData::spriteImg() const {
    using enum RewardTypeEnum;
    if (IsCurrency(RewardType)) {
        const auto game = GameManager::Existing();
        return game ? game->GetSpriteCurrency(CurrencyOf(RewardType)) : nullptr;
    }
    if (RewardType == Item || RewardType == SiLambat) {
        // `using enum` brings in the enumerator `Item`, which hides the method of the same name,
        // hence the `this->`. The same holds in `nameFinal`.
        const BuildItem* item = this->Item();
        return item ? item->ItemSprite() : nullptr;
    }
    if (RewardType == Other) return otherSprite;
    if (RewardType == XP) {
        const auto level = LevelXPManager::Existing();
        return level ? level->xpPopupIcon : nullptr;
    }
    return nullptr;
}

// Only currency and XP carry their amount in the name. Five pieces of an item give just the item's
// name, so whoever shows the count must write it separately, as the claim card does.
std::string RewardData::nameFinal() const {
    using enum RewardTypeEnum;
    if (IsCurrency(RewardType)) {
        return TextFormat::CurrencyMoney(RewardAmount, CurrencyOf(RewardType),
                                         {.shortened = false, .includeCurrencyName = true});
    }
    if (RewardType == Item || RewardType == SiLambat) {
        const BuildItem* item = this->Item();
        return item ? Translate(item->ItemNameID()) : std::string();
    }
    if (RewardType == Other) return otherName.empty() ? std::string() : Translate(otherName);
    if (RewardType == XP) return TextFormat::CurrencyDigit(RewardAmount) + " XP";
    return {};
}

}  // namespace varuk
