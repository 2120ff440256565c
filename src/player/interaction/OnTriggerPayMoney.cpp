/*
 * Charges a fixed sum, a share of the balance, or both. Terms and OnInteract each work the sum out
 * through Amount at the time of the call, so the price shown and the price charged follow one
 * formula.
 */
#include "player/interaction/OnTriggerPayMoney.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "ui/notices/Notices.h"

namespace varuk {

void OnTriggerPayMoney::Describe(Type<OnTriggerPayMoney>& type) {
    using Self = OnTriggerPayMoney;
    type.Field("type", &Self::type);
    type.Field("payNeeded", &Self::payNeeded);
    type.Field("isPercentage", &Self::isPercentage);
    type.Field("payPercentage", &Self::payPercentage);
    type.Field("notEnoughMoneyStringID", &Self::notEnoughMoneyStringID).Names(TextIds());
    type.Field("OnMoneyGiven", &Self::OnMoneyGiven);
    type.Field("OnNotEnoughMoney", &Self::OnNotEnoughMoney);
}
VARUK_REGISTER(OnTriggerPayMoney);

float OnTriggerPayMoney::Amount() const {
    // With payNeeded 50, payPercentage 0.1 and a balance of 200 this gives 50 + 20 = 70.
    return payNeeded + (isPercentage ? GameManager::Instance()->GetCurrency(type) * payPercentage : 0);
}

InteractionTerms OnTriggerPayMoney::Terms() const {
    InteractionTerms terms = TriggerEventBaseClass::Terms();
    terms.moneyType = type;
    // Tests the settings, not the resulting sum: a percentage price stays on the button at a
    // balance of 0, and the button keeps following the wallet.
    if (payNeeded > 0 || (isPercentage && payPercentage > 0)) terms.price = Amount();
    return terms;
}

void OnTriggerPayMoney::OnInteract() {
    if (GameManager::Instance()->ReduceCurrency(type, Amount())) {
        OnMoneyGiven.Raise();
        PlaySFX("Buy");
    } else {
        if (!notEnoughMoneyStringID.empty()) ShowNotice(notEnoughMoneyStringID);
        OnNotEnoughMoney.Raise();
    }
}

}  // namespace varuk
