/*
 * Builds the two tables that carry state between `LiveData` and the managers. A load step hands
 * saved fields to a manager, and its partner in the save table writes that manager's state back to
 * the same fields. A manager with several kinds of state has several steps, which need not stand
 * together. `Application` puts both tables into the world before it loads the first scene, so they
 * hold only functions and look up managers and screens when a step runs, not when the table is
 * built.
 */
#include "app/SaveTables.h"

#include "business/bag/BagUpgradeManager.h"
#include "business/delivery/DeliverySystem.h"
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/CooldownManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/tools/ToolsManager.h"
#include "player/touch/ControlSetupMenu.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/codes/RedeemCodeScript.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "progression/customize/CustomizeSystem.h"
#include "progression/customize/StickerManager.h"
#include "progression/level/LevelXPManager.h"
#include "progression/rating/RatingManager.h"
#include "progression/skills/SkillManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "ui/hud/MoneyHUDDisplayScript.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/settings/KeyBindings.h"
#include "ui/settings/SettingsScript.h"
#include "world/clock/DayNightManager.h"
#include "world/clock/LightSwitchManager.h"
#include "world/decor/PaintableSurfaces.h"
#include "world/inventory/InventoryManager.h"
#include "world/map/MapScreenScript.h"
#include "world/placement/PlacedObjectStorage.h"
#include "world/storage/ChestSceneInstance.h"
#include "world/storage/GeneralStorageRackManager.h"

