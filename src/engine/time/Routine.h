#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace varuk {

/// Names a started routine. `co_await` on it waits until that routine has ended.
struct RoutineId {
    int value = 0;

    bool IsRunning() const;
};

/// What a routine waits for. A plain value on purpose: g++ 12 frees temporaries inside a `co_await`
/// expression twice, so keep that expression to one of the calls below, with simple arguments.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, NextStep, Seconds, RealSeconds, Routine };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    int routine = 0;
};

/// Resumes after the next frame's frame hooks.
inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Resumes after this frame's late hooks, or the next frame's when those are over.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Resumes after the next physics step.
inline Wait NextStep() {
    return {Wait::Kind::NextStep};
}
/// Resumes in the first later frame by which that much game time has passed.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// The return type of a member function that waits across frames; `Component::StartRoutine` runs it.
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr fault;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(RoutineId other) {
            return await_transform(Wait{Wait::Kind::Routine, 0, other.value});
        }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace varuk
