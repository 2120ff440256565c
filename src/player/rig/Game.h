#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

class Template;

/// Marks the root of the player's rig, which is kept from one game scene to the next and ends with them.
class Game : public SingletonSceneSpecific<Game> {
private:
    void Release() override;
};

/// Stands in every game scene, and makes the rig at its own place unless one has come along.
class GameInit : public Component {
public:
    static void Describe(Type<GameInit>& type);

    void Init();

private:
    void OnCreate() override { Init(); }

    const Template* rig = nullptr;
};

}  // namespace varuk
