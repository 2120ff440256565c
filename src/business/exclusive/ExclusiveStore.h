#pragma once

#include "business/shop/UIShopScript.h"
#include "engine/scene/Component.h"
#include "world/items/ItemData.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class Sprite;
class UICosmetic;
class GenericShopLootboxScript;

/// The number of an exclusive unlockable. Its key in `buyableUnlockedList` is the number in decimal.
using UnlockEnum = int;

std::string UnlockKey(UnlockEnum unlock);
/// Whether that key has been bought, here or by a world trigger.
bool IsUnlockBought(const std::string& key);

/// What an unlock is called and pictured by; it is never carried.
class ExclusiveUnlockItem : public ItemData {
public:
    static void Describe(Type<ExclusiveUnlockItem>& type);
};

/// One picture of the showcase tab, which fills the detail panel when chosen.
class ExclusiveStoreDetailScript : public Component {
public:
    static void Describe(Type<ExclusiveStoreDetailScript>& type);

    void SetSelected(bool selected);

    Handle<Button> btn;
    std::string nameID;
    std::string infoID;
    const Sprite* spriteItem = nullptr;

private:
    void OnStart() override;

    Handle<Object> _selectedBorder;
    Handle<LanguageText> _name;
    Handle<ImageBox> _image;
};

/// Something bought once with in-game money: an unlock remembered by its key, or an item delivered to the
/// stall that may be bought again.
class ExclusiveUnlockUIScript : public Component {
public:
    static void Describe(Type<ExclusiveUnlockUIScript>& type);

    /// Sold out, and for an unlock its popularity bonus.
    void SetLocked(bool owned);
    /// The buy button's action.
    void BuyUnlockabkle();
    const ItemPrice& Price() const { return _itemPrices; }
    bool IsEnum() const { return isEnum; }
    UnlockEnum NameProduct() const { return nameProduct; }

private:
    void OnStart() override;
    void Initialize();

    Handle<ImageBox> priceImage;
    Handle<LanguageText> priceText;
    Handle<Button> buyButton;
    Handle<Object> soldOutBG;
    bool isEnum = true;
    UnlockEnum nameProduct = 0;
    const ItemData* data = nullptr;
    Handle<ImageBox> img;
    Handle<LanguageText> textName;
    ItemPrice _itemPrices;
    bool _isIncreaseRating = false;
    float _increaseValue = 0;
    bool buyBound = false;
};

/// The exclusive store: a showcase, the unlockables and the themes, each in its tab. It stays on the tab it
/// was left on.
class ExclusiveStoreUIScript : public UIShopScript {
public:
    static void Describe(Type<ExclusiveStoreUIScript>& type);

    /// Opens the store on that tab, unless the tutorial runs or another screen is open.
    static void OpenExclusiveScreen(int page = 0);

    void SelectGrid(ExclusiveStoreDetailScript* entry);
    /// Opens the crate shop inside this screen, on the store it showed last. The argument is not read.
    void OpenLootboxScreen(int);
    void OpenScreen(IUIScreen* screen);
    void CloseCurrOpenedScreen();
    IUIScreen* CurrentInnerScreen() const { return _currOpenScreen; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnStart() override;

    Handle<GenericShopLootboxScript> _lootboxScreen;
    Handle<ImageBox> _detailImage;
    Handle<LanguageText> _detailName;
    Handle<LanguageText> _detailInfo;
    std::vector<Handle<ExclusiveStoreDetailScript>> _gridList;
    Handle<ExclusiveStoreDetailScript> _currSelected;
    IUIScreen* _currOpenScreen = nullptr;
    Handle<UICosmetic> uiCosmetic;
    bool started = false;
};

/// Shows one list of objects and hides another once an exclusive unlock is owned, at once when it is bought.
class UnlockObjectSwitch : public Component {
public:
    static void Describe(Type<UnlockObjectSwitch>& type);

    void InitChecking();
    void BoughtListener(const std::string& checkID);

private:
    void OnStart() override;
    void OnDisable() override;
    Routine AwaitSave();
    void Apply(bool owned);

    UnlockEnum unlockID = 0;
    bool checkOnPcOnly = false;
    bool checkOnMobileOnly = false;
    std::vector<Handle<Object>> objectsToActivate;
    std::vector<Handle<Object>> objectsToDeactivate;
    bool listening = false;
};

}  // namespace varuk
