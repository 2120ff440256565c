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
    owner.After(kBlendSeconds, [onBack = std::move(onBack)] {
        if (const auto player = PlayerScript::Existing()) {
            player->SetDialogueCam(false);
            player->ResetDialogueCamDefaultBlendDur();
        }
        if (onBack) onBack();
    });
    SetInputFlags(false);
}

}  // namespace varuk
