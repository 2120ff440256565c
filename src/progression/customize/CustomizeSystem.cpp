/*
 * Shows the stall's name and sign in the game scene and in the main menu, keeps track of unlocked
 * signs and stickers, and runs the screen where a new name or sign is bought. The screen takes the
 * money and then goes through CustomizeSystem, whose unlock event comes back to update the list.
 * Name, colour and equipped sign reach the main menu through OfflineDataManager, so both scenes
 * wait for the save to load before showing them. A sign can be tried on without being owned;
 * closing the screen puts the equipped one back.
 */
#include "progression/customize/CustomizeSystem.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "progression/customize/StickerManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr const char* kDefaultName = "VARUK TOMBI";

void ShowName(MeshRenderer& text, const std::string& name) {
    text.SetText("name", name);
}

// The new model belongs to the caller, which has to keep the reference and destroy it before
// placing another. Position and turn are reset to those of the parent, but the scale stays as the
// template has it.
Object& PlaceSign(const SignItemData& sign, Object& where) {
    Object& model = sign.signTemplate->Spawn({.parent = &where});
    model.SetLocalPosition(Vec3{0});
    model.SetLocalEuler(Vec3{0});
    return model;
}

}  // namespace

void SignItemData::Describe(Type<SignItemData>& type) {
    type.Base<ItemData>();
    type.Field("template", &SignItemData::signTemplate).Required();
    type.Field("ownedFromStart", &SignItemData::ownedFromStart);
}
VARUK_REGISTER(SignItemData);

// The game scene

void CustomizeSystem::Describe(Type<CustomizeSystem>& type) {
    type.Field("customizePrice", &CustomizeSystem::customizePrice);
    type.Field("signLIst", &CustomizeSystem::signLIst);
    type.Field("stickerList", &CustomizeSystem::stickerList);
    type.Field("defaultSignData", &CustomizeSystem::defaultSignData);
    type.Field("defaultSignModelInScene", &CustomizeSystem::defaultSignModelInScene);
    type.Field("signTemplatePos", &CustomizeSystem::signTemplatePos);
    type.Field("laundryNameText", &CustomizeSystem::laundryNameText);
    type.Field("previewRTCamera", &CustomizeSystem::previewRTCamera);
    type.State("currEquippedSignID", &CustomizeSystem::currEquippedSignID);
    type.State("unlockedSign", &CustomizeSystem::unlockedSign);
}
VARUK_REGISTER(CustomizeSystem);

void CustomizeSystem::OnStart() {
    // Without a GameManager in the scene nobody reports that loading is done, so the system
    // watches the save by itself and hands the stickers over as well.
    if (!GameManager::Existing()) {
        StartRoutine(AwaitSave());
        return;
    }
    GameManager::WaitUntilInitialize(
        this, [this] { ApplyWarnetNameText(OfflineDataManager::Instance()->warungName); });
}

Routine CustomizeSystem::AwaitSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    if (const auto stickers = StickerManager::Existing())
        stickers->LoadStickers(OfflineDataManager::Instance()->stickerSaveDataList);
    ApplyWarnetNameText(OfflineDataManager::Instance()->warungName);
}

// Empty slots in the list are skipped, and an unknown ID gives null.
const StickerItemData* CustomizeSystem::GetStickerData(int stickerID) const {
    const auto found = std::ranges::find_if(stickerList, [stickerID](const StickerItemData* sticker) {
        return sticker && sticker->ItemID == stickerID;
    });
    return found == stickerList.end() ? nullptr : *found;
}

bool CustomizeSystem::IsStickerUnlocked(int stickerID) const {
    return std::ranges::find(unlockedStickers, stickerID) != unlockedStickers.end();
}

// Returns true just for a sticker that is newly unlocked; an unknown or already unlocked ID
// changes nothing. With `save` false the unlock is quiet: no event is raised and nothing is
// written.
bool CustomizeSystem::UnlockSticker(int stickerID, bool save) {
    const StickerItemData* sticker = GetStickerData(stickerID);
    if (!sticker || IsStickerUnlocked(stickerID)) return false;
    if (const auto stickers = StickerManager::Existing()) stickers->UnlockSticker(stickerID);
    unlockedStickers.push_back(stickerID);
    if (!save) return true;
    onStickerUnlock.Raise(sticker);
    OfflineDataManager::Instance()->SaveAllData();
    return true;
}

