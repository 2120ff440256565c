/*
 * Counts deeds towards achievements and gives their rewards when claimed. Content lists the
 * achievements, and a parallel list of save records, tied to them by the name of the ID, holds
 * progress and claims. `Load` creates those records, so until it has run progress is dropped and
 * claims are refused. After that, game code adds to a group, each unfinished achievement of the
 * group moves on, and `Claim` turns a finished one into rewards and a save.
 */
#include "progression/achievements/AchievementManager.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "ui/phone/PlatformAchievementManager.h"

namespace varuk {
namespace {

constexpr int kFamilies = 22;
// Holds one text ID per family in the order of `AchievementID`, because `AchievementDescriptionID`
// finds it by position. A family added here needs its three IDs at the same place in the enum.
constexpr std::array<std::string_view, kFamilies> kFamilyDescriptions{
    "achievement-buy-decoration-1-desc",
    "achievement-serve-customer-1-desc",
    "achievement-spend-money-1-desc",
    "achievement-bomb-defuser-1-desc",
    "achievement-serve-famous-person-1-desc",
    "achievement-mop-1-desc",
    "achievement-pucking-customer-1-desc",
    "achievement-smoking-customer-1-desc",
    "achievement-serve-suit-customer-1-desc",
    "achievement-serve-sheet-customer-1-desc",
    "achievement-serve-coin-laundry-1-desc",
    "achievement-serve-costume-customer-1-desc",
    "achievement-serve-minishop-customer-1-desc",
    "achievement-serve-printing-customer-1-desc",
    "achievement-ironing-1-desc",
    "achievement-dryer-1-desc",
    "achievement-wrench-1-desc",
    "achievement-serve-delivery-1-desc",
    "achievement-roller-1-desc",
    "achievement-soda-vending-1-desc",
    "achievement-water-vending-1-desc",
    "achievement-bakso-1-desc",
};

}  // namespace

std::string AchievementDescriptionID(AchievementID id) {
    const int value = static_cast<int>(id);
    // 22 families of three fill the values 1 to 66. `achievementServeCustomer2` is 5, and (5 - 1)
    // / 3 is 1, the second entry.
    if (value >= 1 && value <= kFamilies * 3) return std::string(kFamilyDescriptions[(value - 1) / 3]);
    switch (id) {
        case AchievementID::achievementMaxLaundry:
            return "achievement-max-laundry-desc";
        case AchievementID::achievementUpgradeAllTools:
            return "achievement-upgrade-all-tools-desc";
        case AchievementID::achievementUnlockAllStaff:
            return "achievement-unlock-all-staff-desc";
        default:
            break;
    }
    // `achievementRank2` is 70, so `achievementRank4`, which is 72, gives 72 - 70 + 2 = 4. `NONE`
    // gives -68, outside the range, and so the empty string.
    const int rank = value - static_cast<int>(AchievementID::achievementRank2) + 2;
    return rank >= 2 && rank <= 7 ? fmt::format("achievement-rank-{}-desc", rank) : std::string();
}

void AchievementData::Describe(Type<AchievementData>& type) {
    type.Field("achievementID", &AchievementData::achievementID).Required();
    type.Field("group", &AchievementData::group).Required();
    type.Field("achievementMax", &AchievementData::achievementMax).Required();
    type.Field("rewards", &AchievementData::rewards).Required();
    type.Field("isHidden", &AchievementData::isHidden);
    type.Field("showHiddenWhenComplete", &AchievementData::showHiddenWhenComplete);
    type.Field("hideProgress", &AchievementData::hideProgress);
}

void AchievementManager::Describe(Type<AchievementManager>& type) {
    type.Field("listAchievementData", &AchievementManager::listAchievementData).Required();
    type.State("saveAchievementData", &AchievementManager::saveAchievementData);
}
VARUK_REGISTER(AchievementManager);

void AchievementManager::Validate(Validation& validation) const {
    for (const AchievementData& achievement : listAchievementData) {
        const std::string name(EnumName(achievement.achievementID));
        validation.Require(achievement.achievementID != AchievementID::NONE, "an achievement needs an ID");
        // The count includes the entry itself. Two entries with one ID would both add to the first
        // record of that name.
        validation.Require(std::ranges::count(listAchievementData, achievement.achievementID,
                                              &AchievementData::achievementID) == 1,
                           name + " is listed twice");
        // With a maximum of 0 an achievement could be claimed without any progress.
        validation.Require(achievement.achievementMax >= 1, name + " must count to at least 1");
        // The achievement's row on the screen reads the first reward with `at(0)`, which throws on
        // an empty list.
        validation.Require(!achievement.rewards.empty(), name + " must pay something");
        validation.Require(TextIds().contains(validation.GetContent(), name), name + " needs a title text");
        validation.Require(
            TextIds().contains(validation.GetContent(), AchievementDescriptionID(achievement.achievementID)),
            name + " needs a description text");
    }
}

// Points into `saveAchievementData`, so the result holds only until that list is rebuilt.
SaveAchievementData* AchievementManager::Record(std::string_view id) {
    const auto found = std::ranges::find(saveAchievementData, id, &SaveAchievementData::id);
    return found == saveAchievementData.end() ? nullptr : &*found;
}

const SaveAchievementData* AchievementManager::GetSaveData(std::string_view id) const {
    return const_cast<AchievementManager*>(this)->Record(id);
}

int AchievementManager::GetCurrAchievementProgress(std::string_view id) const {
    const SaveAchievementData* record = GetSaveData(id);
    return record ? record->progress : 0;
}

void AchievementManager::AddAchievementProgress(AchievementGroup group, int counter) {
    for (const AchievementData& achievement : listAchievementData) {
        if (achievement.group != group) continue;
        SaveAchievementData* record = Record(EnumName(achievement.achievementID));
        // A finished achievement takes no more, so the platform hears of it on the one step that
        // reaches the maximum. That step is not cut off: 9 of 10 plus 5 leaves 14.
        if (!record || record->progress >= achievement.achievementMax) continue;
        record->progress += counter;
        const auto platform = PlatformAchievementManager::Existing();
        if (record->progress >= achievement.achievementMax && platform)
            platform->CompleteAchievement(record->id);
    }
}

void AchievementManager::AddRankProgress(int reached) {
    using enum AchievementGroup;
    // Index i stands for rank i + 2. Reaching 4 adds to `Rank2`, `Rank3` and `Rank4`, so ranks
    // that were jumped over are caught up too.
    constexpr std::array ranks{Rank2, Rank3, Rank4, Rank5, Rank6, Rank7};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (reached >= static_cast<int>(i) + 2) AddAchievementProgress(ranks[i], 1);
    }
}

