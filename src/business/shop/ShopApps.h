/*
 * Declares the three concrete shop apps, each made of a product entry, an order summary row and a
 * screen bound to one product type and its cart manager. The shared screen owns opening, cart
 * display and checkout, and calls back into the overrides here to build entries, choose what a
 * sort may touch and decide which filter options appear. Entries in turn override how the details
 * of a product are filled in and cleared. Each class also describes its fields by name, so that
 * layouts can set them.
 */
#pragma once

#include "business/shop/ShopAppScreen.h"
#include "business/shop/ShopProducts.h"

namespace varuk {

// Groceries

class UIZidareProductEntry : public ShopProductEntry<GroceriesProduct, GroceriesCartManager> {
public:
    static void Describe(Type<UIZidareProductEntry>& type);

private:
    void SetDetails(const GroceriesProduct& product) override;
    void ResetDetails() override;
    int Tier(const GroceriesProduct& product) const override { return product.ingredientTier; }
    // Called by SetDetails to colour the icon of the product's kind white and the others black.
    void CheckIngredientType(const GroceriesProduct& product);

    std::string deliveryDurationStringID;
    Handle<ImageBox> Beras;
    Handle<ImageBox> Tombi;
    Handle<ImageBox> Lalapan;
    Handle<LanguageText> deliveryDuration;
    Handle<LanguageText> stockAmount;
    // SetDetails picks between these two for the delivery text; a layout may replace the defaults,
    // white for instant and opaque red for a wait.
    Color instantColor = kWhite;
    Color waitColor{1, 0, 0, 1};
};

class UIZidareOrderSummaryEntry : public ShopSummaryRow<GroceriesProduct, GroceriesCartManager> {
public:
    static void Describe(Type<UIZidareOrderSummaryEntry>& type);
};

/// The groceries app: stock for the kitchen in four tabs.
class UIGroceries : public ShopAppScreen<GroceriesProduct, GroceriesCartManager, UIZidareProductEntry,
                                         UIZidareOrderSummaryEntry> {
public:
    static void Describe(Type<UIGroceries>& type);

    /// Shows the page of that kind; the tab that is shown already does nothing.
    void SelectTab(int tab);
    int CurrentTab() const { return _currentTab; }
    void RefreshUI() override;

private:
    void BuildEntries() override;
    // Gives the list of the page shown now, and null on the Cabe page, which makes Sort do
    // nothing.
    std::vector<Handle<UIZidareProductEntry>>* SortableEntries() override;
    bool IsSortable(const GroceriesProduct& product) const override;
    void ShowFilterOptions() override;

    /// By kind: Tombi, Beras, Lalapan, Cabe.
    std::vector<Handle<Object>> tabContents;
    // Indexed by kind just like tabContents, so both have to be set up in the same order. A kind
    // beyond the end of this one gets no entries.
    std::vector<Handle<Object>> entryRoots;
    // Stays -1 until BuildEntries selects the first page.
    int _currentTab = -1;
    // The list names do not follow the kinds: this one holds the Tombi entries, the next Beras and
    // the last Lalapan.
    std::vector<Handle<UIZidareProductEntry>> _washerEntryList;
    std::vector<Handle<UIZidareProductEntry>> _dryerEntryList;
    std::vector<Handle<UIZidareProductEntry>> _autowasherEntryList;
};

// Dinner tables

class UITableProductEntry : public ShopProductEntry<DinnerTableProduct, DinnerTableCartManager> {
public:
    static void Describe(Type<UITableProductEntry>& type);

private:
    void SetDetails(const DinnerTableProduct& product) override;
    void ResetDetails() override;
    int Tier(const DinnerTableProduct& product) const override { return product.seatTier; }

    std::string seatCountStringID;
    std::string expStringID;
    Handle<LanguageText> seatCount;
    Handle<LanguageText> exp;
};

class UITableOrderSummary : public ShopSummaryRow<DinnerTableProduct, DinnerTableCartManager> {
public:
    static void Describe(Type<UITableOrderSummary>& type);
};

/// The dinner-table app: one list of every table on sale.
class UIDinnerTable : public ShopAppScreen<DinnerTableProduct, DinnerTableCartManager, UITableProductEntry,
                                           UITableOrderSummary> {
public:
    static void Describe(Type<UIDinnerTable>& type);

    /// Every filter shows all tables, under the all-items label.
    void SetFilter(int target);
    void SetFilterToggle(bool toggle);
    void RefreshUI() override;

private:
    void BuildEntries() override;
    // One list holds all entries and IsSortable accepts each product, so a sort here covers the
    // whole shop.
    std::vector<Handle<UITableProductEntry>>* SortableEntries() override { return &_tableEntryList; }
    bool IsSortable(const DinnerTableProduct&) const override { return true; }
    // Show-all and the four sorts are offered together, whether the menu is opening or closing.
    void ShowFilterOptions() override { ShowEntryOptions(true, true); }

    std::string allItemFilterID;
    Handle<Object> tableEntryRoot;
    Handle<LanguageText> filterDisplayText;
    // Starts at -1 so that the SetFilter(0) in BuildEntries counts as a change and sets the label.
    int _currentFilter = -1;
    std::vector<Handle<UITableProductEntry>> _tableEntryList;
};

// Decor

class UIDecorStoreProductEntry : public ShopProductEntry<DecorStoreProduct, DecorStoreCartManager> {
public:
    static void Describe(Type<UIDecorStoreProductEntry>& type);

private:
    // SetDetails is not overridden beside it, so this entry only clears its delivery text and
    // never fills it itself.
    void ResetDetails() override;

    std::string deliveryDurationStringID;
    Handle<LanguageText> deliveryDuration;
};

class UIDecorStroreOrderSummaryEntry : public ShopSummaryRow<DecorStoreProduct, DecorStoreCartManager> {
public:
    static void Describe(Type<UIDecorStroreOrderSummaryEntry>& type);
};

/// The decor app: ceiling, wall and floor pieces in three tabs.
class UIDecorStore : public ShopAppScreen<DecorStoreProduct, DecorStoreCartManager, UIDecorStoreProductEntry,
                                          UIDecorStroreOrderSummaryEntry> {
public:
    static void Describe(Type<UIDecorStore>& type);

    /// Shows the page of that surface; the tab that is shown already does nothing.
    void SelectTab(int tab);
    int CurrentTab() const { return _currentTab; }
    void RefreshUI() override;

private:
    void BuildEntries() override;
    // Null makes Sort return at once, so the sort operations inherited from the shared screen have
    // no effect in this app.
    std::vector<Handle<UIDecorStoreProductEntry>>* SortableEntries() override { return nullptr; }
    bool IsSortable(const DecorStoreProduct&) const override { return false; }

    Handle<Object> ceilingTabContent;
    Handle<Object> wallTabContent;
    Handle<Object> floorTabContent;
    Handle<Object> ceilingEntryRoot;
    Handle<Object> wallEntryRoot;
    Handle<Object> floorEntryRoot;
    // BuildEntries sets this to 1 just before selecting tab 0, because SelectTab ignores the tab
    // it takes to be shown.
    int _currentTab = -1;
    // The three lists are filled once by BuildEntries and let RefreshUI reach the entries of all
    // pages, hidden ones included.
    std::vector<Handle<UIDecorStoreProductEntry>> _ceilingEntryList;
    std::vector<Handle<UIDecorStoreProductEntry>> _wallEntryList;
    std::vector<Handle<UIDecorStoreProductEntry>> _floorEntryList;
};

}  // namespace varuk
