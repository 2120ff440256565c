/*
 * Implements the scene's nodes: a tree with derived activity and world poses, and component
 * searches over it. RefreshActive recomputes `active` downwards at once and hands the touched
 * components to Lifecycle, while MarkMoved only marks world poses stale for Matrix to rebuild on
 * the next read. Link and Unlink keep the sibling lists, Attach and Awaken split adding a
 * component from running its hooks, and Destroy only queues the object until Lifecycle frees it.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/time/RoutineScheduler.h"

namespace varuk {
namespace {

/// A scale of zero cannot be undone; it gives zero rather than infinity.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// The starting object is included even when hidden. In an ActiveOnly search, a child whose own
// flag is off takes its whole branch with it.
void CollectSubtree(Object& object, Search search, std::vector<Object*>& found) {
    found.push_back(&object);
    for (Object* child : object.Children()) {
        if (search == Search::IncludeInactive || child->IsActiveSelf()) CollectSubtree(*child, search, found);
    }
}

}  // namespace

void Object::Describe(Type<Object>& type) {
    type.State("name", &Object::name);
    type.State("tag", &Object::tag);
    type.State("layer", &Object::layer);
    type.State("active", &Object::active);
    type.State("at", &Object::localPosition);
    type.State("turn", &Object::localRotation);
    type.State("scale", &Object::localScale);
    type.Operation("SetActive", &Object::SetActive);
    type.Operation("Destroy", &Object::Destroy);
}

Object::Object(World& owner, std::string objectName) : name(std::move(objectName)) {
    id = ++owner.lastId;
    type = &TypeOf<Object>();
    world = &owner;
    object = this;
}

// Runs no hooks and does not touch the parent's list; Lifecycle calls the last hooks and Unlink
// before it deletes an object.
Object::~Object() {
    const auto deleteAll = [](auto& owned) {
        while (!owned.empty()) {
            auto* last = owned.back();
            owned.pop_back();
            delete last;
        }
    };
    deleteAll(children);
    deleteAll(components);
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(Layer value) {
    if (std::exchange(layer, value) != value) Notify(ObjectChange::Layer);
}

void Object::Notify(ObjectChange change) {
    if (!isWatched) return;
    for (Component* component : components) {
        if (component->GetType().hooks & TypeInfo::ObjectChanged) component->OnObjectChanged(change);
    }
}

// Activity

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

// When `active` stays as it was, nothing below can change either, so the walk ends. No hook runs
// here: RefreshActive settles the components only after every flag is up to date.
void Object::UpdateActive(std::vector<Component*>& touched) {
    const bool shouldBe = activeSelf && !dying && (!parent || parent->active);
    if (std::exchange(active, shouldBe) == shouldBe) return;
    touched.insert(touched.end(), components.begin(), components.end());
    for (Object* child : children) child->UpdateActive(touched);
}

void Object::RefreshActive() {
    std::vector<Component*> touched;
    UpdateActive(touched);
    if (touched.empty()) return;
    if (!active) world->Get<RoutineScheduler>().StopHidden();
    world->lifecycle->Settle(std::move(touched));
}

void Object::Destroy() {
    if (!std::exchange(doomed, true)) world->lifecycle->Doom(*this);
}

// Looks upwards because descendants get their own `doomed` flag only when DestroyDoomed reaches
// them.
bool Object::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

// Hierarchy

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : world->roots;
}

// Expects the object to be in no sibling list. `parent` is set first because Siblings picks the
// list by it.
void Object::Link(Object* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    if (parent) {
        parent->Notify(ObjectChange::Children);
    } else {
        sceneName = world->Get<Scenes>().ActiveName();
    }
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    if (parent) parent->Notify(ObjectChange::Children);
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw Fault(Path() + " cannot be put inside itself");

    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = Scale();
    Unlink();
    Link(newParent);
    // Needed although the setters below mark it too: they return early when the local value is
    // unchanged, and with LocalPose they are not called.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(worldPosition, worldRotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetLocalScale(parent ? Unscaled(worldScale, parent->Scale()) : worldScale);
    }
    for (Object* moved : Subtree()) moved->Notify(ObjectChange::Parent);
    RefreshActive();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final position: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 9 gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Notify(ObjectChange::Children);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Subtree(Search search) {
    std::vector<Object*> found;
    CollectSubtree(*this, search, found);
    return found;
}

Handle<Object> Object::Find(std::string_view path) const {
    return ObjectSearch(path).Below(children);
}

Handle<Object> Object::Resolve(std::string_view path, bool* ambiguous) {
    ObjectSearch search(path);
    Object* found = search.Around(*this);
    if (ambiguous) *ambiguous = search.WasAmbiguous();
    return found;
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    // Has to follow SetParent, since Link gives a new root the active scene's name.
    sceneName.clear();
}

const std::string& Object::SceneName() const {
    return parent ? parent->SceneName() : sceneName;
}

// Pose

void Object::MarkMoved() {
    // A stale object has only stale descendants, so the walk can stop here. Watchers therefore
    // hear of Pose once until the pose is read again: two moves in a row with no read between them
    // send one Pose and two LocalPose changes.
    if (std::exchange(isPoseStale, true)) return;
    for (Object* child : children) child->MarkMoved();
    Notify(ObjectChange::Pose);
}

void Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) == value) return;
    MarkMoved();
    Notify(ObjectChange::LocalPose);
}

void Object::SetLocalRotation(Quat value) {
    if (value == localRotation) return;
    // Kept at unit length because SetRotation and ToLocal use the conjugate as the inverse. The
    // test above sees the raw value, so setting (2, 0, 0, 0) twice reports a change both times.
    localRotation = glm::normalize(value);
    MarkMoved();
    Notify(ObjectChange::LocalPose);
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) == value) return;
    MarkMoved();
    Notify(ObjectChange::LocalPose);
}

const Mat4& Object::Matrix() const {
    if (isPoseStale) {
        matrix = Compose(localPosition, localRotation, localScale);
        rotation = localRotation;
        scale = localScale;
        if (parent) {
            // This call also refreshes the parent's `rotation` and `scale`, which the next two
            // lines read directly.
            matrix = parent->Matrix() * matrix;
            rotation = parent->rotation * rotation;
            scale = parent->scale * scale;
        }
        isPoseStale = false;
    }
    return matrix;
}

Quat Object::Rotation() const {
    Matrix();
    return rotation;
}

Vec3 Object::Scale() const {
    Matrix();
    return scale;
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left. With the parent at 90 degrees about an axis, 120 about the same axis is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::SetPose(Vec3 position, Quat newRotation) {
    SetPosition(position);
    SetRotation(newRotation);
}

// Works from the root down, undoing move, turn and scale at each level, without inverting a matrix
// that a zero scale would make singular. An unturned root at x = 10 with scale 2 maps x = 16 to 3.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

// Components

Component& Object::Attach(const TypeInfo& componentType) {
    if (!componentType.newComponent) throw Fault(componentType.name + " cannot be added to an object");
    Component& component = *components.emplace_back(componentType.newComponent());
    ++componentChanges;
    component.id = ++world->lastId;
    component.type = &componentType;
    component.world = world;
    component.object = this;
    isWatched |= (componentType.hooks & TypeInfo::ObjectChanged) != 0;
    return component;
}

Component& Object::Add(const TypeInfo& componentType) {
    Component& component = Attach(componentType);
    Awaken(component);
    return component;
}

void Object::Awaken(Component& component) {
    world->lifecycle->Settle({&component});
}

void* Object::FindOwn(Cast cast) const {
    for (Component* component : components) {
        if (void* found = cast(component)) return found;
    }
    return nullptr;
}

void* Object::FindBelow(Cast cast, Search search) const {
    if (void* found = FindOwn(cast)) return found;
    for (const Object* child : children) {
        if (search == Search::ActiveOnly && !child->activeSelf) continue;
        if (void* found = child->FindBelow(cast, search)) return found;
    }
    return nullptr;
}

void* Object::FindAbove(Cast cast) const {
    void* found = FindOwn(cast);
    return found || !parent ? found : parent->FindAbove(cast);
}

std::vector<void*> Object::CollectOwn(Cast cast) const {
    std::vector<void*> all;
    for (Component* component : components) {
        if (void* found = cast(component)) all.push_back(found);
    }
    return all;
}

std::vector<void*> Object::CollectBelow(Cast cast, Search search) const {
    std::vector<void*> all;
    for (const Object* member : object->Subtree(search)) {
        std::ranges::copy(member->CollectOwn(cast), std::back_inserter(all));
    }
    return all;
}

bool Object::Send(std::string_view operation, const Node& arguments) {
    bool wasReceived = false;
    Reader reader(world->GetContent(), this);
    // Walks a copy, because an operation may add components to this object.
    for (Component* component : std::vector(components)) {
        const auto member = component->GetType().FindOperation(operation, dynamic_cast<void*>(component));
        if (!member) continue;
        // Counts as received even if the arguments then cannot be read.
        wasReceived = true;
        const auto values = ReadArguments(*member.info, arguments, reader);
        if (values) Guarded(component, [&] { Invoke(member, *values); });
    }
    return wasReceived;
}

}  // namespace varuk
