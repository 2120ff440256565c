/*
 * Registers the relays and holds the two that filter, which can be set to pass on the player's
 * contacts alone.
 */
#include "world/scene/ContactRelays.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"

namespace varuk {
namespace {

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().Tag() == "Player";
}

}  // namespace

void TriggerEnterRelay::Describe(Type<TriggerEnterRelay>& type) {
    type.Base<EnterRelay>();
    type.Field("isTriggeredPlayerOnly", &TriggerEnterRelay::isTriggeredPlayerOnly);
}

void TriggerEnterRelay::OnTriggerEnter(Collider& other) {
    const auto game = GameManager::Existing();
    // In a scene without a game manager isPremanWild counts as false, and the player is let
    // through. A relay that is not set to the player skips both tests.
    if (isTriggeredPlayerOnly && (!IsPlayer(other) || (game && game->isPremanWild))) return;
    onEnter.Raise(other);
}

void TriggerExitRelay::Describe(Type<TriggerExitRelay>& type) {
    type.Base<ExitRelay>();
    type.Field("isTriggeredPlayerOnly", &TriggerExitRelay::isTriggeredPlayerOnly);
}

// Does not look at isPremanWild, so onExit can follow an entry for which onEnter was never raised.
void TriggerExitRelay::OnTriggerExit(Collider& other) {
    if (!isTriggeredPlayerOnly || IsPlayer(other)) onExit.Raise(other);
}

VARUK_REGISTER(TriggerEnterRelay);
VARUK_REGISTER(TriggerStayRelay);
VARUK_REGISTER(TriggerExitRelay);
VARUK_REGISTER(CollisionEnterRelay);
VARUK_REGISTER(CollisionStayRelay);
VARUK_REGISTER(CollisionExitRelay);
VARUK_REGISTER(TriggerEnter2DRelay);
VARUK_REGISTER(TriggerStay2DRelay);
VARUK_REGISTER(TriggerExit2DRelay);
VARUK_REGISTER(CollisionEnter2DRelay);
VARUK_REGISTER(CollisionStay2DRelay);
VARUK_REGISTER(CollisionExit2DRelay);

}  // namespace varuk
