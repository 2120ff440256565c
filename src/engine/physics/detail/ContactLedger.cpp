/*
 * Remembers which pairs of colliders are in contact and turns that into enter, stay and exit calls
 * on listeners. Overlaps and touches are noted first, Close then moves the contacts that were not
 * noted again to `ended`, and Report tells those exits before it tells the rest. Forget drops a
 * collider's contacts and tells their exits at once. Contacts without listeners are skipped until
 * the components of an object involved change.
 */
#include "engine/physics/detail/ContactLedger.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/Contacts.h"

namespace varuk::detail {
namespace {

// By stage.
constexpr std::array kTriggerCalls{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                   &TriggerListener::OnTriggerExit};
// The order has to match the values of `Stage`, which Tell uses as the index.
constexpr std::array kCollisionCalls{&CollisionListener::OnCollisionEnter,
                                     &CollisionListener::OnCollisionStay,
                                     &CollisionListener::OnCollisionExit};

/// The component as that kind of listener, or null. Contacts are told in every frame, and most components are
/// no listeners, so each type is looked into once.
template <class Listener>
Listener* AsListener(Component* component) {
    // There is one map for each kind of listener, so answers for triggers and collisions do not
    // mix.
    static std::unordered_map<const std::type_info*, bool> isListener;
    const auto [known, isNew] = isListener.try_emplace(&typeid(*component));
    if (isNew) known->second = dynamic_cast<Listener*>(component) != nullptr;
    // The cast is repeated for each component, since the map holds only whether the type
    // qualifies, not the converted pointer.
    return known->second ? dynamic_cast<Listener*>(component) : nullptr;
}

/// Calls each listener on the collider's object, then on its body's. Tells whether there was one.
template <class Listener, class F>
bool TellSide(const Collider& collider, Object* bodyObject, F call) {
    Object* const own = &collider.GetObject();
    bool isHeard = false;
    // A collider on the body's own object would otherwise have its listeners called twice.
    for (Object* object : {own, bodyObject == own ? nullptr : bodyObject}) {
        // By index, because a listener may add components.
        for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
            Component* component = object->Components()[i];
            auto* listener = AsListener<Listener>(component);
            if (!listener) continue;
            // Set even if the object is inactive, so that the contact goes on being told and the
            // listener hears of it once the object is active again.
            isHeard = true;
            // Checked before each call, because the listener before may have switched the object
            // off or destroyed it.
            if (object->IsActive() && !object->IsBeingDestroyed())
                Guarded(component, [&] { call(*listener); });
        }
    }
    return isHeard;
}

}  // namespace

std::uint32_t ContactLedger::ComponentChangesOf(const Contact& contact) {
    std::uint32_t sum = 0;
    for (const Object* object : {&contact.touch.a->collider.GetObject(), contact.bodyA.Get(),
                                 &contact.touch.b->collider.GetObject(), contact.bodyB.Get()}) {
        // An object that holds both collider and body counts twice, which does no harm: the sum is
        // only compared with an earlier one of the same contact.
        if (object) sum += object->ComponentChanges();
    }
    return sum;
}

void ContactLedger::NoteOverlap(ColliderProxy& a, ColliderProxy& b) {
    // The lower ID goes first, so a pair has one key whichever way round it is found.
    Note(a.id < b.id ? Simulation::Touch{&a, &b} : Simulation::Touch{&b, &a}, true);
}

void ContactLedger::NoteTouch(Simulation::Touch touch) {
    // Swapping the sides turns the directions round: IDs 9 and 4 with a normal of (0, 1, 0) become
    // 4 and 9 with (0, -1, 0). The point stays.
    if (touch.a->id > touch.b->id)
        touch = {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity};
    Note(touch, false);
}

void ContactLedger::Note(const Simulation::Touch& touch, bool isTrigger) {
    const auto [place, isNew] = contacts.try_emplace({touch.a->id, touch.b->id, isTrigger});
    Contact& contact = place->second;
    // The body objects are kept from the first note, so an exit goes to the same ones even if the
    // collider has since changed bodies.
    if (isNew) contact = {touch, isTrigger, touch.a->collider.BodyObject(), touch.b->collider.BodyObject()};
    // Of several touches of one pair, the last one noted is reported.
    contact.touch = touch;
    contact.isNoted = true;
}

void ContactLedger::Close() {
    for (auto place = contacts.begin(); place != contacts.end();) {
        Contact& contact = place->second;
        // The overlaps of a trigger are looked for again only after a change to one of the two, so
        // without one a missing note does not mean the end. `hasChanged` must still be set when
        // this runs.
        const bool wasDue = !contact.isTrigger || contact.touch.a->hasChanged || contact.touch.b->hasChanged;
        // The exchange stands first so that the mark is always cleared for the next round.
        if (std::exchange(contact.isNoted, false) || !wasDue) {
            ++place;
        } else {
            ended.push_back(contact);
            place = contacts.erase(place);
        }
    }
}

void ContactLedger::Report() {
    // The list is taken out before the calls, so that listeners cannot alter it while it is
    // walked.
    for (const Contact& contact : std::exchange(ended, {})) Tell(contact, Stage::Exit);

    for (auto place = contacts.begin(); place != contacts.end();) {
        Contact& contact = place->second;
        // An earlier listener may have switched one of them off.
        const bool isOn = contact.touch.a->collider.IsRunning() && contact.touch.b->collider.IsRunning();
        // After a round in which nobody listened, the contact stays silent until the sum differs,
        // for instance because a listener was added.
        contact.isHeard |= ComponentChangesOf(contact) != contact.componentsWhenTold;
        if (isOn && contact.isHeard) {
            contact.isHeard = Tell(contact, std::exchange(contact.isNew, false) ? Stage::Enter : Stage::Stay);
            contact.componentsWhenTold = ComponentChangesOf(contact);
        }
        // A contact that is still new was not told. Dropping it lets it begin with an enter if it
        // is noted again.
        place = contact.isNew ? contacts.erase(place) : std::next(place);
    }
}

void ContactLedger::Forget(const ColliderProxy& proxy) {
    std::vector<Contact> own;
    // Entries are copied and erased before any call, so listeners find the contacts already gone.
    // The proxy has to live until the calls are done.
    std::erase_if(contacts, [&](const auto& entry) {
        const bool isOwn = entry.second.touch.a == &proxy || entry.second.touch.b == &proxy;
        if (isOwn) own.push_back(entry.second);
        return isOwn;
    });
    for (const Contact& contact : own) Tell(contact, Stage::Exit);
}

bool ContactLedger::Tell(const Contact& contact, Stage stage) {
    const auto call = static_cast<std::size_t>(stage);
    const Simulation::Touch& touch = contact.touch;

    const auto tell = [&](const Collider& own, Object* body, Collider& other, float sign) {
        if (contact.isTrigger) {
            return TellSide<TriggerListener>(own, body, [&](auto& to) { (to.*kTriggerCalls[call])(other); });
        }
        // The second side gets the normal and velocity reversed, so each listener sees them from
        // its own side.
        const Collision collision{other, touch.point, touch.normal * sign, touch.relativeVelocity * sign};
        return TellSide<CollisionListener>(own, body,
                                           [&](auto& to) { (to.*kCollisionCalls[call])(collision); });
    };
    const bool isHeard = tell(touch.a->collider, contact.bodyA, touch.b->collider, 1);
    // The call stands before `isHeard`, because the other way round a listener on the first side
    // would keep the second from being told.
    return tell(touch.b->collider, contact.bodyB, touch.a->collider, -1) || isHeard;
}

}  // namespace varuk::detail
