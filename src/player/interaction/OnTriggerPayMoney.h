#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

/// Takes money, if the player has enough. Its button shows the amount.
class OnTriggerPayMoney : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerPayMoney>& type);

    /// What it would take now.
    float Amount() const;
    InteractionTerms Terms() const override;

    MoneyType type = MoneyType::Kp;
    float payNeeded = 0;
    /// Adds that fraction of the balance.
    bool isPercentage = false;
    float payPercentage = 0;
    Event<> OnMoneyGiven;
    Event<> OnNotEnoughMoney;

protected:
    void OnInteract() override;

private:
    std::string notEnoughMoneyStringID = "pay-interaction-not-enough-money";
};

}  // namespace varuk
