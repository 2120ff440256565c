/*
 * Turns the stored option indexes into renderer and display settings. A chosen level first copies
 * its indexes into the save data, and Apply then builds the renderer's quality from that data, so
 * presets and hand-picked options take the same path. Scene lights, the post-processing volume and
 * the player's camera follow when they exist. The frame rate is set apart from Apply, either by
 * the level or from the list of rates.
 */
#include "ui/settings/GraphicsOptions.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/save/LiveData.h"
#include "engine/platform/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"

namespace varuk {
namespace {

template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    // Index -1 gives entry 0, and 9 in a list of four gives entry 3. The list must not be empty,
    // since the upper bound would then be -1; Validate demands entries for that reason.
    return list[std::clamp<int>(index, 0, std::ssize(list) - 1)];
}

void SwitchSceneObjects(const Quality& quality) {
    const auto game = GameManager::Existing();
    if (!game) return;
    for (const auto& light : game->lights) {
        if (light) light->SetEnabled(quality.pointLights);
    }
    if (game->postProcessVolume) game->postProcessVolume->SetActive(quality.postProcessing);
}

}  // namespace

void GraphicsLevel::Describe(Type<GraphicsLevel>& type) {
    type.Field("frameRate", &GraphicsLevel::frameRate).Required();
    type.Field("fpsLimit", &GraphicsLevel::fpsLimit);
    type.Field("textureQuality", &GraphicsLevel::textureQuality);
    type.Field("viewDistance", &GraphicsLevel::viewDistance);
    type.Field("antiAliasing", &GraphicsLevel::antiAliasing);
    type.Field("shadow", &GraphicsLevel::shadow);
    type.Field("lighting", &GraphicsLevel::lighting);
    type.Field("postProcess", &GraphicsLevel::postProcess);
}

void GraphicsOptions::Describe(Type<GraphicsOptions>& type) {
    type.Field("levels", &GraphicsOptions::levels);
    type.Field("views", &GraphicsOptions::views);
    type.Field("shadows", &GraphicsOptions::shadows);
    type.Field("frameRates", &GraphicsOptions::frameRates);
}
VARUK_REGISTER(GraphicsOptions);

void GraphicsOptions::Validate(Validation& validation) const {
    validation.Require(levels.size() == kCustom, "needs three levels: low, medium and high");
    validation.Require(!views.empty() && !shadows.empty() && !frameRates.empty(), "has an empty list");
}

void GraphicsOptions::ChooseLevel(LiveData& data, int level) const {
    // Three levels fill indexes 0 to 2, so a level of 7 is stored as 3, which is custom and reads
    // nothing from the list.
    data.graphicQuality = std::clamp(level, 0, kCustom);
    if (data.graphicQuality == kCustom) return;
    const GraphicsLevel& chosen = levels[data.graphicQuality];
    data.fpsLimit = chosen.fpsLimit;
    data.textureQuality = chosen.textureQuality;
    data.viewDistance = chosen.viewDistance;
    data.antiAliasing = chosen.antiAliasing;
    data.shadow = chosen.shadow;
    data.lighting = chosen.lighting;
    data.postProcess = chosen.postProcess;
    The<Display>().SetFrameRateCap(chosen.frameRate);
}

void GraphicsOptions::Apply(const LiveData& data) const {
    const Quality& view = Nearest(views, data.viewDistance)->Get();
    const Quality& shade = Nearest(shadows, data.shadow)->Get();
    // The whole quality is replaced, so a member not named here falls back to its default. View
    // distance 0 with shadow 2 joins the view part of views[0] to the shadow part of shadows[2].
    The<Quality>() = {
        .shadowDistance = shade.shadowDistance,
        .shadowResolution = shade.shadowResolution,
        .softShadows = shade.softShadows,
        .pointLights = data.lighting > 0,
        .fog = view.fog,
        .viewDistance = view.viewDistance,
        .detail = view.detail,
        .textureReduction = data.textureQuality > 0 ? 0 : 1,
        .edgeSmoothing = data.antiAliasing >= 2,
        .multisamples = data.antiAliasing >= 3 ? 2 : 1,
        .postProcessing = data.postProcess > 0,
    };
    SwitchSceneObjects(The<Quality>());
    if (const auto player = PlayerRole::Holder()) player->SetMainCamFarClip(view.viewDistance);
}

void GraphicsOptions::ApplyFrameRate(int fpsLimit) const {
    The<Display>().SetFrameRateCap(Nearest(frameRates, fpsLimit));
}

std::optional<float> GraphicsOptions::FarClip(int viewDistance) const {
    // Unlike Apply, this does not settle for the nearest entry: with three views, index 3 gives
    // none.
    if (viewDistance < 0 || viewDistance >= std::ssize(views)) return std::nullopt;
    return views[viewDistance]->Get().viewDistance;
}

}  // namespace varuk
