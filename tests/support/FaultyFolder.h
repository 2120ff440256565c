#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/platform/Folder.h"

namespace varuk {

/// A folder in memory in which one chosen change goes wrong, whose power can be cut, and whose writes can be
/// held halfway, as on a slow disk, for as long as a test needs.
class FaultyFolder : public MemoryFolder {
public:
    enum class Trouble {
        Failure,   ///< that one change fails
        FullDisk,  ///< from then on, every write fails
        Stop,      ///< the process ends there, so nothing more reaches the disk
    };

    /// Lets that many changes pass first.
    void Arm(Trouble kind, int changesBefore = 0) {
        trouble = kind;
        countdown = changesBefore;
    }
    void Disarm() { trouble.reset(); }
    bool HasStruck() const { return countdown < 0; }
    /// Whatever was written and not synced is lost, whichever name it has by now.
    void CutPower() {
        for (auto& [name, bytes] : files) {
            if (isUnsynced[name]) bytes.clear();
        }
    }

    /// Until `Release`, every write stops halfway.
    void Hold() {
        const std::lock_guard lock(gate);
        isHeld = true;
    }
    void Release() {
        const std::lock_guard lock(gate);
        isHeld = false;
        gateChanged.notify_all();
    }
    /// Returns once a write has stopped at the hold.
    void AwaitHeld() {
        std::unique_lock lock(gate);
        gateChanged.wait(lock, [this] { return held > 0; });
    }

    void Write(const std::string& name, std::string_view bytes) override {
        isUnsynced[name] = true;
        MemoryFolder::Write(name, bytes.substr(0, bytes.size() / 2));
        WaitAtTheHold();
        Strike(trouble == Trouble::FullDisk);
        MemoryFolder::Write(name, bytes);
    }
    void Sync(const std::string& name) override {
        Strike();
        isUnsynced[name] = false;
    }
    void Rename(const std::string& from, const std::string& to) override {
        Strike();
        MemoryFolder::Rename(from, to);
        isUnsynced[to] = isUnsynced[from];
    }
    void Remove(const std::string& name) override {
        Strike();
        MemoryFolder::Remove(name);
    }

private:
    void WaitAtTheHold() {
        std::unique_lock lock(gate);
        ++held;
        gateChanged.notify_all();
        gateChanged.wait(lock, [this] { return !isHeld; });
        --held;
    }
    void Strike(bool needsSpace = false) {
        if (!trouble) return;
        const bool lasts = trouble == Trouble::Stop || needsSpace;
        if (--countdown == -1 || (HasStruck() && lasts)) throw FileError("injected trouble");
    }

    std::optional<Trouble> trouble;
    int countdown = 0;
    std::map<std::string, bool> isUnsynced;
    std::mutex gate;
    std::condition_variable gateChanged;
    bool isHeld = false;
    int held = 0;
};

}  // namespace varuk
