/*
 * Keeps the banner's stickers as two sets of copies, one on the customise screen's preview and one
 * on the banner in the scene, with a record per sticker ID saying whether it is unlocked and
 * equipped. Equipping, dragging and unequipping work on the preview and the records; the banner
 * follows when UICustomizeBanner::ConfirmPurchase removes, moves and adds copies, in that order.
 * List entries mirror the records and get their state by registering with the manager. Loading
 * rebuilds the copies from the save, and saving reads positions from the banner copies.
 */
#include "progression/customize/StickerManager.h"

#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetElement.h"
#include "progression/customize/CustomizeSystem.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Stored in the save once the default stickers have been handed out. The spelling is part of
// existing saves: with another one the marker would not be found, and the defaults would be
// appended again.
constexpr const char* kDefaultStickerMarker = "unlockDefalutSticker";

std::string KpOf(float value) {
    return GameManager::Instance()->GetFormattedCurrency(
        MoneyType::Kp, value, {.includeCurrencyName = true, .roundToNoDecimals = true});
}

}  // namespace

void StickerItemData::Describe(Type<StickerItemData>& type) {
    // ItemID ties everything together: the records, both maps of copies and the save find a
    // sticker by it, so two stickers must not share one.
    type.Field("ItemID", &StickerItemData::ItemID);
    type.Field("stickerName", &StickerItemData::stickerName).Names(TextIds());
    type.Field("sprite", &StickerItemData::sprite).Required();
    type.Field("moneyType", &StickerItemData::moneyType);
    type.Field("ItemPrice", &StickerItemData::ItemPrice);
}
VARUK_REGISTER(StickerItemData);

void StickerData::Describe(Type<StickerData>& type) {
    type.Field("stickerID", &StickerData::stickerID);
}
VARUK_REGISTER(StickerData);

// The manager

void StickerManager::Describe(Type<StickerManager>& type) {
    type.Field("bannerContainer", &StickerManager::bannerContainer);
    type.Field("previewBannerContainer", &StickerManager::previewBannerContainer);
    type.Field("defaultBannerPos", &StickerManager::defaultBannerPos);
    type.Field("area2BanenrPos", &StickerManager::area2BanenrPos);
    type.Field("stickerPreview", &StickerManager::stickerPreview).Required();
    type.Field("stickerBanner", &StickerManager::stickerBanner).Required();
    type.Field("defaultSticker", &StickerManager::defaultSticker);
    type.Field("isMainMenuScene", &StickerManager::isMainMenuScene);
}
VARUK_REGISTER(StickerManager);

void StickerManager::OnStart() {
    // On the main menu the banner stays where the scene has it, and no room is listened for.
    if (isMainMenuScene) return;
    if (const auto screen = GameUIScreensManager::Find<UICustomizeBanner>()) {
        if (!previewBannerContainer)
            previewBannerContainer = screen->GetObject().Find("Window/Preview/Preview Canvas");
    }
    // Once the game is ready, the first call covers a room that is already unlocked, and the
    // listener covers one unlocked during play.
    GameManager::WaitUntilInitialize(this, [this] {
        SetBannerPos();
        if (const auto upgrades = BusinessUpgradeManager::Existing())
            upgrades->OnRoomUnlocked.Add(this, &StickerManager::RoomUnlockedListener);
    });
}

// Preview copies are children of the screen's canvas, which outlives the scene, so they would stay
// behind there if they were not destroyed here.
void StickerManager::Release() {
    for (const auto& [id, copy] : previewStickers) {
        if (copy) copy->Destroy();
    }
}

// Puts the banner at the Area2 place once that room is unlocked, else at the default one. Without
// an upgrade manager the room counts as locked. If the chosen place is not set, the banner stays
// where it is.
void StickerManager::SetBannerPos() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    const bool moved = upgrades && upgrades->IsRoomUnlocked(BusinessRoomIDEnum::Area2);
    const Handle<Object>& place = moved ? area2BanenrPos : defaultBannerPos;
    if (bannerContainer && place) bannerContainer->SetPosition(place->Position());
}

void StickerManager::RoomUnlockedListener(BusinessRoomIDEnum room) {
    if (room == BusinessRoomIDEnum::Area2) SetBannerPos();
}

