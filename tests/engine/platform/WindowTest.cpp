// Opens the real window on a virtual X server and works it with the keyboard and mouse of that server.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "support/VirtualScreen.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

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
