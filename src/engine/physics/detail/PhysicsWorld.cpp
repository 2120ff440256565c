/*
 * Keeps the simulation and the collider index in step with the scene. Changes are queued and
 * worked off by `Sync`, bodies before colliders, because a collider needs to know its body's mode
 * to decide how it is put in. A rebuilt collider is withdrawn and inserted again, while one that
 * only moved follows its object. `Run` does one physics step: it syncs, steps the simulation,
 * brings the results back, and passes touches and overlaps to the ledger, which reports last.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/base/Log.h"

namespace varuk::detail {
namespace {

using Mode = BodyProxy::Mode;

int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (Object* above = body->GetComponent().GetObject().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

btTransform OffsetOf(const ColliderProxy& proxy) {
    const RigidBody& body = proxy.body->GetComponent();
    return ToBullet(body.Position(), body.Rotation()).inverseTimes(PoseOf(proxy.collider));
}

bool IsAlike(const btTransform& a, const btTransform& b) {
    constexpr double kRounding = 1e-3;
    const auto isNear = [](const btVector3& u, const btVector3& v) { return u.distance(v) < kRounding; };
    // Two rows are enough, since in a rotation the third follows from them.
    return isNear(a.getOrigin(), b.getOrigin()) && isNear(a.getBasis()[0], b.getBasis()[0]) &&
           isNear(a.getBasis()[1], b.getBasis()[1]);
}

/// Whether moving the collider's object has changed its shape, or its body's.
bool IsDeformed(const ColliderProxy& proxy) {
    if (glm::distance(proxy.scale, proxy.collider.GetObject().Scale()) > 1e-4f) return true;
    // Only a solid carried by a dynamic body is held to its offset. A fixed one can simply be
    // moved, and a trigger never gets an offset.
    return !proxy.isTrigger && !proxy.IsFixed() && !IsAlike(proxy.offset, OffsetOf(proxy));
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) {
    const PhysicsSettings& settings = PhysicsSettings::Of(world.GetContent());
    gravity = settings.Gravity();
    for (int layer = 0; layer < Layer::kCount; ++layer) meeting[layer] = settings.LayersMeeting(Layer{layer});
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, proxy] : colliders) {
        if (proxy.IsFixed()) simulation.RemoveFixed(proxy);
    }
}

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& proxy = colliders.try_emplace(collider.Id(), collider).first->second;
    Queue(proxy, Change::Anything);
    return proxy;
}

void PhysicsWorld::Queue(ColliderProxy& proxy, Change change) {
    // Flags add up: a change of pose queued after a change of anything does not cancel the
    // rebuild.
    proxy.needsRebuild |= change == Change::Anything;
    if (!std::exchange(proxy.isQueued, true)) queuedColliders.push_back(&proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    ledger.Forget(proxy);
    Withdraw(proxy);
    // After `Withdraw`, which may have just put the proxy on the changed list. No list may keep a
    // pointer to it once the map entry is gone.
    std::erase(queuedColliders, &proxy);
    std::erase(changedColliders, &proxy);
    // The ID is copied, because the original lies in the entry being erased.
    colliders.erase(int{proxy.id});
}

BodyProxy& PhysicsWorld::Add(RigidBody& body) {
    const auto [place, isNew] = bodies.try_emplace(body.GetObject().Id(), body, simulation.Bullet(), gravity);
    if (!isNew) throw Fault("the object has a rigid body already");
    Queue(place->second, Change::Anything);
    return place->second;
}

void PhysicsWorld::Queue(BodyProxy& proxy, Change change) {
    proxy.needsRebuild |= change == Change::Anything;
    if (!std::exchange(proxy.isQueued, true)) queuedBodies.push_back(&proxy);
}

void PhysicsWorld::Remove(BodyProxy& proxy) {
    // Not through the hierarchy, which colliders may have left since the last sync.
    for (auto& [id, collider] : colliders) {
        if (collider.body != &proxy) continue;
        // Clears the collider's pointer to this body while the body still exists. The next `Sync`
        // inserts it anew, on a body further up or as a fixed one.
        Withdraw(collider);
        Queue(collider, Change::Anything);
    }
    joints.Unlink();
    std::erase(queuedBodies, &proxy);
    std::erase(dynamicBodies, &proxy);
    bodies.erase(proxy.GetComponent().GetObject().Id());
}

const ColliderIndex& PhysicsWorld::Index() {
    Sync();
    return index;
}

void PhysicsWorld::Sync() {
    // The list is swapped for an empty one, so whatever is queued during the loop goes into a new
    // list instead of disturbing this one.
    for (BodyProxy* body : std::exchange(queuedBodies, {})) {
        body->isQueued = false;
        Sync(*body);
    }
    for (ColliderProxy* proxy : std::exchange(queuedColliders, {})) {
        proxy->isQueued = false;
        Sync(*proxy);
    }
    // Only now have all colliders joined or left their bodies. A body that was assembled anew
    // invalidates the constraints, which `Run` links again before it steps.
    for (BodyProxy* body : dynamicBodies) {
        if (body->Assemble()) joints.Unlink();
    }
    index.Tidy();
}

void PhysicsWorld::Sync(BodyProxy& body) {
    if (std::exchange(body.needsRebuild, false)) {
        const RigidBody& component = body.GetComponent();
        // Has to happen before the mode changes, while the solids are still registered the way
        // they were inserted.
        WithdrawCollidersOf(body);
        joints.Unlink();
        body.Disassemble();
        const Mode mode = component.IsKinematic() ? Mode::Kinematic : Mode::Dynamic;
        body.SetMode(component.IsRunning() ? mode : Mode::Off);
        ListIfDynamic(body);
    }
    // `FollowObject` stands first so that it runs in every mode, not just for dynamic bodies.
    if (body.FollowObject() && body.GetMode() == Mode::Dynamic) WakeAround(body.GetBounds());
}

void PhysicsWorld::WithdrawCollidersOf(const BodyProxy& body) {
    // This also catches colliders that belong to another body further down. They are queued like
    // the rest and find that body again.
    for (Collider* collider : body.GetComponent().GetAllInChildren<Collider>(Search::IncludeInactive)) {
        const auto place = colliders.find(collider->Id());
        if (place == colliders.end()) continue;
        Withdraw(place->second);
        Queue(place->second, Change::Anything);
    }
}

void PhysicsWorld::ListIfDynamic(BodyProxy& body) {
    // Taken out first, so that a body that stays dynamic is not listed twice and one that has
    // ceased to be is dropped.
    std::erase(dynamicBodies, &body);
    if (body.GetMode() != Mode::Dynamic) return;
    dynamicBodies.push_back(&body);
    std::ranges::stable_sort(dynamicBodies, {}, DepthOf);
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    if (std::exchange(proxy.needsRebuild, false) || (proxy.IsPresent() && IsDeformed(proxy))) {
        Withdraw(proxy);
        if (proxy.collider.IsRunning()) Insert(proxy);
    } else if (proxy.IsPresent()) {
        Follow(proxy);
    }
}

void PhysicsWorld::Insert(ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    const Object& object = collider.GetObject();
    // The nearest body that is on wins, starting with the collider's own object. The search relies
    // on `Withdraw` having cleared `body`.
    for (const Object* above = &object; above && !proxy.body; above = above->Parent())
        proxy.body = BodyOn(above);
    if (proxy.body && !proxy.body->GetComponent().DetectsCollisions()) return;

    proxy.scale = object.Scale();
    proxy.shape = collider.MakeShape(proxy.scale);
    proxy.pose = PoseOf(collider);
    proxy.layer = object.GetLayer();
    proxy.meets = meeting[proxy.layer.index];
    proxy.isTrigger = collider.IsTrigger();
    index.Put(proxy);
    MarkChanged(proxy);
    // A trigger is only in the index, never in the simulation, so it pushes nothing and wakes
    // nothing.
    if (proxy.isTrigger) return;

    if (proxy.body) {
        proxy.offset = OffsetOf(proxy);
        proxy.body->AddSolid(proxy);
    }
    if (!proxy.body || proxy.body->GetMode() == Mode::Kinematic) simulation.AddFixed(proxy);
    WakeAround(proxy.bounds);
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy) {
    // Cleared even if the proxy is not present: `Insert` may have found a body and then stopped
    // because it detects no collisions.
    BodyProxy* body = std::exchange(proxy.body, nullptr);
    if (!proxy.IsPresent()) return;
    index.Remove(proxy);
    MarkChanged(proxy);
    if (proxy.isTrigger) return;

    if (body) body->RemoveSolid(proxy);
    if (proxy.IsFixed()) simulation.RemoveFixed(proxy);
    WakeAround(proxy.bounds);
}

void PhysicsWorld::Follow(ColliderProxy& proxy) {
    const btTransform pose = PoseOf(proxy.collider);
    if (pose == proxy.pose) return;
    // Both places count. A crate resting on a platform that drops away may touch only the old
    // bounds, and one in its path only the new ones.
    const Bounds before = proxy.bounds;
    proxy.pose = pose;
    index.Put(proxy);
    MarkChanged(proxy);
    if (!proxy.IsFixed()) return;

    simulation.MoveFixed(proxy);
    if (proxy.meets == LayerMask{}) return;
    WakeAround(before);
    WakeAround(proxy.bounds);
}

void PhysicsWorld::MarkChanged(ColliderProxy& proxy) {
    if (!std::exchange(proxy.hasChanged, true)) changedColliders.push_back(&proxy);
}

void PhysicsWorld::WakeAround(Bounds bounds) {
    // Resting bodies may be a little apart. With a floor whose top is at 0, a sleeper whose lowest
    // point is at 0.01 is still woken.
    bounds = {bounds.min - 0.02f, bounds.max + 0.02f};
    for (BodyProxy* body : dynamicBodies) {
        if (!body->Bullet().isActive() && body->GetBounds().Overlaps(bounds)) body->Bullet().activate();
    }
}

BodyProxy* PhysicsWorld::BodyOn(const Object* object) {
    const auto place = object ? bodies.find(object->Id()) : bodies.end();
    return place != bodies.end() && place->second.GetMode() != Mode::Off ? &place->second : nullptr;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    Sync();
    for (auto& [id, body] : bodies) body.BeginStep();
    // Takes up whatever `BeginStep` has queued. Linking comes after it, because a sync can remove
    // the constraints.
    Sync();
    joints.Link([this](const Object* object) { return BodyOn(object); });

    for (const Simulation::Touch& touch : simulation.Step()) ledger.NoteTouch(touch);
    for (BodyProxy* body : dynamicBodies) body->EndStep(index);
    Sync();

    FindOverlaps();
    ledger.Close();
    // The marks must last until `Close`, which relies on them to tell which overlaps should have
    // been noted. They are cleared before `Report`, so that changes made by listeners count for
    // the next step.
    for (ColliderProxy* proxy : std::exchange(changedColliders, {})) proxy->hasChanged = false;
    ledger.Report();
}

void PhysicsWorld::FindOverlaps() {
    for (ColliderProxy* proxy : changedColliders) {
        if (!proxy->IsPresent()) continue;
        // Comparing bodies also keeps a proxy from meeting itself, and leaves out two colliders
        // without a body, as both pointers are null.
        const auto isReported = [&](const ColliderProxy& other) {
            // Different bodies also means that at least one of the two has one.
            return (proxy->isTrigger || other.isTrigger) && proxy->body != other.body && proxy->Meets(other);
        };
        for (ColliderProxy* other : index.Overlapping(proxy->GetPlaced(), isReported)) {
            ledger.NoteOverlap(*proxy, *other);
        }
    }
}

}  // namespace varuk::detail
