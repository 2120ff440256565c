/*
 * Binds the members of the small save records to their JSON keys, one Describe for each record,
 * and the codec uses these bindings both to write and to read. The key strings are the stored
 * format: changing one makes older saves read that value as missing. Some keys are also named in
 * SaveJson.cpp, which respells or moves them for the cloud copy, so the two must change together.
 */
#include "core/save/SaveRecords.h"

#include "engine/content/Type.h"

namespace varuk {

void Quest_Data::Describe(Type<Quest_Data>& type) {
    type.Field("questID", &Quest_Data::questID);
    type.Field("currProgress", &Quest_Data::currProgress);
    type.Field("isClaimed", &Quest_Data::isClaimed);
}

void GenericThrowableSystemSaveData::Describe(Type<GenericThrowableSystemSaveData>& type) {
    type.Field("throwableSystemID", &GenericThrowableSystemSaveData::throwableSystemID);
    // The counts carry no item names, so their meaning rests on their position in the list.
    type.Field("requiredItemsThrownAmount", &GenericThrowableSystemSaveData::requiredItemsThrownAmount);
}

void GenericFloatWithIdSaveData::Describe(Type<GenericFloatWithIdSaveData>& type) {
    type.Field("floatId", &GenericFloatWithIdSaveData::floatId);
    type.Field("floatValue", &GenericFloatWithIdSaveData::floatValue);
}

void SaveAchievementData::Describe(Type<SaveAchievementData>& type) {
    type.Field("id", &SaveAchievementData::id);
    type.Field("progress", &SaveAchievementData::progress);
    // This key is "claimed", while quests and daily challenges use "isClaimed"; the two are not
    // interchangeable in stored text.
    type.Field("claimed", &SaveAchievementData::claimed);
}

// These records are found just in the local copy, because the cloud edit erases the list that
// holds them. A save read from the cloud text written here therefore has none.
void RandomizedRedeemCodeSaveData::Describe(Type<RandomizedRedeemCodeSaveData>& type) {
    type.Field("rewardID", &RandomizedRedeemCodeSaveData::rewardID);
    type.Field("randomizedRedeemCode", &RandomizedRedeemCodeSaveData::randomizedRedeemCode);
}

// Shared by the hand, the two bags and the chests. In the cloud copy the three keys begin with a
// small letter, through kSlotKeys. A key renamed here but not there would go to the cloud
// unchanged, since respelling passes over a key that it does not find.
void ItemDataWithPropertiesSaveData::Describe(Type<ItemDataWithPropertiesSaveData>& type) {
    type.Field("ItemID", &ItemDataWithPropertiesSaveData::ItemID);
    type.Field("ItemSlot", &ItemDataWithPropertiesSaveData::ItemSlot);
    type.Field("ItemProperties", &ItemDataWithPropertiesSaveData::ItemProperties);
}

void ItemGroundedWithPropertiesSaveData::Describe(Type<ItemGroundedWithPropertiesSaveData>& type) {
    type.Field("ItemID", &ItemGroundedWithPropertiesSaveData::ItemID);
    type.Field("LocalPosition", &ItemGroundedWithPropertiesSaveData::LocalPosition);
    type.Field("LocalEulerAngle", &ItemGroundedWithPropertiesSaveData::LocalEulerAngle);
    // The misspelling is part of the local format and is matched by kGroundKeys, which turns it
    // into "itemProperties" for the cloud. The position and angle keys are the same in both
    // copies.
    type.Field("ItemPropeties", &ItemGroundedWithPropertiesSaveData::ItemPropeties);
}

void ItemGroundedWithSceneName::Describe(Type<ItemGroundedWithSceneName>& type) {
    type.Field("sceneName", &ItemGroundedWithSceneName::sceneName);
    // This inner key, not the outer "groundItemsList" of the whole save, is what selects the
    // respelling of ground items. The two differ by one letter.
    type.Field("groundItemList", &ItemGroundedWithSceneName::groundItemList);
}

void ChestSaveData::Describe(Type<ChestSaveData>& type) {
    type.Field("ChestID", &ChestSaveData::ChestID);
    // The cloud edit looks for this key to respell the slots inside. The chest's own "ChestID" is
    // left as it is.
    type.Field("ListChestItem", &ChestSaveData::ListChestItem);
}

void ControlButtonSaveData::Describe(Type<ControlButtonSaveData>& type) {
    type.Field("ControlID", &ControlButtonSaveData::ControlID);
    type.Field("AnchoredPos", &ControlButtonSaveData::AnchoredPos);
    type.Field("LocalScale", &ControlButtonSaveData::LocalScale);
}

void CookingSystemData::Describe(Type<CookingSystemData>& type) {
    type.Field("currentNasi", &CookingSystemData::currentNasi);
    type.Field("currentTombi", &CookingSystemData::currentTombi);
    type.Field("currentLalap", &CookingSystemData::currentLalap);
}

void StorageUpgradeData::Describe(Type<StorageUpgradeData>& type) {
    type.Field("currentStorageBoxCapacity", &StorageUpgradeData::currentStorageBoxCapacity);
}

void MejaUlekStockData::Describe(Type<MejaUlekStockData>& type) {
    type.Field("currentSambalStock", &MejaUlekStockData::currentSambalStock);
    type.Field("currentChiliStock", &MejaUlekStockData::currentChiliStock);
}

void CosmeticData::Describe(Type<CosmeticData>& type) {
    type.Field("currentCosmetic", &CosmeticData::currentCosmetic);
}

void StickerSaveData::Describe(Type<StickerSaveData>& type) {
    type.Field("stickerID", &StickerSaveData::stickerID);
    type.Field("isUnlocked", &StickerSaveData::isUnlocked);
    type.Field("isEquipped", &StickerSaveData::isEquipped);
    type.Field("position", &StickerSaveData::position);
    type.Field("rotation", &StickerSaveData::rotation);
}

void BusinessTierSaveData::Describe(Type<BusinessTierSaveData>& type) {
    // The record does not name its tier or its challenges, so both are told by position alone;
    // reordering either list would give progress to the wrong one.
    type.Field("challengeProgressList", &BusinessTierSaveData::challengeProgressList);
}

void StaffSaveData::Describe(Type<StaffSaveData>& type) {
    type.Field("staffID", &StaffSaveData::staffID);
    type.Field("isUnlocked", &StaffSaveData::isUnlocked);
    type.Field("remainingDur", &StaffSaveData::remainingDur);
    // Written before "isUpgraded" here, while the cloud edit moves it to just after. That move
    // needs both keys in the record.
    type.Field("basicUpgradeLvl", &StaffSaveData::basicUpgradeLvl);
    type.Field("isUpgraded", &StaffSaveData::isUpgraded);
    type.Field("isAutoPay", &StaffSaveData::isAutoPay);
}

void StatTrackerSaveData::Describe(Type<StatTrackerSaveData>& type) {
    // The qualified name reaches the record's member, not the parameter of the same name. Totals
    // and daily statistics share this record, and are told apart by the list that holds it.
    type.Field("type", &StatTrackerSaveData::type);
    type.Field("value", &StatTrackerSaveData::value);
}

void BusinessFeatureSaveData::Describe(Type<BusinessFeatureSaveData>& type) {
    // An enumeration held as a plain number, so renumbering its values would change what stored
    // records mean.
    type.Field("featureIdEnum", &BusinessFeatureSaveData::featureIdEnum);
    type.Field("currTier", &BusinessFeatureSaveData::currTier);
}

void DailyChallengeSaveData::Describe(Type<DailyChallengeSaveData>& type) {
    type.Field("objEnum", &DailyChallengeSaveData::objEnum);
    type.Field("maxProg", &DailyChallengeSaveData::maxProg);
    type.Field("currProg", &DailyChallengeSaveData::currProg);
    type.Field("reward", &DailyChallengeSaveData::reward);
    type.Field("isClaimed", &DailyChallengeSaveData::isClaimed);
}

void PaintableSurfaceSaveData::Describe(Type<PaintableSurfaceSaveData>& type) {
    type.Field("surfaceID", &PaintableSurfaceSaveData::surfaceID);
    type.Field("appliedPaintID", &PaintableSurfaceSaveData::appliedPaintID);
}

void LandSaveData::Describe(Type<LandSaveData>& type) {
    type.Field("landID", &LandSaveData::landID);
    type.Field("currentDuration", &LandSaveData::currentDuration);
    type.Field("currentHumidity", &LandSaveData::currentHumidity);
    type.Field("seedItemID", &LandSaveData::seedItemID);
    // Also a bare number, with the same tie to the numbering of its enumeration.
    type.Field("plantKind", &LandSaveData::plantKind);
}

void ToolsSaveData::Describe(Type<ToolsSaveData>& type) {
    type.Field("typeEnum", &ToolsSaveData::typeEnum);
    // A missing key reads as 0, which is not the locked value of -1, so a locked tool has to be
    // stored with its tier.
    type.Field("currTier", &ToolsSaveData::currTier);
}

void CooldownSaveData::Describe(Type<CooldownSaveData>& type) {
    type.Field("cooldownID", &CooldownSaveData::cooldownID);
    type.Field("timer", &CooldownSaveData::timer);
}

void DemolishObjectSaveData::Describe(Type<DemolishObjectSaveData>& type) {
    type.Field("objectID", &DemolishObjectSaveData::objectID);
    type.Field("currHit", &DemolishObjectSaveData::currHit);
}

void DeliveryOrderData::Describe(Type<DeliveryOrderData>& type) {
    // Already has the small first letter that the cloud uses for item slots, so it needs no
    // respelling.
    type.Field("itemID", &DeliveryOrderData::itemID);
    type.Field("itemProperties", &DeliveryOrderData::itemProperties);
    type.Field("deliveryTime", &DeliveryOrderData::deliveryTime);
    type.Field("currentDuration", &DeliveryOrderData::currentDuration);
}

void GeneralStorageRackSaveData::Describe(Type<GeneralStorageRackSaveData>& type) {
    // Ends in a small "d", unlike the "itemID" of deliveries. The record holds no rack name, and
    // an empty rack is stored as two empty strings, whereas a chest leaves its empty slots out.
    type.Field("itemId", &GeneralStorageRackSaveData::itemId);
    type.Field("properties", &GeneralStorageRackSaveData::properties);
}

}  // namespace varuk
