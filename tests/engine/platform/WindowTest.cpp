// Opens the real window on a virtual X server and works it with the keyboard and mouse of that server.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// An X server of its own, which holds no window but ours.
class VirtualScreen {
public:
    VirtualScreen() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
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

private:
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

class LongWindowTest : public WorldTest {
protected:
    /// What the command printed, without the line's end; it must succeed, and soon.
    static std::string Tool(const std::string& command) {
        FILE* pipe = popen(("timeout 20 " + command).c_str(), "r");
        std::string output;
        char buffer[256];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(status, 0) << command;
        while (!output.empty() && output.back() == '\n') output.pop_back();
        return output;
    }

    /// Runs frames with the window until that holds, for at most some seconds.
    bool Until(Window& window, const std::function<bool()>& holds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            window.Exchange(*world);
            RunFrames();
            window.Present();
            if (holds()) return true;
            usleep(10'000);
        }
        return false;
    }
};

TEST_F(LongWindowTest, TheRealWindowResizesAndTakesKeysAndTheMouse) {
    ASSERT_EQ(std::system("command -v Xvfb xdotool >/dev/null"), 0)
        << "This needs the packages xvfb and xdotool, which ./check installs";
    const VirtualScreen screen;
    ASSERT_FALSE(screen.Name().empty()) << "Xvfb did not start";
    const Setting display("DISPLAY", screen.Name());
    Start("- InputActions: test\n  actions: {Jump: key/space, Fire: mouse/left}");
    Input& input = The<Input>();

    Window window({.title = "Window Test", .size = {640, 360}});
    const std::string id = Tool("xdotool search --sync --limit 1 --name '^Window Test$'");
    EXPECT_TRUE(Until(window, [] { return The<Display>().Size() == IVec2(640, 360); }));

    Tool("xdotool windowsize " + id + " 800 450");
    EXPECT_TRUE(Until(window, [&] { return window.PixelSize() == IVec2(800, 450); }));
    EXPECT_EQ(The<Display>().Size(), IVec2(800, 450));

    Tool("xdotool windowfocus --sync " + id + " keydown space");
    EXPECT_TRUE(Until(window, [&] { return input.Action("Jump").IsHeld(); }));
    Tool("xdotool keyup space");
    EXPECT_TRUE(Until(window, [&] { return !input.Action("Jump").IsHeld(); }));

    // Pointer positions count from the bottom left, to the middle of the pixel.
    Tool("xdotool mousemove --window " + id + " --sync 200 100");
    EXPECT_TRUE(Until(window, [&] { return input.MousePosition() == Vec2(200.5f, 349.5f); }))
        << input.MousePosition().x << ", " << input.MousePosition().y;
    Tool("xdotool mousedown 1");
    EXPECT_TRUE(Until(window, [&] { return input.Action("Fire").IsHeld(); }));
    Tool("xdotool mouseup 1");
    EXPECT_TRUE(Until(window, [&] { return !input.Action("Fire").IsHeld(); }));
}

}  // namespace
}  // namespace varuk
