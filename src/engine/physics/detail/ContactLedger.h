#pragma once

#include <map>
#include <tuple>

#include "engine/physics/detail/Simulation.h"

namespace varuk::detail {

/// Remembers who touches whom, and tells the listeners what a step has changed.
class ContactLedger {
public:
    /// To be noted in every step in which one of the two `hasChanged`.
    void NoteOverlap(ColliderProxy& a, ColliderProxy& b);
    /// To be noted in every step.
    void NoteTouch(Simulation::Touch touch);
    /// Ends the contacts that should have been noted and were not.
    void Close();
    /// Exits first, then enters and stays, each in the order of the colliders' IDs.
    void Report();
    /// Ends and reports the contacts of a collider that is about to go.
    void Forget(const ColliderProxy& proxy);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Contact {
        Simulation::Touch touch;
        bool isTrigger = false;
        /// Kept, so that those who heard the enter hear the exit.
        Handle<Object> bodyA;
        Handle<Object> bodyB;
        bool isNew = true;
        bool isNoted = true;
        /// Most contacts are of resting things that nobody listens to; their stays are skipped until a
        /// component comes to or goes from one of the objects.
        bool isHeard = true;
        std::uint32_t componentsWhenTold = 0;
    };

    void Note(const Simulation::Touch& touch, bool isTrigger);
    /// Tells whether there was a listener.
    static bool Tell(const Contact& contact, Stage stage);
    /// A sum that rises whenever a component comes to or goes from the objects whose listeners hear it.
    static std::uint32_t ComponentChangesOf(const Contact& contact);

    std::map<std::tuple<int, int, bool>, Contact> contacts;
    std::vector<Contact> ended;
};

}  // namespace varuk::detail
