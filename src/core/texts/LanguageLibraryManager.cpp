#include "core/texts/LanguageLibraryManager.h"

#include "engine/Engine.h"

namespace varuk {

VARUK_REGISTER(LanguageLibraryManager);

void LanguageLibraryManager::Initialize() {
    table = GetWorld().GetContent().Find<TextTable>(TextTable::kId);
    if (!table) Log::Warning("Can't find Language Library file. Should be 'LanguageLibrary/Language.json'");
}

std::string LanguageLibraryManager::GetText(std::string_view key, std::optional<Language> language) {
    if (key.empty()) return "KEY NULL!";
    std::string value;
    if (!GetText(key, value, language)) Log::Error("There is no text \"{}\"", key);
    return value;
}

bool LanguageLibraryManager::GetText(std::string_view key, std::string& value,
                                     std::optional<Language> language) {
    const TextTable* table = Instance()->table;
    const std::string* text =
        table ? table->Find(key, language.value_or(The<ShownLanguage>().Get())) : nullptr;
    value = text ? *text : fmt::format("KEY <{}> NOT FOUND!", key);
    return text != nullptr;
}

bool LanguageLibraryManager::HasText(std::string_view key) {
    std::string unused;
    return GetText(key, unused);
}

std::string Translate(std::string_view textId, const Substitutes& substitutes) {
    return substitutes.AppliedTo(LanguageLibraryManager::GetText(textId));
}

std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (const Language language : EnumValues<Language>()) {
        names.push_back(Translate(fmt::format("language_{}", EnumName(language))));
    }
    return names;
}

}  // namespace varuk