// Null means that the sticker has no record yet. RegisterStickerEntry, UnlockSticker and
// LoadStickers then append one, which keeps it to one record per ID.
StickerManager::StickerDataEntry* StickerManager::EntryOf(int stickerID) {
    const auto found = std::ranges::find(stickerEntries, stickerID, &StickerDataEntry::stickerID);
    return found == stickerEntries.end() ? nullptr : &*found;
}

const StickerManager::StickerDataEntry* StickerManager::Entry(int stickerID) const {
    const auto found = std::ranges::find(stickerEntries, stickerID, &StickerDataEntry::stickerID);
    return found == stickerEntries.end() ? nullptr : &*found;
}

// Ties a list entry to its record and copies the record's state into it, without redrawing: the
// caller must call Refresh afterwards. It runs again for the same entry when the screen meets a
// new scene's manager.
void StickerManager::RegisterStickerEntry(UIStickerEntry& entry) {
    const int id = entry.ItemData->ItemID;
    StickerDataEntry* data = EntryOf(id);
    if (!data) data = &stickerEntries.emplace_back(StickerDataEntry{.stickerID = id});
    data->stickerEntry = &entry;
    entry.IsOwned = data->isUnlocked;
    entry._isEquipped = data->isEquipped;
    // A preview copy loaded before the list was built has no entry for its unequip button yet, so
    // it is joined to one here. AddStickerForPreview handles the opposite order, where the entry
    // comes first.
    if (const auto found = previewStickers.find(id); found != previewStickers.end() && found->second) {
        if (const auto drag = found->second->Get<DraggableSticker>()) drag->Initialize(id, &entry);
    }
}

// Gives a sticker at most one preview copy: a second call for the same ID leaves the first where
// it was dragged. Only x and y of the position are used. The equipped flag is not touched, so
// callers set that themselves.
void StickerManager::AddStickerForPreview(const StickerItemData& sticker, Vec3 position, Quat rotation) {
    if (previewStickers.contains(sticker.ItemID)) return;
    if (!previewBannerContainer) {
        if (const auto screen = GameUIScreensManager::Find<UICustomizeBanner>())
            previewBannerContainer = screen->GetObject().Find("Window/Preview/Preview Canvas");
    }
    // Nothing has been stored in previewStickers at this point, so a later call for the same
    // sticker can still succeed once the canvas exists.
    if (!previewBannerContainer) {
        Log::Error("previewBannerContainer is null. Cannot add preview sticker.");
        return;
    }
    Object& copy = stickerPreview->Spawn({.parent = previewBannerContainer.Get()});
    Widget::Of(copy).SetAnchoredPosition({position.x, position.y});
    copy.SetLocalRotation(rotation);
    copy.SetLocalScale(Vec3{1});
    if (const auto image = copy.GetInChildren<ImageBox>()) image->SetSprite(sticker.sprite);
    previewStickers[sticker.ItemID] = &copy;
    const StickerDataEntry* data = EntryOf(sticker.ItemID);
    if (const auto drag = copy.Get<DraggableSticker>(); drag && data && data->stickerEntry)
        drag->Initialize(sticker.ItemID, data->stickerEntry.Get());
}

// Adds a missing copy and never moves an existing one; UpdateAllStickerPositions does the moving.
// The stickerBanner template must carry a StickerData.
void StickerManager::AddStickerForBanner(const StickerItemData& sticker, Vec3 position, Quat rotation) {
    if (placedStickers.contains(sticker.ItemID) || !bannerContainer) return;
    Object& copy = stickerBanner->Spawn({.parent = bannerContainer.Get()});
    if (const auto image = copy.GetInChildren<ImageBox>()) image->SetSprite(sticker.sprite);
    copy.Get<StickerData>()->stickerID = sticker.ItemID;
    copy.SetName(sticker.stickerName);
    Widget::Of(copy).SetAnchoredPosition({position.x, position.y});
    copy.SetLocalRotation(rotation);
    copy.SetLocalScale(Vec3{1});
    placedStickers[sticker.ItemID] = &copy;
}

// Marks the record and brings the list entry in line. The false keeps the entry from calling back
// here. When the call came from the entry itself, its flag is already set and its SetEquip returns
// at once.
void StickerManager::EquipSticker(int stickerID) {
    StickerDataEntry* data = EntryOf(stickerID);
    if (!data) return;
    data->isEquipped = true;
    if (data->stickerEntry) data->stickerEntry->SetEquip(true, false);
}

