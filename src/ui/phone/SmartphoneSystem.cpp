/*
 * Turns the phone's key and operations into requests to the screen manager, and applies what
 * holding the phone does to the player. OpenSmartphone opens the screen under kScreen;
 * SmartphoneUIScript then calls back TakenOut, and PutAway when it closes. Whether the phone is
 * open is asked from the phone each time, not stored here.
 */
#include "ui/phone/SmartphoneSystem.h"

#include "core/audio/AudioManager.h"
#include "core/roles/PlayerRole.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "ui/hud/GameHud.h"
#include "ui/phone/SmartphoneUIScript.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

void SmartphoneSystem::Describe(Type<SmartphoneSystem>& type) {
    type.Operation("OpenCloseSmartphone", &SmartphoneSystem::OpenCloseSmartphone);
    type.Operation("OpenSmartphone", &SmartphoneSystem::OpenSmartphone);
    type.Operation("CloseSmartphone", &SmartphoneSystem::CloseSmartphone);
}
VARUK_REGISTER(SmartphoneSystem);

Handle<SmartphoneUIScript> SmartphoneSystem::Phone() const {
    return GameUIScreensManager::Find<SmartphoneUIScript>();
}

bool SmartphoneSystem::IsSmartphoneOpen() const {
    const auto phone = Phone();
    return phone && phone->IsOpen();
}

bool SmartphoneSystem::IsAnimating() const {
    const auto phone = Phone();
    return phone && phone->IsAnimating();
}

void SmartphoneSystem::OnFrame() {
    if (The<Input>().Action("Tablet").WasPressed() && !GameUIScreensManager::IsCovered())
        OpenCloseSmartphone();
}

void SmartphoneSystem::OpenCloseSmartphone() {
    IsSmartphoneOpen() ? CloseSmartphone() : OpenSmartphone();
}

void SmartphoneSystem::OpenSmartphone() {
    // While the phone slides, both opening and closing are dropped, not queued, so a quick second
    // press has no effect.
    if (IsAnimating() || IsSmartphoneOpen()) return;
    const auto screens = GameUIScreensManager::Existing();
    if (screens) screens->OpenScreen(kScreen);
}

void SmartphoneSystem::CloseSmartphone() {
    if (IsAnimating() || !IsSmartphoneOpen()) return;
    const auto screens = GameUIScreensManager::Existing();
    // CloseCurrOpenedScreen closes whatever is on top, so the phone must be the top screen, or
    // another one would be closed in its place.
    if (screens && screens->IsOpen(kScreen)) screens->CloseCurrOpenedScreen();
}

void SmartphoneSystem::TakenOut() {
    if (const auto player = PlayerRole::Holder()) {
        player->SetPlayerCanMove(false, kLockSource);
        player->SetLook(false, kLockSource);
        player->SetCursor(true, kLockSource);
        player->AnimHandDown();
    }
    if (const auto screens = GameUIScreensManager::Existing()) screens->Hud().SetHotbar(false, kLockSource);
}

void SmartphoneSystem::PutAway() {
    if (const auto player = PlayerRole::Holder()) {
        // Each call undoes one from TakenOut under the same kLockSource; a new lock there needs
        // its release here.
        player->SetPlayerCanMove(true, kLockSource);
        player->SetLook(true, kLockSource);
        player->SetCursor(false, kLockSource);
        player->AnimHandUp();
    }
    if (const auto screens = GameUIScreensManager::Existing()) screens->Hud().SetHotbar(true, kLockSource);
    PlaySFX("Tablet Close");
}

}  // namespace varuk
