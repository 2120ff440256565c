#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class LightSwitchStateEnum { Auto, On, Off };

/// The mode of the scene's light switch, which the player's own lamps obey.
class LightSwitchManager : public SceneInstance<LightSwitchManager> {
public:
    static void Describe(Type<LightSwitchManager>& type);

    LightSwitchStateEnum CurrState() const { return currState; }
    /// To the next mode, and from the last to the first.
    void ChangeState();
    int Save() const { return static_cast<int>(currState); }
    void Load(int savedState);

    /// Whether it stands in one of the areas in which placed items are kept.
    bool IsObjectInArea(const Object& object) const;

    Event<LightSwitchStateEnum> OnStateChanged;

private:
    LightSwitchStateEnum currState = LightSwitchStateEnum::Auto;
};

}  // namespace varuk
