#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace varuk {

/// Names are found for the values from -1 up to, not including, this. Specialise it for a larger enum.
template <class E>
inline constexpr int kEnumLimit = 48;

namespace detail {

template <auto Value>
consteval std::string_view SpelledName() {
    // The compiler spells "... [with auto Value = Fruit::Apple; ...]", or "(Fruit)7" for a value with no
    // name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view{} : text;
}

template <class E, int... I>
consteval auto SpelledNames(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{SpelledName<static_cast<E>(I - 1)>()...};
}

/// The name of value `i - 1` at index `i`; empty where a value has none.
template <class E>
inline constexpr auto kEnumNames = SpelledNames<E>(std::make_integer_sequence<int, kEnumLimit<E> + 1>{});

}  // namespace detail

/// The enumerator's name as written in the source; empty for a value without one. For `enum class` only.
template <class E>
std::string_view EnumName(E value) {
    // Read from a file, a value may be any int, the largest included.
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) + 1);
    return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view{};
}

/// All named values, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = -1; value < kEnumLimit<E>; ++value) {
        if (!detail::kEnumNames<E>[value + 1].empty()) values.push_back(static_cast<E>(value));
    }
    return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (E value : EnumValues<E>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace varuk