void CustomizeSystem::ApplyWarnetNameText(const std::string& name) {
    // An empty name leaves the text that the sign already shows.
    if (name.empty() || !laundryNameText) return;
    ShowName(*laundryNameText, name);
}

// Changes the name in the save record and on the sign, but does not itself write the save.
void CustomizeSystem::ResetWarungName() {
    OfflineDataManager::Instance()->warungName = kDefaultName;
    ApplyWarnetNameText(kDefaultName);
}

void CustomizeSystem::SetActiveRealtimeCamera(bool active) {
    // Stops when the camera is already in the wanted state, so the player's camera is switched
    // just once for each real change. With no preview camera set, the player's view is left alone
    // too.
    if (!previewRTCamera || previewRTCamera->IsActiveSelf() == active) return;
    previewRTCamera->SetActive(active);
    // The view follows the preview camera through the player's camera that cutscenes use, wherever the
    // player stands.
    if (const auto player = PlayerRole::Holder()) player->SetDialogueCam(active);
}

const SignItemData* CustomizeSystem::GetSignData(std::string_view signID) const {
    const auto found = std::ranges::find_if(
        signLIst, [signID](const SignItemData* sign) { return sign && sign->ItemID() == signID; });
    return found == signLIst.end() ? nullptr : *found;
}

bool CustomizeSystem::IsSignUnlocked(std::string_view signID) const {
    // A sign counts as unlocked through either of two sources: the list of unlocked IDs, or its
    // own ownedFromStart flag. Starting signs thus need no entry in the list.
    if (std::ranges::find(unlockedSign, signID) != unlockedSign.end()) return true;
    const SignItemData* sign = GetSignData(signID);
    return sign && sign->ownedFromStart;
}

bool CustomizeSystem::UnlockSign(std::string_view signID) {
    return UnlockSign(GetSignData(signID));
}

bool CustomizeSystem::UnlockSign(const SignItemData* sign) {
    if (!sign) {
        Log::Error("Sign is Null!");
        return false;
    }
    // Keeps an ID from entering the list twice, and turns down signs owned from the start.
    if (IsSignUnlocked(sign->ItemID())) return false;
    // The order matters: the ID is in the list before listeners hear of it, so they find the sign
    // unlocked, and the save comes last so that it holds the new state.
    unlockedSign.push_back(sign->ItemID());
    onSignUnlock.Raise(sign);
    OfflineDataManager::Instance()->SaveAllData();
    return true;
}

void CustomizeSystem::EquipSign(std::string_view signID) {
    EquipSign(GetSignData(signID));
}

void CustomizeSystem::EquipSign(const SignItemData* sign) {
    // A sign must be unlocked to be worn. Asking for the one already equipped does nothing, not
    // even when another is being tried on; ReturnToDefaultSign is what takes a tried sign down.
    if (!sign || !IsSignUnlocked(sign->ItemID()) || isSignEquiped(sign->ItemID())) return;
    currEquippedSignID = sign->ItemID();
    ShowSign(sign);
}

bool CustomizeSystem::isSignEquiped(std::string_view signID) const {
    // Each side a view of its own: a mixed choice would make a string that dies at once.
    const std::string_view equipped = currEquippedSignID.empty()
                                          ? std::string_view(SignItemData::kDefaultSignID)
                                          : std::string_view(currEquippedSignID);
    return equipped == signID;
}

// Changes just what is seen and leaves currEquippedSignID alone, which is what lets TrySign use it
// for a preview.
void CustomizeSystem::ShowSign(const SignItemData* sign) {
    if (currSignInstance) std::exchange(currSignInstance, nullptr)->Destroy();
    // Compares addresses, not IDs, so the default sign has to be the same data object in the list
    // and in defaultSignData.
    const bool isDefault = sign == defaultSignData;
    if (defaultSignModelInScene) {
        // The default sign has its model standing in the scene, which is shown or hidden instead
        // of spawned. When the scene has no such model, the default is spawned like the others.
        defaultSignModelInScene->SetActive(isDefault);
        if (isDefault) return;
    }
    if (signTemplatePos) currSignInstance = &PlaceSign(*sign, *signTemplatePos);
}

void CustomizeSystem::TrySign(const SignItemData* sign) {
    if (sign) ShowSign(sign);
}

// Brings back the equipped sign, which is the default one just when none was chosen. An equipped
// ID that is no longer in the list falls back to the default as well.
void CustomizeSystem::ReturnToDefaultSign() {
    const SignItemData* equipped =
        currEquippedSignID.empty() ? defaultSignData : GetSignData(currEquippedSignID);
    ShowSign(equipped ? equipped : defaultSignData);
}

