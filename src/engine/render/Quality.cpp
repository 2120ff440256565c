/*
 * Gives the switches of Quality the names under which a node sets them, and registers the preset
 * that carries a set.
 */
#include "engine/render/Quality.h"

namespace varuk {

void Quality::Describe(Type<Quality>& type) {
    type.Field("shadowDistance", &Quality::shadowDistance);
    type.Field("shadowResolution", &Quality::shadowResolution);
    type.Field("softShadows", &Quality::softShadows);
    type.Field("pointLights", &Quality::pointLights);
    type.Field("fog", &Quality::fog);
    type.Field("viewDistance", &Quality::viewDistance);
    type.Field("detail", &Quality::detail);
    type.Field("textureReduction", &Quality::textureReduction);
    type.Field("edgeSmoothing", &Quality::edgeSmoothing);
    type.Field("multisamples", &Quality::multisamples);
    type.Field("postProcessing", &Quality::postProcessing);
    type.Field("renderScale", &Quality::renderScale);
}

// A preset has no fields of its own to describe, since Load reads its whole node as a Quality.
void QualityPreset::Describe(Type<QualityPreset>&) {}
VARUK_REGISTER(QualityPreset);

}  // namespace varuk
