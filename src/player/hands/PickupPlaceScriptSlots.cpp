/*
 * Keeps at most one spawned object for each slot of the inventory's hand list, and shows the
 * selected one in the player's hand. Inventory events rebuild or swap entries of handItems, and a
 * change to the selected slot goes through Select. From there callbacks carry on: the hand lowers,
 * SwitchItem exchanges the objects, the hand rises, and FreeHands sets canPickupThrowSwitch again.
 * Until SwitchItem runs, heldObj is still the former item while Selected() gives the new one.
 */
#include "player/hands/FirstPersonHand.h"
#include "player/hands/HandsHud.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/tools/HeldTools.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

ItemSlots& HandList() {
    return InventoryManager::Instance()->ListHandItem;
}

bool AreSlotsInSight() {
    const auto screens = GameUIScreensManager::Existing();
    return !screens || screens->Hud().IsHotbarEnabled() || screens->IsOpen("inventory");
}

void SlowDownFor(const BuildItem* item) {
    // One fixed key, so a new item's modifier replaces that of the item before it and slowdowns do
    // not add up over several switches.
    constexpr const char* kModifier = "hand-item";
    const auto player = PlayerScript::Existing();
    if (!player) return;
    if (!item) return player->RemoveMoveSpeedModifierPercentage(kModifier);
    player->AddMoveSpeedModifierPercentage(item->movementSpeedModifier, kModifier);
}

}  // namespace

void PickupPlaceScript::LoadObjectsInHand() {
    // A second call stops here, or the inventory events would be subscribed twice.
    if (std::exchange(hasLoadedHandObj, true)) return;
    HandList().SetUsableCount(maxHandItems);
    HotbarSubscribe();
    for (int index = 0; index < std::ssize(handItems); ++index) RebuildSlot(index);
    Select(0, true);
    OnHandsLoaded.Raise();
}

void PickupPlaceScript::HotbarSubscribe() {
    const auto onChanged = [this](int index, ItemSourceChangeEnum source) {
        // RemoveCurrentlyHeldItem has already emptied its slot when it reports a change as
        // Pickables, so a rebuild would be wasted.
        if (source != ItemSourceChangeEnum::Pickables) OnRefreshHotbarItemSlot(index);
    };
    HandList().onAdded.Add(this, onChanged);
    HandList().onDestroyed.Add(this, onChanged);
    InventoryManager::Instance()->onRuntimeItemMoved.Add(
        this, [this](InventoryTypeEnum typeFrom, int slotFrom, InventoryTypeEnum typeTo, int slotTo) {
            const bool isFromHand = typeFrom == InventoryTypeEnum::Hand;
            const bool isToHand = typeTo == InventoryTypeEnum::Hand;
            // A move within the hand swaps two handles and keeps both objects. A move in or out
            // rebuilds the hand's side alone: from hand slot 2 to another inventory, that is slot
            // 2.
            if (isFromHand && isToHand) return SwapSlots(slotFrom, slotTo);
            if (isFromHand || isToHand) OnRefreshHotbarItemSlot(isFromHand ? slotFrom : slotTo);
        });
}

void PickupPlaceScript::OnRefreshHotbarItemSlot(int index) {
    if (index >= std::ssize(handItems)) return;
    RebuildSlot(index);
    if (index == currSelectedItemIdx) RefreshHeldItem();
}

void PickupPlaceScript::SwapSlots(int first, int second) {
    std::swap(handItems.at(first), handItems.at(second));
    // With slot 1 selected, swapping 1 and 3 leaves the index at 1 but puts another object there,
    // so the hand has to switch.
    if (first == currSelectedItemIdx || second == currSelectedItemIdx) RefreshHeldItem();
}

void PickupPlaceScript::Discard(int index) {
    const Handle<PickablesScript> old = std::exchange(handItems[index], nullptr);
    if (!old) return;
    // The hand lets go first, so that the tool is told and its slowdown ends while the object
    // still exists.
    if (old.Get() == heldObj.Get()) Hold(nullptr);
    old->GetObject().Destroy();
}

void PickupPlaceScript::RebuildSlot(int index) {
    Discard(index);
    ItemDataRuntime* entry = HandList().GetItemRuntime(index);
    if (!entry || !entry->ItemData || !entry->ItemData->GetTemplate()) return;

    Object& object = entry->ItemData->Spawn(entry->ItemProperties, {.parent = &GetObject()});
    PickablesScript& pickable = *object.Get<PickablesScript>();
    entry->ItemGO = object;
    handItems[index] = pickable;
    pickable.SetIsPlaced(false);
    hand->Carry(pickable);
    // It shows once the hand has gone down for it.
    object.SetActive(false);
    pickable.OnLoadedAsHandItem.Raise();
}

