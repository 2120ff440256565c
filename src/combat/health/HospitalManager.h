#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

/// Where a defeated player wakes up. A scene without one sends them to the scene that has it.
class HospitalManager : public SceneInstance<HospitalManager> {
public:
    static void Describe(Type<HospitalManager>& type);

    /// Without a spawn point, the player stays where they are.
    void SpawnPlayer();

private:
    Handle<Object> spawnPosition;
};

}  // namespace varuk
