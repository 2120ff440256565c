/*
 * Keeps the values in memory and passes snapshots of them to a writer thread. Changes only mark
 * the state; Run saves them in the Sound phase and collects the answer in a later Input phase. The
 * functions that touch the folder on the game's thread first wait for the writer, so the two never
 * work on the files at once.
 */
#include "engine/platform/Preferences.h"

namespace varuk {

Preferences::Preferences(std::shared_ptr<Folder> folder)
    : file(std::move(folder), "preferences.json"), values(file.Read()) {}

Preferences::~Preferences() {
    writer.Finish();
    // Nobody is left to tell but the log.
    const auto answer = writer.TakeAnswer();
    if (answer && !answer->isWritten) Log::Warning("The preferences were not saved: {}", answer->error);
}

std::string Preferences::GetString(std::string_view key, const std::string& fallback) const {
    const auto* value = FindValue<std::string>(values, key);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = FindValue<int>(values, key);
    return value ? *value : fallback;
}

Folder& Preferences::GetFolder() {
    writer.Finish();
    return file.GetFolder();
}

std::string Preferences::LastGoodString(std::string_view key) {
    writer.Finish();
    try {
        const KeyValueFile::Values older = file.ReadLastGood();
        if (const auto* value = FindValue<std::string>(older, key)) return *value;
    } catch (const FileError& error) {
        Log::Warning("The last good preferences were not read: {}", error.what());
    }
    return "";
}

void Preferences::Set(const std::string& key, KeyValueFile::Values::mapped_type value) {
    // Has comes first because values[key] would create an empty text for an unknown key, and
    // setting a new key to "" would then pass for no change.
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);
    state = State::Changed;
}

void Preferences::Remove(const std::string& key) {
    if (values.erase(key) > 0) state = State::Changed;
}

void Preferences::Save() {
    if (state == State::Saved || state == State::Writing) return;
    // The lambda owns copies of the file object and the values, so the game can go on changing its
    // own while the thread writes.
    newestWrite = writer.Give([file = file, values = values] { file.Write(values); });
    state = State::Writing;
}

void Preferences::Finish() {
    writer.Finish();
    TakeAnswer();
}

void Preferences::TakeAnswer() {
    const std::optional<Writer::Answer> answer = writer.TakeAnswer();
    // An older write tells nothing that the newer one on its way will not.
    if (!answer || answer->number != newestWrite) return;
    if (answer->isWritten) {
        // A change made during the write has set the state to Changed, which must stay so that the
        // next Sound phase saves it.
        if (state == State::Writing) state = State::Saved;
        onSaved.Raise();
    } else {
        if (state == State::Writing) state = State::Failed;
        Log::Warning("The preferences were not saved: {}", answer->error);
        onSaveFailed.Raise(answer->error);
    }
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::Input) TakeAnswer();
    // Failed is left out, so a failing disk is not tried again every frame; the next change or a
    // direct Save does that.
    if (phase == Phase::Sound && state == State::Changed) Save();
}

}  // namespace varuk
