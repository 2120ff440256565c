#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

struct SceneProgress;

/// Replaces the loaded scene. To report progress to the end, its object has to outlive the change.
class SceneChanger : public Component {
public:
    static void Describe(Type<SceneChanger>& type);

    /// An empty name means its own `sceneName`. A request made while it follows a load is dropped.
    void ChangeScene(std::string_view name);

    Event<> onStartChangingScene;
    /// Each frame of a load that it follows, and with 1 exactly once.
    Event<float> onAsyncProgress;

private:
    Routine Follow(std::shared_ptr<const SceneProgress> load);

    std::string sceneName;
    bool loadAsync = false;
    RoutineId following;
};

}  // namespace varuk