// Takes the sticker off the preview at once but only queues its banner copy, so the banner keeps
// showing it until RefreshRemovedSticker runs. The entry may be null; the record is updated either
// way.
void StickerManager::UnequipSticker(int stickerID, UIStickerEntry* entry) {
    if (const auto found = previewStickers.find(stickerID); found != previewStickers.end()) {
        if (found->second) found->second->Destroy();
        previewStickers.erase(found);
    }
    // A sticker can be taken off, put back and taken off again before the banner is updated, so
    // its ID is queued only once.
    if (std::ranges::find(stickerToRemove, stickerID) == stickerToRemove.end())
        stickerToRemove.push_back(stickerID);
    if (StickerDataEntry* data = EntryOf(stickerID)) data->isEquipped = false;
    if (entry) entry->SetEquip(false, true);
}

// An ID without a banner copy is passed over: that sticker was put on the preview and taken off
// again before it reached the banner.
void StickerManager::RefreshRemovedSticker() {
    for (const int id : stickerToRemove) {
        if (const auto found = placedStickers.find(id); found != placedStickers.end()) {
            if (found->second) found->second->Destroy();
            placedStickers.erase(found);
        }
    }
    stickerToRemove.clear();
}

// Copies anchored positions as they are, without scaling, so the preview canvas and the banner
// container must use the same units and anchoring. A sticker at (40, -10) on the preview goes to
// (40, -10) on the banner. Stickers on only one side are skipped.
void StickerManager::UpdateAllStickerPositions() {
    for (const auto& [id, preview] : previewStickers) {
        const auto placed = placedStickers.find(id);
        if (placed == placedStickers.end() || !preview || !placed->second) continue;
        Widget::Of(*placed->second).SetAnchoredPosition(Widget::Of(*preview).AnchoredPosition());
    }
}

// Together with OnPointerClick this leaves at most one unequip button showing on the preview.
void StickerManager::HideAllUnequipButtonsExcept(int stickerID) {
    for (const auto& [id, preview] : previewStickers) {
        if (id == stickerID || !preview) continue;
        if (const auto drag = preview->Get<DraggableSticker>()) drag->HideUnequipButton();
    }
}

// Unequips what is on the banner, then clears it without waiting for a confirmation.
// UnequipSticker needs the banner copies' IDs, so ClearAllBannerStickers comes after it, and the
// save comes last to run on the final state.
void StickerManager::ResetAllStickers() {
    std::vector<int> ids;
    for (const auto& [id, copy] : placedStickers) ids.push_back(id);
    for (const int id : ids) {
        if (StickerDataEntry* data = EntryOf(id)) UnequipSticker(id, data->stickerEntry.Get());
    }
    ClearAllBannerStickers();
    OfflineDataManager::Instance()->SaveAllData();
}

// Removes the banner copies only. Preview copies, equipped flags and the removal queue stay as
// they are.
void StickerManager::ClearAllBannerStickers() {
    for (const auto& [id, copy] : placedStickers) {
        if (copy) copy->Destroy();
    }
    placedStickers.clear();
}

// Sets the flag in the record only; an entry already in the list is told through SetOwned. A
// sticker can be unlocked before its entry exists, in which case RegisterStickerEntry passes the
// flag on later.
void StickerManager::UnlockSticker(int stickerID) {
    if (StickerDataEntry* data = EntryOf(stickerID)) {
        data->isUnlocked = true;
    } else {
        stickerEntries.push_back({.stickerID = stickerID, .isUnlocked = true});
    }
}

std::vector<StickerSaveData> StickerManager::SaveStickers() const {
    std::vector<StickerSaveData> saved;
    for (const StickerDataEntry& data : stickerEntries) {
        StickerSaveData record{
            .stickerID = data.stickerID, .isUnlocked = data.isUnlocked, .isEquipped = data.isEquipped};
        // The place comes from the banner copy, not the preview, so a drag that was not confirmed
        // is not saved. With the preview at (50, 0) and the banner at (20, 0), the record gets
        // (20, 0). Without a banner copy the record keeps its default place.
        if (const auto found = placedStickers.find(data.stickerID);
            found != placedStickers.end() && found->second) {
            const Vec2 at = Widget::Of(*found->second).AnchoredPosition();
            record.position = {at.x, at.y, 0};
            record.rotation = found->second->LocalRotation();
        }
        saved.push_back(record);
    }
    return saved;
}

