/*
 * Finds a command line's first word in a shared table, runs the function stored there and turns
 * its result or failures into an answer map. Run wraps Dispatch in ErrorsDuring, which gathers
 * logged and thrown errors alike. Commands are built from the input methods further down: Send
 * only queues an event, so gestures alternate between sending and running frames.
 */
#include "drive/Driver.h"

#include "engine/input/Input.h"
#include "engine/platform/Host.h"

namespace varuk {
namespace {

std::map<std::string, Driver::Verb>& Verbs() {
    // Being local to the function, the map is built at first use, so registrations in other source
    // files can fill it whatever order their static initializers run in.
    static std::map<std::string, Driver::Verb> verbs;
    return verbs;
}

std::string Usage(const Driver::Verb& verb) {
    return verb.usage.empty() ? verb.name : verb.name + " " + verb.usage;
}

Driver::Answer Help(Driver&, Words&) {
    std::vector<std::string> usages;
    for (const auto& [name, verb] : Verbs()) usages.push_back(Usage(verb));
    return {Say("commands", usages)};
}

const bool registered = Driver::Register({"help", "", &Help});

Driver::Answer Dispatch(Driver& driver, Words words) {
    const std::string name = words.Next();
    const auto verb = Verbs().find(name);
    if (verb == Verbs().end()) throw Fault(fmt::format("unknown command \"{}\"; try \"help\"", name));
    try {
        return verb->second.run(driver, words);
    } catch (const UsageFault& fault) {
        // Only a UsageFault gets the usage added, as in "a finger cannot do that; write: finger ID
        // down|move|up X Y". Other faults pass through unchanged.
        throw Fault(fmt::format("{}; write: {}", fault.what(), Usage(verb->second)));
    }
}

int FramesIn(float seconds) {
    // 0.2 s gives 12 frames, and 0 s gives 1.
    return std::max(1, static_cast<int>(std::lround(seconds / Driver::kFrame)));
}

/// Whether the path's last name is the object's, and the others are its ancestors' in order.
bool Fits(const Object& object, std::string_view path) {
    // The second comparison lets an object whose own name contains a slash match by that whole
    // name.
    if (path.substr(path.rfind('/') + 1) != object.Name()) return path == object.Name();
    if (path.size() == object.Name().size()) return true;
    // "Front/Column/Buttons" loses "/Buttons", and "Front/Column" is then sought among the
    // ancestors. Levels may be skipped, since any ancestor can fit the rest.
    path.remove_suffix(object.Name().size() + 1);
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Fits(*above, path)) return true;
    }
    return false;
}

}  // namespace

bool Driver::Register(Verb verb) {
    // A name that is taken keeps its first verb, and the result is false.
    return Verbs().emplace(verb.name, verb).second;
}

std::vector<std::string> Driver::ErrorsDuring(const std::function<void()>& call) {
    std::vector<std::string> errors;
    const auto note = [&](std::string_view error) {
        // A fault in a frame hook comes again in every frame.
        if (std::ranges::count(errors, error) == 0) errors.emplace_back(error);
    };
    // Declared before the sink is set, because the lambda refers to it to pass on messages that
    // are not errors.
    Log::Sink outer;
    outer = Log::SetSink([&](Log::Level level, std::string_view message) {
        level == Log::Level::Error ? note(message) : outer(level, message);
    });
    try {
        call();
    } catch (const std::exception& fault) {
        // Catching here also lets the old sink be put back; the temporary one refers to locals of
        // this call.
        errors.emplace_back(fault.what());
    }
    Log::SetSink(outer);
    return errors;
}

Node Driver::Run(std::string_view line) {
    Answer answer;
    const auto errors = ErrorsDuring([&] { answer = Dispatch(*this, Words(line)); });
    // After a throw the answer holds no fields of its own, but a logged error leaves the command's
    // fields in place between "ok" and "error".
    answer.insert(answer.begin(), Say("ok", errors.empty()));
    if (!errors.empty()) answer.push_back(Say("error", fmt::to_string(fmt::join(errors, "; "))));
    return Node::Map(std::move(answer));
}

void Driver::RunFrames(int count) {
    const Host& host = world.Get<Host>();
    for (int frame = 0; frame < count && !host.IsQuitting(); ++frame) world.Advance(kFrame);
}

void Driver::Wait(float seconds) {
    if (world.Get<Host>().IsQuitting()) throw Fault("the game has quit");
    RunFrames(FramesIn(seconds));
}

void Driver::Send(InputEvent event) {
    world.Get<Input>().Push(std::move(event));
}

void Driver::Press(const std::string& control, float seconds) {
    Send(ControlEvent{control, {1, 0}});
    Wait(seconds);
    Send(ControlEvent{control, {0, 0}});
    RunFrames();
}

void Driver::Tap(Vec2 position) {
    // Queued ahead of the press, so the button goes down at the new position.
    Send(MouseMoveEvent{position});
    Press(std::string(Controls::kMouseButton));
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    const std::string button(Controls::kMouseButton);
    Send(MouseMoveEvent{from});
    Send(ControlEvent{button, {1, 0}});
    // The press gets a frame of its own at the starting point before the mouse moves.
    Wait(0);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 to frames makes the last step land on the target.
        Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / frames),
                            (to - from) / static_cast<float>(frames)});
        RunFrames();
    }
    Send(ControlEvent{button, {0, 0}});
    RunFrames();
}

std::vector<Object*> Driver::FindAll(std::string_view path) const {
    std::vector<Object*> found;
    for (Object* root : world.Roots()) {
        for (Object* object : root->Subtree()) {
            if (Fits(*object, path)) found.push_back(object);
        }
    }
    // Stable, so within the active and the inactive objects the order of the scene is kept.
    std::ranges::stable_partition(found, &Object::IsActive);
    if (found.empty()) throw Fault(fmt::format("there is no object \"{}\"", path));
    return found;
}

Object& Driver::Find(std::string_view path) const {
    // FindAll throws rather than return an empty list, so there is a first element.
    return *FindAll(path).front();
}

}  // namespace varuk
