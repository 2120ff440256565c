/*
 * Turns marked-up text into a flat list of characters that each carry their own style. The parser
 * walks the text once, tries each angle bracket as a tag and otherwise takes one character. Open
 * colours and sizes are stacks whose top styles what follows, while bold is a depth count.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"

namespace varuk {
namespace {

constexpr char32_t kSpriteCode = 0xFFFC;
// Bounds the search for a closing bracket, so a stray opening one does not scan the whole text.
constexpr std::size_t kLongestTag = 128;
constexpr float kLargestScale = 10;

/// The value that follows "name=", quoted or up to the first blank.
std::string_view ValueOf(std::string_view tag) {
    tag.remove_prefix(tag.find('=') + 1);
    // An unquoted value ends at a blank, a quoted one may contain them: `sprite="big coin"` gives
    // `big coin`.
    if (!tag.starts_with('"')) return tag.substr(0, tag.find(' '));
    tag.remove_prefix(1);
    return tag.substr(0, tag.find('"'));
}

/// Joiners, variation selectors and control characters have no shape of their own.
bool IsInvisible(char32_t code) {
    return (code < ' ' && code != '\n' && code != '\t') || code == 0x200D ||
           (code >= 0xFE00 && code <= 0xFE0F);
}

template <class T>
bool Close(std::vector<T>& open) {
    // A closing tag with nothing open is still consumed rather than shown.
    if (!open.empty()) open.pop_back();
    return true;
}

class Parser {
public:
    explicit Parser(const RichTextContext& context) : context(context) {}

    RichText Run(std::string_view text) {
        while (!text.empty()) {
            // Stops at either bracket, so in `1 < 2 <b>` the first one meets another opening
            // bracket and becomes plain text.
            const auto end =
                text.starts_with('<') ? text.substr(0, kLongestTag).find_first_of("<>", 1) : text.npos;
            // When Apply refuses, only the bracket is added as text and parsing goes on right
            // behind it.
            if (end != text.npos && text[end] == '>' && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Add(Utf8::Take(text));
            }
        }
        return std::move(result);
    }

private:
    bool Add(char32_t code, const Sprite* sprite = nullptr) {
        if (IsInvisible(code)) return true;
        // The innermost size replaces the outer ones and is not multiplied with them.
        result.push_back(
            {code == '\t' ? U' ' : code, sprite, {}, boldDepth > 0, scales.empty() ? 1 : scales.back()});
        if (!colors.empty()) result.back().color = colors.back();
        return true;
    }

    /// Tells whether that was a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Held at zero, so a stray closing tag cannot cancel a later opening one.
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "br") return Add('\n');
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag.starts_with('#')) return OpenColor(tag);
        if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
        if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
        const Sprite* sprite = tag.starts_with("sprite=") ? context.findSprite(ValueOf(tag)) : nullptr;
        // An unknown sprite returns false, which leaves the tag visible as text.
        return sprite && Add(kSpriteCode, sprite);
    }

    bool OpenColor(std::string_view value) {
        const auto color = value.starts_with('#') ? Color::FromHex(value) : context.findColor(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        value.remove_suffix(isPercent);
        int number = 0;
        const char* end = value.data() + value.size();
        // The number must fill the whole value, so `30px` is refused. Empty or overflowing input
        // leaves the number at 0 and is refused too.
        if (std::from_chars(value.data(), end, number).ptr != end || number <= 0) return false;
        // With a context size of 20, `30` gives 1.5, as does `150%`. The context's size makes both
        // branches a float, so nothing is cut to whole numbers.
        scales.push_back(std::min(number / (isPercent ? 100 : context.size), kLargestScale));
        return true;
    }

    const RichTextContext& context;
    RichText result;
    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0;
};

}  // namespace

RichText ParseRichText(std::string_view text, const RichTextContext& context) {
    return Parser(context).Run(text);
}

RichText PlainText(std::string_view text) {
    RichText result;
    // Unlike the parser, this keeps tabs and invisible characters.
    for (char32_t code : Utf8::Decode(text)) result.push_back({code});
    return result;
}

}  // namespace varuk
