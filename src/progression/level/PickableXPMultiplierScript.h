#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// Makes a placed item raise the player's XP multiplier while it stands. Its item's events call the two
/// operations: placing and loading apply, taking up and destroying remove.
class PickableXPMultiplierScript : public Component {
public:
    static void Describe(Type<PickableXPMultiplierScript>& type);

    void ApplyMultiplier(bool isOnLoaded);
    void RemoveMultiplier();

private:
    /// In percent.
    float xpMultiplierPercentage = 0;
};

}  // namespace varuk