void StickerManager::LoadStickers(std::vector<StickerSaveData>& saved) {
    auto& save = *OfflineDataManager::Instance();
    auto& markers = save.genericSavedStringList;
    // The defaults are appended to the caller's list too, and the marker makes this happen once
    // per save. A default sticker that the player later takes off therefore does not come back as
    // equipped on the next load.
    if (std::ranges::find(markers, kDefaultStickerMarker) == markers.end()) {
        saved.insert(saved.end(), defaultSticker.begin(), defaultSticker.end());
        markers.push_back(kDefaultStickerMarker);
    }
    const auto system = CustomizeSystem::Existing();
    for (const StickerSaveData& record : std::vector(saved)) {
        // The first record of an ID decides its equipped flag. A later one with the same ID, such
        // as a default appended to a save that already has it, can still unlock the sticker but
        // does not replace the record.
        if (!EntryOf(record.stickerID))
            stickerEntries.push_back({.stickerID = record.stickerID,
                                      .isEquipped = record.isEquipped,
                                      .isUnlocked = record.isUnlocked});
        if (record.isUnlocked) {
            if (system) system->UnlockSticker(record.stickerID, false);
            UnlockSticker(record.stickerID);
        }
        // The picture comes from CustomizeSystem, so without it, or for an ID it does not know,
        // the record is kept but no copy is made.
        const StickerItemData* sticker = system ? system->GetStickerData(record.stickerID) : nullptr;
        if (!sticker || !record.isEquipped) continue;
        if (!isMainMenuScene) AddStickerForPreview(*sticker, record.position, record.rotation);
        AddStickerForBanner(*sticker, record.position, record.rotation);
    }
}

// A sticker on the preview

void DraggableSticker::Describe(Type<DraggableSticker>& type) {
    type.Field("unequipButton", &DraggableSticker::unequipButton).Required();
    type.State("stickerID", &DraggableSticker::stickerID);
}
VARUK_REGISTER(DraggableSticker);

void DraggableSticker::OnCreate() {
    if (unequipButton) unequipButton->SetActive(false);
}

// Runs again when an entry registers anew, so the old click handlers are removed first; otherwise
// one click would unequip several times. The handler reads stickerEntry at the click and so uses
// the latest entry.
void DraggableSticker::Initialize(int id, UIStickerEntry* entry) {
    stickerEntry = entry;
    stickerID = id;
    HideUnequipButton();
    const auto button = unequipButton->Get<Button>();
    button->onClick.RemoveAll();
    button->onClick.Add(this, [this] {
        if (!stickerEntry) {
            Log::Warning("Unequip skipped: stickerEntry null for stickerID {}", stickerID);
            return;
        }
        // This destroys the very copy that the button belongs to, so nothing may come after it in
        // the handler.
        if (const auto manager = StickerManager::Existing())
            manager->UnequipSticker(stickerID, stickerEntry.Get());
    });
}

void DraggableSticker::HideUnequipButton() {
    unequipButton->SetActive(false);
}

// A click toggles the button, and only showing it hides the others.
void DraggableSticker::OnPointerClick(const PointerEvent&) {
    const bool shown = !unequipButton->IsActiveSelf();
    unequipButton->SetActive(shown);
    if (shown) {
        if (const auto manager = StickerManager::Existing()) manager->HideAllUnequipButtonsExcept(stickerID);
    }
}

void DraggableSticker::OnBeginDrag(const PointerEvent&) {
    HideUnequipButton();
    // Held, it shows through, so that the banner beneath stays in sight.
    if (const auto group = Get<WidgetGroup>()) group->SetAlpha(0.6f);
}

void DraggableSticker::OnDrag(const PointerEvent& event) {
    Widget& widget = Widget::Of(GetObject());
    // Both pointer positions are converted before subtracting, which turns the screen movement
    // into the widget's own units. If they convert to (30, 10) and (25, 12), the sticker moves by
    // (5, -2). A point that cannot be converted skips this step of the drag.
    const auto now = widget.FromScreen(event.position);
    const auto before = widget.FromScreen(event.position - event.delta);
    if (!now || !before) return;
    widget.SetAnchoredPosition(widget.AnchoredPosition() + (*now - *before));
    Clamp();
}

// Restores the full opacity that OnBeginDrag lowered.
void DraggableSticker::OnEndDrag(const PointerEvent&) {
    Clamp();
    if (const auto group = Get<WidgetGroup>()) group->SetAlpha(1);
}