// EquipSign turns down a locked sign, so the unlocked signs have to be restored before this is
// called. An empty ID means the default, which needs no call.
void CustomizeSystem::LoadEquipedSign(const std::string& saved) {
    if (!saved.empty()) EquipSign(saved);
}

// The main menu

void MainMenuSignManager::Describe(Type<MainMenuSignManager>& type) {
    type.Field("laundryNameText", &MainMenuSignManager::laundryNameText).Required();
    type.Field("signItem", &MainMenuSignManager::signItem).Required();
    type.Field("signPos", &MainMenuSignManager::signPos).Required();
    type.Field("defaultSignInScene", &MainMenuSignManager::defaultSignInScene);
}
VARUK_REGISTER(MainMenuSignManager);

void MainMenuSignManager::OnStart() {
    StartRoutine(AwaitSave());
}

Routine MainMenuSignManager::AwaitSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    InitializeSystem();
}

void MainMenuSignManager::InitializeSystem() {
    const auto& save = *OfflineDataManager::Instance();
    ApplyWarnetNameText(save.warungName, save.warnetNameColor);
    // An empty ID stands for the default sign. Any string the choice makes lives to the end of
    // this statement, and the lookup hands back a pointer to the sign's data, not to the text.
    ApplyEquippedSign(
        GetSignData(save.equippedSignId.empty() ? SignItemData::kDefaultSignID : save.equippedSignId));
}

void MainMenuSignManager::ApplyWarnetNameText(const std::string& name, const std::string& color) {
    if (name.empty()) return;
    // Works on a copy of the present variant, so its other texts and colours survive when the
    // whole is set again. A colour that cannot be read becomes opaque black.
    ModelVariant variant = laundryNameText->Variant();
    variant.texts["name"] = name;
    variant.colors["letters"] = Color::FromHex(color).value_or(Color{0, 0, 0, 1});
    laundryNameText->SetVariant(std::move(variant));
}

const SignItemData* MainMenuSignManager::GetSignData(std::string_view signID) const {
    const auto found = std::ranges::find_if(
        signItem, [signID](const SignItemData* sign) { return sign && sign->ItemID() == signID; });
    return found == signItem.end() ? nullptr : *found;
}

void MainMenuSignManager::ApplyEquippedSign(const SignItemData* sign) {
    // An unknown sign, or the default one, ends here and leaves the scene's own model standing.
    if (!sign || sign->ItemID() == SignItemData::kDefaultSignID) return;
    if (defaultSignInScene) defaultSignInScene->SetActive(false);
    if (_currentSign) std::exchange(_currentSign, nullptr)->Destroy();
    _currentSign = &PlaceSign(*sign, *signPos);
}

// The sign list

void UIChangeSignEntry::Describe(Type<UIChangeSignEntry>& type) {
    type.Field("entryButton", &UIChangeSignEntry::entryButton).Required();
    type.Field("itemName", &UIChangeSignEntry::itemName).Required();
    type.Field("itemPricetag", &UIChangeSignEntry::itemPricetag).Required();
    type.Field("purchaseButton", &UIChangeSignEntry::purchaseButton).Required();
    type.Field("equipButton", &UIChangeSignEntry::equipButton).Required();
    type.Field("equippedLabel", &UIChangeSignEntry::equippedLabel).Required();
    type.Field("highlihter", &UIChangeSignEntry::highlihter).Required();
    type.Field("itemIcon", &UIChangeSignEntry::itemIcon).Required();
}
VARUK_REGISTER(UIChangeSignEntry);

// Both flags are set directly and Refresh is called once at the end. The entry keeps a pointer to
// the sign's data, which has to outlive it.
void UIChangeSignEntry::InitEntry(const SignItemData& sign, bool owned, bool equipped) {
    ItemData = &sign;
    GetObject().SetName(sign.ItemID());
    itemName->SetStringIDText(sign.ItemNameID());
    itemIcon->SetSprite(sign.ItemSprite());
    const ItemPrice& price = sign.GetItemPrice();
    itemPricetag->SetPlainText(GameManager::Instance()->GetFormattedCurrency(
        price.moneyType, price.BuyPrice(), {.includeCurrencyName = true, .roundToNoDecimals = true}));
    IsOwned = owned;
    IsEquipped = equipped;
    Refresh();
}

