#pragma once

#include "core/save/SaveRecords.h"
#include "core/texts/Language.h"

namespace varuk {

/// The player's choices in the settings. The whole numbers are indexes of options.
struct SettingsData {
    Language languageUsed = Language::English;
    float bgmVol = 0;
    float sfxVol = 0;
    int graphicQuality = 0;
    int textureQuality = 0;
    int antiAliasing = 0;
    int lighting = 0;
    int postProcess = 0;
    int shadow = 0;
    int viewDistance = 0;
    float renderscale = 0;
    int npcComplexity = 0;
    /// -1 is the largest on offer.
    int resolution = 0;
    int fullScreen = 0;
    int fpsLimit = 0;
    int vsync = 0;
    float fov = 0;
    float camSensitivity = 0;
    bool invertYLook = false;
    bool headBob = false;
    std::vector<ControlButtonSaveData> controlBtnSaveDataList;
};

/// The whole progress of a game. The initial values are what a missing key reads as, not those of a new game.
struct PlayerData_Storage : SettingsData {
    /// The keys of the local copy, in order. The cloud copy is derived from it in SaveJson.cpp.
    static void Describe(Type<PlayerData_Storage>& type);
    static PlayerData_Storage NewGame();

    std::string lastSavedVersion;
    std::string timeStamp;
    bool isLoggedIn = false;
    /// The cloud account that this progress belongs to; empty until the first sign-in.
    std::string loggedInUserId;

    // The player.

    std::string playerName;
    int gender = 0;
    int handTypeIdx = 0;
    int skinColorIdx = 0;
    /// Kp; `moneyMp` is the crystals.
    float money = 0;
    float moneyMp = 0;
    float moneyTicket = 0;
    float moneyCoin = 0;
    int currBoostTip = 0;
    float totalLevelXP = 0;
    std::vector<std::string> unlockedSkillList;
    std::vector<ToolsSaveData> toolsDataList;

    // The world.

    /// In hours.
    float currTime = 0;
    /// The weekday.
    int currDay = 0;
    int lightSwitchState = 0;
    std::vector<CooldownSaveData> cooldownsList;
    std::vector<PaintableSurfaceSaveData> paintableSurfaceDataList;
    std::vector<DemolishObjectSaveData> demolishObjectList;
    std::vector<GenericThrowableSystemSaveData> genericThrowableSystemList;
    std::vector<GenericFloatWithIdSaveData> genericFloatWithIdList;

    // Items.

    std::vector<ItemDataWithPropertiesSaveData> handItemsList;
    std::vector<ItemDataWithPropertiesSaveData> globalBagItemsList;
    std::vector<ItemDataWithPropertiesSaveData> questBagItemsList;
    int maxBagSlot = 0;
    int bagUpgradeTier = 0;
    std::vector<ItemGroundedWithSceneName> groundItemsList;
    /// Items that stood in a scene from the start and have since been taken into the save.
    std::vector<std::string> itemsInSceneRegisteredList;
    std::vector<ChestSaveData> chestDataList;
    std::vector<GeneralStorageRackSaveData> generalStorageRackDataList;
    std::vector<DeliveryOrderData> deliveryOrderDataList;

    // Quests and rewards.

    std::vector<Quest_Data> questDataList;
    std::vector<std::string> redeemedQuestRewardsList;
    std::vector<std::string> uniqueQuestInteractableList;
    std::string playerMarkedQuestID;
    Vec3 playerMarkerPos{0};
    std::string playerMarkerSceneNameLocation;
    std::vector<SaveAchievementData> achievementDataList;
    std::vector<DailyChallengeSaveData> dailyChallengeData;
    int dailyChallengePcDayCounter = 0;
    std::string dailyChallengeMobileLastResetTimestamp;
    std::vector<std::string> redeemedCodesList;
    int adLevel = 0;
    int adProgress = 0;
    bool hasWatchedAdDailyReport = false;

    // Marks of what has been done, bought or seen.

    std::vector<std::string> genericSavedStringList;
    /// Emptied at the start of each day.
    std::vector<std::string> dailyStringList;
    std::vector<std::string> easterEggList;
    std::vector<std::string> buyableUnlockedList;
    std::vector<int> oneTimePopUpShown;
    std::vector<int> oneTimePopUpNotRead;
    std::vector<std::string> newUpdatePopupList;

    // The stall, which its keys call a laundry, warnet or warung.

    std::string warungName;
    std::string warnetNameColor;
    std::string equippedSignId;
    std::vector<std::string> unlockedSignId;
    CookingSystemData cookingSystemData;
    StorageUpgradeData storageUpgradeData;
    MejaUlekStockData mejaUlekSambelData;
    CosmeticData cosmeticData;
    std::vector<StickerSaveData> stickerSaveDataList;
    std::vector<StaffSaveData> staffDataList;
    float totalRatingXP = 0;
    /// The rank shown is this plus one.
    int laundryCurrTierIdx = 0;
    int laundryTierCurrXp = 0;
    std::vector<BusinessTierSaveData> laundryTierChallengeProgress;
    std::vector<StatTrackerSaveData> laundryStatsDataList;
    std::vector<StatTrackerSaveData> laundryStatsDailyDataList;
    std::vector<std::string> laundryUpgradeUnlockedList;
    std::vector<BusinessFeatureSaveData> laundryFeatureUnlockedList;

    // Stored and kept, though no feature depends on them.

    int mainQuestCompleted = 0;
    std::vector<RandomizedRedeemCodeSaveData> randomizedRedeemCodesList;
    std::vector<std::string> unlockedFanArtList;
    int sideQuestCompleted = 0;
    int adCounter = 0;
    std::string adTimeStamp;
    float currHealth = 0;
    float currMaxHealth = 0;
    int laundryCurrentLoanPaidAmt = 0;
    bool isWarnetOpen = false;
    std::vector<std::string> unlockedWarnetSkinList;
    std::string equippedWarnetSkin;
    std::vector<std::string> unlockedRumahSkinList;
    std::string equippedRumahSkin;
    float digitalBankStoredMoney = 0;
    int digitalBankCurrTier = 0;
    float digitalBankCurrTimer = 0;
    float minigameMathCoin = 0;
    std::vector<std::string> activeEventsList;
    std::vector<std::string> eventTimerList;
    std::vector<LandSaveData> landPlantList;
    bool isPlayerInJail = false;
    int casinoCounterPlay = 0;
    int casinoCounterWin = 0;
    bool casinoClosed = false;
    bool hasExploitedCasino = false;
    bool isTutorialFinished = false;
};

}  // namespace varuk
