/*
 * Answers questions about the user's system from environment variables, `/proc` and the desktop's
 * own settings, and passes a few requests on to SDL and glibc. Lookups go from the most specific
 * source to the most general. What is not found comes back as an empty string, except that a
 * missing data home throws.
 */
#include "engine/platform/Desktop.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Log.h"

namespace varuk::Desktop {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The base folder that a variable names, which counts only when it is absolute.
std::string BaseFolder(const char* variable, const std::string& belowHome) {
    if (Variable(variable).starts_with('/')) return Variable(variable);
    return Variable("HOME").empty() ? "" : Variable("HOME") + belowHome;
}

}  // namespace

std::string DataHome() {
    const std::string folder = BaseFolder("XDG_DATA_HOME", "/.local/share");
    if (folder.empty()) throw Fault("there is no home folder to save in; name a folder with --data-dir");
    return folder;
}

std::string PicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(BaseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kKey)) continue;
        // `XDG_PICTURES_DIR="$HOME/Photos"` has its last quote at 30 and the key takes 18, so the
        // 12 characters `$HOME/Photos` remain.
        const std::string path = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        return path.starts_with(kHome) ? Variable("HOME") + path.substr(kHome.size()) : path;
    }
    return BaseFolder("XDG_PICTURES_DIR", "/Pictures");
}

std::string FindNearProgram(const std::string& folderName) {
    std::error_code error;
    auto place = std::filesystem::read_symlink("/proc/self/exe", error);
    // The root has no relative path, so the climb ends after looking there. An unreadable link
    // gives an empty path, and the loop does not start.
    while (place.has_relative_path()) {
        place = place.parent_path();
        if (std::filesystem::is_directory(place / folderName, error)) return place / folderName;
        // Where an install puts it, beside bin/.
        const auto installed = place / "share" / "varuk" / folderName;
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return "";
}

std::string Locale() {
    // The first variable that is not empty wins, in gettext's order. `LANGUAGE` may hold a list
    // such as "id:en", which is returned as it stands.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Variable(name).empty()) return Variable(name);
    }
    return "";
}

bool OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("{} was not opened: {}", address, SDL_GetError());
    return false;
}

void KeepFreedMemory() {
#ifdef __GLIBC__
    // Up to 1 GiB may lie free at the top of the heap before it is trimmed.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Larger blocks get mappings of their own, which go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace varuk::Desktop
