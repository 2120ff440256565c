/*
 * Lends out copies of templates by pool name and takes them back for reuse. Idle copies wait
 * inactive under a hidden root; spawning takes from the front of the pool's queue and returning
 * adds to the back. A copy finds its way home by its object name, which must therefore stay the
 * pool's key.
 */
#include "core/pools/ObjectPoolManager.h"

#include "engine/Engine.h"

namespace varuk {
namespace {

constexpr Vec3 kHiddenRootPosition{76, 0, 37};

}  // namespace

void PoolObject::Describe(Type<PoolObject>& type) {
    type.Field("name", &PoolObject::name).Required();
    type.Field("template", &PoolObject::source).Required();
    type.Field("startSize", &PoolObject::startSize);
    type.Field("reuseTemplate", &PoolObject::reuseTemplate);
}

void ObjectPoolManager::Describe(Type<ObjectPoolManager>& type) {
    type.Field("listPrePoolObject", &ObjectPoolManager::listPrePoolObject);
}
VARUK_REGISTER(ObjectPoolManager);

void ObjectPoolManager::OnStart() {
    for (const PoolObject& pool : listPrePoolObject) {
        if (pool.startSize > 0) RegisterPool(pool.name, *pool.source, pool.startSize, pool.reuseTemplate);
    }
}

void ObjectPoolManager::RegisterPool(std::string_view id, const Template& source, int size, bool reuse) {
    // The pool keeps a pointer to the template, which must outlive it, as later spawns may still
    // copy from it.
    const auto [place, isNew] = poolDictionary.emplace(id, PoolObject{std::string(id), &source, size, reuse});
    if (!isNew) return;
    PoolObject& pool = place->second;
    for (int i = 0; i < size; ++i) pool.available.emplace_back(MakeCopy(pool));
}

Handle<Object> ObjectPoolManager::SpawnFromPool(std::string_view id, const PoolPlacement& placement) {
    const auto found = poolDictionary.find(id);
    if (found == poolDictionary.end()) return nullptr;
    PoolObject& pool = found->second;
    Object& copy = Take(pool);
    // Queued again at once, so copies A, B and C go out as A, B, C, A, even if A is still on show.
    if (pool.reuseTemplate) pool.available.emplace_back(copy);

    // The parent comes before the pose, which is local to it. Activation comes last, so a hidden
    // copy does not appear in its old place.
    copy.SetParent(placement.parent);
    copy.SetLocalPosition(placement.localPos);
    copy.SetLocalEuler(placement.localEulerAngle);
    copy.SetLocalScale(placement.localScale);
    if (placement.setActive) copy.SetActive(true);
    return copy;
}

void ObjectPoolManager::BackToPool(Handle<Object> object) {
    if (!object) return;
    object->SetActive(false);
    object->SetParent(&HiddenRoot());

    const auto found = poolDictionary.find(object->Name());
    // A reusing pool already has the copy in its queue from the spawn.
    if (found == poolDictionary.end() || found->second.reuseTemplate) return;
    auto& available = found->second.available;
    // Returning a copy twice must not queue it twice, or two users would get the same object.
    if (std::ranges::count(available, object.Get(), &Handle<Object>::Get) == 0) available.push_back(object);
}

Object& ObjectPoolManager::HiddenRoot() {
    if (!parentObjectPool) {
        parentObjectPool = GetWorld().Create("Parent Object Pool", &GetObject());
        parentObjectPool->SetActive(false);
        parentObjectPool->SetPosition(kHiddenRootPosition);
    }
    return *parentObjectPool;
}

Object& ObjectPoolManager::MakeCopy(const PoolObject& pool) {
    Object& copy = pool.source->Spawn({.parent = &HiddenRoot(), .active = false});
    copy.SetName(pool.name);
    return copy;
}

Object& ObjectPoolManager::Take(PoolObject& pool) {
    // Copies destroyed while waiting are dropped on the way: a queue of two dead ones and C yields
    // C.
    while (!pool.available.empty()) {
        const Handle<Object> copy = pool.available.front();
        pool.available.pop_front();
        if (copy && !copy->IsBeingDestroyed()) return *copy;
    }
    return MakeCopy(pool);
}

}  // namespace varuk
