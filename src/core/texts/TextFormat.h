#pragma once

#include <string>
#include <string_view>

namespace varuk {

enum class MoneyType;

/// Numbers as the player reads them, the same in every language.
namespace TextFormat {

struct MoneyStyle {
    /// "1.5K" in place of "1,500.00".
    bool shortened = true;
    bool includeCurrencyName = true;
};

/// "1,500", or "1,500.50" with the decimals.
std::string CurrencyDigit(double value, bool roundToNoDecimals = true);
/// The amount behind its currency's sprite.
std::string CurrencyMoney(double value, MoneyType moneyType, MoneyStyle style = {});
std::string_view GetPrefix(MoneyType moneyType);
std::string_view GetSuffix(MoneyType moneyType);
/// "999", "1.5K" or "12.35M". What is below a thousand is not rounded.
std::string ConvertNumber(float number);
/// How far a goal of earning Kp has come, in whole Kp behind the coin: "<coin> 312/600". Takings hold tips
/// of any fraction, which a goal does not count in.
std::string MoneyProgress(double earned, double goal);

}  // namespace TextFormat
}  // namespace varuk