void DraggableSticker::Clamp() {
    Object* parent = GetObject().Parent().Get();
    if (!parent) return;
    const Rect bounds = Widget::Of(*parent).LocalRect();
    Widget& widget = Widget::Of(GetObject());
    Vec2 at = widget.AnchoredPosition();
    // Anchored at the centre, the preview runs half its size each way.
    const Vec2 half = bounds.Size() * 0.5f;
    // Limits the sticker's anchored point, not its edges, so part of the picture may reach past
    // the border. In a parent of 400 by 200, x stays within -200 to 200 and y within -100 to 100:
    // a sticker at (230, 40) goes back to (200, 40).
    at.x = std::clamp(at.x, -half.x, half.x);
    at.y = std::clamp(at.y, -half.y, half.y);
    widget.SetAnchoredPosition(at);
}

// The list entry

void UIStickerEntry::Describe(Type<UIStickerEntry>& type) {
    type.Field("purchaseButton", &UIStickerEntry::purchaseButton).Required();
    type.Field("equipButton", &UIStickerEntry::equipButton).Required();
    type.Field("equippedLabel", &UIStickerEntry::equippedLabel).Required();
    type.Field("itemIcon", &UIStickerEntry::itemIcon).Required();
    type.Field("itemPriceTag", &UIStickerEntry::itemPriceTag).Required();
    type.Field("stickerNameTag", &UIStickerEntry::stickerNameTag).Required();
    type.Operation("UnequipSticker", &UIStickerEntry::UnequipSticker);
}
VARUK_REGISTER(UIStickerEntry);

// Keeps a pointer to the data, which must outlive the entry. Registering comes before Refresh
// because it fills in the owned and equipped flags that Refresh draws from.
void UIStickerEntry::InitEntry(const StickerItemData& data) {
    ItemData = &data;
    GetObject().SetName(data.Id());
    itemIcon->SetSprite(data.sprite);
    itemPriceTag->SetPlainText(KpOf(static_cast<float>(data.ItemPrice)));
    stickerNameTag->SetStringIDText(data.stickerName);
    if (const auto manager = StickerManager::Existing()) manager->RegisterStickerEntry(*this);
    Refresh();
}

// Shows the purchase button until the sticker is owned, then the equip button, and the label while
// it is equipped.
void UIStickerEntry::Refresh() {
    purchaseButton->GetObject().SetActive(!IsOwned);
    equipButton->GetObject().SetActive(IsOwned && !_isEquipped);
    equippedLabel->SetActive(_isEquipped);
}

// An unchanged value returns at once, which stops the entry and the manager from calling each
// other without end. updateManager matters only when equipping; taking a sticker off goes through
// StickerManager::UnequipSticker, which passes false for value.
void UIStickerEntry::SetEquip(bool value, bool updateManager) {
    if (value == _isEquipped) return;
    _isEquipped = value;
    if (value && updateManager) {
        if (const auto manager = StickerManager::Existing()) manager->EquipSticker(ItemData->ItemID);
    }
    Refresh();
}

void UIStickerEntry::SetOwned(bool value) {
    IsOwned = value;
    Refresh();
}

// The entry's flag is cleared first, so the manager's own SetEquip call on it does nothing.
void UIStickerEntry::UnequipSticker() {
    SetEquip(false, true);
    if (const auto manager = StickerManager::Existing()) manager->UnequipSticker(ItemData->ItemID, this);
}

// The banner screen

void UICustomizeBanner::Describe(Type<UICustomizeBanner>& type) {
    type.Base<PanelScreen>();
    type.Field("nameInputField", &UICustomizeBanner::nameInputField).Required();
    type.Field("stickerItemEntryTemplate", &UICustomizeBanner::stickerItemEntryTemplate).Required();
    type.Field("stickerItemRoot", &UICustomizeBanner::stickerItemRoot).Required();
    type.Field("previewCanvas", &UICustomizeBanner::previewCanvas).Required();
    type.Field("previewName", &UICustomizeBanner::previewName);
    type.Field("confirmText", &UICustomizeBanner::confirmText).Required();
    type.Field("confirmPopup", &UICustomizeBanner::confirmPopup).Required();
    type.Field("noMoneyPopup", &UICustomizeBanner::noMoneyPopup).Required();
    type.Operation("PreviewButton", &UICustomizeBanner::PreviewButton);
    type.Operation("ConfirmPurchase", &UICustomizeBanner::ConfirmPurchase);
    type.Operation("ConfirmStickerPurchase", &UICustomizeBanner::ConfirmStickerPurchase);
    type.Operation("CancelStickerPurchase", &UICustomizeBanner::CancelStickerPurchase);
    type.Operation("CloseNoMoneyPopUp", &UICustomizeBanner::CloseNoMoneyPopUp);
    type.Operation("ResetNameAndStickerWarung", &UICustomizeBanner::ResetNameAndStickerWarung);
}
VARUK_REGISTER(UICustomizeBanner);

