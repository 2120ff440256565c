/*
 * Lets the player hand over the held item. CheckItem decides whether the trigger is offered and,
 * asked again on use, whether the exchange goes ahead. On success the listeners are told first and
 * the item is destroyed afterwards, if that is wanted; otherwise the failure event and an optional
 * notice follow.
 */
#include "player/interaction/OnTriggerGiveItem.h"

#include <algorithm>

#include "core/texts/LanguageLibraryManager.h"
#include "player/hands/PickupPlaceScript.h"
#include "ui/notices/Notices.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"

namespace varuk {

void OnTriggerGiveItem::Describe(Type<OnTriggerGiveItem>& type) {
    using Self = OnTriggerGiveItem;
    type.Field("requiredItems", &Self::requiredItems);
    type.Field("acceptsAnyItem", &Self::acceptsAnyItem);
    type.Field("requiredItemProperties", &Self::requiredItemProperties);
    type.Field("immediateDestroyGivenItem", &Self::immediateDestroyGivenItem);
    type.Field("notTheRequiredItemStringID", &Self::notTheRequiredItemStringID).Names(TextIds());
    type.Field("OnItemGiven", &Self::OnItemGiven);
    type.Field("OnObjectGiven", &Self::OnObjectGiven);
    type.Field("OnNotEnoughItems", &Self::OnNotEnoughItems);
}
VARUK_REGISTER(OnTriggerGiveItem);

bool OnTriggerGiveItem::CheckItem() const {
    const auto hands = PickupPlaceScript::Current();
    const BuildItem* held = hands ? hands->GetCurrHeldItemData() : nullptr;
    // An empty requiredItems matches nothing unless acceptsAnyItem is on, whereas an empty
    // property list below sets no condition.
    if (!held || (!acceptsAnyItem && std::ranges::count(requiredItems, held) == 0)) return false;
    if (requiredItemProperties.empty()) return true;
    const auto state = hands->GetCurrHeldItemProperty();
    // Once properties are listed, a held item without a property object is turned down. The whole
    // string must be equal to one of them.
    return state && std::ranges::count(requiredItemProperties, state->GetItemProperties()) > 0;
}

void OnTriggerGiveItem::OnInteract() {
    // Execute does not ask IsOffered and content can call it directly, so the hand is checked
    // again here.
    if (!CheckItem()) {
        OnNotEnoughItems.Raise();
        if (!notTheRequiredItemStringID.empty()) ShowNotice(notTheRequiredItemStringID);
        return;
    }
    PickupPlaceScript& hands = *PickupPlaceScript::Current();
    Object& given = *hands.GetCurrHeldItem();
    // Both events are raised while the item is still in the hand, so a listener can inspect it or
    // take it over.
    OnItemGiven.Raise(hands.GetCurrHeldItemData());
    OnObjectGiven.Raise(given);
    // A listener may have put something else into the hand.
    if (immediateDestroyGivenItem && hands.GetCurrHeldItem() == &given) hands.DestroyCurrHeldItem();
}

}  // namespace varuk
