#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace varuk {

class Sprite;

/// A character, or an inline sprite, with what the tags before it have set.
struct RichCharacter {
    char32_t code = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    bool isBold = false;
    /// Relative to the size of the whole text.
    float scale = 1;
};

using RichText = std::vector<RichCharacter>;

/// What the names and sizes in tags refer to.
struct RichTextContext {
    std::function<std::optional<Color>(std::string_view)> findColor;
    std::function<const Sprite*(std::string_view)> findSprite;
    float size = 1;
};

/// Understands `<b>`, `<#rrggbb>`, `<color=name>`, `<size=30>`, `<size=150%>`, their closing tags, `<br>` and
/// `<sprite="name">`. A tag need not be closed. Anything else between angle brackets is ordinary text.
RichText ParseRichText(std::string_view text, const RichTextContext& context);
/// Takes every character as it stands.
RichText PlainText(std::string_view text);

}  // namespace varuk
