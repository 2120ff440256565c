/*
 * Runs the loot-box shop screen, from a counter in the world down to the case on offer. A counter
 * passes its store through OpenShopScreen into `pendingStore`, which OnOpen consumes. From there
 * the selection flows one way: OpenShop takes the store, InitializeCategory fills the tabs,
 * InitializeOptions fills the cases of one tab, and InitializeOption hands the chosen case to the
 * `LootboxController` and writes prices and confirmation texts. A click on a tab or a case enters
 * the same chain at its level, so whatever lies below is rebuilt. Tabs and cases are pooled
 * entries, which is why handlers are removed and selections reset before reuse.
 */
#include "progression/loot/LootboxShop.h"

#include "core/audio/AudioManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "progression/loot/CaseKit.h"
#include "progression/loot/LootboxController.h"
#include "ui/controls/UITabButton.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {
namespace {

/// A counter in the world that opens the crate shop with a store of its own, after its one-time explanation
/// when it has one.
class OnTriggerShopScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerShopScript>& type) {
        type.Base<TriggerEventBaseClass>();
        type.Field("storeData", &OnTriggerShopScript::storeData).Required();
        type.Field("oneTimePopupTypeEnum", &OnTriggerShopScript::oneTimePopupTypeEnum);
    }

private:
    void OnInteract() override {
        // Captures the store pointer rather than the counter, so the callback does not depend on
        // the counter still existing when the pop-up closes.
        const auto open = [store = storeData] { GenericShopLootboxScript::OpenShopScreen(store); };
        if (!oneTimePopupTypeEnum) return open();
        // The same callback serves both outcomes: the shop opens once the pop-up is closed, or
        // directly when there is none to show.
        OneTimePopUpManagers::Instance()->TryShowPopUp(*oneTimePopupTypeEnum,
                                                       {.onPopupClosed = open, .onNoPopup = open});
    }

    const StoreData* storeData = nullptr;
    // Left empty, the counter opens the shop without asking the pop-up manager.
    std::optional<OneTimePopUpTypeEnum> oneTimePopupTypeEnum;
};

// An entry without a `UITabButton` is passed over, so templates may do without one.
void Select(Component& entry, bool selected) {
    if (const auto tab = entry.GetObject().Get<UITabButton>())
        selected ? tab->TabSelected() : tab->TabUnSelected();
}

/// The amount stands out from the sentence around it, on the light card of the confirmation.
std::string Highlighted(float amount, MoneyType currency) {
    // Kp is written as plain digits with its suffix; other currencies are written unshortened and
    // with their name, unlike the shortened prices on the buttons.
    const std::string shown =
        currency == MoneyType::Kp
            ? TextFormat::CurrencyDigit(amount) + " Kp"
            : TextFormat::CurrencyMoney(amount, currency, {.shortened = false, .includeCurrencyName = true});
    return "<color=ui-turmeric-text>" + shown + "</color>";
}

}  // namespace

void StoreData::Describe(Type<StoreData>& type) {
    type.Field("storeNameID", &StoreData::storeNameID).Names(TextIds());
    type.Field("storeSprite", &StoreData::storeSprite);
}
VARUK_REGISTER(StoreData);

// Not registered on its own, unlike the store types: it is described only as an element of a
// store's `category` list.
void LootboxCategory::Describe(Type<LootboxCategory>& type) {
    type.Field("categoryName", &LootboxCategory::categoryName).Names(TextIds());
    type.Field("categorySprite", &LootboxCategory::categorySprite);
    type.Field("caseConfig", &LootboxCategory::caseConfig);
}

void LootboxStoreData::Describe(Type<LootboxStoreData>& type) {
    type.Base<StoreData>();
    type.Field("category", &LootboxStoreData::category).Required();
}
VARUK_REGISTER(LootboxStoreData);

