#pragma once

#include <deque>
#include <map>

#include "core/foundation/Singleton.h"
#include "engine/scene/Template.h"

namespace varuk {

struct PoolObject {
    static void Describe(Type<PoolObject>& type);

    /// The pool's key, and the name of every copy.
    std::string name;
    const Template* source = nullptr;
    int startSize = 0;
    /// Hands the copies out in turn, whether or not they are in use.
    bool reuseTemplate = false;
    std::deque<Handle<Object>> available = {};
};

/// Where a copy from a pool is put. The pose is local.
struct PoolPlacement {
    bool setActive = true;
    Object* parent = nullptr;
    Vec3 localPos = {};
    Vec3 localEulerAngle = {};
    Vec3 localScale{1};
};

/// Named pools of copies of templates, for what comes and goes often.
class ObjectPoolManager : public SceneInstance<ObjectPoolManager> {
public:
    static void Describe(Type<ObjectPoolManager>& type);

    /// Under the template's ID. A pool that exists is left as it is.
    void RegisterPool(const Template& source, int size, bool reuse) {
        RegisterPool(source.Id(), source, size, reuse);
    }
    void RegisterPool(std::string_view id, const Template& source, int size, bool reuse);
    bool IsPoolExists(std::string_view id) const { return poolDictionary.contains(id); }

    /// Empty when there is no such pool. A pool that has run dry grows.
    Handle<Object> SpawnFromPool(std::string_view id, const PoolPlacement& placement = {});
    /// Hides the object, and offers it again if a pool has its name.
    void BackToPool(Handle<Object> object);

private:
    void OnStart() override;

    Object& HiddenRoot();
    Object& MakeCopy(const PoolObject& pool);
    Object& Take(PoolObject& pool);

    std::vector<PoolObject> listPrePoolObject;
    std::map<std::string, PoolObject, std::less<>> poolDictionary;
    Handle<Object> parentObjectPool;
};

}  // namespace varuk
