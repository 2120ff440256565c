/*
 * Keeps the chain of worlds and drives each frame of one. Advance interleaves service phases with
 * component hooks, routines, tweens and deferred work in a fixed order, and destroys doomed
 * objects last. Slots hold one value per type; those that are services are also listed for the
 * phases. Teardown stops routines and deferred work first, then deletes objects, then slots, so
 * that objects can still reach services while they go.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/time/Random.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TweenScheduler.h"

namespace varuk {
namespace {

// Head of a list linked through `previous`, from the newest world to the oldest.
World* current = nullptr;

}  // namespace

World::World(std::shared_ptr<const Content> sharedContent, std::uint64_t seed)
    : content(std::move(sharedContent)),
      previous(std::exchange(current, this)),
      lifecycle(std::make_unique<Lifecycle>(*this)) {
    // Get has no way to pass the seed, so the stream is provided here. The order of these four
    // also puts them first among the slots, and therefore last to be destroyed.
    Provide(std::make_shared<RandomStream>(seed));
    Get<FrameClock>();
    Get<RoutineScheduler>();
    Get<TweenScheduler>();
}

World::~World() {
    // Destructors may use static accessors, so this world is current while they run.
    World* const newest = std::exchange(current, this);
    Get<RoutineScheduler>().StopEverything();
    deferred.clear();
    while (!roots.empty()) {
        // Taken off the list before deletion, so nothing that runs in the destructor finds a
        // half-destroyed root there.
        Object* root = roots.back();
        roots.pop_back();
        delete root;
    }
    while (!ownedSlots.empty()) {
        // The local pointer keeps the value alive until its entry in `slots` is null, so Find no
        // longer returns it while its destructor runs.
        std::shared_ptr<void> slot = std::move(ownedSlots.back());
        ownedSlots.pop_back();
        std::ranges::replace(slots, slot.get(), nullptr);
    }

    // Worlds may go in any order. With A, B and C made in turn, dropping B leaves C current and
    // links it to A; dropping C makes `link` point at `current` itself, which becomes B.
    current = newest;
    World** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
}

World& World::Current() {
    if (!current) throw Fault("There is no world");
    return *current;
}

void World::Advance(float realSeconds) {
    FrameClock& clock = Get<FrameClock>();
    RoutineScheduler& routines = Get<RoutineScheduler>();
    // Taken out before any phase runs, so work queued during this frame, even by other deferred
    // work, waits for the next one.
    std::vector<Deferred> due = std::exchange(deferred, {});
    clock.BeginFrame(realSeconds);

    RunPhase(Phase::Input);
    RunPhase(Phase::Loading);
    for (const Deferred& item : due) {
        // Checked just before each call, because an earlier item may have destroyed this owner.
        if (item.key.IsAlive()) Guarded(item.owner, item.work);
    }
    lifecycle->RunStarts();
    RunPhase(Phase::Pointer);

    // Runs as often as the clock has steps due, which may be not at all.
    while (clock.NextStep()) {
        lifecycle->Run(TypeInfo::Step);
        RunPhase(Phase::Physics);
        routines.Resume(RoutineScheduler::Moment::AfterStep);
    }

    lifecycle->Run(TypeInfo::Frame);
    routines.Resume(RoutineScheduler::Moment::AfterFrameHooks);
    Get<TweenScheduler>().Advance(clock);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);

    lifecycle->Run(TypeInfo::LateFrame);
    RunPhase(Phase::Cameras);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Sound);
    routines.Resume(RoutineScheduler::Moment::EndOfFrame);
    lifecycle->DestroyDoomed();
}

// The size is read anew on each pass, so a service made during a phase still takes part in it.
void World::RunPhase(Phase phase) {
    // By index: a service may ask for one that does not exist yet.
    for (std::size_t i = 0; i < services.size(); ++i) Guarded(nullptr, [&] { services[i]->Run(phase); });
}

// The count is shared by all worlds, so a type has the same index in each of them.
std::size_t World::NewSlotIndex() {
    static std::size_t count = 0;
    return count++;
}

void World::Fill(std::size_t index, std::shared_ptr<void> value, Service* service) {
    // Types this world has not asked for leave null entries: filling index 7 when there are three
    // slots leaves 3 to 6 null.
    if (index >= slots.size()) slots.resize(index + 1);
    // Refusing a second fill keeps references handed out by Get valid.
    if (slots[index]) throw Fault("A slot of the world was filled twice");
    slots[index] = value.get();
    ownedSlots.push_back(std::move(value));
    if (service) services.push_back(service);
}

Object& World::CreateAsleep(std::string name, Object* parent) {
    auto* object = new Object(*this, std::move(name));
    object->Link(parent);
    return *object;
}

Object& World::Create(std::string name, Object* parent) {
    Object& object = CreateAsleep(std::move(name), parent);
    object.RefreshActive();
    return object;
}

Handle<Object> World::FindObject(std::string_view path) const {
    return ObjectSearch(path).Below(roots);
}

Handle<Object> World::FindWithTag(std::string_view tag) const {
    for (Object* root : roots) {
        for (Object* object : root->Subtree(Search::ActiveOnly)) {
            if (object->IsActive() && object->Tag() == tag) return object;
        }
    }
    return nullptr;
}

void* World::FindAnywhere(Object::Cast cast, Search search) const {
    for (const Object* root : roots) {
        // A hidden root hides all below it, so its whole subtree can be skipped.
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        if (void* found = root->FindBelow(cast, search)) return found;
    }
    return nullptr;
}

std::vector<void*> World::CollectAnywhere(Object::Cast cast, Search search) const {
    std::vector<void*> all;
    for (const Object* root : roots) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        std::ranges::copy(root->CollectBelow(cast, search), std::back_inserter(all));
    }
    return all;
}

void World::Later(const Lifetime* owner, std::function<void()> work) {
    // The owner's key is what later tells whether the work may still run.
    if (!owner) throw Fault("Deferred work needs an owner");
    deferred.push_back({owner->LifetimeKey(), owner, std::move(work)});
}

WorldCensus World::TakeCensus() const {
    WorldCensus census{
        .listeners = EventBase::HeldListeners(), .services = services.size(), .deferred = deferred.size()};
    // An open list replaces recursion, so deep trees do not use up the stack. Active flags are not
    // consulted.
    std::vector<const Object*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const Object* object = open.back();
        open.pop_back();
        ++census.objects;
        census.components += object->Components().size();
        open.insert(open.end(), object->Children().begin(), object->Children().end());
    }
    return census;
}

}  // namespace varuk
