/*
 * Runs the newest waiting write on a thread that the first Give starts. One mutex guards the
 * shared fields, and one condition variable signals both new work and finished work, so each wait
 * checks its own condition.
 */
#include "engine/platform/Writer.h"

#include <exception>
#include <utility>

namespace varuk {

Writer::~Writer() {
    if (!thread.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

int Writer::Give(std::function<void()> write) {
    const std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread(&Writer::Work, this);
    waiting = std::move(write);
    changed.notify_all();
    return ++given;
}

std::optional<Writer::Answer> Writer::TakeAnswer() {
    const std::lock_guard lock(mutex);
    return std::exchange(answer, std::nullopt);
}

void Writer::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !isBusy; });
}

void Writer::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || isEnding; });
        // Waiting work is checked before the end, so a write handed over just before destruction
        // is still done.
        if (!waiting) return;
        const std::function<void()> write = std::exchange(waiting, nullptr);
        // Given under the same lock, this is the number of the write just taken: if 2 and 3 arrive
        // during 1, 2 is dropped and the next answer is 3.
        Answer ended{.number = given};
        isBusy = true;
        lock.unlock();
        try {
            write();
            ended.isWritten = true;
        } catch (const std::exception& error) {
            ended.error = error.what();
        }
        lock.lock();
        // Answer and isBusy change under one lock, so TakeAnswer finds the answer once Finish has
        // returned.
        answer = std::move(ended);
        isBusy = false;
        changed.notify_all();
    }
}

}  // namespace varuk