void LootboxStoreData::Validate(Validation& validation) const {
    // The shop always selects the first category and its first case.
    validation.Require(!category.empty(), "a store needs a category");
    // With an empty category, InitializeOptions would return before choosing a case, and the
    // controller would stay on the case selected earlier.
    for (const LootboxCategory& each : category)
        validation.Require(!each.caseConfig.empty(), "a category needs a case");
}

void ShopBaseScript::Describe(Type<ShopBaseScript>& type) {
    type.Base<PanelScreen>();
    type.Field("storeData", &ShopBaseScript::storeData);
}
VARUK_REGISTER(ShopBaseScript);

void LootboxCategoryUITemplateScript::Describe(Type<LootboxCategoryUITemplateScript>& type) {
    using Self = LootboxCategoryUITemplateScript;
    type.Field("categoryName", &Self::categoryName);
    // Required because InitializeCategory attaches its click handler without a check; the name and
    // the picture may be absent.
    type.Field("categoryBtn", &Self::categoryBtn).Required();
    type.Field("categoryImg", &Self::categoryImg);
}
VARUK_REGISTER(LootboxCategoryUITemplateScript);

void LootboxOptionUITemplateScript::Describe(Type<LootboxOptionUITemplateScript>& type) {
    using Self = LootboxOptionUITemplateScript;
    type.Field("chestImg", &Self::chestImg);
    // Required for the same reason as the category's button: InitializeOptions uses it unchecked,
    // while the other parts are tested first.
    type.Field("optionBtn", &Self::optionBtn).Required();
    type.Field("caseName", &Self::caseName);
    type.Field("selectedFrame", &Self::selectedFrame);
    type.Field("priceText", &Self::priceText);
    type.Field("priceCurrency", &Self::priceCurrency);
    type.Field("entertainment", &Self::entertainment);
    type.Field("pc", &Self::pc);
}
VARUK_REGISTER(LootboxOptionUITemplateScript);

void UIChanceCardTemplateScript::Describe(Type<UIChanceCardTemplateScript>& type) {
    type.Field("val", &UIChanceCardTemplateScript::val);
    type.Field("rarity", &UIChanceCardTemplateScript::rarity);
}
VARUK_REGISTER(UIChanceCardTemplateScript);

// The shop

void GenericShopLootboxScript::Describe(Type<GenericShopLootboxScript>& type) {
    using Self = GenericShopLootboxScript;
    type.Base<ShopBaseScript>();
    type.Field("lootboxController", &Self::lootboxController).Required();
    type.Field("categoryTemplate", &Self::categoryTemplate).Required();
    type.Field("categoryParent", &Self::categoryParent).Required();
    type.Field("optionTemplate", &Self::optionTemplate).Required();
    type.Field("optionParent", &Self::optionParent).Required();
    type.Field("spinButton", &Self::spinButton);
    type.Field("spin10Button", &Self::spin10Button);
    type.Field("buyText", &Self::buyText);
    type.Field("buyText10", &Self::buyText10);
    type.Field("priceText", &Self::priceText);
    type.Field("priceText10", &Self::priceText10);
    type.Field("storeName", &Self::storeName);
}
VARUK_REGISTER(GenericShopLootboxScript);

// Gives null when there is no screens manager, when it has no screen under `kScreen`, or when that
// screen is of another type.
Handle<GenericShopLootboxScript> GenericShopLootboxScript::OfScreen() {
    const auto screens = GameUIScreensManager::Existing();
    const Handle<IUIScreen> screen = screens ? screens->ScreenOf(kScreen) : nullptr;
    auto* shop = screen ? dynamic_cast<GenericShopLootboxScript*>(screen.Get()) : nullptr;
    return shop ? Handle<GenericShopLootboxScript>(*shop) : nullptr;
}

