/*
 * Runs an interaction once for each easterEggID, with the save's easterEggList as the record of
 * what is done. Execute either spawns the item or gives the rewards; both paths go through
 * Remember, and then the save is marked and the object hidden. A refusal for lack of room returns
 * before any of that, which leaves the interaction open. After a load, OnStart hides the object
 * again if its ID is already listed.
 */
#include "player/interaction/GenericInteractOnlyOneTimeScript.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/Currency.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "player/interaction/PlayerInteractScript.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {

void GenericInteractOnlyOneTimeScript::Describe(Type<GenericInteractOnlyOneTimeScript>& type) {
    using Self = GenericInteractOnlyOneTimeScript;
    type.Base<GenericInteractEventScript>();
    type.Field("easterEggID", &Self::easterEggID).Required();
    type.Field("itemToSpawn", &Self::itemToSpawn);
    type.Field("spawnPos", &Self::spawnPos);
    type.Field("rewardData", &Self::rewardData);
    type.Field("_useRewardClaimScreen", &Self::_useRewardClaimScreen);
    type.Field("oneTimePopUpType", &Self::oneTimePopUpType);
}
VARUK_REGISTER(GenericInteractOnlyOneTimeScript);

// Execute takes the item's branch ahead of the rewards' one and reads spawnPos there without a
// check, so content must satisfy both conditions.
void GenericInteractOnlyOneTimeScript::Validate(Validation& validation) const {
    validation.Require(!itemToSpawn || spawnPos, "has an item to spawn but no spawnPos");
    validation.Require(!itemToSpawn || rewardData.empty(),
                       "spawns an item, and would never give its rewards");
}

void GenericInteractOnlyOneTimeScript::OnStart() {
    GenericInteractEventScript::OnStart();
    // The list is not read until the game has initialised, as IsDone relies on what the save
    // holds.
    GameManager::WaitUntilInitialize(this, [this] {
        if (IsDone()) GetObject().SetActive(false);
    });
}

bool GenericInteractOnlyOneTimeScript::IsDone() const {
    return std::ranges::count(OfflineDataManager::Instance()->easterEggList, easterEggID) > 0;
}

void GenericInteractOnlyOneTimeScript::Execute() {
    // Objects that share an ID count as one. Another may have been done since this one started, so
    // the list is asked again.
    if (IsDone()) return;
    GenericInteractEventScript::Execute();
    if (const auto look = PlayerInteractScript::Current()) look->ClearAllTriggerEvents();
    if (oneTimePopUpType) OneTimePopUpManagers::Instance()->TryShowPopUp(*oneTimePopUpType);

    if (itemToSpawn) {
        Remember();
        itemToSpawn->Spawn({}, {.parent = PlacedObjectStorage::ObjectParent()})
            .SetPose(spawnPos->Position(), spawnPos->Rotation());
    } else if (!GiveRewards()) {
        return;
    }
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    GetObject().SetActive(false);
}

void GenericInteractOnlyOneTimeScript::Remember() {
    OfflineDataManager::Instance()->easterEggList.push_back(easterEggID);
    PlaySFX("Easter Egg");
}

bool GenericInteractOnlyOneTimeScript::GiveRewards() {
    int items = 0;
    // Only item rewards need room: item amounts of 2 and 3 beside 500 Kp ask for 5. With no items
    // the bag is not asked at all, so a full one does not hold back currency.
    for (const RewardData& reward : rewardData) {
        if (reward.RewardType == RewardTypeEnum::Item) items += static_cast<int>(reward.RewardAmount);
    }
    // Refused whole, so that it can be tried again once the bag has room.
    if (items > 0 && InventoryManager::Instance()->ListGlobalBagItem.CheckInventoryIsFull(items)) {
        ShowRefusal("popup-inventory-not-enough");
        return false;
    }
    Remember();
    for (const RewardData& reward : rewardData) reward.ReceiveReward(false);
    if (_useRewardClaimScreen) {
        ClaimRewardScript::OpenRewardScreen(rewardData);
        return true;
    }
    // A Kp or Crystal reward shows one gain with its amount, but an item shows one for each unit:
    // an amount of 3 shows its sprite three times.
    for (const RewardData& reward : rewardData) {
        if (reward.RewardType == RewardTypeEnum::Kp) ShowGain(MoneyType::Kp, reward.RewardAmount);
        if (reward.RewardType == RewardTypeEnum::Crystal) ShowGain(MoneyType::Crystal, reward.RewardAmount);
        if (const BuildItem* item = reward.RewardType == RewardTypeEnum::Item ? reward.Item() : nullptr) {
            for (int unit = 0; unit < static_cast<int>(reward.RewardAmount); ++unit)
                ShowGain(item->ItemSprite());
        }
    }
    return true;
}

}  // namespace varuk
