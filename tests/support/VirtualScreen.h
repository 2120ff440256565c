#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Math.h"
#include "support/TempFolder.h"

namespace varuk {

/// An X server of its own, which holds no window but ours. Its picture can be read back as it is shown.
class VirtualScreen {
public:
    explicit VirtualScreen(IVec2 size = {1280, 800}) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
            const std::string pictures = pictureFolder.Path();
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                   pictures.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its number once it takes connections, and closes the pipe if it fails.
        char number[16] = {};
        FILE* answer = fdopen(ready[0], "r");
        if (answer && std::fgets(number, sizeof number, answer) && *number >= '0' && *number <= '9') {
            name = fmt::format(":{}", std::atoi(number));
        }
        if (answer) std::fclose(answer);
    }
    ~VirtualScreen() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    VirtualScreen(const VirtualScreen&) = delete;

    /// Empty when the server did not start.
    const std::string& Name() const { return name; }

    /// The colour of a pixel of the screen, counted from the top left, as red, green and blue from 0 to 255.
    std::optional<glm::ivec3> Pixel(IVec2 at) const {
        // The server keeps its screen in a file of the dump format: a header of big-endian words, the
        // colour map, then the rows.
        std::ifstream file(pictureFolder / "Xvfb_screen0", std::ios::binary);
        const auto word = [&file](int index) {
            unsigned char bytes[4] = {};
            file.seekg(index * 4);
            file.read(reinterpret_cast<char*>(bytes), 4);
            return static_cast<int>(bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]);
        };
        if (!file) return std::nullopt;
        const int headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7);
        const int bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
        if (bitsPerPixel != 32 || at.x < 0 || at.y < 0 || at.x >= width || at.y >= height)
            return std::nullopt;
        unsigned char pixel[4] = {};
        file.seekg(headerSize + colours * 12 + at.y * bytesPerLine + at.x * 4);
        file.read(reinterpret_cast<char*>(pixel), 4);
        if (!file) return std::nullopt;
        return byteOrder == 0 ? glm::ivec3(pixel[2], pixel[1], pixel[0])
                              : glm::ivec3(pixel[1], pixel[2], pixel[3]);
    }

private:
    TempFolder pictureFolder;
    pid_t pid = -1;
    std::string name;
};

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    Setting(const Setting&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

}  // namespace varuk
