#pragma once

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/base/EnumNames.h"
#include "progression/rewards/RewardData.h"

namespace varuk {

/// What a group of achievements counts.
enum class AchievementGroup {
    NONE = 0,
    BuyDecoration = 1,
    SpendMoney = 3,
    ServeCustomer = 5,
    ServeSuitCustomer = 7,
    ServeCoinLaundry = 9,
    ServeCostumeLaundry = 11,
    ServeSheetLaundry = 13,
    ServeMiniShopCustomer = 15,
    ServePrintingCustomer = 17,
    ServeDelivery = 19,
    ServeSodaVending = 21,
    ServeWaterVending = 23,
    ServeBakso = 25,
    ServeFamousPerson = 27,
    BombDefuser = 29,
    UseDryer = 31,
    UseMop = 33,
    UseRoller = 35,
    UseWrench = 37,
    UseIroning = 39,
    SmokingCustomer = 41,
    PukingCustomer = 43,
    Rank2 = 44,
    Rank3 = 45,
    Rank4 = 46,
    Rank5 = 47,
    Rank6 = 48,
    Rank7 = 49,
    UnlockAllStaff = 50,
    UpgradeAllTools = 51,
    MaxLaundry = 52,
};

template <>
inline constexpr int kEnumLimit<AchievementGroup> = 53;

/// One achievement. Its name is its key in the save and the text ID of its card's title. Families of three
/// tiers come first, then the single ones.
enum class AchievementID {
    NONE,
    achievementBuyDecoration1,
    achievementBuyDecoration2,
    achievementBuyDecoration3,
    achievementServeCustomer1,
    achievementServeCustomer2,
    achievementServeCustomer3,
    achievementSpendMoney1,
    achievementSpendMoney2,
    achievementSpendMoney3,
    achievementBombDefuser1,
    achievementBombDefuser2,
    achievementBombDefuser3,
    achievementServeFamousPerson1,
    achievementServeFamousPerson2,
    achievementServeFamousPerson3,
    achievementUseMop1,
    achievementUseMop2,
    achievementUseMop3,
    achievementPukingCustomer1,
    achievementPukingCustomer2,
    achievementPukingCustomer3,
    achievementSmokingCustomer1,
    achievementSmokingCustomer2,
    achievementSmokingCustomer3,
    achievementServeSuitCustomer1,
    achievementServeSuitCustomer2,
    achievementServeSuitCustomer3,
    achievementServeSheetCustomer1,
    achievementServeSheetCustomer2,
    achievementServeSheetCustomer3,
    achievementServeCoinLaundry1,
    achievementServeCoinLaundry2,
    achievementServeCoinLaundry3,
    achievementServeCostumeCustomer1,
    achievementServeCostumeCustomer2,
    achievementServeCostumeCustomer3,
    achievementServeMiniShopCustomer1,
    achievementServeMiniShopCustomer2,
    achievementServeMiniShopCustomer3,
    achievementServePrintingCustomer1,
    achievementServePrintingCustomer2,
    achievementServePrintingCustomer3,
    achievementIroning1,
    achievementIroning2,
    achievementIroning3,
    achievementUseDryer1,
    achievementUseDryer2,
    achievementUseDryer3,
    achievementUseWrench1,
    achievementUseWrench2,
    achievementUseWrench3,
    achievementServeDelivery1,
    achievementServeDelivery2,
    achievementServeDelivery3,
    achievementUseRoller1,
    achievementUseRoller2,
    achievementUseRoller3,
    achievementSodaVending1,
    achievementSodaVending2,
    achievementSodaVending3,
    achievementWaterVending1,
    achievementWaterVending2,
    achievementWaterVending3,
    achievementBakso1,
    achievementBakso2,
    achievementBakso3,
    achievementMaxLaundry,
    achievementUpgradeAllTools,
    achievementUnlockAllStaff,
    achievementRank2,
    achievementRank3,
    achievementRank4,
    achievementRank5,
    achievementRank6,
    achievementRank7,
};

template <>
inline constexpr int kEnumLimit<AchievementID> = 76;

/// The text ID that describes it; the tiers of a family share one. Empty for `NONE`.
std::string AchievementDescriptionID(AchievementID id);

/// One achievement: what it counts to, and what it pays.
struct AchievementData {
    static void Describe(Type<AchievementData>& type);

    AchievementID achievementID = AchievementID::NONE;
    AchievementGroup group = AchievementGroup::NONE;
    int achievementMax = 1;
    std::vector<RewardData> rewards;
    bool isHidden = false;
    bool showHiddenWhenComplete = false;
    /// Shows 0/1 until it is done, and 1/1 after.
    bool hideProgress = false;
};

/// Long counters by the kind of deed. Game code adds to a group; every achievement of it that has not yet
/// reached its maximum goes up. A completed one is claimed once, on the achievement screen.
class AchievementManager : public SingletonSceneSpecific<AchievementManager> {
public:
    static void Describe(Type<AchievementManager>& type);

    /// Dropped before the load, and for a group without achievements.
    void AddAchievementProgress(AchievementGroup group, int counter);
    /// Adds 1 to each of the groups `Rank2` to `Rank7` whose number has been reached.
    void AddRankProgress(int reached);
    /// Once a game. Saved records of achievements that no longer exist are passed over.
    void Load(const std::vector<SaveAchievementData>& data);
    /// Leaves the list alone before the load, so that an early save keeps what was stored.
    void Save(std::vector<SaveAchievementData>& into) const {
        if (_isLoad) into = saveAchievementData;
    }
    /// Follows the Kp that the scene's game manager is paid; for each scene's load.
    void FollowSpending();

    /// Pays its rewards without notices and saves, also to the cloud. False when it is not done, or has been
    /// claimed.
    bool Claim(AchievementID id);

    const std::vector<AchievementData>& ListAchievementData() const { return listAchievementData; }
    /// Null before the load, or for an unknown ID.
    const SaveAchievementData* GetSaveData(std::string_view id) const;
    const SaveAchievementData* GetSaveData(AchievementID id) const { return GetSaveData(EnumName(id)); }
    int GetCurrAchievementProgress(std::string_view id) const;
    /// The groups whose achievements are all claimed.
    int GetAchievementGroupCompletedAmount() const;

private:
    void Validate(Validation& validation) const override;
    SaveAchievementData* Record(std::string_view id);

    std::vector<AchievementData> listAchievementData;
    std::vector<SaveAchievementData> saveAchievementData;
    bool _isLoad = false;
};

}  // namespace varuk