void UICustomizeBanner::InitializeUI() {
    const auto system = CustomizeSystem::Existing();
    const auto manager = StickerManager::Existing();
    // Set before any entry registers, so that preview copies go to this screen's canvas.
    if (manager) manager->previewBannerContainer = previewCanvas;
    // The screen outlives the scene: each scene's systems are heard once, and the entries take their state.
    if (system && (!std::exchange(_isInitialized, true) || _listenedSystem != system)) {
        system->onStickerUnlock.Add(this, &UICustomizeBanner::OnStickerUnlock);
        _listenedSystem = system;
        // On the first opening this list is still empty and LoadStickersEntry fills it. In a later
        // scene the entries exist already and only need the new manager's state.
        for (const auto& entry : _stickerItems) {
            if (manager) manager->RegisterStickerEntry(*entry);
            entry->Refresh();
        }
    }
    LoadStickersEntry();
    const std::string& saved = OfflineDataManager::Instance()->warungName;
    nameInputField->SetText(saved);
    _currentWarungVarukName = saved;
    ShowPreviewName(saved);
}

void UICustomizeBanner::ShowPreviewName(const std::string& name) {
    if (previewName) previewName->SetText(name);
}

void UICustomizeBanner::LoadStickersEntry() {
    const auto system = CustomizeSystem::Existing();
    if (!system || system->StickerList().empty()) {
        Log::Error("Sticker List is null");
        return;
    }
    // The entries are built once and kept for later openings, so their click handlers are added
    // only once.
    if (!_stickerItems.empty()) return;
    for (const StickerItemData* sticker : system->StickerList()) {
        const auto entry =
            stickerItemEntryTemplate->Spawn({.parent = stickerItemRoot.Get()}).Get<UIStickerEntry>();
        entry->InitEntry(*sticker);
        UIStickerEntry* target = entry.Get();
        entry->purchaseButton->onClick.Add(this, [this, target] { PurchaseSticker(target); });
        entry->equipButton->onClick.Add(this, [this, target] { EquipSticker(target); });
        _stickerItems.push_back(entry);
    }
}

// Shows the typed name on the stall and the preview without saving it. An empty field falls back
// to the last name taken from the save.
void UICustomizeBanner::PreviewButton() {
    const auto system = CustomizeSystem::Existing();
    if (!system) return;
    const std::string& typed = nameInputField->Text();
    const std::string& tried = typed.empty() ? _currentWarungVarukName : typed;
    system->ApplyWarnetNameText(tried);
    ShowPreviewName(tried);
}

// Only asks: no money moves until ConfirmStickerPurchase. A balance equal to the price is enough,
// so 500 passes for a price of 500 and 499 opens the no-money popup.
void UICustomizeBanner::PurchaseSticker(UIStickerEntry* entry) {
    if (!entry || entry->IsOwned) return;
    // Away from the stall nothing would keep the sticker.
    if (!StickerManager::Existing()) return ShowNotice("popup-banner-away", {.bypassStopNotify = true});
    if (GameManager::Instance()->GetCurrency(MoneyType::Kp) < static_cast<float>(entry->ItemData->ItemPrice))
        return OpenNoMoneyPopUp();
    selectedStickerForPurchase = entry;
    confirmText->SetStringIDText("ui-decor-popup-confirm",
                                 {{"{amount}", KpOf(static_cast<float>(entry->ItemData->ItemPrice))}});
    confirmPopup->OpenMenu();
}

