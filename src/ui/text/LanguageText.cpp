/*
 * Keeps a label's text in step with the shown language. The setters store an ID, substitutes,
 * prefix and postfix, and Redraw passes the current language to ChangeLanguage, which looks the ID
 * up and builds the final text. The language event leads to the same method while the label is
 * enabled. An empty ID turns that path off, which is how a plain text survives a change of
 * language.
 */
#include "ui/text/LanguageText.h"

#include <cctype>

#include "engine/Engine.h"

namespace varuk {

void LanguageText::Describe(Type<LanguageText>& type) {
    type.Base<TextLabel>();
    type.Field("stringID", &LanguageText::stringID).Names(TextIds());
    type.Field("substitutes", &LanguageText::substitutes);
    type.Field("prefixString", &LanguageText::prefixString);
    type.Field("postfixString", &LanguageText::postfixString);
    type.Operation("SetStringID", &LanguageText::SetStringID).Names(TextIds());
}
VARUK_REGISTER(LanguageText);

namespace {

/// Two letters in a row, outside tags and tokens: `12`, `+`, `07:00` and `<b>{value}` have none.
bool HasWord(std::string_view text) {
    int letters = 0;
    char closing = 0;
    for (const char c : text) {
        // Inside a tag or token, characters are skipped until the matching closer; one that is
        // never closed hides the rest of the text.
        if (closing) {
            if (c == closing) closing = 0;
        } else if (c == '<' || c == '{') {
            closing = c == '<' ? '>' : '}';
            // Ends the run, so letters on both sides of a tag do not join: `a<b>c` counts one
            // letter twice and has no word.
            letters = 0;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            if (++letters == 2) return true;
        } else {
            letters = 0;
        }
    }
    return false;
}

}  // namespace

void LanguageText::Validate(Validation& validation) const {
    TextLabel::Validate(validation);
    if (!stringID.empty() || !HasWord(Text())) return;
    validation.Reject(fmt::format("\"{}\" on {} is a text for the player: give the ID of its row as `textId`",
                                  Text(), GetObject().Path()));
}

void LanguageText::OnEnable() {
    TextLabel::OnEnable();
    // Needed at each enable, because changes are not heard while the label is disabled.
    Redraw();
    The<ShownLanguage>().onChanged.Add(this, &LanguageText::ChangeLanguage);
}

void LanguageText::OnDisable() {
    TextLabel::OnDisable();
    The<ShownLanguage>().onChanged.Remove(this);
}

void LanguageText::SetStringID(std::string_view id) {
    stringID = id;
    Redraw();
}

LanguageText& LanguageText::SetStringIDText(std::string_view id, Substitutes list, std::string prefix,
                                            std::string postfix) {
    // Stored before the call below, whose redraw looks this ID up.
    stringID = id;
    return SetListSubText(std::move(list), std::move(prefix), std::move(postfix));
}

void LanguageText::SetPlainText(std::string_view value) {
    SetText(value);
    // Without an ID, later redraws and language changes return early and leave this text alone.
    stringID.clear();
}

LanguageText& LanguageText::SetListSubText(Substitutes list, std::string prefix, std::string postfix,
                                           Refresh refresh) {
    // All three are replaced together: a prefix or postfix left out of the call clears the earlier
    // one.
    substitutes = std::move(list);
    prefixString = std::move(prefix);
    postfixString = std::move(postfix);
    return Redraw(refresh);
}

LanguageText& LanguageText::SetSubText(SubstituteText pair, std::string prefix, std::string postfix,
                                       Refresh refresh) {
    return SetListSubText(std::move(pair), std::move(prefix), std::move(postfix), refresh);
}

LanguageText& LanguageText::AddPrefixString(std::string prefix, Refresh refresh) {
    prefixString = std::move(prefix);
    return Redraw(refresh);
}

LanguageText& LanguageText::AddPostfixString(std::string postfix, Refresh refresh) {
    postfixString = std::move(postfix);
    return Redraw(refresh);
}

LanguageText& LanguageText::ClearPrePostfixString(Refresh refresh) {
    prefixString.clear();
    postfixString.clear();
    return Redraw(refresh);
}

void LanguageText::ChangeLanguage(Language language) {
    if (stringID.empty()) return;
    std::string found;
    if (LanguageLibraryManager::GetText(stringID, found, language)) {
        // Works on a copy of the substitutes, so the stored ones can be applied again in the next
        // language. The prefix and postfix are joined on afterwards, so tokens inside them are not
        // replaced.
        SetText(prefixString + Substitutes(substitutes).AppliedTo(std::move(found)) + postfixString);
    } else {
        SetText(found);
        Log::Error("There is no text \"{}\" for {}", stringID, GetObject().Path());
    }
}

LanguageText& LanguageText::Redraw(Refresh refresh) {
    // With Refresh::Later the new values are only stored, and show at the next redraw or language
    // change.
    if (refresh == Refresh::Now) ChangeLanguage(The<ShownLanguage>().Get());
    return *this;
}

}  // namespace varuk
