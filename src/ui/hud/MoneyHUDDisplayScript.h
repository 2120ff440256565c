#pragma once

#include <span>

#include "core/game/Currency.h"
#include "engine/scene/Component.h"

namespace varuk {

class AnimationOpenClose;
class LanguageText;

/// The wallets: a row for Kp, one for crystals and one for tickets, which follow the balances. It stands on
/// the HUD, or opens with chosen rows where something costs money.
class MoneyHUDDisplayScript : public Component {
public:
    static void Describe(Type<MoneyHUDDisplayScript>& type);

    /// Follows the scene's game manager and shows the balances; for each game scene's load. Again does no
    /// harm.
    void Init();
    void SetMoneyText(float value);
    void SetCrystalText(float value);
    void SetTicketText(float value);
    /// Shows exactly the rows of those currencies.
    void SetDisplay(std::span<const MoneyType> types);
    /// With those rows and the balances of now.
    void AnimOpen(std::span<const MoneyType> types);
    void AnimClose();

private:
    void SetText(Handle<LanguageText> label, MoneyType type, float value);

    Handle<Object> moneyDisplay;
    Handle<LanguageText> moneyText;
    Handle<Object> crystelDisplay;
    Handle<LanguageText> crystalText;
    Handle<Object> ticketDisplay;
    Handle<LanguageText> ticketText;
    Handle<AnimationOpenClose> anim;
};

}  // namespace varuk
