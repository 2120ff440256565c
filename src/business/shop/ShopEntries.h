/*
 * Draws a shop's catalogue entries and order summary rows, and passes their button presses on to
 * the cart manager. Both templates keep a pointer to a product they do not own, and read counts
 * back from the manager instead of counting themselves. InitEntry or InitSummaryEntry has to run
 * before the buttons do anything; after ResetEntry a null productData turns the buttons into
 * no-ops. Catalogue entries also listen to the manager's onCartListChange, while summary rows read
 * the cart again only after their own buttons.
 */
#pragma once

#include "business/shop/CartManager.h"
#include "core/audio/AudioManager.h"
#include "core/texts/TextTable.h"
#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"
#include "world/items/BuildItem.h"

namespace varuk {

/// One of an entry's tier badges.
struct ProductTierConfig {
    static void Describe(Type<ProductTierConfig>& type);

    Handle<Object> badge;
    Handle<LanguageText> tierText;
};

/// Shows badge 0 for tiers 1 to 3, badge 1 for 4 and 5, badge 2 for 6 and 7, and none for any other.
void ShowTierBadges(const std::vector<ProductTierConfig>& badges, int tier);
/// A price as every shop shows it: whole Kp, with the currency's name.
std::string ShopPrice(float value);

/// A product of a shop's catalogue, with its count in the cart and buttons to change it. A locked product
/// cannot be added.
template <class P, class C>
class ShopProductEntry : public Component {
public:
    // D is the concrete entry type, so a subclass can register these private fields under its own
    // description.
    template <class D>
    static void DescribeEntry(Type<D>& type) {
        type.Field("unlockRequirement", &ShopProductEntry::unlockRequirement).Names(TextIds());
        type.Field("icon", &ShopProductEntry::icon).Required();
        type.Field("lockIndicator", &ShopProductEntry::lockIndicator).Required();
        type.Field("tierIndicator", &ShopProductEntry::tierIndicator);
        type.Field("productName", &ShopProductEntry::productName).Required();
        type.Field("unlockDescription", &ShopProductEntry::unlockDescription).Required();
        type.Field("itemPrice", &ShopProductEntry::itemPrice).Required();
        type.Field("orderCount", &ShopProductEntry::orderCount).Required();
        type.Operation("AddButton", &ShopProductEntry::AddButton);
        type.Operation("RemoveButton", &ShopProductEntry::RemoveButton);
    }

    /// The entry takes the item's ID as its name.
    void InitEntry(const P& product, C& manager) {
        // Only the address is kept, so the product must stay where it is for as long as the entry
        // shows it.
        productData = &product;
        GetObject().SetName(product.productData->ItemID());
        // Calling this again with the same manager adds no second listener. ResetEntry leaves
        // _appManager set, so this also holds for an entry that is emptied and filled again.
        if (_appManager != &manager)
            manager.onCartListChange.Add(this, &ShopProductEntry::UpdateProductCount);
        _appManager = &manager;
        // Has to come last: it reads the product through productData and the count through
        // _appManager.
        RefreshEntry();
    }
    // Fills the labels from the product passed in, but takes the count from _appManager, which
    // must be set. The lock is not decided here: RefreshEntry calls CheckIfItemUnlock afterwards,
    // which may replace the unlock text.
    void SetEntryInfo(const P& product) {
        const int count = _appManager->GetProductCount(product);
        icon->SetSprite(product.productData->ItemSprite());
        productName->SetStringIDText(product.productData->ItemNameID());
        unlockDescription->SetStringIDText(unlockRequirement, {{"{value}", product.requiredLevel}});
        SetDetails(product);
        itemPrice->SetPlainText(ShopPrice(product.UnitPrice()));
        orderCount->SetPlainText(std::to_string(count));
        ShowTierBadges(tierIndicator, Tier(product));
    }
    // Coming soon outranks the level: such a product shows the lock and its own text whatever
    // isProductUnlocked says. The level text is written even for an unlocked product, which also
    // replaces a coming-soon text from before.
    void CheckIfItemUnlock() {
        if (!productData) return;
        if (productData->isProductComingSoon()) {
            lockIndicator->SetActive(true);
            unlockDescription->SetStringIDText("ui-product-coming-soon-info");
            return;
        }
        lockIndicator->SetActive(!productData->isProductUnlocked());
        unlockDescription->SetStringIDText(unlockRequirement, {{"{value}", productData->requiredLevel}});
    }
    void ResetEntry() {
        // An emptied entry is still subscribed to the cart. Without a product UpdateProductCount
        // does nothing, so the cleared count label stays empty.
        productData = nullptr;
        icon->SetSprite(nullptr);
        for (const auto& label : {productName, unlockDescription, itemPrice, orderCount})
            label->SetPlainText("");
        ResetDetails();
        // Tier 0 lies outside 1 to 7, so no badge stays shown.
        ShowTierBadges(tierIndicator, 0);
    }
    void RefreshEntry() {
        if (!productData) return;
        SetEntryInfo(*productData);
        CheckIfItemUnlock();
    }
    // Called by the buttons and by onCartListChange; the latter can reach an entry that holds no
    // product, hence the test.
    void UpdateProductCount() {
        if (productData) orderCount->SetPlainText(std::to_string(_appManager->GetProductCount(*productData)));
    }
    void AddButton() {
        if (!productData) return;
        // The lock indicator is only a picture, so the press itself is refused here, with a sound
        // and an unchanged cart.
        if (!productData->isProductUnlocked()) return PlaySFX("Duck Fail");
        _appManager->AddProductToCart(*productData);
        UpdateProductCount();
    }
    void RemoveButton() {
        // At a count of 0 there is nothing to take out, so the manager is not called.
        if (!productData || _appManager->GetProductCount(*productData) <= 0) return;
        _appManager->RemoveProductFromCart(*productData);
        UpdateProductCount();
    }

