/*
 * Passes entries from a relay on as events, and opens or closes the zone's collider by the clock.
 * OnStart finds the parts and, once the game has initialised, FollowClock either marks the zone
 * active for good or subscribes CheckTime to the clock. isTriggerActive mirrors the last state
 * set, but Entered does not read it, so closing the zone works through the collider alone.
 */
#include "player/interaction/GenericOnTriggerEnterEventScript.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "world/clock/DayNightManager.h"
#include "world/scene/ContactRelays.h"

namespace varuk {

void GenericOnTriggerEnterEventScript::Describe(Type<GenericOnTriggerEnterEventScript>& type) {
    using Self = GenericOnTriggerEnterEventScript;
    type.Field("onEnter", &Self::onEnter);
    type.Field("isAvailableAllTheTime", &Self::isAvailableAllTheTime);
    type.Field("timeStartAvailable", &Self::timeStartAvailable);
    type.Field("timeStopAvailable", &Self::timeStopAvailable);
    type.Field("_isRandom", &Self::_isRandom);
    type.Field("_randomChance", &Self::_randomChance);
    type.Field("onEnterRandomChance", &Self::onEnterRandomChance);
    type.Field("_onTrigger", &Self::_onTrigger);
    type.Field("_col", &Self::_col);
    type.State("isTriggerActive", &Self::isTriggerActive);
    type.Operation("CheckTime", &Self::CheckTime);
}
VARUK_REGISTER(GenericOnTriggerEnterEventScript);

void GenericOnTriggerEnterEventScript::OnStart() {
    // What content has set wins over the object's own component. If no relay is found either way,
    // nothing calls Entered.
    if (!_col) _col = Get<Collider>();
    if (!_onTrigger) _onTrigger = Get<TriggerEnterRelay>();
    if (_onTrigger) _onTrigger->onEnter.Add(this, &GenericOnTriggerEnterEventScript::Entered);
    GameManager::WaitUntilInitialize(this, [this] { FollowClock(); });
}

void GenericOnTriggerEnterEventScript::FollowClock() {
    if (isAvailableAllTheTime) {
        isTriggerActive = true;
        return;
    }
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->timeChanged.Add(this, &GenericOnTriggerEnterEventScript::CheckTime);
    // The clock stands still after a load until the day's shift opens, so the zone is set at once.
    Open(IsInsideHours(clock->timeOfDay));
}

// The start counts and the stop does not: 8 to 17 is open at 8 and closed at 17. With a start
// later than the stop, one side of midnight is enough: 22 to 4 is open at 23 and at 3, but not at
// 12. Equal hours are open all day.
bool GenericOnTriggerEnterEventScript::IsInsideHours(float timeOfDay) const {
    return timeStartAvailable < timeStopAvailable
               ? timeOfDay >= timeStartAvailable && timeOfDay < timeStopAvailable
               : timeOfDay >= timeStartAvailable || timeOfDay < timeStopAvailable;
}

void GenericOnTriggerEnterEventScript::CheckTime(int, int, float timeOfDay) {
    if (isAvailableAllTheTime) return;
    // The collider is touched only when the state changes, not at each turn of the clock.
    if (IsInsideHours(timeOfDay) != isTriggerActive) Open(!isTriggerActive);
}

void GenericOnTriggerEnterEventScript::Open(bool isOpen) {
    isTriggerActive = isOpen;
    if (_col) _col->SetEnabled(isOpen);
}

void GenericOnTriggerEnterEventScript::Entered(Collider&) {
    onEnter.Raise();
    if (_isRandom && _randomChance > Random::Range(1, 100)) onEnterRandomChance.Raise();
}

}  // namespace varuk
