/*
 * Lets the player start a shift with or without a tip boost. Opening the screen shows the token
 * count; closing it starts the shift plainly, while a token or a rewarded video turns the boost on
 * first. The paths meet in StartShift, after the screen has closed.
 */
#include "business/shift/BoostTipUiScreen.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "progression/ads/BrevantAdsManager.h"
#include "ui/notices/Notices.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void BoostTipUiScreen::Describe(Type<BoostTipUiScreen>& type) {
    using Self = BoostTipUiScreen;
    type.Base<PanelScreen>();
    type.Field("boostTipCounterText", &Self::boostTipCounterText).Required();
    type.Field("useBtn", &Self::useBtn).Required();
    type.Field("boostTipStatus", &Self::boostTipStatus);
    type.Operation("OnClickClose", &Self::OnClickClose);
    type.Operation("OnClickUseBtn", &Self::OnClickUseBtn);
    type.Operation("OnClickAdsBtn", &Self::OnClickAdsBtn);
}
VARUK_REGISTER(BoostTipUiScreen);

void BoostTipUiScreen::Init() {
    const auto game = GameManager::Existing();
    // Without a game manager the count is 0, which also disables the use button.
    const int tokens = game ? game->boostTip : 0;
    boostTipCounterText->SetStringIDText("boost-tip-current-value", {{"{value}", tokens}});
    useBtn->SetInteractable(tokens > 0);
}

void BoostTipUiScreen::StartShift() {
    if (const auto stall = StallRole::Holder()) stall->StartShift();
    ShowNotice("popup-varuk-opened");
    PlaySFX("Open Close");
}

void BoostTipUiScreen::OnClickClose() {
    CloseUI();
    StartShift();
}

void BoostTipUiScreen::OnClickUseBtn() {
    CloseUI();
    const auto game = GameManager::Existing();
    // Tested again, because the button reflects the count at the last Init. With no token left the
    // shift starts without the boost.
    if (game && game->boostTip > 0) {
        if (const auto stall = StallRole::Holder()) stall->SetBoostTipOn(true);
        --game->boostTip;
        PlaySFX("Claim Achievement");
    }
    StartShift();
}

void BoostTipUiScreen::OnClickAdsBtn() {
    // A failed video tells of itself, and leaves the choice open.
    BrevantAdsManager::Instance()->ShowRewarded([this] {
        // Runs from the reward callback, not at the click, so the screen stays open until then.
        // The boost goes on before StartShift.
        if (const auto stall = StallRole::Holder()) stall->SetBoostTipOn(true);
        PlaySFX("Claim Achievement");
        CloseUI();
        StartShift();
    });
}

void BoostTipUiScreen::SetVisualBoostTipOn(bool state) {
    if (boostTipStatus) boostTipStatus->SetActive(state);
}

}  // namespace varuk
