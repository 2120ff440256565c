/*
 * Opens the SDL window with its OpenGL ES context and keeps it in step with a world. Each Exchange
 * first carries out what Display and Input ask for, then reports the size and the monitor's
 * resolutions back, and last lets SystemEvents deliver the input. The wishes already carried out
 * are remembered in State, so SDL is called only when one changes. Setup failures throw a Fault
 * with SDL's reason, whereas a refused screen mode is only logged.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SystemEvents.h"

namespace varuk {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw Fault(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit. A copy would quit twice, which is why copying is deleted.
    explicit Subsystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (isRunning) SDL_QuitSubSystem(flag);
    }
    Subsystem(const Subsystem&) = delete;

    const Uint32 flag;
    const bool isRunning;
};

/// Left to itself SDL ends up with a driver that shows nothing, and the game would seem to hang.
std::string DesktopDrivers() {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet(SDL_HINT_VIDEODRIVER)) return SDL_getenv(SDL_HINT_VIDEODRIVER);
    // SDL tries a list in order, so on a Wayland desktop X11 gets the first chance.
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (isSet("DISPLAY")) return "x11";
    throw Fault("there is no display to open a window on");
}

void SetHints(const WindowOptions& options) {
    // The override priority is needed because an environment variable would beat a normal hint,
    // even for an offscreen window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            options.isOffscreen ? "offscreen" : DesktopDrivers().c_str(), SDL_HINT_OVERRIDE);
    // Nobody reads an offscreen window's events, so it must leave Ctrl-C alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.isOffscreen ? "1" : "0");
    // With these two off, a tap does not reach Input a second time as a mouse click, nor a click
    // as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Must run before the window is created, since SDL chooses the window's pixel format from these
// attributes. The sizes are minimums.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::vector<IVec2> ListResolutions(int monitor) {
    std::vector<IVec2> sizes;
    // SDL lists the largest mode first, so walking backwards gives the smallest first. An error
    // count is negative and leaves the list empty.
    for (int index = SDL_GetNumDisplayModes(monitor) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(monitor, index, &mode) != 0) continue;
        // Modes that differ only in refresh rate collapse into one: 1920 by 1080 at 60 and at 144
        // Hz is listed once.
        if (std::ranges::count(sizes, IVec2(mode.w, mode.h)) == 0) sizes.emplace_back(mode.w, mode.h);
    }
    return sizes;
}

/// Tells whether the wish is new, and notes it as granted.
template <class T>
bool IsNew(std::optional<T>& granted, T wish) {
    // An empty optional equals no wish, so the first call always answers true. The wish is noted
    // before it is tried, so one that SDL refuses is not repeated every frame.
    return std::exchange(granted, wish) != wish;
}

}  // namespace

// Members are destroyed from the last to the first, so the context goes before its window, and the
// window before the video subsystem. Keep that order when adding fields.
struct Window::State {
    void Follow(const Display& display, const Input& input);
    void SetMode(ScreenMode wish);

    Subsystem video{SDL_INIT_VIDEO};
    std::optional<Subsystem> controllers;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    SystemEvents events;

    // A new window is already windowed, so the first Follow changes the mode only if another is
    // wanted. The empty fields below are all applied or noted on that first pass.
    std::optional<ScreenMode> mode = ScreenMode::Windowed;
    std::optional<bool> vsync;
    std::optional<bool> isCaptured;
    std::optional<bool> isTyping;
    std::optional<int> monitor;
    std::optional<IVec2> cursor;
};

Window::Window(const WindowOptions& options) {
    // The hints must be set before State exists, because its first member starts SDL's video and
    // picks the driver.
    SetHints(options);
    state = std::make_unique<State>();
    if (!state->video.isRunning) Fail("reach a display");
    // A failed start is no error here: the game then simply runs without controllers.
    if (!options.isOffscreen) state->controllers.emplace(SDL_INIT_GAMECONTROLLER);

    AskForContext();
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!state->window) Fail("open a window for OpenGL ES 3.0");
    state->context.reset(SDL_GL_CreateContext(state->window.get()));
    if (!state->context) Fail("start OpenGL ES 3.0");
}

Window::~Window() = default;

void Window::Exchange(World& world) {
    Display& display = world.Get<Display>();
    state->Follow(display, world.Get<Input>());
    SDL_PumpEvents();
    // The size must be current before the events are pumped, since mouse and finger positions are
    // computed from it.
    display.SetSize(PixelSize());
    if (IsNew(state->monitor, SDL_GetWindowDisplayIndex(state->window.get()))) {
        display.SetResolutions(ListResolutions(*state->monitor));
    }
    state->events.Pump(world);
}

void Window::State::Follow(const Display& display, const Input& input) {
    if (IsNew(mode, display.Mode())) SetMode(*mode);
    if (IsNew(vsync, display.IsVSyncOn())) SDL_GL_SetSwapInterval(*vsync ? 1 : 0);
    if (IsNew(isCaptured, display.IsCursorLocked() && !display.IsMobile())) {
        SDL_SetRelativeMouseMode(*isCaptured ? SDL_TRUE : SDL_FALSE);
    }
    // An input method that is left on would swallow the keys for walking.
    if (IsNew(isTyping, input.HasTextFocus())) *isTyping ? SDL_StartTextInput() : SDL_StopTextInput();

    // The system's cursor shows where the controller is pointing.
    const IVec2 place(input.MousePosition().x,
                      display.Size().y - 1 - static_cast<int>(input.MousePosition().y));
    // IsNew stands first so that the place is noted even while the mouse is in use. Picking up the
    // controller then does not move the cursor until the pointer itself moves.
    if (IsNew(cursor, place) && input.LastDevice() == Device::Gamepad && !*isCaptured) {
        // Announced before the warp, because SDL reports the warp as ordinary mouse motion.
        events.ExpectCursorAt(place);
        SDL_WarpMouseInWindow(window.get(), place.x, place.y);
    }
}

void Window::State::SetMode(ScreenMode wish) {
    // Full screen keeps the desktop's resolution, rather than switching the monitor to the window's.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &desktop) == 0) {
        SDL_SetWindowDisplayMode(window.get(), &desktop);
    }
    const Uint32 flags = wish == ScreenMode::FullScreen   ? SDL_WINDOW_FULLSCREEN
                         : wish == ScreenMode::Borderless ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                          : 0;
    // Flags of 0 bring the window back from either kind of full screen.
    if (SDL_SetWindowFullscreen(window.get(), flags) != 0) {
        Log::Warning("The screen mode was not changed: {}", SDL_GetError());
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(state->window.get());
}

// The window can be resized at any time, so the size is asked anew and not kept.
IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(state->window.get(), &size.x, &size.y);
    return size;
}

}  // namespace varuk
