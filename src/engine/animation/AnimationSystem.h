#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace varuk {

class Animator;
class Constraint;
class Sequence;

/// Runs a frame's animation: sequences first, then the animators' poses, then the constraints on those.
class AnimationSystem : public Service {
public:
    /// The running components of one kind, by rank and then in the order in which they were enabled.
    template <class T>
    class Roster {
    public:
        void Add(T& member, int rank = 0) {
            members.insert(std::ranges::upper_bound(members, rank, {}, &Entry::rank), {member, rank});
        }
        void Remove(T& member) {
            std::erase_if(members, [&](const Entry& entry) { return entry.member.Get() == &member; });
        }
        /// Members may come and go meanwhile.
        void ForEach(void (T::*call)()) const {
            for (const Entry& entry : std::vector(members)) {
                T* member = entry.member;
                if (member && member->IsRunning()) Guarded(member, [&] { (member->*call)(); });
            }
        }

    private:
        struct Entry {
            Handle<T> member;
            int rank;
        };

        std::vector<Entry> members;
    };

    void Run(Phase phase) override;

    Roster<Sequence> sequences;
    Roster<Animator> animators;
    Roster<Constraint> constraints;
};

}  // namespace varuk
