/*
 * Registers the click sources and gates one family: while `isEnable` is false its frames read no
 * pointer, so they raise no events.
 */
#include "player/gestures/ClickControllers.h"

namespace varuk {

VARUK_REGISTER(ClickEventsController);
VARUK_REGISTER(ClickController);
VARUK_REGISTER(ClickAndTouchEventHandler);
VARUK_REGISTER(ClickAndTouchController);

void ClickAndTouchEventHandler::Describe(Type<ClickAndTouchEventHandler>& type) {
    type.Base<ClickEventSource>();
    type.Field("isEnable", &ClickAndTouchEventHandler::isEnable);
}

void ClickAndTouchEventHandler::OnFrame() {
    if (isEnable) ClickEventSource::OnFrame();
}

}  // namespace varuk
