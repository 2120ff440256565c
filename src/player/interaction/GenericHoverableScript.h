#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "player/interaction/IHoverableObject.h"

namespace varuk {

/// Turns the player's look into events. A glance away that is shorter than the delay does not count.
class GenericHoverableScript : public Component, public IHoverableObject {
public:
    static void Describe(Type<GenericHoverableScript>& type);

    void Hovered() override;
    void Unhovered() override;
    bool IsHovered() const { return isHovered; }

    Event<> OnHovered;
    Event<> OnUnhovered;

private:
    float unhoveredExecuteDelay = 0;

    bool isHovered = false;
    Tween pendingUnhover;
};

}  // namespace varuk
