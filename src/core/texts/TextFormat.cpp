#include "core/texts/TextFormat.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game/Currency.h"

namespace varuk::TextFormat {
namespace {

/// To two decimals, a tie going to the even digit, and without trailing zeros.
std::string Shortened(double number, std::string_view unit) {
    return fmt::format("{}{}", std::nearbyint(number * 100) / 100, unit);
}

}  // namespace

std::string CurrencyDigit(double value, bool roundToNoDecimals) {
    // Halves go away from zero, as on a receipt.
    const double rounded = roundToNoDecimals ? std::round(value) : std::round(value * 100) / 100;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), roundToNoDecimals ? 0 : 2);
    for (auto at = std::min(text.find('.'), text.size()); at > 3;) text.insert(at -= 3, 1, ',');
    return rounded < 0 ? "-" + text : text;
}

std::string CurrencyMoney(double value, MoneyType moneyType, MoneyStyle style) {
    const std::string amount =
        style.shortened ? ConvertNumber(static_cast<float>(value)) : CurrencyDigit(value, false);
    return style.includeCurrencyName
               ? fmt::format("{}{}{}", GetPrefix(moneyType), amount, GetSuffix(moneyType))
               : amount;
}

std::string_view GetPrefix(MoneyType moneyType) {
    if (moneyType == MoneyType::Kp) return "<sprite=\"Uang\" index=0> ";
    if (moneyType == MoneyType::Crystal) return "<sprite=\"Diamond\" index=0> ";
    return "";
}

std::string_view GetSuffix(MoneyType) {
    return "";
}

std::string ConvertNumber(float number) {
    if (number >= 1e6f) return Shortened(number / 1e6, "M");
    if (number >= 1e3f) return Shortened(number / 1e3, "K");
    // Seven digits are all that a float holds: a sum of prices shows no tail of rounding errors.
    return fmt::format("{:.7g}", number + 0.0f);
}

std::string MoneyProgress(double earned, double goal) {
    return fmt::format("{}{}/{}", GetPrefix(MoneyType::Kp),
                       ConvertNumber(static_cast<float>(std::floor(earned))),
                       ConvertNumber(static_cast<float>(goal)));
}

}  // namespace varuk::TextFormat
