// The commands that work a device, or let time pass.

#include "drive/Driver.h"
#include "engine/input/Input.h"

namespace varuk {
namespace {

constexpr float kDragSeconds = 0.2f;

Driver::Answer WaitFor(Driver& driver, Words& words) {
    const float seconds = words.Seconds();
    words.ExpectEnd();
    driver.Wait(seconds);
    return {};
}

/// A key by its name ("w", "Left Shift"), or any real button by its path ("pad/south").
std::string ButtonNamed(std::string name) {
    // "Left Shift" becomes "left-shift". The cast to unsigned char is needed because std::tolower
    // is undefined for negative values, which bytes outside ASCII can have.
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "enter") name = "return";
    // The search starts at the second character, so a bare "/" counts as a key's name and becomes
    // "key//", while "pad/south" keeps its own prefix.
    if (name.find('/', 1) == name.npos) name = "key/" + name;
    if (!Controls::IsButton(name) || Controls::DeviceOf(name) == Device::Touch) {
        throw Fault(fmt::format("there is no button \"{}\"{}", name, Suggestion(name, Controls::All())));
    }
    return name;
}

/// Presses and lets go, or with "down" holds it over the commands that follow until "up".
Driver::Answer Key(Driver& driver, Words& words) {
    const std::string control = ButtonNamed(words.Next());
    const std::string how = words.IsEmpty() ? "" : words.Next();
    words.ExpectEnd();
    if (how == "down" || how == "up") {
        driver.Send(ControlEvent{control, how == "down" ? Vec2(1, 0) : Vec2(0)});
        // Zero seconds still run one frame, so the game sees this change before the next command
        // is read.
        driver.Wait(0);
        return {};
    }
    // Without a time the control is held for one frame, since Driver::Wait never runs fewer.
    driver.Press(control, how.empty() ? 0 : Words(how).Seconds());
    return {};
}

Driver::Answer TypeText(Driver& driver, Words& words) {
    const std::string text = words.Rest();
    // Refuses text that no field would receive, so that a script fails here and not at some later
    // step.
    if (!driver.GetWorld().Get<Input>().HasTextFocus()) throw Fault("no text field has the focus");
    driver.Send(TextEvent{text});
    driver.Wait(0);
    return {};
}

Driver::Answer Drag(Driver& driver, Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    words.ExpectEnd();
    driver.Drag(from, to, kDragSeconds);
    return {};
}

Driver::Answer Finger(Driver& driver, Words& words) {
    static const std::map<std::string, PointerPhase> phases{
        {"down", PointerPhase::Began}, {"move", PointerPhase::Moved}, {"up", PointerPhase::Ended}};
    const float id = words.Number();
    const auto phase = phases.find(words.Next());
    const Vec2 position = words.Point();
    words.ExpectEnd();
    // One comparison turns away fractions and both ends of the range: 1.5 is floored to 1, -1 is
    // raised to 0 and 100 is lowered to 99, and each then differs from what was typed.
    if (id != std::clamp(std::floor(id), 0.0f, 99.0f)) throw UsageFault("a finger's ID goes from 0 to 99");
    if (phase == phases.end()) throw UsageFault("a finger cannot do that");

    const bool isDown =
        std::ranges::any_of(driver.GetWorld().Get<Input>().Pointers(),
                            [&](const Pointer& each) { return each.id == id && each.IsDown(); });
    // "down" needs a lifted finger, "move" and "up" one that is down. For "up" on a lifted finger
    // both sides are false, so they are equal and the command fails.
    if (isDown == (phase->second == PointerPhase::Began)) {
        throw Fault(fmt::format("finger {} is {}", id, isDown ? "down already" : "not down"));
    }
    driver.Send(FingerEvent{static_cast<int>(id), phase->second, position});
    driver.Wait(0);
    return {};
}

// Runs during static initialization. Register gives false for a name that is taken, and the chain
// stops there.
const bool registered = Driver::Register({"wait", "SECONDS", &WaitFor}) &&
                        Driver::Register({"key", "NAME [SECONDS | down | up]", &Key}) &&
                        Driver::Register({"type", "TEXT", &TypeText}) &&
                        Driver::Register({"drag", "X0 Y0 X1 Y1", &Drag}) &&
                        Driver::Register({"finger", "ID down|move|up X Y", &Finger});

}  // namespace
}  // namespace varuk
