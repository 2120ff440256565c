#pragma once

namespace varuk {

enum class MoneyType { Kp, Crystal, Ticket, Coin };

/// What a purchase takes. A level or rank of 0 asks for none.
struct Cost {
    MoneyType moneyType = MoneyType::Kp;
    float buyPrice = 0;
    int levelRequiredToBuy = 0;
    int businessRankReqToBuy = 0;
};

struct GainOptions {
    bool usePopup = false;
};

struct PaymentOptions {
    bool usePopupIfNotEnoughMoney = false;
    bool canGoNegative = false;
};

struct PurchaseOptions {
    bool usePopupLevelNotEnough = false;
    bool usePopupIfNotEnoughMoney = false;
};

struct CurrencyFormat {
    bool includeCurrencyName = false;
    /// Only Kp ever has decimals.
    bool roundToNoDecimals = false;
};

}  // namespace varuk
