/*
 * Hands a scene's detail thresholds to its meshes. At start, each LODGroupSetting picks the values
 * for its kind from the scene's LODGroupManager, keeps them in percent, and writes them as
 * fractions to the mesh renderers on and below its object. LODSettingAsset is a separate table
 * that is searched by size, and LODGroupSetting does not consult it.
 */
#include "core/utilities/LevelsOfDetail.h"

#include "engine/render/MeshRenderer.h"

namespace varuk {

void LODGroupPlatform::Describe(Type<LODGroupPlatform>& type) {
    type.Field("lODGroupCullPC", &LODGroupPlatform::lODGroupCullPC);
    type.Field("lODGroupCullMobile", &LODGroupPlatform::lODGroupCullMobile);
}

void LODGroupManager::Describe(Type<LODGroupManager>& type) {
    type.Field("enemyCullLODGroup", &LODGroupManager::enemyCullLODGroup);
    type.Field("enemyLevel1LODGroup", &LODGroupManager::enemyLevel1LODGroup);
    type.Field("pedistrianCullLODGroup", &LODGroupManager::pedistrianCullLODGroup);
    type.Field("pedistrianLevel1LODGroup", &LODGroupManager::pedistrianLevel1LODGroup);
    type.Field("generalCullLODGroup", &LODGroupManager::generalCullLODGroup);
}
VARUK_REGISTER(LODGroupManager);

void LODGroupSetting::Describe(Type<LODGroupSetting>& type) {
    type.Field("LODType", &LODGroupSetting::lodType);
    type.State("cullPercentage", &LODGroupSetting::cullPercentage);
    type.State("level1Percentage", &LODGroupSetting::level1Percentage);
}
VARUK_REGISTER(LODGroupSetting);

void LODGroupSetting::OnStart() {
    const LODGroupManager& scene = *LODGroupManager::Instance();
    switch (lodType) {
        // The general kind has no level 1 threshold. `level1Percentage` stays empty, and the
        // meshes keep the `plainBelow` they already have.
        case LODTypeEnum::General:
            cullPercentage = scene.generalCullLODGroup.lODGroupCullMobile;
            break;
        case LODTypeEnum::Pedestrian:
            cullPercentage = scene.pedistrianCullLODGroup.lODGroupCullMobile;
            level1Percentage = scene.pedistrianLevel1LODGroup.lODGroupCullMobile;
            break;
        case LODTypeEnum::Enemy:
            cullPercentage = scene.enemyCullLODGroup.lODGroupCullMobile;
            level1Percentage = scene.enemyLevel1LODGroup.lODGroupCullMobile;
            break;
    }
    // Hidden meshes are included because the thresholds are handed out only here, at start. A mesh
    // shown later would otherwise go without them.
    for (const Handle<MeshRenderer> mesh : GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // Percent becomes a fraction: a threshold of 5 is stored as 0.05.
        mesh->cullBelow = cullPercentage / 100;
        if (level1Percentage) mesh->plainBelow = *level1Percentage / 100;
    }
}

void LODSettingAsset::Entry::Describe(Type<Entry>& type) {
    type.Field("id", &Entry::id).Required();
    type.Field("cullLODGroup", &Entry::cullLODGroup);
}

void LODSettingAsset::Describe(Type<LODSettingAsset>& type) {
    type.Field("container", &LODSettingAsset::container);
}
VARUK_REGISTER(LODSettingAsset);

// The first entry with the ID wins if there are several. The result points into `container`, so it
// is good only while this asset lives and its list is unchanged.
const LODGroupPlatform* LODSettingAsset::GetLODGroupPlatform(LODTypeID id) const {
    const auto entry = std::ranges::find(container, id, &Entry::id);
    return entry == container.end() ? nullptr : &entry->cullLODGroup;
}

}  // namespace varuk
