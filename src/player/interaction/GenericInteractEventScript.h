#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

/// An interaction whose work is whatever content, or a listener, binds to `onInteract`.
class GenericInteractEventScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<GenericInteractEventScript>& type);

    Event<> onInteract;

protected:
    void OnInteract() override { onInteract.Raise(); }
};

}  // namespace varuk