// Returns false without a screens manager, otherwise what OpenScreen reports. The store travels in
// the prepare step because OnOpen has to find it already in `pendingStore`. A null store leaves
// the shop on its last one.
bool GenericShopLootboxScript::OpenShopScreen(const StoreData* store, std::string_view key) {
    const auto screens = GameUIScreensManager::Existing();
    if (!screens) return false;
    return screens->OpenScreen(key, {.prepare = [store] {
                                   if (const auto shop = OfScreen()) {
                                       shop->pendingStore = store;
                                       shop->opensByOpener = true;
                                   }
                               }});
}

void GenericShopLootboxScript::OpenMenu() {
    PlaySFX("Open Shop");
    PanelScreen::OpenMenu();
}

// The exchange empties `pendingStore` as it reads it, so a store handed over by a counter counts
// for one opening. The next opening without one passes null, and OpenShop keeps `storeData`.
void GenericShopLootboxScript::OnOpen() {
    // Opened by its key or an icon, it shows the last store.
    OpenShop(std::exchange(pendingStore, nullptr));
    // Reset only after OpenShop, so the flag still holds while the shop is being filled, and does
    // not carry over to the next opening.
    opensByOpener = false;
}

void GenericShopLootboxScript::OpenShop(const StoreData* newData) {
    if (newData) storeData = newData;
    // Only a loot-box store has categories. For null or another kind of store the error is logged
    // and the lists on screen are left untouched.
    const auto* store = dynamic_cast<const LootboxStoreData*>(storeData);
    if (!store) return Log::Error("the loot-box shop needs a loot-box store");
    lootboxCategory = store->category;
    if (storeName) storeName->SetStringID(store->storeNameID);
    // The pool may hand back the same entries for the new store. Without this reset
    // InitializeOptions could take the first tab for the one already selected, return early and
    // leave the old store's cases on show.
    _selectedCategory = nullptr;
    _selectedOptionTemplate = nullptr;
    InitializeCategory();
}

void GenericShopLootboxScript::InitializeCategory() {
    _pooledTemplateCategory.InitializePooled(
        static_cast<int>(lootboxCategory.size()), categoryTemplate, categoryParent.Get(),
        [this](int index, LootboxCategoryUITemplateScript& tab) {
            const LootboxCategory& category = lootboxCategory[index];
            if (tab.categoryName) tab.categoryName->SetStringID(category.categoryName);
            if (tab.categoryImg) tab.categoryImg->SetSprite(category.categorySprite);
            // A reused entry may still carry the handler of its last use; without the removal one
            // click would run both.
            tab.categoryBtn->onClick.RemoveAll();
            // The handler keeps the index and looks the category up at the time of the click, so
            // tabs and `lootboxCategory` have to be filled together, as they are here.
            tab.categoryBtn->onClick.Add(
                this, [this, index, &tab] { InitializeOptions(lootboxCategory[index].caseConfig, &tab); });
            tab.GetObject().SetActive(true);
        });
    if (lootboxCategory.empty()) return;
    // Takes the same path as a click on the first tab, so opening a store ends with the first case
    // of its first category selected.
    InitializeOptions(lootboxCategory[0].caseConfig, _pooledTemplateCategory[0].Get());
}

