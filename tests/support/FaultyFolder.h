#pragma once

#include "engine/platform/Folder.h"

namespace varuk {

/// A folder in memory in which one chosen change goes wrong, and whose power can be cut.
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

    void Write(const std::string& name, std::string_view bytes) override {
        isUnsynced[name] = true;
        MemoryFolder::Write(name, bytes.substr(0, bytes.size() / 2));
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
    void Strike(bool needsSpace = false) {
        if (!trouble) return;
        const bool lasts = trouble == Trouble::Stop || needsSpace;
        if (--countdown == -1 || (HasStruck() && lasts)) throw FileError("injected trouble");
    }

    std::optional<Trouble> trouble;
    int countdown = 0;
    std::map<std::string, bool> isUnsynced;
};

}  // namespace varuk
