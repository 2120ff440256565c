/*
 * Turns the two look calls into OnHovered and OnUnhovered, with isHovered and a single pending end
 * shared between them.
 */
#include "player/interaction/GenericHoverableScript.h"

namespace varuk {

void GenericHoverableScript::Describe(Type<GenericHoverableScript>& type) {
    type.Field("OnHovered", &GenericHoverableScript::OnHovered);
    type.Field("OnUnhovered", &GenericHoverableScript::OnUnhovered);
    type.Field("unhoveredExecuteDelay", &GenericHoverableScript::unhoveredExecuteDelay);
    type.State("isHovered", &GenericHoverableScript::isHovered);
}
VARUK_REGISTER(GenericHoverableScript);

void GenericHoverableScript::Hovered() {
    // Looking back within the delay drops the pending end. isHovered is still true then, so
    // OnHovered is not raised a second time.
    pendingUnhover.Cancel();
    if (!std::exchange(isHovered, true)) OnHovered.Raise();
}

void GenericHoverableScript::Unhovered() {
    const auto end = [this] {
        OnUnhovered.Raise();
        isHovered = false;
    };
    // A repeated call starts the delay afresh: with a delay of 0.5, calls at 0 and 0.3 end the
    // hover at 0.8.
    pendingUnhover.Cancel();
    if (unhoveredExecuteDelay <= 0) return end();
    pendingUnhover = After(unhoveredExecuteDelay, end);
}

}  // namespace varuk
