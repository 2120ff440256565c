/*
 * Gives scenes small behaviours that need little or no code elsewhere: hiding after a delay,
 * spinning, raising an event when shown or hidden, opening a link and swapping a material. Each
 * component works on its own and shares no state with the others.
 */
#include "core/utilities/SceneHelpers.h"

#include "engine/Engine.h"
#include "engine/platform/Host.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {
namespace {

constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

void AutomaticallyDeactivateObject::Describe(Type<AutomaticallyDeactivateObject>& type) {
    type.Field("deactivateDelay", &AutomaticallyDeactivateObject::deactivateDelay);
}
VARUK_REGISTER(AutomaticallyDeactivateObject);

// Starts anew each time the object is enabled, and is stopped when it is disabled, so an old wait
// cannot hide a new showing. With a delay of 3 seconds, an object hidden after 2 and shown again
// waits the full 3.
Routine AutomaticallyDeactivateObject::Deactivate() {
    co_await Seconds(deactivateDelay);
    GetObject().SetActive(false);
}

void Rotate::Describe(Type<Rotate>& type) {
    type.State("angle", &Rotate::angle);
}
VARUK_REGISTER(Rotate);

void Rotate::OnFrame() {
    // Wrapping keeps the angle small, so that it does not lose precision as time goes on: 350 plus
    // a step of 20 gives 10. Only y changes; x and z stay as they were at start.
    angle.y = std::fmod(angle.y + kSpinDegreesPerSecond * Time::Delta(), 360.0f);
    GetObject().SetEuler(angle);
}

void EnableEventRelay::Describe(Type<EnableEventRelay>& type) {
    type.Field("enabledEvent", &EnableEventRelay::enabledEvent);
}
VARUK_REGISTER(EnableEventRelay);

void DisableEventRelay::Describe(Type<DisableEventRelay>& type) {
    type.Field("disabledEvent", &DisableEventRelay::disabledEvent);
}
VARUK_REGISTER(DisableEventRelay);

void OpenUrlScript::Describe(Type<OpenUrlScript>& type) {
    type.KeptUnplaced("the game links to no web page");
    type.Field("link", &OpenUrlScript::link).Required();
    type.Operation("OpenUrl", &OpenUrlScript::OpenUrl);
}
VARUK_REGISTER(OpenUrlScript);

void OpenUrlScript::OpenUrl() {
    if (!The<Host>().OpenLink(link)) Log::Warning("Could not open {}", link);
}

void ChangeMaterialScript::Describe(Type<ChangeMaterialScript>& type) {
    type.Field("skinnedMeshRenderer", &ChangeMaterialScript::skinnedMeshRenderer).Required();
    type.Field("index", &ChangeMaterialScript::index);
    type.Field("materialToChange", &ChangeMaterialScript::materialToChange);
    type.Operation("ChangeMaterial", &ChangeMaterialScript::ChangeMaterial);
}
VARUK_REGISTER(ChangeMaterialScript);

void ChangeMaterialScript::ChangeMaterial() {
    const std::vector<std::string> sections = skinnedMeshRenderer->SlotNames();
    // The index comes from content and may fit no section. With two sections, 0 and 1 pass, while
    // -1 and 2 change nothing.
    if (index < 0 || index >= std::ssize(sections)) return;
    // Slots are looked up by name, so the position is first turned into the section's name.
    skinnedMeshRenderer->GetSlot(sections[index]).material = materialToChange;
}

VARUK_REGISTER(LayersAndTags);

}  // namespace varuk
