#pragma once

#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Writer.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace varuk {

/// Texts and integers that outlive the run. Changes are written by `Save`, or else at the end of the frame,
/// on a writer thread of their own; the answer comes in a later frame.
class Preferences : public Service {
public:
    /// A `FileError` when the file is there but cannot be read: playing on would overwrite it.
    explicit Preferences(std::shared_ptr<Folder> folder = std::make_shared<MemoryFolder>());
    /// Waits for the write under way.
    ~Preferences() override;

    bool Has(std::string_view key) const { return values.contains(key); }
    /// The fallback when there is no value of that type.
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void Remove(const std::string& key);

    /// Hands the values as they are now to the writer, unless they are on the disk or on their way there. A
    /// newer save takes the place of one that has not begun; after a failure the values stay, for the next
    /// try.
    void Save();
    /// Waits until the writer is done, and takes up its answer now rather than in the next frame.
    void Finish();
    /// Whether everything is on the disk, as far as the answers taken up tell.
    bool IsSaved() const { return state == State::Saved; }
    /// The text as it was before the last write, for when the present one proves useless. Empty for none.
    std::string LastGoodString(std::string_view key);
    /// The data folder, once the writer is done in it.
    Folder& GetFolder();
    /// What was found at the start.
    Recovery GetRecovery() const { return file.GetRecovery(); }

    // The answer to the newest save.

    Event<> onSaved;
    /// With the reason, for the log; the player needs a text of the game's own.
    Event<const std::string&> onSaveFailed;

private:
    enum class State { Saved, Changed, Writing, Failed };

    void Run(Phase phase) override;
    void Set(const std::string& key, KeyValueFile::Values::mapped_type value);
    void TakeAnswer();

    KeyValueFile file;
    KeyValueFile::Values values;
    State state = State::Saved;
    int newestWrite = 0;
    /// Last, so that it is done before the rest goes.
    Writer writer;
};

}  // namespace varuk
