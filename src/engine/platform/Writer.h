#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace varuk {

/// A thread of its own for writes that the game's thread should not wait for. It does one at a time, in the
/// order given. Of those that wait, only the newest is kept, since it holds all that they held; the one under
/// way is never given up. Before it goes, it does what waits and joins its thread.
class Writer {
public:
    /// How a write ended; the error says why it did not reach the disk.
    struct Answer {
        int number = 0;
        bool isWritten = false;
        std::string error;
    };

    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Gives the write's number, from 1 up. `write` runs on the writer's thread; what it throws is its
    /// answer.
    int Give(std::function<void()> write);
    /// Of the newest write that has ended since the last call.
    std::optional<Answer> TakeAnswer();
    /// Returns once nothing waits and nothing is under way.
    void Finish();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> waiting;
    int given = 0;
    bool isBusy = false;
    bool isEnding = false;
    std::optional<Answer> answer;
    std::thread thread;
};

}  // namespace varuk
