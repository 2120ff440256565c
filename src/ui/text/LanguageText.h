#pragma once

#include "core/texts/LanguageLibraryManager.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

/// Whether a setter redraws the label.
enum class Refresh { Later, Now };

/// A label that shows a text of the table, and follows the language. Without an ID it is a plain label.
class LanguageText : public TextLabel {
public:
    static void Describe(Type<LanguageText>& type);

    const std::string& StringID() const { return stringID; }
    /// Keeps the substitutes, prefix and postfix. An empty ID leaves the shown text as it is.
    void SetStringID(std::string_view id);
    /// Sets all at once: `label->SetStringIDText("day-number", {{"{value}", 3}})`.
    LanguageText& SetStringIDText(std::string_view id, Substitutes list = {}, std::string prefix = {},
                                  std::string postfix = {});
    /// Shows a text that is not from the table, such as a number or a name, and forgets the ID.
    void SetPlainText(std::string_view value);

    LanguageText& SetListSubText(Substitutes list, std::string prefix = {}, std::string postfix = {},
                                 Refresh refresh = Refresh::Now);
    LanguageText& SetSubText(SubstituteText pair, std::string prefix = {}, std::string postfix = {},
                             Refresh refresh = Refresh::Now);
    LanguageText& AddPrefixString(std::string prefix, Refresh refresh = Refresh::Now);
    LanguageText& AddPostfixString(std::string postfix, Refresh refresh = Refresh::Now);
    LanguageText& ClearPrePostfixString(Refresh refresh = Refresh::Now);

    void ChangeLanguage(Language language);

private:
    void OnEnable() override;
    /// A word given as `text` in content would stay English in every language: it belongs in the table.
    void Validate(Validation& validation) const override;
    void OnDisable() override;

    LanguageText& Redraw(Refresh refresh = Refresh::Now);

    std::string stringID;
    std::vector<SubstituteText> substitutes;
    std::string prefixString;
    std::string postfixString;
};

}  // namespace varuk
