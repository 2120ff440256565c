#pragma once

#include "business/shop/ShopEntries.h"
#include "ui/controls/UITabButton.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Template;

/// How a shop sorts its list. Locked products always come last, in the catalogue's order.
enum class ShopSort { AToZ, ZToA, LowestPrice, HighestPrice };

/// Sorts the unlocked products by the comparison, and puts the others after them as they were.
template <class P>
std::vector<const P*> SortedProducts(std::vector<const P*> products, ShopSort sort);
/// The first word of a product's name in the player's language, for sorting by name.
std::string FirstWordOfName(const Product& product);

/// A phone shop app: its catalogue in entries, a cart badge and subtotal, an order summary, and a checkout
/// that asks first and then charges the cart before ordering it. The cart survives closing the app.
template <class P, class C, class E, class R>
class ShopAppScreen : public PanelScreen {
public:
    template <class D>
    static void DescribeShop(Type<D>& type) {
        type.template Base<PanelScreen>();
        type.Field("appManager", &ShopAppScreen::appManager).Required();
        type.Field("productEntryTemplate", &ShopAppScreen::productEntryTemplate).Required();
        type.Field("orderSummaryTemplate", &ShopAppScreen::orderSummaryTemplate).Required();
        type.Field("cartItemCountIndicator", &ShopAppScreen::cartItemCountIndicator).Required();
        type.Field("cartSubtotal", &ShopAppScreen::cartSubtotal).Required();
        type.Field("summarySubtotal", &ShopAppScreen::summarySubtotal).Required();
        type.Field("cartItemCount", &ShopAppScreen::cartItemCount).Required();
        type.Field("filterToggle", &ShopAppScreen::filterToggle);
        type.Field("orderSummaryRoot", &ShopAppScreen::orderSummaryRoot).Required();
        type.Field("noItemsPanel", &ShopAppScreen::noItemsPanel).Required();
        type.Field("confirmPurchaseButton", &ShopAppScreen::confirmPurchaseButton).Required();
        type.Field("orderSummaryPopup", &ShopAppScreen::orderSummaryPopup).Required();
        type.Field("confirmOrderPopup", &ShopAppScreen::confirmOrderPopup).Required();
        type.Field("noMoneyPopup", &ShopAppScreen::noMoneyPopup).Required();
        type.Field("checkOutConfirm", &ShopAppScreen::checkOutConfirm).Required();
        type.Field("checkOutConfirmID", &ShopAppScreen::checkOutConfirmID).Names(TextIds());
        type.Field("showAllFilter", &ShopAppScreen::showAllFilter);
        type.Field("sortAToZFilter", &ShopAppScreen::sortAToZFilter);
        type.Field("sortZToAFilter", &ShopAppScreen::sortZToAFilter);
        type.Field("sortLowestPriceFilter", &ShopAppScreen::sortLowestPriceFilter);
        type.Field("sortHighestPriceFilter", &ShopAppScreen::sortHighestPriceFilter);
        type.State("_isInitialize", &ShopAppScreen::_isInitialize);
        type.Operation("UpdateCartStatus", &ShopAppScreen::UpdateCartStatus);
        type.Operation("ToggleFilter", &ShopAppScreen::ToggleFilter);
        type.Operation("SortItemFromAToZ", &ShopAppScreen::SortItemFromAToZ);
        type.Operation("SortItemFromZToA", &ShopAppScreen::SortItemFromZToA);
        type.Operation("SortItemFromHighPrizeToLowPrice", &ShopAppScreen::SortItemFromHighPrizeToLowPrice);
        type.Operation("SortItemFromLowPrizeToHighPrice", &ShopAppScreen::SortItemFromLowPrizeToHighPrice);
        type.Operation("ComposeOrderSummary", &ShopAppScreen::ComposeOrderSummary);
        type.Operation("CloseOrderSummary", &ShopAppScreen::CloseOrderSummary);
        type.Operation("ChekcoutOrder", &ShopAppScreen::ChekcoutOrder);
        type.Operation("ConfirmPurchase", &ShopAppScreen::ConfirmPurchase);
        type.Operation("CloseConfirmPopup", &ShopAppScreen::CloseConfirmPopup);
        type.Operation("CloseNoMoneyPopUp", &ShopAppScreen::CloseNoMoneyPopUp);
    }

    /// Builds the entries the first time, and brings them up to date after.
    void InitializeUI();
    virtual void RefreshUI();
    void UpdateCartStatus();
    void ToggleFilter();
    void SortItemFromAToZ() { Sort(ShopSort::AToZ); }
    void SortItemFromZToA() { Sort(ShopSort::ZToA); }
    void SortItemFromHighPrizeToLowPrice() { Sort(ShopSort::HighestPrice); }
    void SortItemFromLowPrizeToHighPrice() { Sort(ShopSort::LowestPrice); }
    Handle<R> GetSummaryEntry();
    void ComposeOrderSummary();
    void CloseOrderSummary();
    /// Asks to confirm when the money reaches, and says that it does not otherwise.
    void ChekcoutOrder();
    void OpenConfirmPopup();
    void OpenNoMoneyPopUp();
    /// Charges and orders the cart, and empties it; a refused charge keeps it and says why.
    void ConfirmPurchase();
    void CloseConfirmPopup();
    void CloseNoMoneyPopUp();

    C& Cart() const { return *appManager; }

protected:
    void OnOpen() override { InitializeUI(); }
    /// Makes the entries, once.
    virtual void BuildEntries() = 0;
    /// The entries that a sort deals out its products to, and whether a product belongs there; null where
    /// there is nothing to sort.
    virtual std::vector<Handle<E>>* SortableEntries() = 0;
    virtual bool IsSortable(const P& product) const = 0;
    /// Which options the filter panel offers now.
    virtual void ShowFilterOptions();
    Handle<E> MakeEntry(const P& product, Object& parent);
    void ShowEntryOptions(bool showAll, bool sorts);

    Handle<C> appManager;
    bool _isInitialize = false;
    bool _isFilterToggle = false;

private:
    void Sort(ShopSort sort);

    const Template* productEntryTemplate = nullptr;
    const Template* orderSummaryTemplate = nullptr;
    Handle<Object> cartItemCountIndicator;
    Handle<LanguageText> cartSubtotal;
    Handle<LanguageText> summarySubtotal;
    Handle<LanguageText> cartItemCount;
    Handle<UITabButton> filterToggle;
    Handle<Object> orderSummaryRoot;
    Handle<Object> noItemsPanel;
    Handle<Object> confirmPurchaseButton;
    Handle<OpenClosePopUp> orderSummaryPopup;
    Handle<OpenClosePopUp> confirmOrderPopup;
    Handle<OpenClosePopUp> noMoneyPopup;
    Handle<LanguageText> checkOutConfirm;
    std::string checkOutConfirmID;
    Handle<Object> showAllFilter;
    Handle<Object> sortAToZFilter;
    Handle<Object> sortZToAFilter;
    Handle<Object> sortLowestPriceFilter;
    Handle<Object> sortHighestPriceFilter;
};

}  // namespace varuk
