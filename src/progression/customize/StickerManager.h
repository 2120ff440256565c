#pragma once

#include <map>

#include "core/foundation/Singleton.h"
#include "core/game/Currency.h"
#include "core/save/SaveRecords.h"
#include "engine/content/Asset.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Button;
class CustomizeSystem;
class ImageBox;
class LanguageText;
class Sprite;
class Template;
class TextField;
class TextLabel;
class UIStickerEntry;
enum class BusinessRoomIDEnum;

/// A sticker for the stall's banner.
class StickerItemData : public Asset {
public:
    static void Describe(Type<StickerItemData>& type);

    int ItemID = 0;
    std::string stickerName;
    const Sprite* sprite = nullptr;
    MoneyType moneyType = MoneyType::Kp;
    int ItemPrice = 0;
};

/// What a banner copy of a sticker knows.
class StickerData : public Component {
public:
    static void Describe(Type<StickerData>& type);

    int stickerID = 0;
};

/// The owned and placed stickers, their copies on the banner screen's preview and on the stall's banner.
class StickerManager : public SceneInstance<StickerManager> {
public:
    static void Describe(Type<StickerManager>& type);

    struct StickerDataEntry {
        int stickerID = 0;
        bool isEquipped = false;
        bool isUnlocked = false;
        Handle<UIStickerEntry> stickerEntry;
    };

    void SetBannerPos();
    void RegisterStickerEntry(UIStickerEntry& entry);
    void AddStickerForPreview(const StickerItemData& sticker, Vec3 position, Quat rotation);
    void AddStickerForBanner(const StickerItemData& sticker, Vec3 position, Quat rotation);
    void EquipSticker(int stickerID);
    void UnequipSticker(int stickerID, UIStickerEntry* entry);
    void RefreshRemovedSticker();
    void UpdateAllStickerPositions();
    void HideAllUnequipButtonsExcept(int stickerID);
    void ResetAllStickers();
    void ClearAllBannerStickers();
    void UnlockSticker(int stickerID);
    std::vector<StickerSaveData> SaveStickers() const;
    void LoadStickers(std::vector<StickerSaveData>& saved);

    const std::map<int, Handle<Object>>& PreviewStickers() const { return previewStickers; }
    const std::map<int, Handle<Object>>& PlacedStickers() const { return placedStickers; }
    const StickerDataEntry* Entry(int stickerID) const;
    Handle<Object> previewBannerContainer;

private:
    void OnStart() override;
    /// The preview lies in the phone's screen, which outlives the scene: its copies go with their manager.
    void Release() override;
    void RoomUnlockedListener(BusinessRoomIDEnum room);
    StickerDataEntry* EntryOf(int stickerID);

    Handle<Object> bannerContainer;
    Handle<Object> defaultBannerPos;
    Handle<Object> area2BanenrPos;
    const Template* stickerPreview = nullptr;
    const Template* stickerBanner = nullptr;
    std::vector<StickerSaveData> defaultSticker;
    std::map<int, Handle<Object>> previewStickers;
    std::map<int, Handle<Object>> placedStickers;
    std::vector<StickerDataEntry> stickerEntries;
    std::vector<int> stickerToRemove;
    bool isMainMenuScene = false;
};

/// A sticker on the preview, which the player drags; a click shows its button to take it off.
class DraggableSticker : public Component, public IPressable, public IDraggable {
public:
    static void Describe(Type<DraggableSticker>& type);

    void Initialize(int id, UIStickerEntry* entry);
    void HideUnequipButton();
    int StickerID() const { return stickerID; }

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Clamp();

    Handle<Object> unequipButton;
    int stickerID = 0;
    Handle<UIStickerEntry> stickerEntry;
};

/// A sticker in the banner screen's list.
class UIStickerEntry : public Component {
public:
    static void Describe(Type<UIStickerEntry>& type);

    void InitEntry(const StickerItemData& data);
    void Refresh();
    void SetEquip(bool value, bool updateManager);
    void SetOwned(bool value);
    void UnequipSticker();
    bool IsEquipped() const { return _isEquipped; }

    Handle<Button> purchaseButton;
    Handle<Button> equipButton;
    const StickerItemData* ItemData = nullptr;
    bool IsOwned = false;
    bool _isEquipped = false;

private:
    Handle<Object> equippedLabel;
    Handle<ImageBox> itemIcon;
    Handle<LanguageText> itemPriceTag;
    Handle<LanguageText> stickerNameTag;
};

/// The banner screen of the phone: the name, and the stickers bought, placed, dragged and applied.
class UICustomizeBanner : public PanelScreen {
public:
    static void Describe(Type<UICustomizeBanner>& type);

    void InitializeUI();
    void LoadStickersEntry();
    void PreviewButton();
    void PurchaseSticker(UIStickerEntry* entry);
    /// Only the confirmation buys, and only when the payment goes through.
    void ConfirmStickerPurchase();
    void CancelStickerPurchase();
    void OpenNoMoneyPopUp();
    void CloseNoMoneyPopUp();
    void EquipSticker(UIStickerEntry* entry);
    /// Applies the name and the preview to the stall's banner; it buys nothing.
    void ConfirmPurchase();
    void UpdateBannerCanvas();
    void ResetNameAndStickerWarung();

protected:
    void OnOpen() override { InitializeUI(); }

private:
    void OnStickerUnlock(const StickerItemData* sticker);
    void ShowPreviewName(const std::string& name);

    Handle<TextField> nameInputField;
    const Template* stickerItemEntryTemplate = nullptr;
    Handle<Object> stickerItemRoot;
    Handle<Object> previewCanvas;
    /// The name on the banner's preview: the saved one, or the typed one while it is tried.
    Handle<TextLabel> previewName;
    Handle<LanguageText> confirmText;
    Handle<OpenClosePopUp> confirmPopup;
    Handle<OpenClosePopUp> noMoneyPopup;
    std::string _currentWarungVarukName;
    bool _isInitialized = false;
    Handle<CustomizeSystem> _listenedSystem;
    std::vector<Handle<UIStickerEntry>> _stickerItems;
    Handle<UIStickerEntry> selectedStickerForPurchase;
};

}  // namespace varuk
