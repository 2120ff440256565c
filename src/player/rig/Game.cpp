#include "player/rig/Game.h"

#include "engine/Engine.h"
#include "engine/platform/Display.h"

namespace varuk {
namespace {

/// Before the scene's managers, which may ask for the player as they set up.
constexpr int kInitOrder = -200;

}  // namespace

VARUK_REGISTER(Game);

void Game::Release() {
    The<Display>().SetCursorLocked(false);
}

void GameInit::Describe(Type<GameInit>& type) {
    type.Order(kInitOrder);
    type.Field("rig", &GameInit::rig).Required();
}
VARUK_REGISTER(GameInit);

void GameInit::Init() {
    if (!Game::HasInstance()) rig->Spawn({.position = Position(), .rotation = Rotation()});
}

}  // namespace varuk
