/*
 * Holds the lamps' mode as a number that can be saved, and raises an event whenever a mode is
 * loaded or the switch is pressed.
 */
#include "world/clock/LightSwitchManager.h"

#include "engine/Engine.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

// Must match the number of modes in the enum; a mode beyond it could be neither reached nor
// loaded.
constexpr int kStateCount = 3;

}  // namespace

void LightSwitchManager::Describe(Type<LightSwitchManager>& type) {
    type.Field("OnStateChanged", &LightSwitchManager::OnStateChanged);
    type.State("currState", &LightSwitchManager::currState);
    type.Operation("ChangeState", &LightSwitchManager::ChangeState);
}
VARUK_REGISTER(LightSwitchManager);

void LightSwitchManager::ChangeState() {
    // From On, 1 + 1 gives Off; from Off, 3 % 3 gives Auto.
    Load((Save() + 1) % kStateCount);
}

void LightSwitchManager::Load(int savedState) {
    const bool isKnown = savedState >= 0 && savedState < kStateCount;
    // A number outside 0 to 2 falls back to Auto. The event follows even when the mode stays the
    // same.
    currState = isKnown ? static_cast<LightSwitchStateEnum>(savedState) : LightSwitchStateEnum::Auto;
    OnStateChanged.Raise(currState);
}

bool LightSwitchManager::IsObjectInArea(const Object& object) const {
    const auto storage = PlacedObjectStorage::Existing();
    return storage && storage->IsInSaveArea(object.Position());
}

}  // namespace varuk
