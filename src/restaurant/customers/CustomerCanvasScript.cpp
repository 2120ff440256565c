/*
 * Drives the card over a customer's head by switching its panels on and off and filling in their
 * texts. The order view and the pay view both shut the order, pay and dialogue panels before
 * opening their own, so the two are never up together. A spoken line shuts nothing, which lets it
 * stand beside the pay view, but it has to be asked for after that view, whose opening would hide
 * it.
 */
#include "restaurant/customers/CustomerCanvasScript.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Rows follow the values of `CustomerDialogue`, since the kind of line serves as the row index: 2,
// a wrong order, draws from the third row.
constexpr std::array<std::array<const char*, 3>, 4> kLines{{
    {"customer-good-rating-1", "customer-good-rating-2", "customer-good-rating-3"},
    {"customer-bad-rating-slow-1", "customer-bad-rating-slow-2", "customer-bad-rating-slow-3"},
    {"customer-bad-rating-wrong-order-1", "customer-bad-rating-wrong-order-2",
     "customer-bad-rating-wrong-order-3"},
    {"customer-bad-rating-annoyed-1", "customer-bad-rating-annoyed-2", "customer-bad-rating-annoyed-3"},
}};

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a game manager the bare number is shown, rounded to no decimals: 12.4 becomes 12.
std::string Amount(float money) {
    const auto game = GameManager::Existing();
    if (!game) return fmt::format("{:.0f}", money);
    return game->GetFormattedCurrency(MoneyType::Kp, money, {.roundToNoDecimals = true});
}

}  // namespace

void CustomerCanvasScript::Describe(Type<CustomerCanvasScript>& type) {
    using Self = CustomerCanvasScript;
    type.Base<LookAtCamScript>();
    type.Field("anim", &Self::anim).Required();
    type.Field("dialoguePanel", &Self::dialoguePanel).Required();
    type.Field("payPanel", &Self::payPanel).Required();
    type.Field("OrderPanel", &Self::OrderPanel).Required();
    type.Field("tipPanel", &Self::tipPanel).Required();
    type.Field("custNumText", &Self::custNumText).Required();
    type.Field("tombiOrderIndicator", &Self::tombiOrderIndicator).Required();
    type.Field("nasiOrderIndicator", &Self::nasiOrderIndicator).Required();
    type.Field("lalapOrderIndicator", &Self::lalapOrderIndicator).Required();
    type.Field("sambalOrderIndicator", &Self::sambalOrderIndicator).Required();
    type.Field("patienceTimer", &Self::patienceTimer).Required();
    type.Field("tipText", &Self::tipText).Required();
    type.Field("payText", &Self::payText).Required();
    type.Field("dialogueText", &Self::dialogueText).Required();
    type.Field("dialoguePositiveColor", &Self::dialoguePositiveColor);
    type.Field("dialogueNegativeColor", &Self::dialogueNegativeColor);
    type.Field("tipColor", &Self::tipColor);
}
VARUK_REGISTER(CustomerCanvasScript);

void CustomerCanvasScript::HidePanelsNow() {
    Show(payPanel, false);
    Show(dialoguePanel, false);
    Show(OrderPanel, false);
}

void CustomerCanvasScript::HideAllPanel(bool instant) {
    if (instant) return HidePanelsNow();
    // The closing animation may outlast the customer, so the callback holds a handle and hides the
    // panels only if the card still exists.
    const Handle<CustomerCanvasScript> self = this;
    anim->AnimationClose({.onDoneAnimating = [self] {
        if (self) self->HidePanelsNow();
    }});
}

void CustomerCanvasScript::ShowOrder(bool withRice, bool withLalap, bool withSambal) {
    HidePanelsNow();
    anim->AnimationOpen();
    Show(OrderPanel, true);
    Show(tombiOrderIndicator, true);
    Show(nasiOrderIndicator, withRice);
    Show(lalapOrderIndicator, withLalap);
    Show(sambalOrderIndicator, withSambal);
}

void CustomerCanvasScript::UpdatePatienceTimer(float currTimer, float maxTimer) {
    // The bar takes a share of the whole: 15 of 60 seconds gives 0.25. A maximum of 0 gives an
    // empty share instead of a division by zero.
    patienceTimer->SetFraction(maxTimer > 0 ? currTimer / maxTimer : 0);
}

void CustomerCanvasScript::ShowPay(float money, float tip, bool showTip) {
    HidePanelsNow();
    anim->AnimationOpen();
    tipText->GetObject().SetActive(tip >= 0);
    Show(payPanel, true);
    payText->SetText(Amount(money));
    tipText->SetText(Amount(tip));
    tipText->SetColor(tip == 0 ? dialogueNegativeColor : tipColor);
    Show(tipPanel, showTip);
}

void CustomerCanvasScript::ShowDialogue(int type) {
    if (type < 0) return Show(dialoguePanel, false);
    Show(dialoguePanel, true);
    if (type == static_cast<int>(CustomerDialogue::Good)) {
        dialogueText->SetColor(dialoguePositiveColor);
    } else {
        // A complaint also recolours the tip, over whatever colour the pay view gave it.
        tipText->SetColor(dialogueNegativeColor);
        dialogueText->SetColor(dialogueNegativeColor);
    }
    // A kind past the last row leaves the panel open with the text it had before.
    if (type >= static_cast<int>(kLines.size())) return;
    dialogueText->SetStringID(Random::Pick(kLines[static_cast<std::size_t>(type)]));
}

}  // namespace varuk
