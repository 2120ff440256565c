/*
 * Keeps the wallet rows in step with the balances of the game manager. Init subscribes one setter
 * per currency and fetches the current values; from then on each change event passes its new value
 * through SetText, which formats it. AnimOpen is the other way in: it picks the rows, refreshes
 * the balances and then plays the opening. Rows, labels and animation may each be absent and are
 * then skipped.
 */
#include "ui/hud/MoneyHUDDisplayScript.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void MoneyHUDDisplayScript::Describe(Type<MoneyHUDDisplayScript>& type) {
    using Self = MoneyHUDDisplayScript;
    type.Field("moneyDisplay", &Self::moneyDisplay);
    type.Field("moneyText", &Self::moneyText);
    type.Field("crystelDisplay", &Self::crystelDisplay);
    type.Field("crystalText", &Self::crystalText);
    type.Field("ticketDisplay", &Self::ticketDisplay);
    type.Field("ticketText", &Self::ticketText);
    type.Field("anim", &Self::anim);
    type.Operation("AnimClose", &Self::AnimClose);
}
VARUK_REGISTER(MoneyHUDDisplayScript);

// Each setter is removed before it is added, so however often this runs, one change calls it once.
// Without the removal, a second call would make every change write its label twice. With no game
// manager, nothing is subscribed and the labels keep their text.
void MoneyHUDDisplayScript::Init() {
    const auto game = GameManager::Existing();
    if (!game) return;
    game->OnCurrencyChange(MoneyType::Kp).Remove(this, &MoneyHUDDisplayScript::SetMoneyText);
    game->OnCurrencyChange(MoneyType::Crystal).Remove(this, &MoneyHUDDisplayScript::SetCrystalText);
    game->OnCurrencyChange(MoneyType::Ticket).Remove(this, &MoneyHUDDisplayScript::SetTicketText);
    game->OnCurrencyChange(MoneyType::Kp).Add(this, &MoneyHUDDisplayScript::SetMoneyText);
    game->OnCurrencyChange(MoneyType::Crystal).Add(this, &MoneyHUDDisplayScript::SetCrystalText);
    game->OnCurrencyChange(MoneyType::Ticket).Add(this, &MoneyHUDDisplayScript::SetTicketText);
    // The events report changes only, so the balances held at this moment have to be fetched once.
    SetMoneyText(game->GetCurrency(MoneyType::Kp));
    SetCrystalText(game->GetCurrency(MoneyType::Crystal));
    SetTicketText(game->GetCurrency(MoneyType::Ticket));
}

// The manager does the formatting, so without one the label is left as it was. Decimals are
// rounded away for display alone; the balance itself is not touched.
void MoneyHUDDisplayScript::SetText(Handle<LanguageText> label, MoneyType type, float value) {
    const auto game = GameManager::Existing();
    if (label && game)
        label->SetPlainText(game->GetFormattedCurrency(type, value, {.roundToNoDecimals = true}));
}

void MoneyHUDDisplayScript::SetMoneyText(float value) {
    SetText(moneyText, MoneyType::Kp, value);
}

void MoneyHUDDisplayScript::SetCrystalText(float value) {
    SetText(crystalText, MoneyType::Crystal, value);
}

void MoneyHUDDisplayScript::SetTicketText(float value) {
    SetText(ticketText, MoneyType::Ticket, value);
}

// With Kp and Ticket given, the crystal row is hidden and the other two show. An empty span hides
// all three.
void MoneyHUDDisplayScript::SetDisplay(std::span<const MoneyType> types) {
    const auto shows = [types](MoneyType type) { return std::ranges::find(types, type) != types.end(); };
    if (moneyDisplay) moneyDisplay->SetActive(shows(MoneyType::Kp));
    if (crystelDisplay) crystelDisplay->SetActive(shows(MoneyType::Crystal));
    if (ticketDisplay) ticketDisplay->SetActive(shows(MoneyType::Ticket));
}

void MoneyHUDDisplayScript::AnimOpen(std::span<const MoneyType> types) {
    SetDisplay(types);
    // The balances are read afresh, so the rows are right on opening even if Init has not run.
    // This comes before the animation starts, so it does not open on old numbers.
    if (const auto game = GameManager::Existing()) {
        SetMoneyText(game->GetCurrency(MoneyType::Kp));
        SetCrystalText(game->GetCurrency(MoneyType::Crystal));
        SetTicketText(game->GetCurrency(MoneyType::Ticket));
    }
    if (anim) anim->AnimationOpen();
}

// Leaves the choice of rows as it is; the next SetDisplay or AnimOpen replaces it.
void MoneyHUDDisplayScript::AnimClose() {
    if (anim) anim->AnimationClose();
}

}  // namespace varuk
