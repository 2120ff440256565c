// Plays the game itself in its real window on a virtual X server, by that server's keyboard and mouse.

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "core/save/LiveData.h"
#include "support/Playthrough.h"
#include "support/VirtualScreen.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

using namespace std::chrono_literals;

class LongRealWindow : public Playthrough {
protected:
    ~LongRealWindow() override {
        if (game <= 0) return;
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }

    /// Starts the game as a player would, on this test's data folder.
    void Launch() {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "varuk";
        game = fork();
        if (game == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(program.c_str(), "varuk", "--data-dir", options.dataDir.c_str(), "--size", "1280x720",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        window = Tool(fmt::format("xdotool search --sync --name '^{}$' | head -n 1", Application::kTitle));
        const std::string place = Tool("xdotool getwindowgeometry --shell " + window + " | grep -E '^[XY]='");
        std::sscanf(place.c_str(), "X=%d\nY=%d", &corner.x, &corner.y);
    }
    /// Ends the game as the system would on its way down, and waits for it.
    void Close() {
        const pid_t ending = std::exchange(game, -1);
        kill(ending, SIGTERM);
        waitpid(ending, nullptr, 0);
    }

    /// What the command printed, without the line's end; it must succeed.
    static std::string Tool(const std::string& command) {
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << command;
        while (!output.empty() && output.back() == '\n') output.pop_back();
        return output;
    }
    void Keys(const std::string& what) { Tool(fmt::format("xdotool {}", what)); }
    /// A click at a point of the window, counted from its top left.
    void Click(IVec2 at) {
        Keys(fmt::format("mousemove --window {} --sync {} {} click 1", window, at.x, at.y));
    }

    /// Whether a colour shows anywhere on a short row of the window, counted from its top left.
    bool Shows(IVec2 from, int length, const std::function<bool(glm::ivec3)>& colour) const {
        for (int x = from.x; x < from.x + length; ++x) {
            const auto pixel = screen.Pixel(corner + IVec2(x, from.y));
            if (pixel && colour(*pixel)) return true;
        }
        return false;
    }
    /// For at most a minute, as a slow software renderer may take that long to load the town.
    static bool Until(const std::function<bool()>& holds) {
        for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            if (holds()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    VirtualScreen screen{{1280, 720}};
    pid_t game = -1;
    std::string window;
    IVec2 corner{0, 0};
};

const auto kGreen = [](glm::ivec3 c) { return c.g > c.r + 40 && c.g > c.b + 40; };
const auto kTurmeric = [](glm::ivec3 c) { return c.r > 200 && c.g > 140 && c.b < 100; };

TEST_F(LongRealWindow, TheKeyboardAndMouseWalkLookThrowSwitchAndSave) {
    ASSERT_EQ(std::system("command -v Xvfb xdotool >/dev/null"), 0)
        << "This needs the packages xvfb and xdotool, which ./check installs";
    ASSERT_FALSE(screen.Name().empty()) << "Xvfb did not start";
    const Setting display("DISPLAY", screen.Name());
    PrepareTownSave([](LiveData& save) {
        save.handItemsList = {{"table-number", 0, "7"}, {"table-number", 1, "8"}};
    });
    Stop();
    // A save puts the old file aside before the new one takes its name, so for a moment there is none.
    const auto saved = [this] {
        std::error_code missing;
        return std::filesystem::last_write_time(options.dataDir + "/preferences.json", missing);
    };
    const auto before = saved();

    Launch();
    ASSERT_TRUE(Until([&] { return Shows({80, 450}, 20, kGreen); })) << "the menu's Play button";
    // It is seen while it slides in, which takes well under a second of real time.
    std::this_thread::sleep_for(1500ms);
    Click({246, 470});
    // The selected slot of the hotbar has a frame of its own.
    ASSERT_TRUE(Until([&] { return Shows({321, 676}, 14, kTurmeric); })) << "the town's hotbar";
    std::this_thread::sleep_for(1s);

    // One number is thrown ahead, then the other a little to the right.
    Keys("keydown w sleep 0.8 keyup w");
    std::this_thread::sleep_for(500ms);
    Keys("key g");
    std::this_thread::sleep_for(1s);
    Keys("mousemove_relative --sync 300 0");
    Keys("key 2");
    std::this_thread::sleep_for(1s);
    Keys("key g");
    std::this_thread::sleep_for(2s);
    Keys("key Escape");
    std::this_thread::sleep_for(1s);
    Click({640, 325});
    EXPECT_TRUE(Until([&] { return saved() != before && saved() != decltype(before)::min(); }))
        << "Save Game";
    Close();

    ReachTown();
    EXPECT_FALSE(InventoryManager::Instance()->ListHandItem.GetItemRuntime(0)->ItemData);
    std::map<std::string, Vec3> thrown;
    for (const auto& pickable : World::Current().FindAll<PickablesScript>()) {
        const std::string properties = ItemPropertiesOf(pickable->GetObject());
        if (pickable->itemToPlace->ItemID() == "table-number" && !properties.empty()) {
            EXPECT_FALSE(thrown.contains(properties)) << properties;
            thrown[properties] = pickable->Position();
        }
    }
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_GT(thrown["7"].z, 2) << "the player walked forwards before throwing it";
    EXPECT_GT(thrown["8"].x, thrown["7"].x + 1) << "and turned to the right for the next";
}

}  // namespace
}  // namespace varuk
