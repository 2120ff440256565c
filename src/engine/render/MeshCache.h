#pragma once

#include <memory>
#include <unordered_map>

#include "engine/modelling/Mesh.h"

namespace varuk {

/// Keeps a `T(const Mesh&)` for each mesh that is in use.
template <class T>
class MeshCache {
public:
    T& Of(const std::shared_ptr<const Mesh>& mesh) {
        // A new mesh may have the address of one that is gone.
        const auto known = entries.find(mesh.get());
        if (known != entries.end() && known->second.IsOrphan()) entries.erase(known);
        Entry& entry = entries.try_emplace(mesh.get(), mesh).first->second;
        entry.idleFrames = 0;
        return entry.value;
    }

    /// Once a frame: drops what belongs to meshes that are gone, or have not been asked for in a minute or
    /// two.
    void Sweep() {
        for (auto it = entries.begin(); it != entries.end();) {
            it = it->second.IsOrphan() || ++it->second.idleFrames > kLongestIdle ? entries.erase(it)
                                                                                 : std::next(it);
        }
    }

private:
    static constexpr int kLongestIdle = 3600;

    struct Entry {
        explicit Entry(const std::shared_ptr<const Mesh>& mesh)
            : owner(mesh), hasOwner(mesh.use_count() > 0), value(*mesh) {}
        bool IsOrphan() const { return hasOwner && owner.expired(); }

        std::weak_ptr<const Mesh> owner;
        /// The meshes that the content keeps have none, and last.
        bool hasOwner;
        int idleFrames = 0;
        T value;
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace varuk