void PickupPlaceScript::RemoveCurrentlyHeldItem() {
    // Emptied without Discard, which would destroy the object as well.
    handItems[currSelectedItemIdx] = nullptr;
    HandList().DestroyItem(currSelectedItemIdx, ItemSourceChangeEnum::Pickables);
    // During a switch heldObj is still the former item; the pending SwitchItem puts it away and
    // then holds the emptied slot.
    if (heldObj && !isSwitching) Hold(nullptr);
    HandsHud::ShowHeld(nullptr);
}

// The conditions for switching are tested here and not in Select, so a refresh after an inventory
// change goes through even while switching is off.
void PickupPlaceScript::TrySwitchItem(int idx, SwitchOptions options) {
    if (idx < 0 || idx >= maxHandItems || idx == currSelectedItemIdx) return;
    if (!canPickupThrowSwitch || !canSwitch || isHoldingPickupBtn) return;
    if (options.bypassHotbarInactive || AreSlotsInSight()) Select(idx, options.playHandAnimIfEmptyToEmpty);
}

void PickupPlaceScript::RefreshHeldItem() {
    Select(currSelectedItemIdx, true);
}

void PickupPlaceScript::Select(int idx, bool playHandAnimIfEmptyToEmpty) {
    if (const auto screens = GameUIScreensManager::Existing()) screens->Hud().DeactivateAllToolHUDs();
    LetGoPickupBtn();
    canPickupThrowSwitch = false;
    currSelectedItemIdx = idx;
    objPlacerScript->Toggle(false);
    // The tool stops at once, but heldObj is kept so that the old object stays visible until the
    // hand is down.
    if (const auto tool = std::exchange(heldInteractable, nullptr)) tool->SetCurrentlyHeld(false);

    isSwitching = true;
    HandsHud::ShowHeld(Selected());
    OnSlotsChanged.Raise();
    if (heldObj || Selected() || playHandAnimIfEmptyToEmpty) return hand->Lower([this] { SwitchItem(); });
    // With nothing to put away or bring out, the hands are freed without waiting for Raise to call
    // back.
    SwitchItem();
    FreeHands();
}

void PickupPlaceScript::SwitchItem() {
    isSwitching = false;
    if (heldObj) heldObj->GetObject().SetActive(false);
    // This must follow the deactivation above: on a refresh both handles can be the same object,
    // which has to end up active.
    if (Selected()) Selected()->GetObject().SetActive(true);
    RaiseHands();
    Hold(Selected());
}

void PickupPlaceScript::Hold(Handle<PickablesScript> pickable) {
    objPlacerScript->Toggle(false);
    if (heldInteractable) heldInteractable->SetCurrentlyHeld(false);
    heldObj = pickable;
    heldInteractable = pickable ? pickable->Get<InteractableHeldPickableBaseClass>() : nullptr;
    if (heldInteractable) heldInteractable->SetCurrentlyHeld(true);

    const BuildItem* item = pickable ? pickable->itemToPlace : nullptr;
    SlowDownFor(item);
    if (const auto look = PlayerInteractScript::Current()) look->ClearGiveItemInteraction();
    OnPickupBuildItem.Raise(item);
}

void PickupPlaceScript::RaiseHands() {
    hand->Raise(Selected(), [this] { FreeHands(); });
}

void PickupPlaceScript::FreeHands() {
    canPickupThrowSwitch = true;
    // An empty hand, or an item that can't be placed, still gets its switching back, but the
    // placer stays off.
    if (!heldObj || heldObj->itemToPlace->cantBePlaced || objPlacerScript->CanPlace()) return;
    objPlacerScript->SetObjectToPlace(heldObj->itemToPlace, &heldObj->GetObject());
    objPlacerScript->Toggle(true);
}

void PickupPlaceScript::AnimHandDown() {
    if (!canPickupThrowSwitch || !canSwitch || isHoldingPickupBtn) return;
    canPickupThrowSwitch = false;
    // FreeHands runs with the hand still down, so a new selection is possible before AnimHandUp is
    // called.
    hand->Lower([this] { FreeHands(); });
}

void PickupPlaceScript::AnimHandUp() {
    // A switch raises them by itself, and must not be cut short.
    if (isSwitching) return;
    canPickupThrowSwitch = false;
    RaiseHands();
}

void PickupPlaceScript::SetEnableSwitchItem(bool isEnabled) {
    SetActiveHotbar(isEnabled);
    canSwitch = isEnabled;
}

void PickupPlaceScript::SetActiveHotbar(bool isActive) {
    GameHud::Instance()->Slot(HudSlot::Hotbar).SetActive(isActive);
}

}  // namespace varuk
