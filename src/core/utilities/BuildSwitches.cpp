/*
 * Shows or hides lists of objects once, at start, by the kind of build, the device or the saved
 * gender, and takes the cheat panel away. The three build activators pass on constants of
 * BuildKind, which are all false, so each hides its first set and shows its second. The device
 * comes from the display and the gender from the save, which is read only after the game manager
 * reports that it is ready.
 */
#include "core/utilities/BuildSwitches.h"

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/platform/Display.h"

namespace varuk {
namespace {

// The saved gender that shows the first set. With another value, such as 1, the first set is
// hidden and the second shown.
constexpr int kMale = 0;

}  // namespace

void DemoVersionObjectActivator::Describe(Type<DemoVersionObjectActivator>& type) {
    type.Field("objectsInDemo", &DemoVersionObjectActivator::objectsInDemo);
    type.KeptUnplaced("switches what only a demo build shows, and the game is no demo build");
}
VARUK_REGISTER(DemoVersionObjectActivator);

void InternalBuildObjectActivator::Describe(Type<InternalBuildObjectActivator>& type) {
    type.Field("objectsInInternalBuild", &InternalBuildObjectActivator::objectsInInternalBuild);
    type.KeptUnplaced("switches what only an internal build shows, and the game is no internal build");
}
VARUK_REGISTER(InternalBuildObjectActivator);

void EventDemoBuildObjectActivator::Describe(Type<EventDemoBuildObjectActivator>& type) {
    type.Field("objectsInEventDemoBuild", &EventDemoBuildObjectActivator::objectsInEventDemoBuild);
    type.KeptUnplaced("switches what only a build for shows and fairs shows, and the game is no such build");
}
VARUK_REGISTER(EventDemoBuildObjectActivator);

void MobilePCObjectActivator::Describe(Type<MobilePCObjectActivator>& type) {
    type.Field("activeOnMobile", &MobilePCObjectActivator::activeOnMobile);
    type.Field("activeOnPC", &MobilePCObjectActivator::activeOnPC);
    type.Operation("SetState", &MobilePCObjectActivator::SetState);
}
VARUK_REGISTER(MobilePCObjectActivator);

void MobilePCObjectActivator::OnStart() {
    SetState(The<Display>().IsMobile());
}

// Sets both lists on each call, so it can be called again to switch over. The PC list comes last
// and wins for an object in both: with `isMobile` true that object ends up hidden.
void MobilePCObjectActivator::SetState(bool isMobile) {
    SetAllActive(activeOnMobile, isMobile);
    SetAllActive(activeOnPC, !isMobile);
}

void PlayerGenderObjectActivator::Describe(Type<PlayerGenderObjectActivator>& type) {
    type.KeptUnplaced(
        "the game never asks the player's gender, so the saved one stays as it began and nothing is shown or "
        "hidden by it");
    type.Field("objectsActiveIfMale", &PlayerGenderObjectActivator::objectsActiveIfMale);
}
VARUK_REGISTER(PlayerGenderObjectActivator);

void PlayerGenderObjectActivator::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        // The save is read inside the callback, not when it is handed over, so the value is the
        // one that holds after loading.
        objectsActiveIfMale.ActivateDeactivateObjects(OfflineDataManager::Instance()->gender == kMale);
    });
}

void CheatsUiScript::Describe(Type<CheatsUiScript>& type) {
    type.Field("cheatsPanel", &CheatsUiScript::cheatsPanel);
    type.KeptUnplaced(
        "removes itself and its panel as soon as it is made, so no player ever sees the cheats");
}
VARUK_REGISTER(CheatsUiScript);

void CheatsUiScript::OnCreate() {
    GetObject().Destroy();
    // The panel is an object of its own to this script, so it is switched off separately. An empty
    // handle is passed over.
    if (cheatsPanel) cheatsPanel->SetActive(false);
}

}  // namespace varuk
