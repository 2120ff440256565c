#pragma once

#include <optional>

#include "core/foundation/Singleton.h"
#include "core/texts/SubstituteText.h"
#include "core/texts/TextTable.h"

namespace varuk {

/// Looks texts up by their IDs. To show one, give the ID to a `LanguageText`, which follows the language.
class LanguageLibraryManager : public Singleton<LanguageLibraryManager> {
public:
    /// In the shown language unless one is given. An ID that no row has is logged as an error.
    static std::string GetText(std::string_view key, std::optional<Language> language = {});
    /// The same without the error; tells whether the ID exists.
    static bool GetText(std::string_view key, std::string& value, std::optional<Language> language = {});
    static bool HasText(std::string_view key);

    void Initialize();

private:
    void InitializeAwake() override;

    const TextTable* table = nullptr;
};

/// The text in the shown language, with its tokens replaced: `Translate("day-number", {{"{value}", 3}})`.
std::string Translate(std::string_view textId, const Substitutes& substitutes = {});
/// The ID of the row that names a control whose label has words in it, such as "control-key-space".
std::string ControlTextId(std::string_view control);
/// What to call each `Language` in a list of choices, in order.
std::vector<std::string> LanguageNames();

}  // namespace varuk
