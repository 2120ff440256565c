/*
 * Names the physical controls by paths such as "key/a" or "pad/south", and translates between
 * these, SDL codes and labels for the player. A table made on first use serves the lookups in both
 * directions. Touch controls, under "screen/", are not in the table and are judged by their text
 * alone. Paths lets content fields be checked against the same rules.
 */
#include "engine/input/Controls.h"

#include <cctype>

#include <SDL.h>

#include "engine/input/detail/SdlControls.h"

namespace varuk::Controls {
namespace {

enum class Kind { Key, MouseButton, PadButton, Trigger, Movement };

// The code has meaning only together with the kind. Triggers and movements leave it at 0, so
// PathOf cannot tell one of them from another.
struct Known {
    std::string path;
    std::string label;
    Kind kind = Kind::Movement;
    int code = 0;
};

std::vector<Known> ListControls() {
    std::vector<Known> all = {
        {"mouse/left", "LMB", Kind::MouseButton, SDL_BUTTON_LEFT},
        {"mouse/right", "RMB", Kind::MouseButton, SDL_BUTTON_RIGHT},
        {"mouse/middle", "MMB", Kind::MouseButton, SDL_BUTTON_MIDDLE},
        {"mouse/back", "Mouse 4", Kind::MouseButton, SDL_BUTTON_X1},
        {"mouse/forward", "Mouse 5", Kind::MouseButton, SDL_BUTTON_X2},
        {"mouse/delta", "Mouse"},
        {"mouse/wheel", "Wheel"},
        {"pad/south", "A", Kind::PadButton, SDL_CONTROLLER_BUTTON_A},
        {"pad/east", "B", Kind::PadButton, SDL_CONTROLLER_BUTTON_B},
        {"pad/west", "X", Kind::PadButton, SDL_CONTROLLER_BUTTON_X},
        {"pad/north", "Y", Kind::PadButton, SDL_CONTROLLER_BUTTON_Y},
        {"pad/select", "Select", Kind::PadButton, SDL_CONTROLLER_BUTTON_BACK},
        {"pad/start", "Start", Kind::PadButton, SDL_CONTROLLER_BUTTON_START},
        {"pad/left-stick-press", "L3", Kind::PadButton, SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {"pad/right-stick-press", "R3", Kind::PadButton, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
        {"pad/left-shoulder", "LB", Kind::PadButton, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"pad/right-shoulder", "RB", Kind::PadButton, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"pad/up", "D-Up", Kind::PadButton, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"pad/down", "D-Down", Kind::PadButton, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"pad/left", "D-Left", Kind::PadButton, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"pad/right", "D-Right", Kind::PadButton, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"pad/left-trigger", "LT", Kind::Trigger},
        {"pad/right-trigger", "RT", Kind::Trigger},
        {"pad/left-stick", "LS"},
        {"pad/right-stick", "RS"},
        {"key/escape", "Esc", Kind::Key, SDL_SCANCODE_ESCAPE},
        {"key/return", "Enter", Kind::Key, SDL_SCANCODE_RETURN},
    };
    // The remaining keys take their names from SDL, and codes without a name are skipped.
    for (int code = SDL_SCANCODE_A; code <= SDL_SCANCODE_RGUI; ++code) {
        const std::string label = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
        std::string path = "key/" + label;
        // "Left Shift" gets the path "key/left-shift", while its label keeps the capitals and the
        // space.
        for (char& c : path) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
        // Escape and Return are listed above with labels of their own, so their paths are taken
        // and those entries stay.
        if (!label.empty() && std::ranges::count(all, path, &Known::path) == 0) {
            all.push_back({path, label, Kind::Key, code});
        }
    }
    // The extra key of European keyboards has no name of its own.
    all.push_back({"key/non-us-backslash", "<", Kind::Key, SDL_SCANCODE_NONUSBACKSLASH});
    return all;
}

const std::vector<Known>& Table() {
    // The table does not change after this, so the views and pointers into it that other functions
    // return stay valid.
    static const std::vector<Known> table = ListControls();
    return table;
}

const Known* Find(std::string_view control) {
    const auto found = std::ranges::find(Table(), control, &Known::path);
    return found == Table().end() ? nullptr : &*found;
}

std::string_view PathOf(Kind kind, int code) {
    for (const Known& known : Table()) {
        // The kind must match too, since codes overlap: 1 is both SDL_BUTTON_LEFT and
        // SDL_CONTROLLER_BUTTON_B.
        if (known.kind == kind && known.code == code) return known.path;
    }
    // A code that is not in the table gives an empty path.
    return {};
}

}  // namespace

std::string_view OfKey(int scancode) {
    return PathOf(Kind::Key, scancode);
}

std::string_view OfMouseButton(int button) {
    return PathOf(Kind::MouseButton, button);
}

std::string_view OfPadButton(int button) {
    return PathOf(Kind::PadButton, button);
}

std::vector<std::string_view> All() {
    std::vector<std::string_view> paths;
    for (const Known& known : Table()) paths.push_back(known.path);
    return paths;
}

bool Exists(std::string_view control) {
    // Any touch name will do if something follows the last slash: "screen/jump" exists, "screen/"
    // does not.
    return DeviceOf(control) == Device::Touch ? !control.ends_with('/') : Find(control) != nullptr;
}

const NameSet& Paths() {
    // The content is ignored, as the set of controls does not depend on it. CheckNames puts
    // "control" into its message.
    static const NameSet set{"control", [](const Content&, std::string_view path) { return Exists(path); }};
    return set;
}

Device DeviceOf(std::string_view control) {
    if (control.starts_with("screen/")) return Device::Touch;
    // Everything else counts as Keyboard, including the mouse and paths that do not exist, so this
    // is no test of existence.
    return control.starts_with("pad/") ? Device::Gamepad : Device::Keyboard;
}

bool IsButton(std::string_view control) {
    const Known* known = Find(control);
    // Triggers count as buttons, sticks and the wheel do not. An unlisted control is a button if
    // it exists, which leaves the touch controls.
    return known ? known->kind != Kind::Movement : Exists(control);
}

std::string Label(std::string_view control) {
    const Known* known = Find(control);
    // Touch controls get an empty label too, as they have no entry.
    if (!known) return {};
    // Which letter a key bears depends on the layout, and only a window knows that.
    if (known->kind == Kind::Key && known->label.size() == 1 && SDL_WasInit(SDL_INIT_VIDEO)) {
        // On a French layout the key at SDL_SCANCODE_Q bears an A, so "key/q" is labelled "A"
        // while its path stays.
        const std::string printed = SDL_GetKeyName(SDL_GetKeyFromScancode(SDL_Scancode(known->code)));
        // The size is in bytes, so a letter such as Ö, which takes two in UTF-8, falls back to the
        // label in the table, as does a key without a name.
        if (printed.size() == 1) return printed;
    }
    return known->label;
}

}  // namespace varuk::Controls
