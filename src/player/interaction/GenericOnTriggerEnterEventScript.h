#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class Collider;
class TriggerEnterRelay;

/// Raises `onEnter` when something enters the zone of its relay; perhaps only at some hours of the day, and
/// perhaps `onEnterRandomChance` too, by chance.
class GenericOnTriggerEnterEventScript : public Component {
public:
    static void Describe(Type<GenericOnTriggerEnterEventScript>& type);

    /// Switches the zone on inside the hours and off outside them, as the clock turns.
    void CheckTime(int hour, int minute, float timeOfDay);
    bool IsTriggerActive() const { return isTriggerActive; }

    Event<> onEnter;
    Event<> onEnterRandomChance;
    bool isAvailableAllTheTime = true;
    /// The hours from the first up to the second; they may run across midnight.
    float timeStartAvailable = 0;
    float timeStopAvailable = 0;
    bool _isRandom = false;
    /// Per cent of the entries that raise `onEnterRandomChance`.
    int _randomChance = 50;
    /// Its object's own unless content names others.
    Handle<TriggerEnterRelay> _onTrigger;
    Handle<Collider> _col;

private:
    void OnStart() override;
    void FollowClock();
    bool IsInsideHours(float timeOfDay) const;
    void Open(bool isOpen);
    void Entered(Collider& other);

    bool isTriggerActive = false;
};

}  // namespace varuk