// Exactly one of the three is shown: the purchase button when not owned, the equip button when
// owned but not worn, the label when owned and worn. A sign not owned shows its purchase button
// whatever IsEquipped says.
void UIChangeSignEntry::Refresh() {
    purchaseButton->GetObject().SetActive(!IsOwned);
    equipButton->GetObject().SetActive(IsOwned && !IsEquipped);
    equippedLabel->SetActive(IsOwned && IsEquipped);
}

void UIChangeSignEntry::SetSelected(bool selected) {
    highlihter->SetActive(selected);
}

void UIChangeSignEntry::SetOwned(bool owned) {
    IsOwned = owned;
    Refresh();
}

void UIChangeSignEntry::SetEquip(bool equipped) {
    IsEquipped = equipped;
    Refresh();
}

// The screen

void UICustomize::Describe(Type<UICustomize>& type) {
    type.Base<PanelScreen>();
    type.Field("tabButtons", &UICustomize::tabButtons).Required();
    type.Field("changeNameTab", &UICustomize::changeNameTab).Required();
    type.Field("changeSignTab", &UICustomize::changeSignTab).Required();
    type.Field("nameInputField", &UICustomize::nameInputField).Required();
    type.Field("colorPicker", &UICustomize::colorPicker).Required();
    type.Field("changePrizetag", &UICustomize::changePrizetag).Required();
    type.Field("editIcon", &UICustomize::editIcon);
    type.Field("signItemEntryTemplate", &UICustomize::signItemEntryTemplate).Required();
    type.Field("signItemRoot", &UICustomize::signItemRoot).Required();
    type.Field("confirmText", &UICustomize::confirmText).Required();
    type.Field("confirmPopup", &UICustomize::confirmPopup).Required();
    type.Field("noMoneyPopup", &UICustomize::noMoneyPopup).Required();
    type.Field("_currentTextColor", &UICustomize::_currentTextColor);
    type.State("_currentTab", &UICustomize::_currentTab);
    type.State("_isPreviewingSign", &UICustomize::_isPreviewingSign);
    type.Operation("SelectTab", &UICustomize::SelectTab);
    type.Operation("OnInputFieldSelect", &UICustomize::OnInputFieldSelect);
    type.Operation("OnInputFieldDeselect", &UICustomize::OnInputFieldDeselect);
    type.Operation("ChangeButton", &UICustomize::ChangeButton);
    type.Operation("ConfirmPurchase", &UICustomize::ConfirmPurchase);
    type.Operation("CloseConfirmPopup", &UICustomize::CloseConfirmPopup);
    type.Operation("CloseNoMoneyPopUp", &UICustomize::CloseNoMoneyPopUp);
}
VARUK_REGISTER(UICustomize);

std::string UICustomize::PriceOf(const ItemPrice& price, bool withName) const {
    return GameManager::Instance()->GetFormattedCurrency(
        price.moneyType, price.BuyPrice(), {.includeCurrencyName = withName, .roundToNoDecimals = true});
}

void UICustomize::InitializeUI() {
    const auto system = CustomizeSystem::Existing();
    if (!system) return;
    // The screen outlives the scene; each scene's system is heard once, and the list follows its state.
    if (!std::exchange(_isInitialize, true) || _listenedSystem != system) {
        system->onSignUnlock.Add(this, &UICustomize::OnSignUnlock);
        _listenedSystem = system;
        for (const auto& entry : _signItems) {
            // Ownership is written without a redraw because SetEquip, right after it, refreshes
            // the entry with both values.
            entry->IsOwned = system->IsSignUnlocked(entry->ItemData->ItemID());
            entry->SetEquip(system->isSignEquiped(entry->ItemData->ItemID()));
        }
    }
    // Entries are made once and used again in later scenes. Their sign data must therefore stay
    // valid across scenes, and OnSignUnlock finds an entry by the address of that data.
    if (_signItems.empty()) {
        for (const SignItemData* sign : std::vector(system->SignList())) {
            const auto entry =
                signItemEntryTemplate->Spawn({.parent = signItemRoot.Get()}).Get<UIChangeSignEntry>();
            entry->InitEntry(*sign, system->IsSignUnlocked(sign->ItemID()),
                             system->isSignEquiped(sign->ItemID()));
            // The handlers capture this pointer by value, because the loop's own handle is gone by
            // the time a button is clicked.
            UIChangeSignEntry* target = entry.Get();
            entry->purchaseButton->onClick.Add(this, [this, target] {
                SelectEntry(target);
                PurchaseSign(target);
            });
            entry->equipButton->onClick.Add(this, [this, target] {
                SelectEntry(target);
                EquipSign(target);
            });
            entry->entryButton->onClick.Add(this, [this, target] { SelectEntryAndTrySing(target); });
            _signItems.push_back(entry);
        }
    }
    const auto& save = *OfflineDataManager::Instance();
    // A saved colour that cannot be read keeps the colour held so far. The picker is then set
    // without telling its listeners, as this is no choice of the player's.
    _currentTextColor = Color::FromHex(save.warnetNameColor).value_or(_currentTextColor);
    colorPicker->Set(_currentTextColor, Notify::Nobody);
    nameInputField->SetText("");
    changePrizetag->SetStringIDText("ui-customize-price-button",
                                    {{"{cost}", PriceOf(system->CustomizePrice(), true)}});
    _currentWarnetName = save.warungName;
    system->SetActiveRealtimeCamera(true);
    // No tab has the number -1, so SelectTab(0) gets past its check for the same tab even when the
    // screen was last closed on tab 0.
    _currentTab = -1;
    SelectTab(0);
}

