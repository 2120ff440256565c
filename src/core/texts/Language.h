#pragma once

#include "engine/scene/Event.h"

namespace varuk {

/// The value is stored in saves, and the name is a column of the text table.
enum class Language { English, Indonesia, Melayu };

inline constexpr int kLanguageCount = 3;

/// The language in which texts are shown: `The<ShownLanguage>().Get()`. The save manager keeps it equal to
/// the saved one; to change the player's language, set that.
class ShownLanguage {
public:
    Language Get() const { return language; }
    /// A value that is no language, as from a newer save, shows English.
    void Set(Language value) {
        language = EnumName(value).empty() ? Language::English : value;
        onChanged.Raise(language);
    }

    Event<Language> onChanged;

private:
    Language language = Language::English;
};

}  // namespace varuk
