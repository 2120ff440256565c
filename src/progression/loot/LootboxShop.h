#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pools/PooledComponent.h"
#include "engine/content/Asset.h"
#include "ui/screens/PanelScreen.h"
#include "world/items/ItemData.h"

namespace varuk {

class Button;
class CaseConfig;
class ImageBox;
class LanguageText;
class LootboxController;
class Sprite;
class TextLabel;
class UITabButton;

/// What one shop sells.
class StoreData : public Asset {
public:
    static void Describe(Type<StoreData>& type);

    std::string storeNameID;
    const Sprite* storeSprite = nullptr;
};

/// The cases of one loot-box store, by category.
struct LootboxCategory {
    static void Describe(Type<LootboxCategory>& type);

    std::string categoryName;
    const Sprite* categorySprite = nullptr;
    std::vector<const CaseConfig*> caseConfig;
};

class LootboxStoreData : public StoreData {
public:
    static void Describe(Type<LootboxStoreData>& type);

    std::vector<LootboxCategory> category;

protected:
    void Validate(Validation& validation) const override;
};

/// A screen that shows one store.
class ShopBaseScript : public PanelScreen {
public:
    static void Describe(Type<ShopBaseScript>& type);

    const StoreData* storeData = nullptr;
};

/// One category tab of the loot-box shop.
class LootboxCategoryUITemplateScript : public Component {
public:
    static void Describe(Type<LootboxCategoryUITemplateScript>& type);

    Handle<LanguageText> categoryName;
    Handle<Button> categoryBtn;
    Handle<ImageBox> categoryImg;
};

/// One case of the loot-box shop.
class LootboxOptionUITemplateScript : public Component {
public:
    static void Describe(Type<LootboxOptionUITemplateScript>& type);

    Handle<ImageBox> chestImg;
    Handle<Button> optionBtn;
    Handle<LanguageText> caseName;
    Handle<Object> selectedFrame;
    Handle<TextLabel> priceText;
    Handle<ImageBox> priceCurrency;
    Handle<Object> entertainment;
    Handle<Object> pc;
};

/// The chance of one rarity, as the shop's layout shows it.
class UIChanceCardTemplateScript : public Component {
public:
    static void Describe(Type<UIChanceCardTemplateScript>& type);

    Handle<TextLabel> val;
    RarityEnum rarity = RarityEnum::Common;
};

/// The loot-box shop: categories as tabs, their cases as options, and for the chosen case its prices for one
/// and for ten spins and a row of what it may hold. Its controller buys and opens.
class GenericShopLootboxScript : public ShopBaseScript {
public:
    static void Describe(Type<GenericShopLootboxScript>& type);

    static constexpr const char* kScreen = "lootbox-shop";
    /// The same screen opened from the phone, to which it returns.
    static constexpr const char* kPhoneScreen = "phone-crates";

    /// Opens the shop's screen by that key on that store, or on the last one when it is null.
    static bool OpenShopScreen(const StoreData* store = nullptr, std::string_view key = kScreen);
    /// The shop of that screen, not the one inside the exclusive store.
    static Handle<GenericShopLootboxScript> OfScreen();

    void OpenMenu() override;
    /// Shows that store, or the last one; selects the first category and its first case.
    void OpenShop(const StoreData* newData);
    void InitializeCategory();
    void InitializeOptions(const std::vector<const CaseConfig*>& cases, LootboxCategoryUITemplateScript* tab);
    void InitializeOption(const std::vector<const CaseConfig*>& cases, int index,
                          LootboxOptionUITemplateScript* option, bool bypass);

    Handle<LootboxController> Controller() const { return lootboxController; }

private:
    void OnOpen() override;

    Handle<LootboxController> lootboxController;
    std::vector<LootboxCategory> lootboxCategory;
    TemplateOf<LootboxCategoryUITemplateScript> categoryTemplate;
    Handle<Object> categoryParent;
    TemplateOf<LootboxOptionUITemplateScript> optionTemplate;
    Handle<Object> optionParent;
    Handle<Object> spinButton;
    Handle<Object> spin10Button;
    Handle<LanguageText> buyText;
    Handle<LanguageText> buyText10;
    Handle<TextLabel> priceText;
    Handle<TextLabel> priceText10;
    Handle<LanguageText> storeName;

    LootboxCategoryUITemplateScript* _selectedCategory = nullptr;
    LootboxOptionUITemplateScript* _selectedOptionTemplate = nullptr;
    PooledComponent<LootboxCategoryUITemplateScript> _pooledTemplateCategory;
    PooledComponent<LootboxOptionUITemplateScript> _pooledTemplateOption;
    const StoreData* pendingStore = nullptr;
    bool opensByOpener = false;
};

}  // namespace varuk
