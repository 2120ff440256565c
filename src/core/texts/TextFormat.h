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

}  // namespace TextFormat
}  // namespace varuk