void AchievementManager::Load(const std::vector<SaveAchievementData>& data) {
    if (std::exchange(_isLoad, true)) return;
    // Makes a fresh record for each listed achievement and then lays the saved values over them,
    // so one that the save does not know yet still gets a record to count in. Negative saved
    // progress is raised to 0.
    saveAchievementData.clear();
    for (const AchievementData& achievement : listAchievementData) {
        saveAchievementData.push_back({.id = std::string(EnumName(achievement.achievementID))});
    }
    for (const SaveAchievementData& saved : data) {
        if (SaveAchievementData* record = Record(saved.id)) {
            record->progress = std::max(saved.progress, 0);
            record->claimed = saved.claimed;
        }
    }
}

void AchievementManager::FollowSpending() {
    const auto game = GameManager::Existing();
    if (!game) return;
    // The sum itself is the counter: paying 300 adds 300, not 1.
    game->onMoneySpent.Add(this,
                           [this](int paid) { AddAchievementProgress(AchievementGroup::SpendMoney, paid); });
}

bool AchievementManager::Claim(AchievementID id) {
    const auto achievement = std::ranges::find(listAchievementData, id, &AchievementData::achievementID);
    SaveAchievementData* record = Record(EnumName(id));
    if (achievement == listAchievementData.end() || !record) return false;
    if (record->claimed || record->progress < achievement->achievementMax) return false;
    // Marked before anything is given, so that a second claim made meanwhile is refused. The save
    // comes last, when both the mark and the rewards are in place.
    record->claimed = true;
    for (const RewardData& reward : achievement->rewards) reward.ReceiveReward(false);
    AudioManager::Instance()->PlaySFX("Claim Achievement");
    ClaimRewardScript::OpenRewardScreen(achievement->rewards);
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true, .saveToCloud = true});
    return true;
}

int AchievementManager::GetAchievementGroupCompletedAmount() const {
    std::vector<AchievementGroup> groups;
    for (const AchievementData& achievement : listAchievementData) {
        if (std::ranges::find(groups, achievement.group) == groups.end()) groups.push_back(achievement.group);
    }
    return static_cast<int>(std::ranges::count_if(groups, [this](AchievementGroup group) {
        return std::ranges::all_of(listAchievementData, [&](const AchievementData& achievement) {
            const SaveAchievementData* record = GetSaveData(EnumName(achievement.achievementID));
            // Achievements of other groups pass at once, so the group's own decide. Three tiers
            // with two claimed do not count, even if the third is finished.
            return achievement.group != group || (record && record->claimed);
        });
    }));
}

}  // namespace varuk
