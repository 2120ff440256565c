#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "ui/screens/PanelScreen.h"
#include "world/items/ItemData.h"

namespace varuk {

class Button;
class ColorPicker;
class ImageBox;
class LanguageText;
class MeshRenderer;
class Template;
class TextField;
class ToggleGroup;

/// A signboard for the stall: bought with in-game money, or owned from the start.
class StickerItemData;

class SignItemData : public ItemData {
public:
    static void Describe(Type<SignItemData>& type);

    static constexpr const char* kDefaultSignID = "default-sign";

    const Template* signTemplate = nullptr;
    bool ownedFromStart = false;
};

/// The stall's name on its banner and its signboard, in the game scene.
class CustomizeSystem : public SceneInstance<CustomizeSystem> {
public:
    static void Describe(Type<CustomizeSystem>& type);

    /// An empty name changes nothing. The text is shown as it was typed.
    void ApplyWarnetNameText(const std::string& name);
    void ResetWarungName();
    void SetActiveRealtimeCamera(bool active);

    const SignItemData* GetSignData(std::string_view signID) const;
    bool IsSignUnlocked(std::string_view signID) const;
    bool UnlockSign(std::string_view signID);
    bool UnlockSign(const SignItemData* sign);
    void EquipSign(std::string_view signID);
    void EquipSign(const SignItemData* sign);
    /// An empty ID is the default sign.
    bool isSignEquiped(std::string_view signID) const;
    /// Shows a sign without equipping it.
    void TrySign(const SignItemData* sign);
    /// Ends a preview: the equipped sign shows again.
    void ReturnToDefaultSign();
    std::vector<std::string> SaveListOwnedSign() const { return unlockedSign; }
    const std::string& EquippedSignID() const { return currEquippedSignID; }
    void LoadListOwnedStudioSign(const std::vector<std::string>& saved) { unlockedSign = saved; }
    /// An empty or unknown ID leaves the default sign.
    void LoadEquipedSign(const std::string& saved);

    const StickerItemData* GetStickerData(int stickerID) const;
    bool IsStickerUnlocked(int stickerID) const;
    /// With `save`, also tells the screens and saves; a known or unknown ID gives false.
    bool UnlockSticker(int stickerID, bool save = true);
    /// Placing a sticker needs nothing of this system.
    void EquipSticker(int) {}
    const std::vector<const StickerItemData*>& StickerList() const { return stickerList; }
    const std::vector<int>& UnlockedStickers() const { return unlockedStickers; }

    const std::vector<const SignItemData*>& SignList() const { return signLIst; }
    const ItemPrice& CustomizePrice() const { return customizePrice; }

    Event<const SignItemData*> onSignUnlock;
    Event<const StickerItemData*> onStickerUnlock;

private:
    void OnStart() override;
    void ShowSign(const SignItemData* sign);
    Routine AwaitSave();

    ItemPrice customizePrice;
    std::vector<const SignItemData*> signLIst;
    std::vector<const StickerItemData*> stickerList;
    std::vector<std::string> unlockedSign;
    std::vector<int> unlockedStickers;
    const SignItemData* defaultSignData = nullptr;
    Handle<Object> defaultSignModelInScene;
    Handle<Object> signTemplatePos;
    std::string currEquippedSignID;
    Handle<Object> currSignInstance;
    Handle<MeshRenderer> laundryNameText;
    Handle<Object> previewRTCamera;
};

/// The saved name, its colour and the sign on the stall behind the main menu.
class MainMenuSignManager : public Component {
public:
    static void Describe(Type<MainMenuSignManager>& type);

    void InitializeSystem();
    void ApplyWarnetNameText(const std::string& name, const std::string& color);
    const SignItemData* GetSignData(std::string_view signID) const;
    void ApplyEquippedSign(const SignItemData* sign);

private:
    void OnStart() override;
    Routine AwaitSave();

    Handle<MeshRenderer> laundryNameText;
    std::vector<const SignItemData*> signItem;
    Handle<Object> signPos;
    Handle<Object> defaultSignInScene;
    Handle<Object> _currentSign;
};

/// One sign of the list on the customise screen.
class UIChangeSignEntry : public Component {
public:
    static void Describe(Type<UIChangeSignEntry>& type);

    void InitEntry(const SignItemData& sign, bool owned, bool equipped);
    void Refresh();
    void SetSelected(bool selected);
    void SetOwned(bool owned);
    void SetEquip(bool equipped);

    Handle<Button> entryButton;
    Handle<Button> purchaseButton;
    Handle<Button> equipButton;
    const SignItemData* ItemData = nullptr;
    bool IsOwned = false;
    bool IsEquipped = false;

private:
    Handle<LanguageText> itemName;
    Handle<LanguageText> itemPricetag;
    Handle<Object> equippedLabel;
    Handle<Object> highlihter;
    Handle<ImageBox> itemIcon;
};

/// The stall's name and colour, for a fee, and its signboard: tried, bought and put up.
class UICustomize : public PanelScreen {
public:
    static void Describe(Type<UICustomize>& type);

    void InitializeUI();
    void SelectTab(int tab);
    void OnInputFieldSelect();
    void OnInputFieldDeselect();
    /// Renaming needs more Kp than its price.
    void ChangeButton();
    void PurchaseSign(UIChangeSignEntry* entry);
    void OpenConfirmPopup();
    /// Pays, and only then renames or gives the sign.
    void ConfirmPurchase();
    void CloseConfirmPopup();
    void CloseNoMoneyPopUp();
    void OpenNoMoneyPopUp();
    void EquipSign(UIChangeSignEntry* entry);
    void SelectEntryAndTrySing(UIChangeSignEntry* entry);
    void SelectEntry(UIChangeSignEntry* entry);
    void CheckForPreview();
    int CurrentTab() const { return _currentTab; }

    Event<const std::string&> OnNameChanged;

protected:
    void OnOpen() override { InitializeUI(); }
    void OnClose() override;
    void OnDisable() override { CheckForPreview(); }

private:
    void OnSignUnlock(const SignItemData* sign);
    std::string PriceOf(const ItemPrice& price, bool withName) const;

    Handle<ToggleGroup> tabButtons;
    Handle<Object> changeNameTab;
    Handle<Object> changeSignTab;
    Handle<TextField> nameInputField;
    Handle<ColorPicker> colorPicker;
    Handle<LanguageText> changePrizetag;
    Handle<Object> editIcon;
    const Template* signItemEntryTemplate = nullptr;
    Handle<Object> signItemRoot;
    Handle<LanguageText> confirmText;
    Handle<OpenClosePopUp> confirmPopup;
    Handle<OpenClosePopUp> noMoneyPopup;
    std::string _currentWarnetName;
    Color _currentTextColor{1, 1, 1, 1};
    bool _isInitialize = false;
    bool _isPreviewingName = false;
    bool _isPreviewingSign = false;
    int _currentTab = -1;
    std::vector<Handle<UIChangeSignEntry>> _signItems;
    Handle<UIChangeSignEntry> _currentSelectedEntry;
    Handle<UIChangeSignEntry> _currentEntryToPurchase;
    Handle<CustomizeSystem> _listenedSystem;
};

}  // namespace varuk
