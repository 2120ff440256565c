#include "restaurant/kitchen/CloseUpView.h"

#include "core/game/GameInputManager.h"
#include "player/hub/PlayerScript.h"

namespace varuk {
namespace {

void SetInputFlags(bool upClose) {
    if (const auto input = GameInputManager::Existing()) {
        input->SetIsInUIPanel(upClose);
        input->SetIsEscapeDisabled(upClose);
    }
}

}  // namespace

void CloseUpView::Enter(Component& owner, Handle<Object> camera) {
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCam(true);
    // The dialogue camera takes over first, so that the view glides on to the station's.
    owner.After(0, [camera] {
        if (camera) camera->SetActive(true);
    });
    SetInputFlags(true);
}

void CloseUpView::Leave(Component& owner, Handle<Object> camera, std::function<void()> onBack) {
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCamDefaultBlendDur(kBlendSeconds);
    if (camera) camera->SetActive(false);
    // The world's prompts and controls come back with the view, not while it still glides over the station.
    owner.After(kBlendSeconds, [camera, onBack = std::move(onBack)] {
        if (const auto player = PlayerScript::Existing()) {
            player->SetDialogueCam(false);
            player->ResetDialogueCamDefaultBlendDur();
        }
        // Unless the player went up close again meanwhile.
        if (!camera || !camera->IsActiveSelf()) SetInputFlags(false);
        if (onBack) onBack();
    });
}

}  // namespace varuk