    const P* ProductData() const { return productData; }

protected:
    /// What a shop's entries show besides name, price and count.
    virtual void SetDetails(const P&) {}
    // Runs when the entry is emptied; a subclass that fills extra labels in SetDetails has to
    // clear them here.
    virtual void ResetDetails() {}
    // Subclasses with tiered products override this; the default 0 shows no badge.
    virtual int Tier(const P&) const { return 0; }

private:
    std::string unlockRequirement;
    Handle<ImageBox> icon;
    Handle<Object> lockIndicator;
    std::vector<ProductTierConfig> tierIndicator;
    Handle<LanguageText> productName;
    Handle<LanguageText> unlockDescription;
    Handle<LanguageText> itemPrice;
    Handle<LanguageText> orderCount;
    // Null while the entry is empty.
    const P* productData = nullptr;
    // Kept through ResetEntry, because it also records which manager the entry listens to.
    Handle<C> _appManager;
};

/// One line of a shop's order summary. A line whose amount falls to 0 stays in view until it is cancelled.
template <class P, class C>
class ShopSummaryRow : public Component {
public:
    template <class D>
    static void DescribeRow(Type<D>& type) {
        type.Field("productSprite", &ShopSummaryRow::productSprite).Required();
        type.Field("productName", &ShopSummaryRow::productName).Required();
        type.Field("itemPrice", &ShopSummaryRow::itemPrice).Required();
        type.Field("amountOrder", &ShopSummaryRow::amountOrder).Required();
        type.Field("totalPrice", &ShopSummaryRow::totalPrice).Required();
        type.State("isUsed", &ShopSummaryRow::isUsed);
        type.Operation("AddButton", &ShopSummaryRow::AddButton);
        type.Operation("RemoveButton", &ShopSummaryRow::RemoveButton);
        type.Operation("CancelButton", &ShopSummaryRow::CancelButton);
    }

    bool IsUsed() const { return isUsed; }
    void InitSummaryEntry(const P& product, C& manager) {
        productData = &product;
        _appManager = &manager;
        productSprite->SetSprite(product.productData->ItemSprite());
        productName->SetStringIDText(product.productData->ItemNameID());
        itemPrice->SetPlainText(ShopPrice(product.UnitPrice()));
        // Reads both productData and _appManager, so they are set first.
        Refresh();
        isUsed = true;
    }
    // Forgets the manager too, unlike a catalogue entry: a row has no subscription to remember.
    void ResetEntry() {
        productData = nullptr;
        _appManager = nullptr;
        for (const auto& label : {productName, itemPrice, amountOrder, totalPrice}) label->SetPlainText("");
        isUsed = false;
    }
    void AddButton() {
        if (!productData) return;
        _appManager->AddProductToCart(*productData);
        Refresh();
    }
    void RemoveButton() {
        if (!productData) return;
        _appManager->RemoveProductFromCart(*productData);
        Refresh();
    }
    // The cart line has to go first, while productData and _appManager are still set; ResetEntry
    // clears both. RemoveButton, in contrast, leaves the row in view.
    void CancelButton() {
        if (!productData) return;
        _appManager->RemoveProductFromCartList(*productData);
        Refresh();
        ResetEntry();
        GetObject().SetActive(false);
    }

private:
    // Dereferences productData and _appManager without a test, so callers check for a product
    // first.
    void Refresh() {
        amountOrder->SetPlainText(std::to_string(_appManager->GetProductCount(*productData)));
        totalPrice->SetPlainText(ShopPrice(_appManager->CalculateProductPrice(*productData)));
    }

    Handle<ImageBox> productSprite;
    Handle<LanguageText> productName;
    Handle<LanguageText> itemPrice;
    Handle<LanguageText> amountOrder;
    Handle<LanguageText> totalPrice;
    const P* productData = nullptr;
    Handle<C> _appManager;
    // True from the end of InitSummaryEntry until ResetEntry.
    bool isUsed = false;
};

}  // namespace varuk
