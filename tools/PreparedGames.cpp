/*
 * Puts saves into a known state for tools and tests: a stall at the top rank with everything
 * bought and stocked, or a tutorial that is claimed throughout. The figures are read from the
 * loaded content and the scene, so they follow changes there. Managers that do not exist are
 * passed over, and their part of the save stays as it was. A scratch folder that removes itself is
 * here too.
 */
#include "PreparedGames.h"

#include <cstdlib>
#include <filesystem>

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/save/OfflineDataManager.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {

void PrepareTopRankStall() {
    if (const auto quests = QuestManager::Existing()) quests->SkipTutorial();
    OfflineDataManager& save = *OfflineDataManager::Instance();
    // Comes before the fields are set below, so that what it saves cannot replace them.
    save.SaveAllData({.getAllData = true});
    save.SetMarker(BusinessTierSystem::kBackPayMarker);
    save.money = 100000;
    if (const auto rank = BusinessTierSystem::Existing()) {
        // The index counts from 0 and respects both limits: a maxTier of 10 with 8 tiers gives 7,
        // and no tiers give 0.
        save.laundryCurrTierIdx =
            std::max(0, std::min(rank->maxTier, static_cast<int>(rank->tiers.size())) - 1);
    }
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        // Each list is emptied before it is filled, so a second call leaves no duplicates.
        save.laundryUpgradeUnlockedList.clear();
        for (const auto& room : upgrades->unlockableRooms)
            save.laundryUpgradeUnlockedList.emplace_back(EnumName(room.roomID));
        save.laundryFeatureUnlockedList.clear();
        for (const auto& feature : upgrades->unlockableFeatures) {
            save.laundryFeatureUnlockedList.push_back(
                {.featureIdEnum = static_cast<int>(feature.featureID),
                 .currTier = feature.tiers.empty() ? -1 : static_cast<int>(feature.tiers.size()) - 1});
        }
    }
    if (const auto roster = StaffManager::Existing()) {
        save.staffDataList.clear();
        for (const auto& entry : roster->StaffList()) {
            save.staffDataList.push_back(
                {.staffID = entry.staffID,
                 .isUnlocked = true,
                 .remainingDur = StaffBaseClass::STAFF_MAXIMUM_DURATION,
                 .basicUpgradeLvl = static_cast<int>(entry.staffNPC->basicUpgradeLevels.size()) - 1,
                 .isAutoPay = true});
        }
    }
    // Stock for a whole day: the box and the sambal table full, a rice sack on every rack.
    int boxCapacity = 0;
    // Inactive objects are searched as well, and the largest capacity found counts. Without any
    // box it stays 0.
    for (const auto& box : World::Current().FindAll<CoolerBox>(Search::IncludeInactive))
        boxCapacity = std::max(boxCapacity, box->maxCapacity);
    save.storageUpgradeData.currentStorageBoxCapacity = boxCapacity;
    int chili = 0;
    for (const auto& table : World::Current().FindAll<MejaUlekSambal>(Search::IncludeInactive))
        chili = std::max(chili, table->maxChilliStock);
    save.mejaUlekSambelData.currentChiliStock = chili;
    save.generalStorageRackDataList.assign(
        World::Current().FindAll<GeneralStorageRackScript>(Search::IncludeInactive).size(),
        {"rice-sack", ""});
    // And the assembling table's stocks, as far as its first tier holds them.
    if (const auto kitchen = CookingSystem::Existing(); kitchen && kitchen->GetAsemblingTable()) {
        // An ingredient the table has no station for gets a stock of 0.
        const auto full = [&](Ingredient ingredient) {
            const auto* station = kitchen->GetAsemblingTable()->GetIngredient(ingredient);
            return station ? station->maxStock : 0;
        };
        // Replaces the whole record: fields not named here fall back to their defaults.
        save.cookingSystemData = {.currentNasi = full(Ingredient::Nasi),
                                  .currentTombi = full(Ingredient::Tombi),
                                  .currentLalap = full(Ingredient::Lalapan)};
    }
    save.SaveData(false);
}

void ClaimTutorial(LiveData& save, const Content& content) {
    for (const QuestNPC& step : content.Get<QuestNPCHolder>("tutorial").questNPCs) {
        // A step already under way is dropped first, so that each quest is listed once, with its
        // full progress.
        std::erase_if(save.questDataList,
                      [&](const Quest_Data& saved) { return saved.questID == step.QuestID; });
        save.questDataList.push_back({step.QuestID, step.MaxProgress, true});
        if (std::ranges::find(save.redeemedQuestRewardsList, step.QuestID) ==
            save.redeemedQuestRewardsList.end()) {
            save.redeemedQuestRewardsList.push_back(step.QuestID);
        }
    }
    // Only ever raises the count, so a save that is further on keeps its progress.
    save.mainQuestCompleted = std::max(save.mainQuestCompleted, static_cast<int>(kTutorialQuestIDs.size()));
    save.SetMarker("skipTutorialPopupShown");
    // Marks each number from 0 up to and including this pop-up, so it relies on the order of the
    // enum. Those after it are still to be shown.
    for (int popup = 0; popup <= static_cast<int>(OneTimePopUpTypeEnum::TutorialCookingGosong); ++popup) {
        if (std::ranges::count(save.oneTimePopUpShown, popup) == 0) save.oneTimePopUpShown.push_back(popup);
    }
    save.isTutorialFinished = true;
}

ScratchFolder::ScratchFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X in place, so the pattern is the path once it
    // succeeds. On failure the path stays empty.
    if (mkdtemp(pattern.data())) path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

}  // namespace varuk
