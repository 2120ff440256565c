#pragma once

#include "support/WorldTest.h"

namespace varuk {

/// What has happened in the current world, in order.
struct Journal {
    std::vector<std::string> lines;

    /// Returns the lines so far and forgets them.
    static std::vector<std::string> Take() { return std::exchange(The<Journal>().lines, {}); }
    static void Note(std::string line) { The<Journal>().lines.push_back(std::move(line)); }
    static std::function<void()> Noting(std::string line) {
        return [line] { Note(line); };
    }
};

/// Notes its hooks in the journal as "<object> <hook>", and runs what a test asks for in them.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type);

    void Say(std::string_view line) { Journal::Note(fmt::format("{} says {}", GetObject().Name(), line)); }
    void Greet(Object& other, int times) { Say(fmt::format("{} x{}", other.Name(), times)); }

    int number = 0;
    std::string text;
    Handle<Probe> partner;
    TemplateOf<Probe> offspring;
    Event<Object&, int> onMeet;
    std::map<std::string, std::function<void()>> during;

private:
    void OnCreate() override { Hook("create"); }
    void OnEnable() override { Hook("enable"); }
    void OnStart() override { Hook("start"); }
    void OnStep() override { Hook("step"); }
    void OnFrame() override { Hook("frame"); }
    void OnLateFrame() override { Hook("late"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }
    void Validate(Validation& validation) const override {
        validation.Require(number >= 0, "a negative number");
    }

    void Hook(const std::string& name);
};

/// A component without hooks, to own routines, tweens and listeners.
class Bystander : public Component {};

}  // namespace varuk
