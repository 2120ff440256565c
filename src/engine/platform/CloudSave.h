#pragma once

#include "engine/platform/KeyValueFile.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace varuk {

/// Texts by key in a folder that other machines share, such as one that a file-sync program mirrors. The
/// folder is the account: it gets a user ID when it is first used.
class CloudSave : public Service {
public:
    /// Unavailable without a folder.
    explicit CloudSave(std::shared_ptr<Folder> folder = nullptr) : folder(std::move(folder)) {}

    bool IsAvailable() const { return folder != nullptr; }
    /// Empty until a synchronisation has signed in.
    const std::string& UserId() const { return userId; }

    /// As last set here, or else as of the last synchronisation. Empty when there is none.
    std::string GetText(std::string_view key) const;
    /// Goes out with the next synchronisation that succeeds, unless the user has changed by then.
    void SetText(const std::string& key, std::string text) { unsent[key] = std::move(text); }
    /// Signs in, fetches and sends, in the next frame, once the preferences' write under way is done. All
    /// requests of one frame get one answer.
    void Synchronize() { isRequested = true; }
    /// What the last synchronisation found.
    Recovery GetRecovery() const { return recovery; }

    // A synchronisation raises these in order.

    /// With the new user's ID; also at the first sign-in of a run.
    Event<const std::string&> onUserChanged;
    /// The folder's texts were not those last seen.
    Event<> onDataChanged;
    /// With whether it succeeded.
    Event<bool> onSynchronized;

private:
    void Run(Phase phase) override;
    bool Exchange();
    std::string SignIn();

    std::shared_ptr<Folder> folder;
    KeyValueFile::Values known;
    KeyValueFile::Values unsent;
    std::string userId;
    Recovery recovery = Recovery::None;
    bool isRequested = false;
};

}  // namespace varuk