// One line a manager. The order matters: a manager may rely on those above it.
namespace varuk {
namespace {

// Finds the screen that holds the layout of the touch controls. The load and save steps share this
// lookup, so the layout is written back from the same kind of screen that received it. The screen
// must exist whenever either step runs, because the result is dereferenced at once. The redeem
// code screen differs: its steps test for it and do nothing when it is absent.
ControlSetupMenu& TouchLayout() {
    // Looked up anew on each call, so no reference to a screen is kept from one scene to the next.
    return *GameUIScreensManager::Find<ControlSetupMenu>();
}

// Gives each money display below the screens its `Init`. It has no partner in the save table, as
// it reads nothing from the save and only sets up displays.
void FollowWallets(GameUIScreensManager& screens) {
    // The search includes inactive objects because a display on a closed screen would otherwise be
    // passed over and miss its `Init`.
    for (const auto& wallets : screens.GetAllInChildren<MoneyHUDDisplayScript>(Search::IncludeInactive))
        wallets->Init();
}

}  // namespace

// clang-format off
LoadOrder MakeLoadOrder() {
    // Some neighbours depend on each other. The skills load before the player follows them. The
    // inventory loads before the bag, because `BagUpgradeManager::Load` adds only the slots that
    // are missing: with 6 slots present and a tier worth 8 it adds 2, a count that is right only
    // once the inventory is in. The maximum health loads before the health. The steps in
    // `onceLoaded` stand apart from the restoring list: they start the area music, let the quests
    // follow the clock, and load the owned signs before the equipped one.
    return {
        .steps = {
            StepOf<LevelXPManager>([](auto& level, LiveData& data) { level.LoadLevel(data.totalLevelXP); }),
            StepOf<DayNightManager>([](auto& clock, LiveData& data) { clock.Load(data.currTime, data.currDay); }),
            StepOf<RatingManager>([](auto& rating, LiveData& data) { rating.LoadLevel(data.totalRatingXP); }),
            StepOf<QuestManager>([](auto& quests, LiveData& data) { quests.LoadQuestData(data.questDataList); }),
            StepOf<SkillManager>([](auto& skills, LiveData& data) { skills.LoadUnlockedSkills(data.unlockedSkillList); }),
            StepOf<PlayerScript>([](auto& player, LiveData&) { player.FollowSkills(); }),
            StepOf<InventoryManager>([](auto& inventory, LiveData& data) { inventory.Load(data); }),
            StepOf<BagUpgradeManager>([](auto& bag, LiveData& data) { bag.Load(data.bagUpgradeTier); }),
            StepOf<AchievementManager>([](auto& achievements, LiveData& data) { achievements.Load(data.achievementDataList); }),
            StepOf<AchievementManager>([](auto& achievements, LiveData&) { achievements.FollowSpending(); }),
            StepOf<SettingsScript>([](auto& settings, LiveData&) { settings.LoadSetting(); }),
            StepOf<GameUIScreensManager>([](auto& screens, LiveData&) { FollowWallets(screens); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { TouchLayout().LoadControl(data.controlBtnSaveDataList); }),
            [](LiveData&) { if (const auto hands = PickupPlaceScript::Current()) hands->LoadObjectsInHand(); },
            StepOf<ToolsManager>([](auto& tools, LiveData& data) { tools.Load(data.toolsDataList); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { if (const auto codes = GameUIScreensManager::Find<RedeemCodeScript>()) codes->Load(data.randomizedRedeemCodesList); }),
            StepOf<CooldownManager>([](auto& cooldowns, LiveData& data) { cooldowns.LoadCooldowns(data.cooldownsList); }),
            StepOf<ChestSceneInstance>([](auto& chests, LiveData& data) { chests.LoadListChest(data.chestDataList); }),
            StepOf<PaintableSurfaceManager>([](auto& surfaces, LiveData& data) { surfaces.Load(data.paintableSurfaceDataList); }),
            StepOf<BusinessTierSystem>([](auto& rank, LiveData& data) { rank.Load(data.laundryCurrTierIdx, data.laundryTierCurrXp, data.laundryTierChallengeProgress); }),
            StepOf<StickerManager>([](auto& stickers, LiveData& data) { stickers.LoadStickers(data.stickerSaveDataList); }),
            StepOf<DeliverySystem>([](auto& deliveries, LiveData& data) { deliveries.LoadItemOnDelivery(data.deliveryOrderDataList); }),
            StepOf<GeneralStorageRackManager>([](auto& racks, LiveData& data) { racks.Load(data.generalStorageRackDataList); }),
            StepOf<LightSwitchManager>([](auto& lights, LiveData& data) { lights.Load(data.lightSwitchState); }),
            StepOf<StatTrackingSystem>([](auto& stats, LiveData& data) { stats.LoadTotalStat(data.laundryStatsDataList); }),
            StepOf<StatTrackingSystem>([](auto& stats, LiveData& data) { stats.LoadDailyStat(data.laundryStatsDailyDataList); }),
            StepOf<BusinessUpgradeManager>([](auto& upgrades, LiveData& data) { upgrades.LoadFeatures(data.laundryFeatureUnlockedList); }),
            StepOf<BusinessUpgradeManager>([](auto& upgrades, LiveData& data) { upgrades.Load(data.laundryUpgradeUnlockedList); }),
            StepOf<CookingSystem>([](auto& kitchen, LiveData& data) { kitchen.Load(data.cookingSystemData); }),
            StepOf<MejaUlekSambalManager>([](auto& sambal, LiveData& data) { sambal.Load(data.mejaUlekSambelData); }),
            StepOf<CosmeticSystem>([](auto& themes, LiveData& data) { themes.Load(data.cosmeticData); }),
            StepOf<StorageSystem>([](auto& storage, LiveData& data) { storage.Load(data.storageUpgradeData); }),
            StepOf<StaffManager>([](auto& staff, LiveData& data) { staff.LoadStaff(data.staffDataList); }),
            StepOf<DailyChallengeManager>([](auto& daily, LiveData& data) { daily.LoadResetCounter(data.dailyChallengePcDayCounter, data.dailyChallengeMobileLastResetTimestamp); }),
            StepOf<DailyChallengeManager>([](auto& daily, LiveData& data) { daily.Load(data.dailyChallengeData); }),
            // After whatever raises the maximum.
            StepOf<PlayerScript>([](auto& player, LiveData& data) { player.playerHealth->LoadMaxHealth(data.currMaxHealth); }),
            StepOf<PlayerScript>([](auto& player, LiveData& data) { player.playerHealth->LoadHealth(data.currHealth); }),
            // Last, once the quests have loaded: a saved target whose quest has been claimed since is dropped.
            StepOf<MapScreenScript>([](auto& map, LiveData&) { map.Init(); }),
        },
        .onceLoaded = {
            // Only a scene with a clock chooses its music by the time of day.
            StepOf<DayNightManager>([](auto&, LiveData&) { GameManager::Existing()->StartAreaMusic(); }),
            StepOf<QuestManager>([](auto& quests, LiveData&) { quests.FollowClock(); }),
            StepOf<CustomizeSystem>([](auto& stall, LiveData& data) { stall.LoadListOwnedStudioSign(data.unlockedSignId); }),
            StepOf<CustomizeSystem>([](auto& stall, LiveData& data) { stall.LoadEquipedSign(data.equippedSignId); }),
        },
    };
}

// Steps write in three ways. Many assign what a manager returns, as with `bagUpgradeTier`: a bag
// at tier 2 stores 2, and the load table later passes that 2 to `bag.Load`. Some pass a field, or
// the whole `LiveData`, for the manager to fill. The quests and the key bindings are saved by
// calls that are not given the data at all. For a new piece of state, use the same field in both
// tables; a field written here but not read there would be saved without being restored.
SaveOrder MakeSaveOrder() {
    // The `general` list keeps the level, the rating, the time and day, and the player's health
    // apart from the other steps; in the load table their partners stand in the one main list.
    // Order matters less here than on loading: the health is written before its maximum, as the
    // two go to separate fields. The tables are not mirror images. Following skills or spending,
    // setting up wallets and the map, and loading what is in the hands have no partner here, while
    // the placed objects and the key bindings are saved here with no step of that name on loading.
    return {
        .steps = {
            StepOf<QuestManager>([](auto& quests, LiveData&) { quests.SaveQuestData(); }),
            StepOf<AchievementManager>([](auto& achievements, LiveData& data) { achievements.Save(data.achievementDataList); }),
            StepOf<SettingsScript>([](auto&, LiveData&) { SaveKeyBindings(); }),
            StepOf<InventoryManager>([](auto& inventory, LiveData& data) { inventory.Save(data); }),
            StepOf<PlacedObjectStorage>([](auto& placed, LiveData& data) { placed.SaveListGroundedItem(data); }),
            StepOf<BagUpgradeManager>([](auto& bag, LiveData& data) { data.bagUpgradeTier = bag.Save(); }),
            StepOf<ChestSceneInstance>([](auto& chests, LiveData& data) { data.SaveChest(chests.SaveListChest()); }),
            StepOf<CooldownManager>([](auto& cooldowns, LiveData& data) { data.cooldownsList = cooldowns.SaveCooldowns(); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { data.controlBtnSaveDataList = TouchLayout().SaveControl(); }),
            StepOf<GameUIScreensManager>([](auto&, LiveData& data) { if (const auto codes = GameUIScreensManager::Find<RedeemCodeScript>()) data.randomizedRedeemCodesList = codes->Save(); }),
            StepOf<PaintableSurfaceManager>([](auto& surfaces, LiveData& data) { data.SavePaintableSurfaceData(surfaces.Save()); }),
            StepOf<ToolsManager>([](auto& tools, LiveData& data) { data.toolsDataList = tools.Save(); }),
            StepOf<SkillManager>([](auto& skills, LiveData& data) { skills.SaveUnlockedSkills(data.unlockedSkillList); }),
            StepOf<CookingSystem>([](auto& kitchen, LiveData& data) { data.cookingSystemData = kitchen.Save(); }),
            StepOf<StorageSystem>([](auto& storage, LiveData& data) { data.storageUpgradeData = storage.Save(); }),
            StepOf<MejaUlekSambalManager>([](auto& sambal, LiveData& data) { data.mejaUlekSambelData = sambal.Save(); }),
            StepOf<CosmeticSystem>([](auto& themes, LiveData& data) { data.cosmeticData = themes.Save(); }),
            StepOf<BusinessTierSystem>([](auto& rank, LiveData& data) { data.laundryCurrTierIdx = rank.SaveCurrTierIdx(); }),
            StepOf<BusinessTierSystem>([](auto& rank, LiveData& data) { data.laundryTierCurrXp = rank.SaveCurrTierXP(); }),
            StepOf<BusinessTierSystem>([](auto& rank, LiveData& data) { data.laundryTierChallengeProgress = rank.SaveChallengeProgress(); }),
            StepOf<StickerManager>([](auto& stickers, LiveData& data) { data.stickerSaveDataList = stickers.SaveStickers(); }),
            StepOf<StaffManager>([](auto& staff, LiveData& data) { data.staffDataList = staff.SaveStaff(); }),
            StepOf<DeliverySystem>([](auto& deliveries, LiveData& data) { data.deliveryOrderDataList = deliveries.SaveItemOnDelivery(); }),
            StepOf<GeneralStorageRackManager>([](auto& racks, LiveData& data) { data.generalStorageRackDataList = racks.Save(); }),
            StepOf<LightSwitchManager>([](auto& lights, LiveData& data) { data.lightSwitchState = lights.Save(); }),
            StepOf<StatTrackingSystem>([](auto& stats, LiveData& data) { data.laundryStatsDataList = stats.SaveTotalStat(); }),
            StepOf<StatTrackingSystem>([](auto& stats, LiveData& data) { data.laundryStatsDailyDataList = stats.SaveDailyStat(); }),
            StepOf<BusinessUpgradeManager>([](auto& upgrades, LiveData& data) { data.laundryUpgradeUnlockedList = upgrades.Save(); }),
            StepOf<BusinessUpgradeManager>([](auto& upgrades, LiveData& data) { data.laundryFeatureUnlockedList = upgrades.SaveFeatures(); }),
            StepOf<DailyChallengeManager>([](auto& daily, LiveData& data) { data.dailyChallengeData = daily.Save(); }),
            StepOf<DailyChallengeManager>([](auto& daily, LiveData& data) { data.dailyChallengePcDayCounter = daily.SavePcDayCounter(); }),
            StepOf<DailyChallengeManager>([](auto& daily, LiveData& data) { data.dailyChallengeMobileLastResetTimestamp = daily.SaveMobileLastResetTimestamp(); }),
            StepOf<CustomizeSystem>([](auto& stall, LiveData& data) { data.equippedSignId = stall.EquippedSignID(); }),
            StepOf<CustomizeSystem>([](auto& stall, LiveData& data) { data.unlockedSignId = stall.SaveListOwnedSign(); }),
        },
        .general = {
            StepOf<LevelXPManager>([](auto& level, LiveData& data) { level.Save(data.totalLevelXP); }),
            StepOf<RatingManager>([](auto& rating, LiveData& data) { rating.Save(data.totalRatingXP); }),
            StepOf<DayNightManager>([](auto& clock, LiveData& data) { data.currTime = clock.timeOfDay; }),
            StepOf<DayNightManager>([](auto& clock, LiveData& data) { data.currDay = static_cast<int>(clock.GetDayID()); }),
            StepOf<PlayerScript>([](auto& player, LiveData& data) { data.currHealth = player.playerHealth->SaveHealth(); }),
            StepOf<PlayerScript>([](auto& player, LiveData& data) { data.currMaxHealth = player.playerHealth->SaveMaxHealth(); }),
        },
    };
}
// clang-format on

}  // namespace varuk
