#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/content/Json.h"
#include "engine/platform/Folder.h"
#include "engine/platform/KeyValueFile.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {
namespace {

/// Where two records part: each path, such as `staffDataList[1].remainingDur`, with both values.
void Differences(const Node& before, const Node& after, const std::string& path,
                 std::vector<std::string>& found) {
    if (before.IsMap() && after.IsMap()) {
        std::set<std::string> keys;
        for (const Node::Entry& entry : before.Entries()) keys.insert(entry.key);
        for (const Node::Entry& entry : after.Entries()) keys.insert(entry.key);
        for (const std::string& key : keys) {
            const Node* was = before.Find(key);
            const Node* is = after.Find(key);
            const std::string at = path.empty() ? key : path + "." + key;
            if (!was || !is) {
                found.push_back(fmt::format("{}: {} -> {}", at, was ? FormatJson(*was) : "missing",
                                            is ? FormatJson(*is) : "missing"));
            } else {
                Differences(*was, *is, at, found);
            }
        }
        return;
    }
    if (before.IsList() && after.IsList() && before.Items().size() == after.Items().size()) {
        for (std::size_t item = 0; item < before.Items().size(); ++item)
            Differences(before.Items()[item], after.Items()[item], fmt::format("{}[{}]", path, item), found);
        return;
    }
    if (FormatJson(before) != FormatJson(after))
        found.push_back(fmt::format("{}: {} -> {}", path, FormatJson(before), FormatJson(after)));
}

/// A game well under way: rank 4 with three staff, the sambal table and the takeaway counter, stock in the
/// kitchen and on the racks, items in the hand, the bag and the chest, a table and decoration placed, a wall
/// painted, a quest half done and another claimed, skills, achievements, stickers and a delivery on its way.
void MidGame(LiveData& save) {
    save.money = 2345.5f;
    save.moneyMp = 12;
    save.totalLevelXP = 1234;
    save.currTime = 11.5f;
    save.laundryCurrTierIdx = 3;
    save.laundryTierCurrXp = 420;
    save.laundryTierChallengeProgress = {{{}}, {{15, 15}}, {{30, 20, 600}}, {{40, 40, 1500}}, {{12, 5, 300}}};
    save.laundryFeatureUnlockedList = {{.featureIdEnum = 0, .currTier = 1},
                                       {.featureIdEnum = 1, .currTier = 0}};
    save.laundryUpgradeUnlockedList = {"Area2"};
    save.staffDataList = {
        {.staffID = "staff-cook",
         .isUnlocked = true,
         .remainingDur = 4,
         .basicUpgradeLvl = 1,
         .isAutoPay = true},
        {.staffID = "staff-platter", .isUnlocked = true, .remainingDur = 2},
        {.staffID = "staff-sambal", .isUnlocked = true, .remainingDur = 1, .isAutoPay = true},
    };
    save.cookingSystemData = {.currentNasi = 12, .currentTombi = 6, .currentLalap = 7};
    save.storageUpgradeData = {.currentStorageBoxCapacity = 8};
    save.mejaUlekSambelData = {.currentSambalStock = 3, .currentChiliStock = 10};
    save.generalStorageRackDataList = {{"rice-sack", ""}, {"rice-sack", ""}};
    save.handItemsList = {{"fish-pack", 0, ""}, {"table-number", 2, "7"}};
    save.globalBagItemsList = {{"vegetable-crate", 1, ""}, {"table-number", 3, "9"}};
    save.chestDataList = {{"home-chest", {{"chili-crate", 0, ""}, {"bunting-flags", 4, ""}}}};
    save.groundItemsList = {{"Town", {{"dining-table-two", {1.6f, 0, 7.6f}, {0, 90, 0}, ""}}}};
    save.paintableSurfaceDataList = {{"home-back-wall", "mint"}};
    save.deliveryOrderDataList = {{"rice-sack", "", 3, 1}};
    save.questDataList.push_back({"Story1-1", 1, true});
    save.questDataList.push_back({"Story1-2", 0, false});
    save.questDataList.push_back({"mei-1", 0, false});
    save.redeemedQuestRewardsList.push_back("Story1-1");
    save.unlockedSkillList = {"MovementSpeed1", "DecreaseDeliveryTime1"};
    save.achievementDataList = {{"achievementSpendMoney1", 300, true}, {"achievementRank2", 1, false}};
    save.stickerSaveDataList = {{.stickerID = 1, .isUnlocked = true, .isEquipped = true},
                                {.stickerID = 3, .isUnlocked = true}};
    save.laundryStatsDataList = {{0, 9}, {1, 812.5f}, {2, 140}};
}

class SaveRoundTrip : public Playthrough {
protected:
    /// Saves from the pause panel, ends the game and reads the record on the disk.
    Node SaveAndRead() {
        Pause();
        Tap("Save");
        Do("wait 2");
        Stop();
        const auto values =
            KeyValueFile(std::make_shared<DiskFolder>(options.dataDir), "preferences.json").Read();
        const auto found = values.find(OfflineDataManager::kLocalDataKey);
        if (found == values.end()) throw Fault("nothing was saved");
        Problems problems;
        Node record = ParseJson(std::get<std::string>(found->second), "save", problems);
        if (!problems.IsEmpty()) throw Fault("the save does not parse");
        return record;
    }
};

TEST_F(SaveRoundTrip, AMidGameSavedLoadedAndSavedAgainGivesTheSameRecordButForTheTimes) {
    StartInTown(MidGame);
    const Node first = SaveAndRead();
    ReachTown();
    const Node second = SaveAndRead();

    std::vector<std::string> differences;
    Differences(first, second, "", differences);
    // When it was written, and the daytime clock, which a load puts back to the day's start.
    std::erase_if(differences, [](const std::string& difference) {
        return difference.starts_with("timeStamp:") || difference.starts_with("currTime:") ||
               difference.starts_with("dailyChallengeMobileLastResetTimestamp:");
    });
    EXPECT_TRUE(differences.empty()) << fmt::format("{}", fmt::join(differences, "\n"));
    // The rich parts came through the first load at all.
    for (const char* key : {"staffDataList", "groundItemsList", "chestDataList", "questDataList",
                            "paintableSurfaceDataList", "deliveryOrderDataList", "stickerSaveDataList"})
        EXPECT_FALSE(first[key].Items().empty()) << key;
}

TEST_F(SaveRoundTrip, CountsBeyondAllBoundsLoadIntoTheTownAsTheMostThatMakesSense) {
    // A bag of two thousand million slots took all memory, and twice such stocks overflowed.
    constexpr int kHuge = std::numeric_limits<int>::max();
    StartInTown([&](LiveData& save) {
        MidGame(save);
        save.maxBagSlot = kHuge;
        save.mejaUlekSambelData = {.currentSambalStock = -5, .currentChiliStock = kHuge};
        save.cookingSystemData = {.currentNasi = std::numeric_limits<int>::min(), .currentTombi = kHuge};
        save.storageUpgradeData = {.currentStorageBoxCapacity = std::numeric_limits<int>::min()};
    });
    Do("wait 1");
    const int slots = InventoryManager::Existing()->ListGlobalBagItem.Count();
    EXPECT_GE(slots, 12);
    EXPECT_LE(slots, 200);
    const MejaUlekSambal& table = *MejaUlekSambalManager::Existing()->CurrentMejaUlek();
    EXPECT_EQ(table.currentSambalStock, 0);
    EXPECT_GE(table.currentChiliStock, 0);
    EXPECT_TRUE(SaveAndRead().IsMap());
}

}  // namespace
}  // namespace varuk
