#pragma once

#include "engine/content/Asset.h"

namespace varuk {

class Template;

/// What a screen does when it is asked for during the tutorial. Each refusal shows a notice.
enum class DuringTutorial { Opens, Refuses, RefusesSilently, RefusesAfterItsSound };

/// A screen of the game scenes, and the rules by which it opens. Its ID is its key. The screen manager makes
/// a hidden copy of each one's template; entries that name the same template share the copy.
class GameScreen : public Asset {
public:
    static void Describe(Type<GameScreen>& type);

    /// Its root carries an `IUIScreen`.
    const Template* panel = nullptr;
    std::string sound;
    bool pause = false;
    /// The input action that opens it, and closes it again.
    std::string action;
    /// Opens on top of that screen, opening it first when nothing is open, and returns to it.
    const GameScreen* over = nullptr;
    /// Whether the "Menu" action closes it.
    bool closesOnMenu = true;

    DuringTutorial duringTutorial = DuringTutorial::Opens;
    /// Refuses with a notice until the scene has its saved state.
    bool needsLoadedGame = false;
    /// Stays shut while the held tool is in use.
    bool needsIdleHands = false;
    /// Stays shut while escape is disabled.
    bool needsEscape = false;
};

}  // namespace varuk
