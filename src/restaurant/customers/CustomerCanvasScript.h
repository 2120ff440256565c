#pragma once

#include "ui/controls/LookAtCamScript.h"

namespace varuk {

class AnimationOpenClose;
class Bar;
class LanguageText;
class TextLabel;

/// What a customer's dialogue line is about.
enum class CustomerDialogue { None = -1, Good = 0, TooSlow = 1, WrongOrder = 2, Annoyed = 3 };

/// The card over a customer's head, which faces the viewer: its number, its order with the patience left, a
/// line it says, and what it paid.
class CustomerCanvasScript : public LookAtCamScript {
public:
    static void Describe(Type<CustomerCanvasScript>& type);

    /// Instantly, or once the closing has played.
    void HideAllPanel(bool instant);
    /// Fish always; the rest as ordered.
    void ShowOrder(bool withRice, bool withLalap, bool withSambal);
    void UpdatePatienceTimer(float currTimer, float maxTimer);
    /// A tip below 0 is not shown; one of 0 is shown in the colour of complaint.
    void ShowPay(float money, float tip, bool showTip);
    /// A line of that kind, drawn at random; `None` hides it.
    void ShowDialogue(int type);
    void ShowDialogue(CustomerDialogue type) { ShowDialogue(static_cast<int>(type)); }

    Handle<TextLabel> custNumText;

private:
    void HidePanelsNow();

    Handle<AnimationOpenClose> anim;
    Handle<Object> dialoguePanel;
    Handle<Object> payPanel;
    Handle<Object> OrderPanel;
    Handle<Object> tipPanel;
    Handle<Object> tombiOrderIndicator;
    Handle<Object> nasiOrderIndicator;
    Handle<Object> lalapOrderIndicator;
    Handle<Object> sambalOrderIndicator;
    Handle<Bar> patienceTimer;
    Handle<TextLabel> tipText;
    Handle<TextLabel> payText;
    Handle<LanguageText> dialogueText;
    Color dialoguePositiveColor{0.2f, 0.6f, 0.3f, 1};
    Color dialogueNegativeColor{0.8f, 0.2f, 0.15f, 1};
    /// The tip's own colour, for a tip that is paid.
    Color tipColor = kWhite;
};

}  // namespace varuk
