/*
 * Hands the engine's contact callbacks on as bindable events. Each relay joins two bases: a
 * listener, whose callback it overrides, and an enter, stay or exit template, which owns the event
 * that the override raises. The overrides are private, so a relay is driven through its listener
 * base and not called directly. Only the two relays with isTriggeredPlayerOnly filter what they
 * pass on; the rest raise their event for each callback.
 */
#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Contacts2D.h"
#include "engine/scene/Event.h"

// Components that turn one kind of contact into an event, for content to bind.
namespace varuk {

// Contact is the whole argument type with its reference, such as Collider& or const Collision&, so
// that the event takes the engine's own object and not a copy.
template <class Contact>
struct EnterRelay : Component {
    // Inside the template, EnterRelay means this one instantiation, so the relays for Collider&
    // and for const Collision& are described as separate types.
    static void Describe(Type<EnterRelay>& type) { type.Field("onEnter", &EnterRelay::onEnter); }

    Event<Contact> onEnter;
};

// Adds no limit of its own: the event is raised as often as the engine reports the contact, so a
// listener must expect many calls for one contact.
template <class Contact>
struct StayRelay : Component {
    static void Describe(Type<StayRelay>& type) { type.Field("onStay", &StayRelay::onStay); }

    Event<Contact> onStay;
};

template <class Contact>
struct ExitRelay : Component {
    static void Describe(Type<ExitRelay>& type) { type.Field("onExit", &ExitRelay::onExit); }

    Event<Contact> onExit;
};

// Inherits onEnter and adds one field. Its Describe hides the base's, so it has to name the base
// as well as its own field.
class TriggerEnterRelay : public EnterRelay<Collider&>, public TriggerListener {
public:
    static void Describe(Type<TriggerEnterRelay>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    /// Passes over everyone else, and over the player too while a thug fights them.
    bool isTriggeredPlayerOnly = false;
};

class TriggerExitRelay : public ExitRelay<Collider&>, public TriggerListener {
public:
    static void Describe(Type<TriggerExitRelay>& type);

private:
    void OnTriggerExit(Collider& other) override;

    // Tested against the tag alone: unlike the enter relay, this one also reports the player while
    // isPremanWild is set.
    bool isTriggeredPlayerOnly = false;
};

/// Why the relays of lasting and ending contacts are kept though nothing places them.
inline constexpr std::string_view kNoLastingContact =
    "no scene waits on a lasting contact or a parted collision: where those matter, as in water, doors and "
    "on platforms, the component listens itself";

class TriggerStayRelay : public StayRelay<Collider&>, public TriggerListener {
public:
    static void Describe(Type<TriggerStayRelay>& type) {
        type.Base<StayRelay<Collider&>>();
        type.KeptUnplaced(kNoLastingContact);
    }

private:
    void OnTriggerStay(Collider& other) override { onStay.Raise(other); }
};

// Adds no field and gives no reason for being unplaced, so it has no Describe of its own and
// inherits the one from EnterRelay.
class CollisionEnterRelay : public EnterRelay<const Collision&>, public CollisionListener {
    void OnCollisionEnter(const Collision& collision) override { onEnter.Raise(collision); }
};

class CollisionStayRelay : public StayRelay<const Collision&>, public CollisionListener {
public:
    static void Describe(Type<CollisionStayRelay>& type) {
        type.Base<StayRelay<const Collision&>>();
        type.KeptUnplaced(kNoLastingContact);
    }

private:
    void OnCollisionStay(const Collision& collision) override { onStay.Raise(collision); }
};

// The callback gets the whole Collision, where the trigger relays get only the other Collider.
class CollisionExitRelay : public ExitRelay<const Collision&>, public CollisionListener {
public:
    static void Describe(Type<CollisionExitRelay>& type) {
        type.Base<ExitRelay<const Collision&>>();
        type.KeptUnplaced(kNoLastingContact);
    }

private:
    void OnCollisionExit(const Collision& collision) override { onExit.Raise(collision); }
};

/// Why the flat relays are kept though nothing places them.
inline constexpr std::string_view kNoFlatPhysics =
    "the game has no flat physics, so no contact reaches it; kept beside its solid twin";

// Takes its callback from TriggerListener2D, so solid contacts, which are reported through
// TriggerListener, do not reach it.
class TriggerEnter2DRelay : public EnterRelay<Collider2D&>, public TriggerListener2D {
public:
    static void Describe(Type<TriggerEnter2DRelay>& type) {
        type.Base<EnterRelay<Collider2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnTriggerEnter2D(Collider2D& other) override { onEnter.Raise(other); }
};

class TriggerStay2DRelay : public StayRelay<Collider2D&>, public TriggerListener2D {
public:
    static void Describe(Type<TriggerStay2DRelay>& type) {
        type.Base<StayRelay<Collider2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnTriggerStay2D(Collider2D& other) override { onStay.Raise(other); }
};

class TriggerExit2DRelay : public ExitRelay<Collider2D&>, public TriggerListener2D {
public:
    static void Describe(Type<TriggerExit2DRelay>& type) {
        type.Base<ExitRelay<Collider2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnTriggerExit2D(Collider2D& other) override { onExit.Raise(other); }
};

// Passes const Collision2D&, so handlers can read the collision but not change it.
class CollisionEnter2DRelay : public EnterRelay<const Collision2D&>, public CollisionListener2D {
public:
    static void Describe(Type<CollisionEnter2DRelay>& type) {
        type.Base<EnterRelay<const Collision2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnCollisionEnter2D(const Collision2D& collision) override { onEnter.Raise(collision); }
};

class CollisionStay2DRelay : public StayRelay<const Collision2D&>, public CollisionListener2D {
public:
    static void Describe(Type<CollisionStay2DRelay>& type) {
        type.Base<StayRelay<const Collision2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnCollisionStay2D(const Collision2D& collision) override { onStay.Raise(collision); }
};

class CollisionExit2DRelay : public ExitRelay<const Collision2D&>, public CollisionListener2D {
public:
    static void Describe(Type<CollisionExit2DRelay>& type) {
        type.Base<ExitRelay<const Collision2D&>>();
        type.KeptUnplaced(kNoFlatPhysics);
    }

private:
    void OnCollisionExit2D(const Collision2D& collision) override { onExit.Raise(collision); }
};

}  // namespace varuk
