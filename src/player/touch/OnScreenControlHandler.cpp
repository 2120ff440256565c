/*
 * Passes a 2D value from an event straight on to `Input` under `controlPath`, which content must
 * choose from the known paths; the component keeps no value itself.
 */
#include "player/touch/OnScreenControlHandler.h"

#include "engine/input/Input.h"

namespace varuk {

void OnScreenControlHandler::Describe(Type<OnScreenControlHandler>& type) {
    type.Field("controlPath", &OnScreenControlHandler::controlPath).Required().Names(Controls::Paths());
    type.Operation("SendValue", &OnScreenControlHandler::SendValue);
}
VARUK_REGISTER(OnScreenControlHandler);

void OnScreenControlHandler::SendValue(Vec2 value) {
    The<Input>().SendOnScreen(controlPath, value);
}

}  // namespace varuk
