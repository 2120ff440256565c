/*
 * Shows deliveries on the home PC: a list of arrived and travelling orders, an icon with counts,
 * the desktop that holds both, and the interaction that opens it. DeliverySystem owns the orders,
 * and the screens read it afresh at each update. The list reuses its row objects: an update first
 * frees all rows, then takes one per order and spawns another only when none is free. The icon
 * follows the delivery events by itself, while the list is redrawn when opened, when the desktop
 * refreshes or after a rewarded video.
 */
#include "business/pc/AppDeliveryTracker.h"

#include "business/delivery/DeliverySystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "player/interaction/PlayerInteractScript.h"
#include "progression/ads/BrevantAdsManager.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "world/items/BuildItem.h"

namespace varuk {

// Rows

void ItemArrivedEntry::Describe(Type<ItemArrivedEntry>& type) {
    type.Field("itemIcon", &ItemArrivedEntry::itemIcon).Required();
    type.Field("itemName", &ItemArrivedEntry::itemName).Required();
    type.State("IsUsed", &ItemArrivedEntry::isUsed);
}
VARUK_REGISTER(ItemArrivedEntry);

// A null item returns before the row is marked as used, so the next search can hand out the same
// row again.
void ItemArrivedEntry::InitializeEntry(const BuildItem* value) {
    if (!value) return;
    item = value;
    itemIcon->SetSprite(item->ItemSprite());
    itemName->SetStringIDText(item->ItemNameID());
    isUsed = true;
}

// Only frees the row; hiding it is left to RefreshEntry, and the old icon and name stay until the
// row is filled again.
void ItemArrivedEntry::ResetEntry() {
    item = nullptr;
    isUsed = false;
}

void ItemOnDeliveryEntry::Describe(Type<ItemOnDeliveryEntry>& type) {
    type.Field("itemIcon", &ItemOnDeliveryEntry::itemIcon).Required();
    type.Field("itemName", &ItemOnDeliveryEntry::itemName).Required();
    type.Field("progressBar", &ItemOnDeliveryEntry::progressBar).Required();
    type.Field("progressText", &ItemOnDeliveryEntry::progressText).Required();
    type.State("IsUsed", &ItemOnDeliveryEntry::isUsed);
}
VARUK_REGISTER(ItemOnDeliveryEntry);

// Unlike an arrived row, this one is marked as used even without an item, since its progress can
// still be shown.
void ItemOnDeliveryEntry::InitializeEntry(const BuildItem* value, int deliveryTime, int currentDeliveryTime) {
    item = value;
    if (item) {
        itemIcon->SetSprite(item->ItemSprite());
        itemName->SetStringIDText(item->ItemNameID());
    }
    SetProgress(deliveryTime, currentDeliveryTime);
    isUsed = true;
}

// The bar shows the time passed and the text the time left: with a delivery time of 3 and a
// current time of 1, the bar stands at 1 of 3 and the text says 2.
void ItemOnDeliveryEntry::SetProgress(int deliveryTime, int currentTime) {
    // The lower limit of 1 keeps the range from being empty when the delivery time is 0.
    progressBar->SetRange(0, static_cast<float>(std::max(deliveryTime, 1)));
    progressBar->SetValue(static_cast<float>(currentTime));
    progressText->SetStringIDText("app-delivery-tracker-counter", {{"{#}", deliveryTime - currentTime}});
}

void ItemOnDeliveryEntry::ResetEntry() {
    item = nullptr;
    isUsed = false;
    progressBar->SetRange(0, 1);
    progressBar->SetValue(0);
}

// The app

void AppDeliveryTracker::Describe(Type<AppDeliveryTracker>& type) {
    type.Base<PanelScreen>();
    type.Field("noDeliveryInfo", &AppDeliveryTracker::noDeliveryInfo).Required();
    type.Field("deliveryTracker", &AppDeliveryTracker::deliveryTracker).Required();
    type.Field("arrivedEntry", &AppDeliveryTracker::arrivedEntry).Required();
    type.Field("itemArrivedEntryRoot", &AppDeliveryTracker::itemArrivedEntryRoot).Required();
    type.Field("itemArrivedPanel", &AppDeliveryTracker::itemArrivedPanel).Required();
    type.Field("noItemArrivedInfo", &AppDeliveryTracker::noItemArrivedInfo).Required();
    type.Field("onDeliveryEntry", &AppDeliveryTracker::onDeliveryEntry).Required();
    type.Field("itemOnDeliveryEntryRoot", &AppDeliveryTracker::itemOnDeliveryEntryRoot).Required();
    type.Field("onDeliveryPanel", &AppDeliveryTracker::onDeliveryPanel).Required();
    type.Field("noItemOnDeliveryPanel", &AppDeliveryTracker::noItemOnDeliveryPanel).Required();
    type.Operation("UpdateTrackingStatus", &AppDeliveryTracker::UpdateTrackingStatus);
    type.Operation("OnClickAdsInstant", &AppDeliveryTracker::OnClickAdsInstant);
}
VARUK_REGISTER(AppDeliveryTracker);

// The counts decide the panels and the orders fill the rows. With two orders on the way and none
// arrived, the tracker and its delivery panel show, and the arrived side shows its empty notice.
void AppDeliveryTracker::UpdateTrackingStatus() {
    const auto deliveries = DeliverySystem::Existing();
    const int onTheWay = deliveries ? deliveries->ItemOnDelivery() : 0;
    const int arrived = deliveries ? deliveries->ItemReadyToPickup() : 0;
    noDeliveryInfo->SetActive(onTheWay == 0 && arrived == 0);
    deliveryTracker->SetActive(onTheWay > 0 || arrived > 0);
    itemArrivedPanel->SetActive(arrived > 0);
    noItemArrivedInfo->SetActive(arrived == 0);
    onDeliveryPanel->SetActive(onTheWay > 0);
    noItemOnDeliveryPanel->SetActive(onTheWay == 0);
    // This check comes after the panels are set, so without a delivery system both counts are 0
    // and the empty notice still appears.
    if (!deliveries) return;
    // All rows must be free before the loop; otherwise rows from the last update would count as
    // taken, and new ones would be added for the same orders.
    RefreshEntry();
    for (const auto& order : deliveries->Orders()) {
        if (order->isArrived) {
            const auto row = GetArrivedEntry();
            row->GetObject().SetActive(true);
            // Filling the row is also what marks it as taken, so it has to happen before the next
            // row is asked for.
            row->InitializeEntry(order->item);
        } else {
            const auto row = GetOnDeliveryEntry();
            row->GetObject().SetActive(true);
            row->InitializeEntry(order->item, order->deliveryTime, order->currentDuration);
        }
    }
}

// Rows are both reset and hidden because the search for a free row goes by IsUsed, not by whether
// the object is active.
void AppDeliveryTracker::RefreshEntry() {
    for (Object* child : itemArrivedEntryRoot->Children()) {
        if (const auto row = child->Get<ItemArrivedEntry>()) row->ResetEntry();
        child->SetActive(false);
    }
    for (Object* child : itemOnDeliveryEntryRoot->Children()) {
        if (const auto row = child->Get<ItemOnDeliveryEntry>()) row->ResetEntry();
        child->SetActive(false);
    }
}

namespace {

// Returns the first unused row under the root, or spawns one. Rows are not destroyed here, so the
// root grows to the longest list shown so far: after three orders, a list of five spawns two more.
template <class Row>
Handle<Row> FreeRow(Object& root, const Template& rowTemplate) {
    for (const Object* child : root.Children()) {
        const auto row = child->Get<Row>();
        if (row && !row->IsUsed()) return row;
    }
    // The new row is placed under the same root, where later searches and RefreshEntry find it.
    return rowTemplate.Spawn({.parent = &root}).Get<Row>();
}

}  // namespace

Handle<ItemArrivedEntry> AppDeliveryTracker::GetArrivedEntry() {
    return FreeRow<ItemArrivedEntry>(*itemArrivedEntryRoot, *arrivedEntry);
}

Handle<ItemOnDeliveryEntry> AppDeliveryTracker::GetOnDeliveryEntry() {
    return FreeRow<ItemOnDeliveryEntry>(*itemOnDeliveryEntryRoot, *onDeliveryEntry);
}

void AppDeliveryTracker::OnClickAdsInstant() {
    // The callback may run after this screen is gone, so it holds a handle and tests it instead of
    // using this. The deliveries are shortened either way; only the redraw needs the screen.
    const Handle<AppDeliveryTracker> self = this;
    BrevantAdsManager::Instance()->ShowRewarded([self] {
        if (const auto deliveries = DeliverySystem::Existing()) deliveries->DecreaseDeliveryDuration(99);
        if (self) self->UpdateTrackingStatus();
    });
}

// The app's icon

void AppDeliveryTrackerButton::Describe(Type<AppDeliveryTrackerButton>& type) {
    type.Field("arriveIndicator", &AppDeliveryTrackerButton::arriveIndicator).Required();
    type.Field("deliverIndicator", &AppDeliveryTrackerButton::deliverIndicator).Required();
    type.Field("arriveCounter", &AppDeliveryTrackerButton::arriveCounter).Required();
    type.Field("deliverCounter", &AppDeliveryTrackerButton::deliverCounter).Required();
    type.Operation("UpdateStatus", &AppDeliveryTrackerButton::UpdateStatus);
}
VARUK_REGISTER(AppDeliveryTrackerButton);

void AppDeliveryTrackerButton::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        const auto deliveries = DeliverySystem::Existing();
        if (!deliveries) return;
        // The three events share one handler, which ignores the order it is given because
        // UpdateStatus reads both counts again.
        for (auto* event :
             {&deliveries->onOrderArrived, &deliveries->onOrderPickUp, &deliveries->onOrderDelivery}) {
            event->Add(this, [this](const DeliveryOrder&) { UpdateStatus(); });
        }
        // Draws the starting state, since orders may already exist before the first event comes.
        UpdateStatus();
    });
}

