#pragma once

#include "engine/platform/KeyValueFile.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace varuk {

/// Texts and integers that outlive the run. Changes are written by `Save`, or else at the end of the frame.
class Preferences : public Service {
public:
    /// A `FileError` when the file is there but cannot be read: playing on would overwrite it.
    explicit Preferences(std::shared_ptr<Folder> folder = std::make_shared<MemoryFolder>());

    bool Has(std::string_view key) const { return values.contains(key); }
    /// The fallback when there is no value of that type.
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void Remove(const std::string& key);

    /// Tells whether everything is on the disk now. After a failure the values stay, for the next try.
    bool Save();
    /// The text as it was before the last write, for when the present one proves useless. Empty for none.
    std::string LastGoodString(std::string_view key) const;
    /// The data folder.
    Folder& GetFolder() const { return file.GetFolder(); }
    /// What was found at the start.
    Recovery GetRecovery() const { return file.GetRecovery(); }

    /// With the reason, for the log; the player needs a text of the game's own.
    Event<const std::string&> onSaveFailed;

private:
    enum class State { Saved, Changed, Failed };

    void Run(Phase phase) override;
    void Set(const std::string& key, KeyValueFile::Values::mapped_type value);

    KeyValueFile file;
    KeyValueFile::Values values;
    State state = State::Saved;
};

}  // namespace varuk
