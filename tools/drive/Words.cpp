/*
 * Splits a command line into arguments from the front, or from the end with `Last`, and checks
 * their form. What is taken leaves `rest`, which stays trimmed, so that an empty `rest` means that
 * no argument is left.
 */
#include "drive/Words.h"

#include <charconv>
#include <utility>

namespace varuk {
namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr float kLongestWait = 24 * 60 * 60;

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

// `rest` only views the line, so the caller's text must outlive this object.
Words::Words(std::string_view line) : rest(Trimmed(line)) {}

std::string Words::Next() {
    if (IsEmpty()) throw UsageFault("an argument is missing");
    const bool isQuoted = rest.starts_with('"');
    if (isQuoted) rest.remove_prefix(1);
    const std::size_t end = rest.find_first_of(isQuoted ? "\"" : kSpace);
    if (isQuoted && end == rest.npos) throw UsageFault("a quote is not closed");
    const std::string word(rest.substr(0, end));
    rest = end == rest.npos ? "" : Trimmed(rest.substr(end + 1));
    return word;
}

std::string Words::Rest() {
    // Quotes come off only when one pair encloses everything: `"a b"` gives `a b`, while `"a b" c`
    // is returned whole with its quotes.
    if (IsEmpty() || (rest.starts_with('"') && rest.find('"', 1) == rest.size() - 1)) return Next();
    return std::string(std::exchange(rest, {}));
}

std::string Words::Last() {
    // With a single word nothing is found, and `npos + 1` wraps to 0, so that the whole text is
    // the last word.
    const std::size_t start = rest.find_last_of(kSpace) + 1;
    Words last(rest.substr(start));
    rest = Trimmed(rest.substr(0, start));
    return last.Next();
}

float Words::Number() {
    const std::string word = Next();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `*end` is the string's closing zero only if the whole word was read, so `1.5x` is refused.
    // `from_chars` also accepts `inf` and `nan`, hence the last test.
    if (error != std::errc{} || *end != 0 || !std::isfinite(number)) {
        throw UsageFault(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

float Words::Seconds() {
    const float seconds = Number();
    if (seconds < 0 || seconds > kLongestWait) {
        throw UsageFault(fmt::format("seconds go from 0 to {}", kLongestWait));
    }
    return seconds;
}

Vec2 Words::Point() {
    const float x = Number();
    return {x, Number()};
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw UsageFault(fmt::format("\"{}\" is one argument too many", rest));
}

}  // namespace varuk