// Without a delivery system the icon keeps what it showed. Otherwise each indicator shows only for
// a count above 0, while the counter texts are set even at 0.
void AppDeliveryTrackerButton::UpdateStatus() {
    const auto deliveries = DeliverySystem::Existing();
    if (!deliveries) return;
    deliverIndicator->SetActive(deliveries->ItemOnDelivery() > 0);
    arriveIndicator->SetActive(deliveries->ItemReadyToPickup() > 0);
    arriveCounter->SetPlainText(std::to_string(deliveries->ItemReadyToPickup()));
    deliverCounter->SetPlainText(std::to_string(deliveries->ItemOnDelivery()));
}

// The PC

void PcOpScreen::Describe(Type<PcOpScreen>& type) {
    // The base screen's description is included first; the fields below are added to it. Those not
    // marked as required are tested before use, apart from the lists and the event.
    type.Base<PanelScreen>();
    type.Field("activeOnStatusWarnetOpen", &PcOpScreen::activeOnStatusWarnetOpen);
    type.Field("matiListrikScreen", &PcOpScreen::matiListrikScreen);
    type.Field("disableOnLootbox", &PcOpScreen::disableOnLootbox);
    type.Field("appTracker", &PcOpScreen::appTracker).Required();
    type.Field("appTrackerButton", &PcOpScreen::appTrackerButton).Required();
    type.Field("_btnSound", &PcOpScreen::_btnSound);
    type.Field("OnOpenPC", &PcOpScreen::OnOpenPC);
    type.Operation("RefreshUI", &PcOpScreen::RefreshUI);
    type.Operation("OnClickToggleWarnetOpenStatus", &PcOpScreen::OnClickToggleWarnetOpenStatus);
    type.Operation("SetMatiListrik", &PcOpScreen::SetMatiListrik);
    type.Operation("OpenPhotoMode", &PcOpScreen::OpenPhotoMode);
    type.Operation("SetScreenAsPC", &PcOpScreen::SetScreenAsPC);
    type.Operation("DisableExit", &PcOpScreen::DisableExit);
}
VARUK_REGISTER(PcOpScreen);

