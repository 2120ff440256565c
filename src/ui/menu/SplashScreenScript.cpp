/*
 * Locks the cursor, plays the opening animations and, before they have ended, sets off the closing
 * ones, to which it hands the loading of the following scene.
 */
#include "ui/menu/SplashScreenScript.h"

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scenes.h"
#include "ui/animation/AnimationGroup.h"

namespace varuk {
namespace {

/// The closing starts when this share of the opening has passed.
constexpr float kShareOfOpening = 0.6f;

void LoadNextScene() {
    Scenes& scenes = The<Scenes>();
    const std::vector<const Scene*> ordered = scenes.Ordered();
    const auto current = std::ranges::find(ordered, scenes.ActiveName(), &Scene::Id);
    // The distance is 0 when the active scene is not in the list and 1 when it is the last, so
    // this one test guards `current[1]` in both cases.
    if (ordered.end() - current < 2) throw Fault(fmt::format("No scene follows \"{}\"", scenes.ActiveName()));
    scenes.Load(current[1]->Id());
}

}  // namespace

void SplashScreenScript::Describe(Type<SplashScreenScript>& type) {
    type.Field("animOpen", &SplashScreenScript::animOpen).Required();
    type.Field("animClose", &SplashScreenScript::animClose).Required();
}
VARUK_REGISTER(SplashScreenScript);

void SplashScreenScript::OnStart() {
    The<Display>().SetCursorLocked(true);
    OpenAll(animOpen);
    // An opening of 2 seconds starts the closing after 1.2.
    After(kShareOfOpening * animOpen.front()->AnimOpenDur(), [this] { CloseAll(animClose, LoadNextScene); });
}

}  // namespace varuk
