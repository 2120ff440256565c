#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Words.h"
#include "engine/content/Json.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/World.h"

namespace varuk {

/// Plays a world without a window, as fast as it can, and acts on it only through the input devices.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// The fields of an answer, besides "ok".
    using Answer = std::vector<Node::Entry>;

    /// A command. It fails by throwing a `Fault` that says why. Define one in any file of this folder:
    ///
    ///     const bool registered = Driver::Register({"shot", "FILE.png", &Shot});
    struct Verb {
        std::string name;
        std::string usage;
        Answer (*run)(Driver& driver, Words& words);
    };
    static bool Register(Verb verb);

    /// The errors that the call logs, and then the one that it throws.
    static std::vector<std::string> ErrorsDuring(const std::function<void()>& call);

    explicit Driver(World& world) : world(world) {}

    /// Runs one line, such as `key w 0.5`. The answer is a map with "ok", and "error" when that is false.
    /// An error that the game logs meanwhile fails the command.
    Node Run(std::string_view line);

    // What commands are made of.

    World& GetWorld() const { return world; }
    /// Stops early when the game quits.
    void RunFrames(int count = 1);
    /// Real seconds, rounded to frames and at least one. A `Fault` if the game has quit before.
    void Wait(float seconds);
    /// Queues the event for the next frame.
    void Send(InputEvent event);
    /// Holds a key or button down, lets go, and runs the frame that sees the release.
    void Press(const std::string& control, float seconds = 0);
    /// With the mouse, which on a mobile display is a finger. In pixels with y up.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// The objects that a name or the end of a path fits, the shown ones first; a `Fault` when none does.
    std::vector<Object*> FindAll(std::string_view path) const;
    /// The first of them.
    Object& Find(std::string_view path) const;

private:
    World& world;
};

/// A field of an answer, from anything that has a `Codec`.
template <class T>
Node::Entry Say(std::string key, const T& value) {
    return {std::move(key), Codec<T>::Write(value, Purpose::Authoring)};
}

}  // namespace varuk
