#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class Button;
class LanguageText;

/// Offers the tip boost before a shift: a token, a video or neither. Every choice opens the stall.
class BoostTipUiScreen : public PanelScreen {
public:
    static void Describe(Type<BoostTipUiScreen>& type);

    void Init();
    void OnClickClose();
    void OnClickUseBtn();
    void OnClickAdsBtn();
    void SetVisualBoostTipOn(bool state);

private:
    void OnOpen() override { Init(); }
    static void StartShift();

    Handle<LanguageText> boostTipCounterText;
    Handle<Button> useBtn;
    Handle<Object> boostTipStatus;
};

}  // namespace varuk
