/*
 * Looks texts up in the text table, which the instance finds once in Initialize, and puts a
 * visible marker where a text is missing. It also gives the input system a function that names
 * controls, and passes each language change on as a change of bindings, because those names depend
 * on the language.
 */
#include "core/texts/LanguageLibraryManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace varuk {
namespace {

/// Keys in the player's words; the mouse's buttons keep their short names (LMB), which fit beside a hint.
std::string KeyCapName(std::string_view control) {
    std::string name;
    // "key/space" is looked up as "control-key-space"; without such a row the plain label is used,
    // and the marker left in `name` is dropped. Existing() is asked first, so that naming a key
    // does not create the manager.
    const bool hasWords = control.starts_with("key/") && LanguageLibraryManager::Existing() &&
                          LanguageLibraryManager::GetText(ControlTextId(control), name);
    return hasWords ? name : Controls::Label(control);
}

}  // namespace

VARUK_REGISTER(LanguageLibraryManager);

void LanguageLibraryManager::InitializeAwake() {
    Initialize();
    The<Input>().SetControlNames(&KeyCapName);
    The<ShownLanguage>().onChanged.Add(this, [] { The<Input>().onBindingsChanged.Raise(); });
}

void LanguageLibraryManager::Initialize() {
    table = GetWorld().GetContent().Find<TextTable>(TextTable::kId);
    if (!table) Log::Warning("Can't find Language Library file. Should be 'LanguageLibrary/Language.json'");
}

std::string LanguageLibraryManager::GetText(std::string_view key, std::optional<Language> language) {
    // Returns before the lookup, so an empty key is not logged.
    if (key.empty()) return "KEY NULL!";
    std::string value;
    if (!GetText(key, value, language)) Log::Error("There is no text \"{}\"", key);
    return value;
}

bool LanguageLibraryManager::GetText(std::string_view key, std::string& value,
                                     std::optional<Language> language) {
    const TextTable* table = Instance()->table;
    // A table that was not found acts like a missing row: the marker is filled in and the result
    // is false.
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

std::string ControlTextId(std::string_view control) {
    std::string id = "control-" + std::string(control);
    std::ranges::replace(id, '/', '-');
    return id;
}

std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (const Language language : EnumValues<Language>()) {
        names.push_back(Translate(fmt::format("language_{}", EnumName(language))));
    }
    return names;
}

}  // namespace varuk
