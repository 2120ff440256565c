/*
 * Checks a station's setup by its give interactions and names each one that would destroy the
 * given item itself.
 */
#include "restaurant/kitchen/KitchenChecks.h"

#include "engine/Engine.h"
#include "player/interaction/OnTriggerGiveItem.h"

namespace varuk {

// Inactive children are searched too, so that an interaction which is hidden during the check is
// still covered.
void RequireGivenItemsLeftToStation(const Object& station, Validation& validation) {
    for (const Handle<OnTriggerGiveItem>& give :
         station.GetAllInChildren<OnTriggerGiveItem>(Search::IncludeInactive))
        validation.Require(
            !give->immediateDestroyGivenItem,
            fmt::format("\"{}\" needs immediateDestroyGivenItem: false, or a refusal would still "
                        "take the item",
                        give->GetObject().Name()));
}

}  // namespace varuk
