/*
 * Holds the money rules of the game manager: loading and saving the wallets, gaining, paying and
 * formatting. Balance changes go through SetCurrency, which tells the listeners and, once the
 * scene has loaded, marks the save. A purchase with a Cost passes its level and rank checks first
 * and then becomes a plain payment.
 */
#include <cmath>

#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextFormat.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

/// Always false, for the caller to return. Most purchases are made inside a screen.
bool Refuse(std::string_view textID, bool isShown) {
    if (isShown) ShowRefusalInScreen(textID);
    return false;
}

}  // namespace

const GameManager::Wallet& GameManager::WalletOf(MoneyType type) const {
    if (type == MoneyType::Kp) return moneyKp;
    if (type == MoneyType::Crystal) return moneyCrystal;
    return type == MoneyType::Ticket ? moneyTicket : moneyCoin;
}

void GameManager::LoadWallets(const LiveData& data) {
    // A negative Kp balance in the save, such as -50, loads as 0; the other wallets load as saved.
    SetCurrency(MoneyType::Kp, std::max(data.money, 0.0f));
    SetCurrency(MoneyType::Crystal, data.moneyMp);
    SetCurrency(MoneyType::Ticket, data.moneyTicket);
    SetCurrency(MoneyType::Coin, data.moneyCoin);
    boostTip = data.currBoostTip;
}

void GameManager::SaveWallets(LiveData& data) const {
    data.money = moneyKp.balance;
    data.moneyMp = moneyCrystal.balance;
    data.moneyTicket = moneyTicket.balance;
    data.moneyCoin = moneyCoin.balance;
    data.currBoostTip = boostTip;
}

void GameManager::SetCurrency(MoneyType type, float balance) {
    // Stored before the event, so a listener that reads the wallet gets the new balance.
    WalletOf(type).balance = balance;
    WalletOf(type).onChange.Raise(balance);
    if (isFinishLoading) OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void GameManager::AddCurrency(MoneyType type, float amount, GainOptions options) {
    if (amount < 0) {
        // Paid with the default options: -30 on a wallet of 20 changes nothing, shows no popup,
        // and the caller is not told.
        ReduceCurrency(type, amount);
        return;
    }
    SetCurrency(type, GetCurrency(type) + amount);
    if (amount > 0 && options.usePopup) ShowGain(type, amount);
}

bool GameManager::ReduceCurrency(MoneyType type, float amount, PaymentOptions options) {
    amount = std::abs(amount);
    // The exact balance can be spent: 50 out of 50 leaves 0. With canGoNegative, 30 out of 20
    // leaves -10.
    if (!options.canGoNegative && amount > GetCurrency(type)) {
        return Refuse("popup-no-money", options.usePopupIfNotEnoughMoney);
    }
    SetCurrency(type, GetCurrency(type) - amount);
    // Under the default rounding mode halves go to the even number: 2.5 is reported as 2, 3.5 as
    // 4.
    if (type == MoneyType::Kp) onMoneySpent.Raise(static_cast<int>(std::nearbyint(amount)));
    return true;
}

bool GameManager::ReduceCurrency(const Cost& cost, PurchaseOptions options) {
    const Handle<ProgressRole> progress = ProgressRole::Holder();
    const int level = cost.levelRequiredToBuy;
    const int rank = cost.businessRankReqToBuy;
    // Without a holder of the progress role, a level above 0 counts as not met; the rank check
    // below does the same. The first check that fails picks the message, and nothing has been
    // taken yet.
    if (level > 0 && !(progress && progress->IsRequiredLevelMet(level))) {
        return Refuse("popup-level-not-enough", options.usePopupLevelNotEnough);
    }
    if (rank > 0 && !(progress && progress->IsBusinessRankAchieved(rank))) {
        return Refuse("popup-business-rank-not-enough", options.usePopupLevelNotEnough);
    }
    return ReduceCurrency(cost.moneyType, cost.buyPrice,
                          {.usePopupIfNotEnoughMoney = options.usePopupIfNotEnoughMoney});
}

std::string GameManager::GetFormattedCurrency(MoneyType type, float money, CurrencyFormat format) const {
    const std::string digits = TextFormat::CurrencyDigit(money == kBalance ? GetCurrency(type) : money,
                                                         type != MoneyType::Kp || format.roundToNoDecimals);
    if (!format.includeCurrencyName) return digits;
    if (type == MoneyType::Kp) return "<sprite=\"Uang\" index=0>" + digits;
    if (type == MoneyType::Crystal) return "<sprite=\"Diamond\" index=0>" + digits;
    // Coins have no icon or name, so they come out as bare digits even when a name is asked for.
    return type == MoneyType::Ticket ? digits + " " + Translate("general-ticket") : digits;
}

}  // namespace varuk
