/*
 * Lays out rows of slot buttons for the hand, a chest and the pages of the bags, and redraws them
 * when their list or the swapper reports a change. `Initialize` does the setup and may run many
 * times: it starts a fresh subscription, makes as many widgets as `SlotAmount` asks for and hands
 * them consecutive addresses. Subclasses that listen to more events must add them after the base
 * setup, which replaces the subscription. The bag grid first works out its pages, then builds the
 * tabs, and sets up the slots through `ChangeTab`.
 */
#include "world/inventory/screen/ItemSlotGrids.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "world/inventory/InventoryManager.h"
#include "world/inventory/screen/InventoryTab.h"
#include "world/inventory/screen/UISwapItemSlot.h"

namespace varuk {

void UIBaseListItemSlots::Describe(Type<UIBaseListItemSlots>& type) {
    type.Field("slotTemplate", &UIBaseListItemSlots::slotTemplate).Required();
    type.Field("slotAmount", &UIBaseListItemSlots::slotAmount);
    type.Operation("SortItem", &UIBaseListItemSlots::SortItem);
}
VARUK_REGISTER(UIHandItemSlots);
VARUK_REGISTER(UIChestItemSlots);

void UIBaseListItemSlots::OnEnable() {
    // Loading fills the lists without a word.
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void UIBaseListItemSlots::Initialize() {
    // Has to come before any `Add` below, since they are all tied to this object. Setting up again
    // would otherwise pile up refreshes on the same events.
    subscription = std::make_unique<Lifetime>();
    const auto refresh = [this] { RefreshItemSlotTemplate(); };
    // There is no list when no chest is open; the grid then has nothing to listen to.
    if (ItemSlots* list = FirstSlot().List()) {
        for (auto* event : {&list->onAdded, &list->onDestroyed, &list->onMoved})
            event->Add(Subscription(), refresh);
    }
    if (const auto swapper = GetInParent<UISwapItemSlot>()) swapper->onChanged.Add(Subscription(), refresh);

    widgets.InitializePooled(SlotAmount(), slotTemplate, &GetObject(), [](int index, auto& widget) {
        widget.GetObject().SetName(fmt::format("Slot {}", index + 1));
        widget.GetObject().SetActive(true);
    });
    RefreshItemSlotTemplate();
}

void UIBaseListItemSlots::RefreshItemSlotTemplate() {
    // Widgets take addresses in order: from first slot 20, ten widgets show slots 20 to 29.
    SlotAddress slot = FirstSlot();
    for (const auto& widget : Widgets()) {
        widget->SetData(slot);
        ++slot.index;
    }
}

void UIBaseListItemSlots::SortItem(ItemSortTypeEnum sortType) {
    const SlotAddress first = FirstSlot();
    // Sorts just the slots on show, in ascending order: a page of 20 that starts at slot 20 sorts
    // 20 to 39, and items on other pages stay put.
    if (ItemSlots* list = first.List()) list->SortItem({sortType}, {first.index, first.index + SlotAmount()});
    // Sorting raises no event, so the grid must redraw itself.
    RefreshItemSlotTemplate();
}

void UIHandItemSlots::Initialize() {
    UIBaseListItemSlots::Initialize();
    // The number of widgets depends on the list's size, so a change calls for a full setup and not
    // just a redraw.
    InventoryManager::Instance()->onListHandItemSlotAmountChanged.Add(Subscription(),
                                                                      [this] { Initialize(); });
    if (const auto hands = PickupPlaceScript::Current()) {
        hands->OnSlotsChanged.Add(Subscription(), [this] { ShowSelection(); });
        ShowSelection();
    }
}

void UIHandItemSlots::ShowSelection() {
    // `Current()` is not checked here; `Initialize` calls and subscribes this method only when
    // there are hands.
    const int selected = PickupPlaceScript::Current()->CurrSelectedItemIdx();
    for (const auto& button : GetAllInChildren<HotbarButtonScript>()) {
        button->SetSelected(button->Address().index == selected);
    }
}

int UIHandItemSlots::SlotAmount() const {
    return FirstSlot().List()->UsableCount();
}

int UIChestItemSlots::SlotAmount() const {
    const ItemSlots* list = FirstSlot().List();
    return list ? list->Count() : 0;
}

void UIBagItemSlots::Describe(Type<UIBagItemSlots>& type) {
    type.Base<UIBaseListItemSlots>();
    type.Field("tabTemplate", &UIBagItemSlots::tabTemplate).Required();
    type.Field("tabParent", &UIBagItemSlots::tabParent).Required();
    type.State("currTab", &UIBagItemSlots::currTab);
}
VARUK_REGISTER(UIBagItemSlots);

void UIBagItemSlots::Validate(Validation& validation) const {
    // `ListPages` takes a remainder by this number, so zero would divide by zero.
    validation.Require(SlotAmount() > 0, "a page needs slots");
}

void UIBagItemSlots::Initialize() {
    ListPages();
    const int pageCount = static_cast<int>(pages.size());
    const auto setUp = [this](int index, InventoryTab& tab) {
        tab.GetObject().SetActive(true);
        tab.Show(index + 1, pages[index].list == InventoryTypeEnum::QuestBag,
                 [this, index] { ChangeTab(index); });
    };
    // A single page needs no tabs, so none are made.
    tabs.InitializePooled(pageCount > 1 ? pageCount : 0, tabTemplate, tabParent, setUp);
    // Returns to the page that was open, or the nearest one if there are now fewer.
    ChangeTab(currTab);
}

void UIBagItemSlots::ListPages() {
    pages.clear();
    for (const InventoryTypeEnum type : {InventoryTypeEnum::GlobalBag, InventoryTypeEnum::QuestBag}) {
        ItemSlots& list = InventoryManager::Instance()->GetListInventory(type);
        for (const ItemDataRuntime& slot : list) {
            // Rounds down to the start of the page: with 20 slots a page, slot 27 gives 27 - 7 =
            // 20.
            const SlotAddress page{type, slot.ItemSlot - slot.ItemSlot % SlotAmount()};
            // Bag pages are listed even when empty, quest pages only if they hold something. With
            // 20 slots a page, quest items in slots 3 and 45 give the pages at 0 and 40.
            const bool isWorthShowing = type == InventoryTypeEnum::GlobalBag || slot.ItemData;
            // Slots are visited in order, so a page already listed can only be the last one.
            if (isWorthShowing && (pages.empty() || pages.back() != page)) pages.push_back(page);
        }
    }
    // Keeps at least one page, which the clamp in `ChangeTab` needs for a valid range.
    if (pages.empty()) pages.push_back({InventoryTypeEnum::GlobalBag});
}

void UIBagItemSlots::ChangeTab(int index) {
    currTab = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    for (int tab = 0; tab < tabs.Count(); ++tab) tabs[tab]->SetSelected(tab == currTab);
    // Calls the base version on purpose: this class's own `Initialize` ends in `ChangeTab` and
    // would recurse without end.
    UIBaseListItemSlots::Initialize();
    InventoryManager::Instance()->onListGlobalBagItemSlotAmountChanged.Add(Subscription(),
                                                                           [this] { Initialize(); });
}

}  // namespace varuk
