#pragma once

#include <string>
#include <vector>

#include "engine/content/Codec.h"

// The small records inside a save. Each field is named exactly as its key, odd capitals and misspellings
// included, since stored games depend on them. Enumerations of the gameplay folders are held as numbers.
namespace varuk {

struct Quest_Data {
    static void Describe(Type<Quest_Data>& type);

    std::string questID = {};
    int currProgress = 0;
    bool isClaimed = false;
};

struct GenericThrowableSystemSaveData {
    static void Describe(Type<GenericThrowableSystemSaveData>& type);

    std::string throwableSystemID = {};
    /// One count for each required item, in the system's order.
    std::vector<int> requiredItemsThrownAmount = {};
};

struct GenericFloatWithIdSaveData {
    static void Describe(Type<GenericFloatWithIdSaveData>& type);

    std::string floatId = {};
    float floatValue = 0;
};

struct SaveAchievementData {
    static void Describe(Type<SaveAchievementData>& type);

    std::string id = {};
    int progress = 0;
    bool claimed = false;
};

struct RandomizedRedeemCodeSaveData {
    static void Describe(Type<RandomizedRedeemCodeSaveData>& type);

    std::string rewardID = {};
    std::string randomizedRedeemCode = {};
};

struct ItemDataWithPropertiesSaveData {
    static void Describe(Type<ItemDataWithPropertiesSaveData>& type);

    std::string ItemID = {};
    int ItemSlot = 0;
    std::string ItemProperties = {};
};

struct ItemGroundedWithPropertiesSaveData {
    static void Describe(Type<ItemGroundedWithPropertiesSaveData>& type);

    std::string ItemID = {};
    /// Both are local to the scene's root of placed items.
    Vec3 LocalPosition{0};
    Vec3 LocalEulerAngle{0};
    std::string ItemPropeties = {};
};

struct ItemGroundedWithSceneName {
    static void Describe(Type<ItemGroundedWithSceneName>& type);

    std::string sceneName = {};
    std::vector<ItemGroundedWithPropertiesSaveData> groundItemList = {};
};

struct ChestSaveData {
    static void Describe(Type<ChestSaveData>& type);

    std::string ChestID = {};
    /// One for each slot that is not empty.
    std::vector<ItemDataWithPropertiesSaveData> ListChestItem = {};
};

struct ControlButtonSaveData {
    static void Describe(Type<ControlButtonSaveData>& type);

    std::string ControlID = {};
    Vec2 AnchoredPos{0};
    float LocalScale = 0;
};

struct CookingSystemData {
    static void Describe(Type<CookingSystemData>& type);

    int currentNasi = 0;
    int currentTombi = 0;
    int currentLalap = 0;
};

struct StorageUpgradeData {
    static void Describe(Type<StorageUpgradeData>& type);

    /// The fish in the cooler box.
    int currentStorageBoxCapacity = 0;
};

struct MejaUlekStockData {
    static void Describe(Type<MejaUlekStockData>& type);

    int currentSambalStock = 0;
    int currentChiliStock = 0;
};

struct CosmeticData {
    static void Describe(Type<CosmeticData>& type);

    int currentCosmetic = 0;
};

struct StickerSaveData {
    static void Describe(Type<StickerSaveData>& type);

    int stickerID = 0;
    bool isUnlocked = false;
    bool isEquipped = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct BusinessTierSaveData {
    static void Describe(Type<BusinessTierSaveData>& type);

    /// One value for each of the tier's challenges.
    std::vector<float> challengeProgressList = {};
};

struct StaffSaveData {
    static void Describe(Type<StaffSaveData>& type);

    std::string staffID = {};
    bool isUnlocked = false;
    /// Paid days left.
    int remainingDur = 0;
    int basicUpgradeLvl = 0;
    bool isUpgraded = false;
    bool isAutoPay = false;
};

struct StatTrackerSaveData {
    static void Describe(Type<StatTrackerSaveData>& type);

    int type = 0;
    float value = 0;
};

struct BusinessFeatureSaveData {
    static void Describe(Type<BusinessFeatureSaveData>& type);

    int featureIdEnum = 0;
    int currTier = 0;
};

struct DailyChallengeSaveData {
    static void Describe(Type<DailyChallengeSaveData>& type);

    int objEnum = 0;
    int maxProg = 0;
    int currProg = 0;
    int reward = 0;
    bool isClaimed = false;
};

struct PaintableSurfaceSaveData {
    static void Describe(Type<PaintableSurfaceSaveData>& type);

    std::string surfaceID = {};
    std::string appliedPaintID = {};
};

struct LandSaveData {
    static void Describe(Type<LandSaveData>& type);

    std::string landID = {};
    float currentDuration = 0;
    float currentHumidity = 0;
    std::string seedItemID = {};
    int plantKind = 0;
};

struct ToolsSaveData {
    static void Describe(Type<ToolsSaveData>& type);

    int typeEnum = 0;
    /// -1 while locked.
    int currTier = 0;
};

struct CooldownSaveData {
    static void Describe(Type<CooldownSaveData>& type);

    std::string cooldownID = {};
    float timer = 0;
};

struct DemolishObjectSaveData {
    static void Describe(Type<DemolishObjectSaveData>& type);

    std::string objectID = {};
    int currHit = 0;
};

struct DeliveryOrderData {
    static void Describe(Type<DeliveryOrderData>& type);

    std::string itemID = {};
    std::string itemProperties = {};
    /// In days: how long it takes, and how many have passed.
    int deliveryTime = 0;
    int currentDuration = 0;
};

struct GeneralStorageRackSaveData {
    static void Describe(Type<GeneralStorageRackSaveData>& type);

    /// Both are empty for an empty rack.
    std::string itemId = {};
    std::string properties = {};
};

}  // namespace varuk
