/*
 * Registers the type and exposes onInteract as a field, so that content can bind to it.
 */
#include "player/interaction/GenericInteractEventScript.h"

namespace varuk {

void GenericInteractEventScript::Describe(Type<GenericInteractEventScript>& type) {
    type.Field("onInteract", &GenericInteractEventScript::onInteract);
}
VARUK_REGISTER(GenericInteractEventScript);

}  // namespace varuk
