#pragma once

#include "core/foundation/SceneFilter.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Destroys its object as soon as the loaded scenes do not fit its list.
class SceneSpecificObject : public Component {
public:
    static void Describe(Type<SceneSpecificObject>& type);

    bool IsSingletonAllowed() const { return Filter().IsAllowed(); }

private:
    void OnCreate() override;
    SceneFilter Filter() const { return {scenePermission, sceneSelection}; }

    AllowPermissionEnum scenePermission = AllowPermissionEnum::BlackList;
    std::vector<std::string> sceneSelection;
};

}  // namespace varuk
