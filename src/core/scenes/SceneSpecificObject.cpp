/*
 * Checks the loaded scenes once at creation and then leaves a watch on the filter that destroys
 * the object later.
 */
#include "core/scenes/SceneSpecificObject.h"

#include "engine/scene/Scenes.h"

namespace varuk {

void SceneSpecificObject::Describe(Type<SceneSpecificObject>& type) {
    type.KeptUnplaced(
        "only managers outlive a scene, and each keeps its own list of scenes; everything else goes with the "
        "scene that made it");
    type.Field("scenePermission", &SceneSpecificObject::scenePermission);
    type.Field("sceneSelection", &SceneSpecificObject::sceneSelection).Names(AssetIds<Scene>());
}
VARUK_REGISTER(SceneSpecificObject);

void SceneSpecificObject::OnCreate() {
    // Returns before the watch is set up, so an object already on its way out is not watched too.
    if (!IsSingletonAllowed()) return GetObject().Destroy();
    Filter().Watch(*this, [this] { GetObject().Destroy(); });
}

}  // namespace varuk
