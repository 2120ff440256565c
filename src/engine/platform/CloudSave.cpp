#include "engine/platform/CloudSave.h"

#include <random>

#include "engine/platform/Preferences.h"

namespace varuk {

std::string CloudSave::GetText(std::string_view key) const {
    const auto* text = FindValue<std::string>(unsent.contains(key) ? unsent : known, key);
    return text ? *text : "";
}

void CloudSave::Run(Phase phase) {
    if (phase != Phase::Input || !std::exchange(isRequested, false)) return;
    // The cloud never gets ahead of the device's own copy.
    if (Preferences* device = World::Current().Find<Preferences>()) device->Finish();
    bool succeeded = false;
    try {
        succeeded = IsAvailable() && Exchange();
    } catch (const FileError& error) {
        Log::Warning("The cloud save was not synchronised: {}", error.what());
    }
    onSynchronized.Raise(succeeded);
}

bool CloudSave::Exchange() {
    const std::string user = SignIn();
    // Keys are kept inside one file, so none ever becomes a path.
    KeyValueFile file(folder, "cloud-save.json");
    const KeyValueFile::Values found = file.Read();
    recovery = file.GetRecovery();

    // What was meant for one account must not overwrite another's.
    const bool isMisdirected = !userId.empty() && user != userId && !unsent.empty();
    if (isMisdirected) unsent.clear();
    const bool hasDataChanged = std::exchange(known, found) != found;
    if (std::exchange(userId, user) != user) onUserChanged.Raise(userId);
    if (hasDataChanged) onDataChanged.Raise();

    if (!unsent.empty()) {
        KeyValueFile::Values merged = unsent;
        merged.insert(found.begin(), found.end());
        file.Write(merged);
        known = std::move(merged);
        unsent.clear();
    }
    return !isMisdirected;
}

std::string CloudSave::SignIn() {
    KeyValueFile file(folder, "account.json");
    const KeyValueFile::Values account = file.Read();
    // The file is kept with a good copy beside it, so that a damaged one still names the same user rather
    // than a new one, whose empty save would take the place of the player's.
    if (const auto* user = FindValue<std::string>(account, "user")) {
        if (!folder->Has("account.json") || file.ReadLastGood() != account) file.Write(account);
        return *user;
    }

    // Not from the world's generator: two folders must differ even when two runs share a seed.
    std::random_device random;
    const std::string user = fmt::format("{:08x}{:08x}", random(), random());
    file.Write({{"user", user}});
    file.Write({{"user", user}});
    return user;
}

}  // namespace varuk
