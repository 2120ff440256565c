/*
 * Binds the shared command-line flags to an `Options` object and finds the content folder. The
 * flags write straight into that object, so it must stay in place until the parse is over.
 */
#include "app/Options.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Desktop.h"

namespace varuk {
namespace {

constexpr int kLongestSide = 8192;

bool ReadSize(const std::string& text, IVec2& size) {
    char extra = 0;
    // The `%c` catches leftovers: "1280x720" converts two values and passes, while "1280x720p"
    // converts three and "1280" one, and both are refused. Five digits a side cannot overflow an
    // int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2) return false;
    // A size out of range is refused, not trimmed: 9000x720 clamps to 8192x720, which differs.
    return size == glm::clamp(size, 1, kLongestSide);
}

/// A flag that names a folder, shown as "DIR" in the help.
void AddFolder(CommandLine& commandLine, const char* name, std::string& folder, const char* help) {
    commandLine.Option(
        name, "DIR",
        [&folder](const std::string& text) {
            folder = text;
            return true;
        },
        help);
}

}  // namespace

void Options::AddSharedFlags(CommandLine& commandLine) {
    AddFolder(commandLine, "--data-dir", dataDir, "The folder for the save and the settings");
    AddFolder(commandLine, "--cloud-dir", cloudDir,
              "The folder for the cloud save, such as one that is mirrored");
    AddFolder(commandLine, "--content-dir", contentDir, "The folder of the game's content");
    commandLine.Flag("--touch", touch, "Play as on a touch device, with the mouse as a finger");
    commandLine.Option(
        "--size", "WxH", [this](const std::string& text) { return ReadSize(text, size); },
        fmt::format("The size in pixels, up to {} a side; {}x{} by default", kLongestSide, size.x, size.y));
}

std::string Options::ContentFolder() const {
    const std::string folder = contentDir.empty() ? Desktop::FindNearProgram("content") : contentDir;
    if (folder.empty()) throw Fault("cannot find the content folder; name it with --content-dir");
    return folder;
}

}  // namespace varuk
