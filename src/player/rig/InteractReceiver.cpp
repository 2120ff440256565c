/*
 * Passes interact and hover requests on as named operations, to its own object or to a list of
 * others. Neither gets through while the component is disabled, and interactions are also spaced
 * out in time.
 */
#include "player/rig/InteractReceiver.h"

#include "engine/time/Time.h"

namespace varuk {
namespace {

constexpr float kInteractDelay = 0.1f;

}  // namespace

void InteractReceiver::Describe(Type<InteractReceiver>& type) {
    type.Field("funcInteractName", &InteractReceiver::funcInteractName);
    type.Field("funcHoverName", &InteractReceiver::funcHoverName);
    type.Field("self", &InteractReceiver::self);
    type.Field("interactiveObjects", &InteractReceiver::interactiveObjects);
}
VARUK_REGISTER(InteractReceiver);

void InteractReceiver::InteractRequest() {
    if (!IsEnabled() || Time::Now() < nextInteractTime) return;
    // Set before sending, so an operation that leads straight back here is already refused.
    nextInteractTime = Time::Now() + kInteractDelay;
    Send(funcInteractName);
}

void InteractReceiver::HoverRequest() {
    if (IsEnabled()) Send(funcHoverName);
}

void InteractReceiver::Send(const std::string& operation) {
    // The choice yields a copy of the list, so an operation may change interactiveObjects without
    // upsetting the loop.
    for (const Handle<Object>& target :
         self ? std::vector<Handle<Object>>{GetObject()} : interactiveObjects) {
        if (target) target->Send(operation);
    }
}

}  // namespace varuk