void UICustomize::OnClose() {
    // A sign tried on but not equipped is taken down here, so it does not stay on the stall after
    // the screen closes.
    CheckForPreview();
    if (const auto system = CustomizeSystem::Existing()) system->SetActiveRealtimeCamera(false);
}

void UICustomize::SelectTab(int tab) {
    if (tab == _currentTab) return;
    // Set before the tab buttons are touched, so a call for the same tab that comes back from them
    // ends at the check above.
    _currentTab = tab;
    if (tabButtons->Selected() != tab) tabButtons->Select(tab);
    changeNameTab->SetActive(tab == 0);
    changeSignTab->SetActive(tab == 1);
    PlaySFX("Click Select");
}

void UICustomize::OnInputFieldSelect() {
    if (editIcon) editIcon->SetActive(false);
}

void UICustomize::OnInputFieldDeselect() {
    if (editIcon) editIcon->SetActive(true);
}

void UICustomize::ChangeButton() {
    const auto system = CustomizeSystem::Existing();
    if (!system) return;
    // Renaming asks for strictly more than its price.
    if (GameManager::Instance()->GetCurrency(MoneyType::Kp) > system->CustomizePrice().BuyPrice())
        return OpenConfirmPopup();
    OpenNoMoneyPopUp();
}

void UICustomize::PurchaseSign(UIChangeSignEntry* entry) {
    if (!entry || !entry->ItemData) return;
    const ItemPrice& price = entry->ItemData->GetItemPrice();
    if (GameManager::Instance()->GetCurrency(price.moneyType) >= price.BuyPrice()) {
        // Has to be set before the popup opens, which reads the price from it, and ConfirmPurchase
        // later buys it. A cancelled purchase leaves it set until the next one overwrites it; the
        // name tab does not read it.
        _currentEntryToPurchase = entry;
        return OpenConfirmPopup();
    }
    OpenNoMoneyPopUp();
}

void UICustomize::OpenConfirmPopup() {
    const auto system = CustomizeSystem::Existing();
    if (_currentTab == 1 && _currentEntryToPurchase) {
        confirmText->SetStringIDText(
            "ui-customize-sign-popup-confirm",
            {{"{amount}", PriceOf(_currentEntryToPurchase->ItemData->GetItemPrice(), true)}});
    } else if (_currentTab == 0 && system) {
        confirmText->SetStringIDText("ui-zidare-popup-confirm",
                                     {{"{amount}", PriceOf(system->CustomizePrice(), false)}});
    }
    confirmPopup->OpenMenu();
}