void UICustomizeBanner::ConfirmStickerPurchase() {
    // Taking the selection out first means that a second confirmation finds null and cannot charge
    // again.
    const auto entry = std::exchange(selectedStickerForPurchase, nullptr);
    confirmPopup->CloseMenu();
    const auto system = CustomizeSystem::Existing();
    if (!entry || entry->IsOwned || !system) return;
    const StickerItemData& sticker = *entry->ItemData;
    // The payment itself decides, since the balance may have changed while the popup was open. The
    // sticker is unlocked only after it succeeds, and the built-in popup is turned off because
    // this screen opens its own.
    if (!GameManager::Instance()->ReduceCurrency(sticker.moneyType, static_cast<float>(sticker.ItemPrice),
                                                 {.usePopupIfNotEnoughMoney = false}))
        return OpenNoMoneyPopUp();
    system->UnlockSticker(sticker.ItemID, true);
    entry->SetOwned(true);
    PlaySFX("Buy");
    ShowNotice("popup-stiker-purchased-successfully", {.bypassStopNotify = true});
}

void UICustomizeBanner::CancelStickerPurchase() {
    selectedStickerForPurchase = nullptr;
    confirmPopup->CloseMenu();
}

void UICustomizeBanner::OpenNoMoneyPopUp() {
    PlaySFX("Duck Fail");
    noMoneyPopup->OpenMenu();
}

void UICustomizeBanner::CloseNoMoneyPopUp() {
    noMoneyPopup->CloseMenu();
}

// Puts an owned sticker on the preview and marks it equipped. The banner gets its copy in
// ConfirmPurchase.
void UICustomizeBanner::EquipSticker(UIStickerEntry* entry) {
    const auto manager = StickerManager::Existing();
    if (!entry || !entry->IsOwned) return;
    if (!manager) return ShowNotice("popup-banner-away", {.bypassStopNotify = true});
    entry->SetEquip(true, true);
    // A fresh sticker lands somewhere near the middle, to be dragged where it belongs.
    const float x = Random::Range(-2.0f, 2.0f);
    const float y = Random::Range(-2.0f, 2.0f);
    manager->AddStickerForPreview(*entry->ItemData, {x, y, 0}, Quat{1, 0, 0, 0});
}

// Charges nothing: it saves the name and carries the preview over to the banner. An empty field
// keeps the saved name.
void UICustomizeBanner::ConfirmPurchase() {
    const auto system = CustomizeSystem::Existing();
    const auto manager = StickerManager::Existing();
    auto& save = *OfflineDataManager::Instance();
    const std::string& typed = nameInputField->Text();
    if (!typed.empty()) save.warungName = typed;
    _currentWarungVarukName = save.warungName;
    ShowPreviewName(save.warungName);
    if (system) system->ApplyWarnetNameText(save.warungName);
    if (manager) {
        // Removal comes first, so a sticker taken off and put back loses its old banner copy and
        // gets a new one at its preview place. Next, the remaining copies are moved, since
        // AddStickerForBanner skips stickers already there; the loop then adds the missing ones.
        manager->RefreshRemovedSticker();
        manager->UpdateAllStickerPositions();
        for (const auto& [id, preview] : manager->PreviewStickers()) {
            const StickerItemData* sticker = system ? system->GetStickerData(id) : nullptr;
            if (!sticker || !preview) continue;
            const Vec2 at = Widget::Of(*preview).AnchoredPosition();
            manager->AddStickerForBanner(*sticker, {at.x, at.y, 0}, preview->LocalRotation());
        }
    }
    // Saved after the banner is up to date, because SaveStickers reads positions and rotations
    // from its copies.
    save.SaveAllData();
    PlaySFX("Buy");
}

void UICustomizeBanner::UpdateBannerCanvas() {
    const auto system = CustomizeSystem::Existing();
    const auto manager = StickerManager::Existing();
    if (system) system->ApplyWarnetNameText(OfflineDataManager::Instance()->warungName);
    if (!manager || !system) return;
    manager->ClearAllBannerStickers();
    for (const int id : system->UnlockedStickers()) {
        if (const StickerItemData* sticker = system->GetStickerData(id))
            manager->AddStickerForPreview(*sticker, Vec3{0}, Quat{1, 0, 0, 0});
    }
}

// The name is reset first, so the save at the end of ResetAllStickers runs after both changes.
void UICustomizeBanner::ResetNameAndStickerWarung() {
    if (const auto system = CustomizeSystem::Existing()) system->ResetWarungName();
    if (const auto manager = StickerManager::Existing()) manager->ResetAllStickers();
}

void UICustomizeBanner::OnStickerUnlock(const StickerItemData* sticker) {
    for (const auto& entry : _stickerItems) {
        // Compares addresses, so the event must carry the same data object that the entry was
        // built from.
        if (entry->ItemData == sticker) entry->SetOwned(true);
    }
}

}  // namespace varuk
