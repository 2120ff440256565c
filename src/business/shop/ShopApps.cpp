/*
 * Runs three phone shop apps, for groceries, dinner tables and decor, on one templated screen. The
 * first opening has the concrete app build entries from the cart manager's product list, and later
 * openings refresh them. The cart manager's change event drives the badge, the counts and both
 * subtotals, so cart state lives there and not in the screen. A purchase goes from the order
 * summary through the money check to a confirm popup, and then to the cart manager, which can
 * still refuse. The template bodies live here too, so the screens that other files use have to be
 * instantiated here.
 */
#include "business/shop/ShopApps.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "restaurant/kitchen/ItemStock.h"

namespace varuk {

// The kit

void ProductTierConfig::Describe(Type<ProductTierConfig>& type) {
    type.Field("badge", &ProductTierConfig::badge).Required();
    type.Field("tierText", &ProductTierConfig::tierText);
}

// Tiers 1 to 3 light badge 0, tiers 4 and 5 badge 1, tiers 6 and 7 badge 2. Tier 5, for instance,
// leaves badge 1 active and hides the others. A tier outside 1 to 7 gives -1, which matches no
// index, so all badges go dark.
void ShowTierBadges(const std::vector<ProductTierConfig>& badges, int tier) {
    const int shown = tier >= 1 && tier <= 3   ? 0
                      : tier >= 4 && tier <= 5 ? 1
                      : tier >= 6 && tier <= 7 ? 2
                                               : -1;
    for (int index = 0; index < static_cast<int>(badges.size()); ++index) {
        badges[index].badge->SetActive(index == shown);
        // The number goes to hidden badges as well. Unlike the badge itself, its text is not
        // Required, hence the check.
        if (badges[index].tierText) badges[index].tierText->SetPlainText(std::to_string(tier));
    }
}

// The text drops the decimals, so it is for display; a comparison of money has to use the float.
std::string ShopPrice(float value) {
    return GameManager::Instance()->GetFormattedCurrency(
        MoneyType::Kp, value, {.includeCurrencyName = true, .roundToNoDecimals = true});
}

std::string FirstWordOfName(const Product& product) {
    std::string name = Translate(product.productData->ItemNameID());
    // Without a space, find gives npos and substr keeps the whole name. "Rice Bag" and "Rice Box"
    // both come out as "rice", so a name sort treats them as equal.
    name = name.substr(0, name.find(' '));
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // a plain char can hold for non-ASCII bytes.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Splits first and sorts only the unlocked part. Prices 30, 10 (locked), 20 sorted by LowestPrice
// give 20, 30, 10: the locked one stays behind although it is the cheapest. The sorts are stable,
// so equal keys keep the catalogue's order in both directions, and ZToA is therefore not always
// the exact reverse of AToZ.
template <class P>
std::vector<const P*> SortedProducts(std::vector<const P*> products, ShopSort sort) {
    std::vector<const P*> unlocked;
    std::vector<const P*> locked;
    for (const P* product : products) (product->isProductUnlocked() ? unlocked : locked).push_back(product);
    // As a projection this runs for both sides of each comparison, so a name sort translates the
    // same name several times.
    const auto byName = [](const P* product) { return FirstWordOfName(*product); };
    const auto byPrice = [](const P* product) { return product->BuyPrice(); };
    switch (sort) {
        case ShopSort::AToZ:
            std::ranges::stable_sort(unlocked, std::less{}, byName);
            break;
        case ShopSort::ZToA:
            std::ranges::stable_sort(unlocked, std::greater{}, byName);
            break;
        case ShopSort::LowestPrice:
            std::ranges::stable_sort(unlocked, std::less{}, byPrice);
            break;
        case ShopSort::HighestPrice:
            std::ranges::stable_sort(unlocked, std::greater{}, byPrice);
            break;
    }
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::InitializeUI() {
    if (_isInitialize) return RefreshUI();
    _isInitialize = true;
    BuildEntries();
    // The cart may already hold products when the app first opens, so the display is filled once
    // by hand; after that the event does it. The subscription sits behind the _isInitialize check,
    // so reopening does not add a second one.
    UpdateCartStatus();
    appManager->onCartListChange.Add(this, &ShopAppScreen::UpdateCartStatus);
}

template <class P, class C, class E, class R>
Handle<E> ShopAppScreen<P, C, E, R>::MakeEntry(const P& product, Object& parent) {
    // The spawned object is used unchecked, so the productEntryTemplate has to carry an E.
    const auto entry = productEntryTemplate->Spawn({.parent = &parent}).template Get<E>();
    entry->InitEntry(product, *appManager);
    return entry;
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::RefreshUI() {
    // Inactive children are included because entries can sit on a page that is hidden at the
    // moment.
    for (const auto& entry : GetAllInChildren<E>(Search::IncludeInactive)) entry->RefreshEntry();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::UpdateCartStatus() {
    // An empty cart shows the no-items panel and hides both the badge and the purchase button; one
    // product is enough to swap them. The summary subtotal written here is also the amount that
    // OpenConfirmPopup quotes.
    const int count = appManager->TotalProductCount();
    cartItemCountIndicator->SetActive(count > 0);
    noItemsPanel->SetActive(count == 0);
    confirmPurchaseButton->SetActive(count > 0);
    cartItemCount->SetPlainText(std::to_string(count));
    const std::string subtotal = ShopPrice(appManager->TotalCartValue());
    cartSubtotal->SetPlainText(subtotal);
    summarySubtotal->SetPlainText(subtotal);
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ToggleFilter() {
    // The flag flips before ShowFilterOptions is called, because an override may read it and may
    // even toggle it back.
    _isFilterToggle = !_isFilterToggle;
    if (filterToggle) _isFilterToggle ? filterToggle->TabSelected() : filterToggle->TabUnSelected();
    ShowFilterOptions();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ShowFilterOptions() {
    ShowEntryOptions(false, true);
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ShowEntryOptions(bool showAll, bool sorts) {
    if (showAllFilter) showAllFilter->SetActive(showAll);
    for (const auto& option :
         {sortAToZFilter, sortZToAFilter, sortLowestPriceFilter, sortHighestPriceFilter}) {
        if (option) option->SetActive(sorts);
    }
}

// Moves no entry on the screen. The entries stay where they are and are refilled with the products
// in their new order, so the first entry shows the first product of the sort. A shop without a
// sortable list returns before anything changes, the click sound included.
template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::Sort(ShopSort sort) {
    std::vector<Handle<E>>* entries = SortableEntries();
    if (!entries) return;
    std::vector<const P*> products;
    for (const P& product : appManager->ProductList()) {
        // The pointers refer to elements of the manager's list, so that list has to stay unchanged
        // until the entries are refilled below.
        if (product.isProductAvailable() && IsSortable(product)) products.push_back(&product);
    }
    const std::vector<const P*> sorted = SortedProducts(std::move(products), sort);
    // Entries were made when the app was first built, while availability is asked again now, so
    // the two counts can differ. With 5 products and 4 entries the fifth product is left out; with
    // 3 products the fourth entry keeps what it showed.
    for (std::size_t index = 0; index < std::min(sorted.size(), entries->size()); ++index) {
        (*entries)[index]->ResetEntry();
        (*entries)[index]->InitEntry(*sorted[index], *appManager);
    }
    PlaySFX("Click Select");
}

// Takes the first row that is not in use and spawns one only when none is free. With three free
// rows and a cart of five lines, three rows are reused and two are added. The caller has to fill
// the row before asking again, since a row that still counts as unused would be handed out twice.
template <class P, class C, class E, class R>
Handle<R> ShopAppScreen<P, C, E, R>::GetSummaryEntry() {
    for (Object* child : orderSummaryRoot->Children()) {
        const auto row = child->Get<R>();
        if (row && !row->IsUsed()) {
            child->SetActive(true);
            return row;
        }
    }
    return orderSummaryTemplate->Spawn({.parent = orderSummaryRoot.Get()}).template Get<R>();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ComposeOrderSummary() {
    orderSummaryPopup->OpenMenu();
    for (const CartContent& line : appManager->CartList()) {
        // The cart line holds its product by a more general type. The cast is unchecked, so a cart
        // may hold only products of its own shop's type P.
        GetSummaryEntry()->InitSummaryEntry(static_cast<const P&>(*line.product), *appManager);
    }
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::CloseOrderSummary() {
    // Rows are reset and hidden but not destroyed, which leaves them for GetSummaryEntry to find
    // at the next opening. Skipping the reset would make the summary spawn new rows instead.
    for (Object* child : orderSummaryRoot->Children()) {
        if (const auto row = child->Get<R>()) row->ResetEntry();
        child->SetActive(false);
    }
    orderSummaryPopup->CloseMenu();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ChekcoutOrder() {
    // Having exactly the total is enough. The comparison takes the cart's value itself, not the
    // rounded text on the screen.
    if (GameManager::Instance()->GetCurrency(MoneyType::Kp) >= appManager->TotalCartValue())
        return OpenConfirmPopup();
    OpenNoMoneyPopUp();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::OpenConfirmPopup() {
    // Reuses the text that UpdateCartStatus wrote last, so the question quotes the same amount as
    // the summary behind it.
    checkOutConfirm->SetStringIDText(checkOutConfirmID, {{"{amount}", summarySubtotal->Text()}});
    confirmOrderPopup->OpenMenu();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::OpenNoMoneyPopUp() {
    PlaySFX("Duck Fail");
    noMoneyPopup->OpenMenu();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::ConfirmPurchase() {
    // ChekcoutOrder compared the money before the popup opened, but the answer of ConfirmOrder is
    // what counts. On a refusal only the confirm popup closes: the order summary stays open and
    // ClearCart is not reached.
    if (!appManager->ConfirmOrder()) {
        confirmOrderPopup->CloseMenu();
        return OpenNoMoneyPopUp();
    }
    // The summary rows are reset while the cart lines they were filled from still exist; the cart
    // is emptied after that.
    CloseOrderSummary();
    confirmOrderPopup->CloseMenu();
    appManager->ClearCart();
    PlaySFX("Buy");
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::CloseConfirmPopup() {
    confirmOrderPopup->CloseMenu();
}

template <class P, class C, class E, class R>
void ShopAppScreen<P, C, E, R>::CloseNoMoneyPopUp() {
    noMoneyPopup->CloseMenu();
}

// A new shop needs its own line here, or its screen fails to link wherever another file uses these
// members.
template class ShopAppScreen<GroceriesProduct, GroceriesCartManager, UIZidareProductEntry,
                             UIZidareOrderSummaryEntry>;
template class ShopAppScreen<DinnerTableProduct, DinnerTableCartManager, UITableProductEntry,
                             UITableOrderSummary>;
template class ShopAppScreen<DecorStoreProduct, DecorStoreCartManager, UIDecorStoreProductEntry,
                             UIDecorStroreOrderSummaryEntry>;
// These two make the sort callable from other files. The decor version is instantiated only
// through its screen's Sort, so another file that wants to call it needs a line here as well.
template std::vector<const GroceriesProduct*> SortedProducts(std::vector<const GroceriesProduct*>, ShopSort);
template std::vector<const DinnerTableProduct*> SortedProducts(std::vector<const DinnerTableProduct*>,
                                                               ShopSort);

// Groceries

namespace {

/// How many portions one unit brings: its ready stock's, else its raw stock's, else none.
int PortionsOf(const BuildItem& item) {
    // The amounts are read from components on a spawned object, so a sample is made inactive, read
    // and destroyed at once. This happens each time an entry's details are set, so sorting a page
    // spawns one sample per refilled entry.
    Object& sample = item.GetTemplate()->Spawn({.active = false});
    // The sample is inactive, so a search without IncludeInactive could miss the ingredient.
    const auto ready = sample.GetInChildren<VarukIngredient>(Search::IncludeInactive);
    const auto raw = sample.Get<VarukStock>();
    // Ready stock of 6 beside raw stock of 12 gives 6. Ready stock of 0 does not count, so raw
    // stock of 12 then gives 12. With neither component the result is 0, which hides the portions
    // text.
    const int portions = ready && ready->stockAmount >= 1 ? ready->stockAmount : raw ? raw->stockAmount : 0;
    sample.Destroy();
    return portions;
}

}  // namespace

void UIZidareProductEntry::Describe(Type<UIZidareProductEntry>& type) {
    DescribeEntry(type);
    type.Field("deliveryDurationStringID", &UIZidareProductEntry::deliveryDurationStringID).Names(TextIds());
    type.Field("Beras", &UIZidareProductEntry::Beras);
    type.Field("Tombi", &UIZidareProductEntry::Tombi);
    type.Field("Lalapan", &UIZidareProductEntry::Lalapan);
    type.Field("deliveryDuration", &UIZidareProductEntry::deliveryDuration).Required();
    type.Field("stockAmount", &UIZidareProductEntry::stockAmount).Required();
    type.Field("instantColor", &UIZidareProductEntry::instantColor);
    type.Field("waitColor", &UIZidareProductEntry::waitColor);
}
VARUK_REGISTER(UIZidareProductEntry);

void UIZidareProductEntry::SetDetails(const GroceriesProduct& product) {
    // Zero and negative durations both count as instant. Text and colour are set in both branches
    // because Sort reuses entries, and an old colour would otherwise stay on the next product.
    if (product.deliveryDuration <= 0) {
        deliveryDuration->SetStringIDText("ui-panganbox-pacage-duration-instant");
        deliveryDuration->SetColor(instantColor);
    } else {
        deliveryDuration->SetStringIDText(deliveryDurationStringID,
                                          {{"{duration}", product.deliveryDuration}});
        deliveryDuration->SetColor(waitColor);
    }
    CheckIngredientType(product);
    const int portions = PortionsOf(*product.productData);
    stockAmount->GetObject().SetActive(portions > 0);
    stockAmount->SetStringIDText("ui-panganbox-portions", {{"{value}", portions}});
}

void UIZidareProductEntry::ResetDetails() {
    deliveryDuration->SetPlainText("");
}

void UIZidareProductEntry::CheckIngredientType(const GroceriesProduct& product) {
    const std::pair<IngredientType, Handle<ImageBox>> icons[] = {
        {IngredientType::Beras, Beras}, {IngredientType::Tombi, Tombi}, {IngredientType::Lalapan, Lalapan}};
    // None of the three icons stands for Cabe, so such an entry keeps the colours it has. For the
    // other kinds the matching icon turns white and the other two black.
    if (product.Ingredienttype == IngredientType::Cabe) return;
    for (const auto& [kind, icon] : icons) {
        if (icon) icon->SetColor(kind == product.Ingredienttype ? kWhite : kBlack);
    }
}

void UIZidareOrderSummaryEntry::Describe(Type<UIZidareOrderSummaryEntry>& type) {
    DescribeRow(type);
}
VARUK_REGISTER(UIZidareOrderSummaryEntry);

void UIGroceries::Describe(Type<UIGroceries>& type) {
    DescribeShop(type);
    type.Field("tabContents", &UIGroceries::tabContents).Required();
    type.Field("entryRoots", &UIGroceries::entryRoots).Required();
    type.State("_currentTab", &UIGroceries::_currentTab);
    type.Operation("SelectTab", &UIGroceries::SelectTab);
}
VARUK_REGISTER(UIGroceries);

void UIGroceries::BuildEntries() {
    // No page has the number -1, so SelectTab(0) below cannot take the first page for one already
    // shown and return early.
    _currentTab = -1;
    std::vector<Handle<UIZidareProductEntry>>* lists[] = {&_washerEntryList, &_dryerEntryList,
                                                          &_autowasherEntryList};
    for (const GroceriesProduct& product : appManager->ProductList()) {
        const auto kind = static_cast<std::size_t>(product.Ingredienttype);
        // The kind serves as an index into entryRoots, so a product whose kind has no root gets no
        // entry. A negative kind would turn into a huge unsigned number and be skipped as well.
        if (!product.isProductAvailable() || kind >= entryRoots.size()) continue;
        const auto entry = MakeEntry(product, *entryRoots[kind]);
        // There are three lists for four kinds: a Cabe product gets an entry under its root but
        // joins no list, as its page is not sorted. The order of the lists has to match the cases
        // in SortableEntries.
        if (kind < std::size(lists)) lists[kind]->push_back(entry);
    }
    SelectTab(0);
}

// Walks the roots and not the three lists, because the Cabe entries are in none of them.
void UIGroceries::RefreshUI() {
    for (const auto& root : entryRoots) {
        for (const Object* child : root->Children()) {
            if (const auto entry = child->Get<UIZidareProductEntry>()) entry->RefreshEntry();
        }
    }
}

void UIGroceries::SelectTab(int tab) {
    if (tab == _currentTab) return;
    // The sort menu belongs to the page it was opened on.
    if (_isFilterToggle) ToggleFilter();
    // Changes only after the menu is closed, so ToggleFilter still works on the page being left. A
    // number outside tabContents would hide all pages.
    _currentTab = tab;
    for (int page = 0; page < static_cast<int>(tabContents.size()); ++page)
        tabContents[page]->SetActive(page == tab);
    PlaySFX("Click Select");
}

// Chooses by the same _currentTab that IsSortable compares with, so Sort puts products of one kind
// into entries of that kind. Before the first SelectTab the value is -1, which matches no case and
// ends at the last return.
std::vector<Handle<UIZidareProductEntry>>* UIGroceries::SortableEntries() {
    switch (static_cast<IngredientType>(_currentTab)) {
        case IngredientType::Tombi:
            return &_washerEntryList;
        case IngredientType::Beras:
            return &_dryerEntryList;
        case IngredientType::Lalapan:
            return &_autowasherEntryList;
        case IngredientType::Cabe:
            return nullptr;
    }
    return nullptr;
}

bool UIGroceries::IsSortable(const GroceriesProduct& product) const {
    return static_cast<int>(product.Ingredienttype) == _currentTab;
}

// On the Cabe page, opening the menu runs ToggleFilter, which sets the flag and comes here; the
// call back to ToggleFilter clears it and comes here once more, now with the flag off, and falls
// through. Without the flag in the condition the two would call each other without end.
void UIGroceries::ShowFilterOptions() {
    // The chili page has nothing to sort, so its menu does not open at all.
    if (_isFilterToggle && _currentTab == static_cast<int>(IngredientType::Cabe)) return ToggleFilter();
    // Page 0 offers only the show-all option, pages 1 and 2 the four sorts, and page 3 nothing.
    const bool sorts = _currentTab == 1 || _currentTab == 2;
    ShowEntryOptions(_currentTab == 0, sorts);
}

// Dinner tables

void UITableProductEntry::Describe(Type<UITableProductEntry>& type) {
    DescribeEntry(type);
    type.Field("seatCountStringID", &UITableProductEntry::seatCountStringID).Names(TextIds());
    type.Field("expStringID", &UITableProductEntry::expStringID).Names(TextIds());
    type.Field("seatCount", &UITableProductEntry::seatCount).Required();
    type.Field("exp", &UITableProductEntry::exp).Required();
}
VARUK_REGISTER(UITableProductEntry);

void UITableProductEntry::SetDetails(const DinnerTableProduct& product) {
    seatCount->SetStringIDText(seatCountStringID, {{"{count}", product.SeatCount()}});
    exp->SetStringIDText(expStringID, {{"{exp}", product.experiencePoints}});
}

void UITableProductEntry::ResetDetails() {
    seatCount->SetPlainText("");
    exp->SetPlainText("");
}

void UITableOrderSummary::Describe(Type<UITableOrderSummary>& type) {
    DescribeRow(type);
}
VARUK_REGISTER(UITableOrderSummary);

void UIDinnerTable::Describe(Type<UIDinnerTable>& type) {
    DescribeShop(type);
    type.Field("allItemFilterID", &UIDinnerTable::allItemFilterID).Names(TextIds());
    type.Field("tableEntryRoot", &UIDinnerTable::tableEntryRoot).Required();
    type.Field("filterDisplayText", &UIDinnerTable::filterDisplayText);
    type.Operation("SetFilter", &UIDinnerTable::SetFilter);
    type.Operation("SetFilterToggle", &UIDinnerTable::SetFilterToggle);
}
VARUK_REGISTER(UIDinnerTable);

// The loop runs over a copy of the child list, so destroying a placeholder cannot disturb the
// iteration. This has to happen before the entries are made, because they go under the same root
// and would be destroyed with the placeholders.
void UIDinnerTable::BuildEntries() {
    // What stands there in the layout only shows where the entries go.
    for (Object* placeholder : std::vector(tableEntryRoot->Children())) placeholder->Destroy();
    _tableEntryList.clear();
    for (const DinnerTableProduct& product : appManager->ProductList()) {
        if (product.isProductAvailable()) _tableEntryList.push_back(MakeEntry(product, *tableEntryRoot));
    }
    SetFilter(0);
}

void UIDinnerTable::RefreshUI() {
    for (const auto& entry : _tableEntryList) entry->RefreshEntry();
}

// The first call comes from BuildEntries and goes from -1 to 0, so it activates all children and
// sets the label. The target is remembered mainly to ignore a repeated choice; the label is the
// same for each value.
void UIDinnerTable::SetFilter(int target) {
    if (target == _currentFilter) return;
    if (_currentFilter != 0) {
        for (Object* child : tableEntryRoot->Children()) child->SetActive(true);
    }
    _currentFilter = target;
    if (filterDisplayText) filterDisplayText->SetStringIDText(allItemFilterID);
    PlaySFX("Click Select");
}

// Sets a state instead of flipping it: passing true twice opens the menu once, and the second call
// does nothing.
void UIDinnerTable::SetFilterToggle(bool toggle) {
    if (_isFilterToggle != toggle) ToggleFilter();
}

// Decor

void UIDecorStoreProductEntry::Describe(Type<UIDecorStoreProductEntry>& type) {
    DescribeEntry(type);
    type.Field("deliveryDurationStringID", &UIDecorStoreProductEntry::deliveryDurationStringID)
        .Names(TextIds());
    type.Field("deliveryDuration", &UIDecorStoreProductEntry::deliveryDuration);
}
VARUK_REGISTER(UIDecorStoreProductEntry);

void UIDecorStoreProductEntry::ResetDetails() {
    // Unlike in the groceries entry, this text is not Required, so a layout may leave it out.
    if (deliveryDuration) deliveryDuration->SetPlainText("");
}

void UIDecorStroreOrderSummaryEntry::Describe(Type<UIDecorStroreOrderSummaryEntry>& type) {
    DescribeRow(type);
}
VARUK_REGISTER(UIDecorStroreOrderSummaryEntry);

void UIDecorStore::Describe(Type<UIDecorStore>& type) {
    DescribeShop(type);
    type.Field("ceilingTabContent", &UIDecorStore::ceilingTabContent).Required();
    type.Field("wallTabContent", &UIDecorStore::wallTabContent).Required();
    type.Field("floorTabContent", &UIDecorStore::floorTabContent).Required();
    type.Field("ceilingEntryRoot", &UIDecorStore::ceilingEntryRoot).Required();
    type.Field("wallEntryRoot", &UIDecorStore::wallEntryRoot).Required();
    type.Field("floorEntryRoot", &UIDecorStore::floorEntryRoot).Required();
    type.State("_currentTab", &UIDecorStore::_currentTab);
    type.Operation("SelectTab", &UIDecorStore::SelectTab);
}
VARUK_REGISTER(UIDecorStore);

void UIDecorStore::BuildEntries() {
    // Any value but the first tab's, so that selecting it below shows it.
    _currentTab = 1;
    // Each entry goes both under its surface's root, which decides the page it appears on, and
    // into that surface's list, which RefreshUI walks. The lists are not cleared first, so this
    // relies on InitializeUI calling it only once.
    for (const DecorStoreProduct& product : appManager->ProductList()) {
        if (!product.isProductAvailable()) continue;
        switch (product.decorType) {
            case DecorType::Floor:
                _floorEntryList.push_back(MakeEntry(product, *floorEntryRoot));
                break;
            case DecorType::Wall:
                _wallEntryList.push_back(MakeEntry(product, *wallEntryRoot));
                break;
            case DecorType::Ceiling:
                _ceilingEntryList.push_back(MakeEntry(product, *ceilingEntryRoot));
                break;
        }
    }
    SelectTab(0);
}

void UIDecorStore::RefreshUI() {
    for (const auto* list : {&_ceilingEntryList, &_wallEntryList, &_floorEntryList}) {
        for (const auto& entry : *list) entry->RefreshEntry();
    }
}

// Tab numbers are the values of DecorType, so renumbering that enum changes which page a tab
// button opens. A number that matches no surface hides all three pages.
void UIDecorStore::SelectTab(int tab) {
    if (tab == _currentTab) return;
    _currentTab = tab;
    ceilingTabContent->SetActive(tab == static_cast<int>(DecorType::Ceiling));
    wallTabContent->SetActive(tab == static_cast<int>(DecorType::Wall));
    floorTabContent->SetActive(tab == static_cast<int>(DecorType::Floor));
    PlaySFX("Click Select");
}

}  // namespace varuk