void UICustomize::ConfirmPurchase() {
    const auto system = CustomizeSystem::Existing();
    const auto game = GameManager::Instance();
    if (!system) return;
    if (_currentTab != 0) {
        if (!_currentEntryToPurchase) return CloseConfirmPopup();
        const ItemPrice& price = _currentEntryToPurchase->ItemData->GetItemPrice();
        // The payment itself decides, since the balance may have changed while the popup was open.
        // The game's own message is turned off because this screen shows one of its own.
        if (!game->ReduceCurrency(price.moneyType, price.BuyPrice(), {.usePopupIfNotEnoughMoney = false})) {
            CloseConfirmPopup();
            return OpenNoMoneyPopUp();
        }
        // Comes after the payment, so the save that UnlockSign makes holds both the lower balance
        // and the new sign. The list entry changes through OnSignUnlock.
        system->UnlockSign(_currentEntryToPurchase->ItemData);
        _currentEntryToPurchase = nullptr;
    } else {
        const ItemPrice& price = system->CustomizePrice();
        // The same strict rule as in ChangeButton: at a price of 50, a balance of 50 is refused
        // and 51 passes, while a sign at 50 can be bought with 50. The balance is compared first,
        // so a refusal takes no money.
        if (game->GetCurrency(MoneyType::Kp) <= price.BuyPrice() ||
            !game->ReduceCurrency(MoneyType::Kp, price.BuyPrice(), {.usePopupIfNotEnoughMoney = false})) {
            CloseConfirmPopup();
            return OpenNoMoneyPopUp();
        }
        auto& save = *OfflineDataManager::Instance();
        const std::string typed = nameInputField->Text();
        // An empty field keeps the present name, which lets the player pay for a new colour alone.
        const std::string name = typed.empty() ? save.warungName : typed;
        _currentWarnetName = name;
        save.warungName = name;
        // The colour is made fully opaque before it is stored, whatever the picker's alpha was.
        save.warnetNameColor = colorPicker->GetColor().WithAlpha(1).ToHex();
        system->ApplyWarnetNameText(name);
        // Raised once the save record and the sign carry the new name, so listeners that read
        // either one find it there.
        OnNameChanged.Raise(name);
        nameInputField->SetText("");
    }
    PlaySFX("Buy");
    OfflineDataManager::Instance()->SaveAllData();
    CloseConfirmPopup();
}

void UICustomize::CloseConfirmPopup() {
    confirmPopup->CloseMenu();
}

void UICustomize::OpenNoMoneyPopUp() {
    PlaySFX("Duck Fail");
    noMoneyPopup->OpenMenu();
}

void UICustomize::CloseNoMoneyPopUp() {
    noMoneyPopup->CloseMenu();
}

void UICustomize::EquipSign(UIChangeSignEntry* entry) {
    const auto system = CustomizeSystem::Existing();
    if (!entry || !system) return;
    // Equipping ends the preview, so on closing CheckForPreview returns early: the sign stays and
    // the entry keeps its highlight.
    _isPreviewingSign = false;
    system->EquipSign(entry->ItemData);
    for (const auto& other : _signItems) {
        // Marks the chosen entry and clears the other owned ones, so one label shows at a time.
        // Entries not owned have nothing to clear.
        if (other->IsOwned) other->SetEquip(other.Get() == entry);
    }
}

// Moves the highlight and puts the sign on the stall for a look, owned or not. Clicking the entry
// that is already selected does nothing.
void UICustomize::SelectEntryAndTrySing(UIChangeSignEntry* entry) {
    if (!entry || entry == _currentSelectedEntry.Get()) return;
    if (_currentSelectedEntry) _currentSelectedEntry->SetSelected(false);
    _isPreviewingSign = true;
    _currentSelectedEntry = entry;
    entry->SetSelected(true);
    if (const auto system = CustomizeSystem::Existing()) system->TrySign(entry->ItemData);
}

// Moves the highlight without a preview, for the purchase and equip buttons. A sign tried on
// earlier stays up and _isPreviewingSign stays set, so closing still takes it down.
void UICustomize::SelectEntry(UIChangeSignEntry* entry) {
    if (!entry || entry == _currentSelectedEntry.Get()) return;
    if (_currentSelectedEntry) _currentSelectedEntry->SetSelected(false);
    _currentSelectedEntry = entry;
    entry->SetSelected(true);
}

// Driven by the system's event, so a sign unlocked elsewhere while the screen exists is marked as
// owned too.
void UICustomize::OnSignUnlock(const SignItemData* sign) {
    for (const auto& entry : _signItems) {
        if (entry->ItemData == sign) entry->SetOwned(true);
    }
}

void UICustomize::CheckForPreview() {
    _isPreviewingName = false;
    // Reads the flag and clears it in one step, so a second call has nothing left to undo.
    if (!std::exchange(_isPreviewingSign, false)) return;
    if (const auto system = CustomizeSystem::Existing()) system->ReturnToDefaultSign();
    if (_currentSelectedEntry) std::exchange(_currentSelectedEntry, nullptr)->SetSelected(false);
}

}  // namespace varuk
