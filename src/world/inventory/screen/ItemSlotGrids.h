#pragma once

#include <memory>

#include "core/pools/PooledComponent.h"
#include "world/inventory/screen/ItemSlotButtons.h"

namespace varuk {

class InventoryTab;

/// Fills its object with slot widgets, named "Slot 1" and on, and keeps them in step with a list while shown.
class UIBaseListItemSlots : public Component {
public:
    static void Describe(Type<UIBaseListItemSlots>& type);

    /// Looks its list up anew, follows it, and shows it.
    virtual void Initialize();
    void RefreshItemSlotTemplate();
    /// Sorts the slots that it shows.
    void SortItem(ItemSortTypeEnum sortType);

protected:
    /// What the first widget shows.
    virtual SlotAddress FirstSlot() const = 0;
    /// The number of widgets.
    virtual int SlotAmount() const { return slotAmount; }
    const std::vector<Handle<BaseItemSlotButtonScript>>& Widgets() const { return widgets.ListUsed(); }
    /// The owner for listeners that last until it is hidden or initialised again.
    const Lifetime* Subscription() const { return subscription.get(); }

private:
    void OnEnable() override;
    void OnDisable() override { subscription.reset(); }

    TemplateOf<BaseItemSlotButtonScript> slotTemplate;
    int slotAmount = 0;

    PooledComponent<BaseItemSlotButtonScript> widgets;
    std::unique_ptr<Lifetime> subscription;
};

/// The hotbar, on the HUD and on the inventory screen.
class UIHandItemSlots : public UIBaseListItemSlots {
public:
    void Initialize() override;

private:
    SlotAddress FirstSlot() const override { return {InventoryTypeEnum::Hand}; }
    int SlotAmount() const override;
    void ShowSelection();
};

class UIChestItemSlots : public UIBaseListItemSlots {
private:
    SlotAddress FirstSlot() const override { return {}; }
    int SlotAmount() const override;
};

/// The bag, a page at a time, with a tab for each page when there are several. While the quest bag holds
/// something, its pages follow.
class UIBagItemSlots : public UIBaseListItemSlots {
public:
    static void Describe(Type<UIBagItemSlots>& type);

    void Initialize() override;
    int CurrTab() const { return currTab; }
    void ChangeTab(int index);

    void Validate(Validation& validation) const override;

private:
    SlotAddress FirstSlot() const override { return pages.at(currTab); }
    void ListPages();

    TemplateOf<InventoryTab> tabTemplate;
    Handle<Object> tabParent;

    PooledComponent<InventoryTab> tabs;
    /// The first slot of each.
    std::vector<SlotAddress> pages;
    int currTab = 0;
};

}  // namespace varuk