// The tracker is updated only while open, because opening it runs the same update. The icon
// belongs to the desktop and is refreshed each time.
void PcOpScreen::RefreshUI() {
    RefreshWarnetOpenStatus();
    if (appTracker->IsOpen()) appTracker->UpdateTrackingStatus();
    appTrackerButton->UpdateStatus();
}

void PcOpScreen::RefreshWarnetOpenStatus() {
    activeOnStatusWarnetOpen.ActivateDeactivateObjects(StallRole::IsStallOpen());
}

void PcOpScreen::OnClickToggleWarnetOpenStatus() {
    if (ProgressRole::IsTutorialRunning())
        return ShowRefusal("finish-tutorial-first", {.bypassStopNotify = true});
    RefreshWarnetOpenStatus();
}

void PcOpScreen::OpenPhotoMode() {
    if (ProgressRole::IsTutorialRunning()) return ShowRefusal("finish-tutorial-first");
    if (const auto screens = GameUIScreensManager::Existing()) screens->OpenPhotoMode();
}

// The state is remembered even while the screen is not in use as a PC; in that case the overlay is
// left alone until SetScreenAsPC applies the stored value.
void PcOpScreen::SetMatiListrik(bool isMatiListrik) {
    _isMatiListrik = isMatiListrik;
    if (matiListrikScreen && _isPCOpen) matiListrikScreen->SetActive(_isMatiListrik);
}

void PcOpScreen::SetScreenAsPC(bool state) {
    // Stored before the event is raised, so a listener that calls SetMatiListrik already meets the
    // new state.
    _isPCOpen = state;
    OnOpenPC.Raise(state);
    if (matiListrikScreen) matiListrikScreen->SetActive(_isMatiListrik);
}

void PcOpScreen::OnClose() {
    if (const auto look = PlayerInteractScript::Current()) look->ClearAllTriggerEvents();
}

// The argument says whether leaving is blocked, so it is inverted for the objects: true switches
// them and the button sound off, false brings them back.
void PcOpScreen::DisableExit(bool state) {
    if (_btnSound) _btnSound->SetEnabled(!state);
    for (const auto& object : disableOnLootbox) object->SetActive(!state);
}

void PcOpScript::Describe(Type<PcOpScript>& type) {
    type.Field("pcViewCamera", &PcOpScript::pcViewCamera);
}
VARUK_REGISTER(PcOpScript);

void PcOpScript::OnStart() {
    TriggerEventBaseClass::OnStart();
    // The camera starts switched off and is handed to the screen manager only when the player sits
    // down.
    if (pcViewCamera) pcViewCamera->SetActive(false);
}

// The tutorial check comes first, so during the tutorial the player gets a notice and the desktop
// does not open.
void PcOpScript::OnInteract() {
    if (ProgressRole::IsTutorialRunning()) return ShowNotice("finish-tutorial-first");
    if (const auto screens = GameUIScreensManager::Existing())
        screens->OpenScreen(kScreen, {.camera = pcViewCamera, .blend = UICamTweenDurEnum::Tween0_5s});
}

}  // namespace varuk
