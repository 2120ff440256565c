#include "engine/platform/Preferences.h"

namespace varuk {

Preferences::Preferences(std::shared_ptr<Folder> folder)
    : file(std::move(folder), "preferences.json"), values(file.Read()) {}

std::string Preferences::GetString(std::string_view key, const std::string& fallback) const {
    const auto* value = FindValue<std::string>(values, key);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = FindValue<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::LastGoodString(std::string_view key) const {
    try {
        const KeyValueFile::Values older = file.ReadLastGood();
        if (const auto* value = FindValue<std::string>(older, key)) return *value;
    } catch (const FileError& error) {
        Log::Warning("The last good preferences were not read: {}", error.what());
    }
    return "";
}

void Preferences::Set(const std::string& key, KeyValueFile::Values::mapped_type value) {
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);
    state = State::Changed;
}

void Preferences::Remove(const std::string& key) {
    if (values.erase(key) > 0) state = State::Changed;
}

bool Preferences::Save() {
    if (state == State::Saved) return true;
    try {
        file.Write(values);
        state = State::Saved;
        return true;
    } catch (const FileError& error) {
        state = State::Failed;
        Log::Warning("The preferences were not saved: {}", error.what());
        onSaveFailed.Raise(error.what());
        return false;
    }
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::Sound && state == State::Changed) Save();
}

}  // namespace varuk
