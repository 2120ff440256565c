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
    type.KeptUnplaced(
        "a zone that a scene may give a reaction to whoever walks in, at some hours or by chance");
}
VARUK_REGISTER(GenericOnTriggerEnterEventScript);

void GenericOnTriggerEnterEventScript::OnStart() {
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
    // Only a first guess: the zone itself follows at the clock's next change.
    const float time = clock->timeOfDay;
    isTriggerActive = time >= timeStartAvailable ? time >= timeStopAvailable : true;
}

void GenericOnTriggerEnterEventScript::CheckTime(int, int, float timeOfDay) {
    if (isAvailableAllTheTime) return;
    const bool isInside = timeStartAvailable < timeStopAvailable
                              ? timeOfDay >= timeStartAvailable && timeOfDay < timeStopAvailable
                              : timeOfDay >= timeStartAvailable || timeOfDay < timeStopAvailable;
    if (isInside == isTriggerActive) return;
    isTriggerActive = isInside;
    if (_col) _col->SetEnabled(isInside);
}

void GenericOnTriggerEnterEventScript::Entered(Collider&) {
    onEnter.Raise();
    if (_isRandom && _randomChance > Random::Range(1, 100)) onEnterRandomChance.Raise();
}

}  // namespace varuk
