#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace varuk {

template <class T>
class Type;

/// A token of a text and what stands in its place: `{"{value}", 7}`.
struct SubstituteText {
    static void Describe(Type<SubstituteText>& type);

    SubstituteText() = default;
    /// `actual` is a text or a number.
    template <class V>
    SubstituteText(std::string_view key, const V& actual)
        : keyText(key), actualText(fmt::to_string(actual)) {}

    std::string keyText;
    std::string actualText;
};

/// Applied in order, so a later pair also sees what the earlier ones put in.
class Substitutes : public std::vector<SubstituteText> {
public:
    Substitutes() = default;
    Substitutes(std::vector<SubstituteText> pairs) : vector(std::move(pairs)) {}
    Substitutes(std::initializer_list<SubstituteText> pairs) : vector(pairs) {}
    Substitutes(SubstituteText pair) : vector{std::move(pair)} {}

    std::string AppliedTo(std::string text) const;
};

/// Where each occurrence starts. Occurrences do not overlap, and an empty text has none.
std::vector<int> AllIndexesOf(std::string_view text, std::string_view searched);

}  // namespace varuk
