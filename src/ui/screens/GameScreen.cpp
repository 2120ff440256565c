/*
 * Binds the fields of a GameScreen entry to their names in the content, so that a screen's rules
 * are data and not code. Only the panel is required, as the screen manager spawns from it without
 * a check; the others have defaults in the class.
 */
#include "ui/screens/GameScreen.h"

#include "engine/audio/Sound.h"
#include "engine/content/Content.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Template.h"

namespace varuk {

void GameScreen::Describe(Type<GameScreen>& type) {
    type.Field("panel", &GameScreen::panel).Required();
    type.Field("sound", &GameScreen::sound).Names(AssetIds<Sound>());
    type.Field("pause", &GameScreen::pause);
    type.Field("action", &GameScreen::action).Names(InputActions::Names());
    type.Field("over", &GameScreen::over);
    type.Field("closesOnMenu", &GameScreen::closesOnMenu);
    type.Field("duringTutorial", &GameScreen::duringTutorial);
    type.Field("needsLoadedGame", &GameScreen::needsLoadedGame);
    type.Field("needsIdleHands", &GameScreen::needsIdleHands);
    type.Field("needsEscape", &GameScreen::needsEscape);
}
VARUK_REGISTER(GameScreen);

}  // namespace varuk
