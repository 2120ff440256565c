#include "core/save/SetAside.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"

namespace varuk {

void SetAside(const std::string& save, const std::string& name) {
    Preferences& preferences = The<Preferences>();
    try {
        Folder& folder = preferences.GetFolder();
        const std::string fileName = folder.FreeName(name, ".txt");
        folder.Replace(fileName, save);
        Log::Warning("The saved game has been set aside as {}", fileName);
    } catch (const FileError& error) {
        // Under a key of its own, it goes out with whichever write replaces it.
        Log::Warning("The saved game stays in the preferences as {}: {}", name, error.what());
        preferences.SetString(name, save);
    }
}

}  // namespace varuk
