/*
 * Connects a placed object to LevelXPManager's multiplier, using its item's ID as the kind and its
 * own object id as the instance. Both operations do nothing without a PickablesScript, an
 * itemToPlace or a manager.
 */
#include "progression/level/PickableXPMultiplierScript.h"

#include "engine/Engine.h"
#include "progression/level/LevelXPManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

void PickableXPMultiplierScript::Describe(Type<PickableXPMultiplierScript>& type) {
    using Self = PickableXPMultiplierScript;
    type.Field("xpMultiplierPercentage", &Self::xpMultiplierPercentage);
    type.Operation("ApplyMultiplier", &Self::ApplyMultiplier);
    type.Operation("RemoveMultiplier", &Self::RemoveMultiplier);
}
VARUK_REGISTER(PickableXPMultiplierScript);

void PickableXPMultiplierScript::ApplyMultiplier(bool isOnLoaded) {
    const auto pickable = Get<PickablesScript>();
    const auto level = LevelXPManager::Existing();
    if (!pickable || !pickable->itemToPlace || !level) return;
    // The percentage becomes a fraction, so 15 is passed as 0.15.
    level->AddXPMultiplierItem(pickable->itemToPlace->ItemID(), GetObject().Id(),
                               xpMultiplierPercentage / 100, isOnLoaded);
}

void PickableXPMultiplierScript::RemoveMultiplier() {
    const auto pickable = Get<PickablesScript>();
    const auto level = LevelXPManager::Existing();
    if (!pickable || !pickable->itemToPlace || !level) return;
    // The item and object ids must match those given to ApplyMultiplier, so itemToPlace has to be
    // still set and unchanged here.
    level->RemoveXPMultiplierItem(pickable->itemToPlace->ItemID(), GetObject().Id());
}

}  // namespace varuk