// Shows the cases of one category and selects its first. A click on the tab already selected
// returns at once, which keeps the case the player had chosen there.
void GenericShopLootboxScript::InitializeOptions(const std::vector<const CaseConfig*>& cases,
                                                 LootboxCategoryUITemplateScript* tab) {
    if (tab == _selectedCategory) return;
    _selectedCategory = tab;
    // Clears the used tabs before marking the one, so no earlier selection has to be remembered.
    for (const auto& each : _pooledTemplateCategory.ListUsed()) Select(*each, false);
    if (tab) Select(*tab, true);

    // The click handlers outlive this call and `cases` is a reference to someone else's list, so
    // each handler gets its own copy of the pointers.
    const std::vector<const CaseConfig*> shown = cases;
    _pooledTemplateOption.InitializePooled(
        static_cast<int>(shown.size()), optionTemplate, optionParent.Get(),
        [this, shown](int index, LootboxOptionUITemplateScript& option) {
            const CaseConfig* config = shown[index];
            if (option.caseName) option.caseName->SetStringID(config->caseNameID);
            if (option.chestImg) option.chestImg->SetSprite(config->caseSprite);
            // The two marks exclude each other: `isPC` shows one and hides the other. Both are set
            // each time, because a reused entry keeps its last state.
            if (option.pc) option.pc->SetActive(config->isPC);
            if (option.entertainment) option.entertainment->SetActive(!config->isPC);
            if (option.priceText)
                option.priceText->SetText(
                    TextFormat::CurrencyMoney(config->ItemPrice.BuyPrice(), config->ItemPrice.moneyType,
                                              {.shortened = true, .includeCurrencyName = false}));
            option.optionBtn->onClick.RemoveAll();
            // A click passes false for `bypass`, so clicking the selected case again does nothing.
            option.optionBtn->onClick.Add(
                this, [this, shown, index, &option] { InitializeOption(shown, index, &option, false); });
            option.GetObject().SetActive(true);
        });
    if (shown.empty()) return;
    // `bypass` is true because the first entry may be the same pooled object as the one selected
    // in the previous category. It now stands for another case, and comparing pointers alone would
    // skip the update.
    InitializeOption(shown, 0, _pooledTemplateOption[0].Get(), true);
}

// Selects one case and brings the rest of the screen in line with it: the frame, the prices, the
// controller and both confirmation texts. The entry is told apart by its address, not by its case,
// hence `bypass` for freshly filled lists.
void GenericShopLootboxScript::InitializeOption(const std::vector<const CaseConfig*>& cases, int index,
                                                LootboxOptionUITemplateScript* option, bool bypass) {
    if (option == _selectedOptionTemplate && !bypass) return;
    _selectedOptionTemplate = option;
    for (const auto& each : _pooledTemplateOption.ListUsed()) {
        Select(*each, false);
        if (each->selectedFrame) each->selectedFrame->SetActive(false);
    }
    // The entry may be null, in which case nothing is marked but the case is still applied.
    if (option) {
        Select(*option, true);
        if (option->selectedFrame) option->selectedFrame->SetActive(true);
    }

    // `at` throws on an index outside the list instead of reading past its end.
    const CaseConfig* config = cases.at(index);
    const float price = config->ItemPrice.BuyPrice();
    const MoneyType currency = config->ItemPrice.moneyType;
    if (price != 0) {
        if (priceText)
            priceText->SetText(TextFormat::CurrencyMoney(price, currency,
                                                         {.shortened = true, .includeCurrencyName = false}));
        // Ten spins cost exactly ten times one, with no discount: a price of 250 is shown as the
        // amount 2500, in shortened form.
        if (priceText10)
            priceText10->SetText(TextFormat::CurrencyMoney(
                price * 10, currency, {.shortened = true, .includeCurrencyName = false}));
    } else {
        Log::Error("WOI SET HARGA!");
        if (spinButton) spinButton->SetActive(false);
        if (spin10Button) spin10Button->SetActive(false);
    }

    // The case has to be set before the two calls below, since the preview and the tips are about
    // the controller's current case.
    lootboxController->caseConfig = config;
    lootboxController->ShowPreview();
    lootboxController->SetTipsInfo();

    // Translated here because the name is put into another sentence as finished text, not as a
    // text id.
    const std::string name = Translate(config->caseNameID);
    if (buyText)
        buyText->SetListSubText({{"{itemName}", name}, {"{itemPrice}", Highlighted(price, currency)}});
    // The count is part of the name, so the sentence for ten needs no placeholder of its own for
    // it. The amount is the tenfold price, written out in full.
    if (buyText10)
        buyText10->SetListSubText(
            {{"{itemName}", "10 " + name}, {"{itemPrice}", Highlighted(price * 10, currency)}});
}

// The class lives in the unnamed namespace, so no other source file can name it; this registration
// is how it becomes known outside.
VARUK_REGISTER(OnTriggerShopScript);

}  // namespace varuk
