/*
 * Keeps a television's picture, sound and interaction text in step with one on/off flag. After the
 * start, the flag changes only in TurnTV; while it is set, OnFrame adds up the time and swaps in
 * another random picture whenever imgChangeDur has passed.
 */
#include "world/decor/InteractableTvScript.h"

#include "core/audio/AudioManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {

void InteractableTvScript::Describe(Type<InteractableTvScript>& type) {
    using Self = InteractableTvScript;
    type.Base<TriggerEventBaseClass>();
    type.Field("mesh", &Self::mesh).Required();
    type.Field("imgChangeDur", &Self::imgChangeDur);
    type.Field("offMat", &Self::offMat).Required();
    type.Field("tvMatList", &Self::tvMatList);
    type.Field("turnOnStringID", &Self::turnOnStringID).Names(TextIds());
    type.Field("turnOffStringID", &Self::turnOffStringID).Names(TextIds());
    type.Operation("TurnTV", &Self::TurnTV);
}
VARUK_REGISTER(InteractableTvScript);

void InteractableTvScript::OnStart() {
    TriggerEventBaseClass::OnStart();
    isOn = false;
    mesh->SetModel(offMat);
    // The text names what using the set will do next, so a set that is off carries the "turn on"
    // text.
    ChangeInteractionNameStringID(turnOnStringID);
}

void InteractableTvScript::TurnTV(bool turnOn) {
    isOn = turnOn;
    // Restarting the count gives the first picture after switching on its full time.
    timer = 0;
    if (const auto audio = AudioManager::Existing())
        audio->PlaySFXAtPoint(turnOn ? "Tv On" : "Tv Off", Position());
    if (turnOn) {
        ShowRandomChannel();
    } else {
        mesh->SetModel(offMat);
    }
    ChangeInteractionNameStringID(turnOn ? turnOffStringID : turnOnStringID);
}

void InteractableTvScript::ShowRandomChannel() {
    // Without channels the set still counts as on, but the screen keeps the model it had.
    if (tvMatList.empty()) return;
    // The current picture is not left out of the draw, so the same one can come twice running.
    mesh->SetModel(tvMatList[Random::Range(0, static_cast<int>(tvMatList.size()))]);
}

void InteractableTvScript::OnFrame() {
    // With fewer than two pictures there is nothing to change to.
    if (!isOn || tvMatList.size() < 2) return;
    timer += Time::Delta();
    if (timer < imgChangeDur) return;
    timer = 0;
    ShowRandomChannel();
}

}  // namespace varuk
