/*
 * Counts items thrown into a trigger volume and heals the player when something is eaten. The
 * throw system loads its counts once the game is initialized, and each accepted throw then raises
 * a count, checks for completion and saves. Completion found at load and completion by a throw
 * raise different events, so listeners can tell them apart.
 */
#include "player/tools/Throwables.h"

#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "player/hub/PlayerScript.h"
#include "ui/notices/Notices.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

void GenericThrowableRequiredItem::Describe(Type<GenericThrowableRequiredItem>& type) {
    using Self = GenericThrowableRequiredItem;
    type.Field("requiredItem", &Self::requiredItem).Required();
    type.Field("requiredAmount", &Self::requiredAmount);
    type.State("thrownAmount", &Self::thrownAmount);
}

void GenericThrowableSystem::Describe(Type<GenericThrowableSystem>& type) {
    using Self = GenericThrowableSystem;
    type.Field("throwableID", &Self::throwableID).Required();
    type.Field("requiredItems", &Self::requiredItems).Required();
    type.Field("showPopupWhenItemNotRequired", &Self::showPopupWhenItemNotRequired);
    type.Field("popupNotRequiredItem", &Self::popupNotRequiredItem).Names(TextIds());
    type.Field("OnThrownComplete", &Self::OnThrownComplete);
    type.Field("OnLoadedThrownComplete", &Self::OnLoadedThrownComplete);
}
VARUK_REGISTER(GenericThrowableSystem);

void GenericThrowableSystem::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] { Init(); });
}

void GenericThrowableSystem::Init() {
    const auto saved = OfflineDataManager::Instance()->LoadGenericThrowableSystem(throwableID);
    if (!saved) {
        for (GenericThrowableRequiredItem& item : requiredItems) item.thrownAmount = 0;
        return;
    }
    // Saved counts are matched by position, not by item, so a new order of requiredItems would
    // give counts to the wrong items. If the lengths differ, only the shared part is filled in.
    for (std::size_t index = 0; index < requiredItems.size() && index < saved->size(); ++index)
        requiredItems[index].thrownAmount = (*saved)[index];
    CheckRequiredItems(true);
}

// Raises the event only if no item is short of its amount. Counts may exceed it: 3 thrown of 2
// required still passes, which is why later throws raise the event again.
void GenericThrowableSystem::CheckRequiredItems(bool isCallOnLoad) {
    for (const GenericThrowableRequiredItem& item : requiredItems)
        if (item.thrownAmount < item.requiredAmount) return;
    (isCallOnLoad ? OnLoadedThrownComplete : OnThrownComplete).Raise();
}

void GenericThrowableSystem::OnTriggerEnter(Collider& other) {
    const auto pickable = other.GetObject().Get<PickablesScript>();
    if (!pickable || !pickable->itemToPlace) return;
    // The first entry with the item's ID takes the count.
    const auto found = std::ranges::find(requiredItems, pickable->itemToPlace->ItemID(),
                                         &GenericThrowableRequiredItem::requiredItem);
    if (found == requiredItems.end()) {
        if (showPopupWhenItemNotRequired) ShowNotice(popupNotRequiredItem);
        return;
    }
    ++found->thrownAmount;
    // Listeners of OnThrownComplete run here, before the item is destroyed and before the new
    // counts are saved.
    CheckRequiredItems(false);
    pickable->SpawnDestroyParticle({.onGround = false, .callOnDestroyedEvent = true});
    pickable->GetObject().Destroy();
    // The whole list is saved in the order of requiredItems, which is the order that Init reads it
    // back in.
    std::vector<int> counts;
    for (const GenericThrowableRequiredItem& item : requiredItems) counts.push_back(item.thrownAmount);
    OfflineDataManager& saves = *OfflineDataManager::Instance();
    saves.SaveGenericThrowableSystem(throwableID, std::move(counts));
    saves.MarkSaveIsRequired();
}

void ConsumableScript::Describe(Type<ConsumableScript>& type) {
    type.Base<InteractablePickableWithAnimBaseClass>();
    type.Field("consumableHealth", &ConsumableScript::consumableHealth);
    type.Field("OnConsumed", &ConsumableScript::OnConsumed);
}
VARUK_REGISTER(ConsumableScript);

void ConsumableScript::Interact() {
    PlaySFX("Eat");
    InteractablePickableWithAnimBaseClass::Interact();
}

void ConsumableScript::AnimEventDoneInteract() {
    if (const auto player = PlayerScript::Existing(); player && player->playerHealth)
        player->playerHealth->AddHealth(static_cast<float>(consumableHealth));
    // Raised even when there is no player to heal, and before the base class ends the action.
    OnConsumed.Raise();
    InteractablePickableWithAnimBaseClass::AnimEventDoneInteract();
}

}  // namespace varuk
