#pragma once

#include <optional>

#include "core/foundation/Singleton.h"
#include "engine/content/Asset.h"

namespace varuk {

/// A threshold in percent of the screen's height. Only the mobile one is applied.
struct LODGroupPlatform {
    static void Describe(Type<LODGroupPlatform>& type);

    float lODGroupCullPC = 0;
    float lODGroupCullMobile = 0;
};

/// A scene's thresholds: below "level 1" a figure takes its plain mesh, and below "cull" it is not drawn.
class LODGroupManager : public SceneInstance<LODGroupManager> {
public:
    static void Describe(Type<LODGroupManager>& type);

    LODGroupPlatform enemyCullLODGroup;
    LODGroupPlatform enemyLevel1LODGroup;
    LODGroupPlatform pedistrianCullLODGroup;
    LODGroupPlatform pedistrianLevel1LODGroup;
    LODGroupPlatform generalCullLODGroup;
};

enum class LODTypeEnum { General, Pedestrian, Enemy };

/// Gives the meshes on and below its object the scene's thresholds for their kind.
class LODGroupSetting : public Component {
public:
    static void Describe(Type<LODGroupSetting>& type);

private:
    void OnStart() override;

    LODTypeEnum lodType = LODTypeEnum::Enemy;
    float cullPercentage = 0;
    std::optional<float> level1Percentage;
};

enum class LODTypeID { SangatBesar, Besar, Medium, Kecil, SangatKecil };

/// Thresholds by the size of a thing.
class LODSettingAsset : public Asset {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        LODTypeID id = LODTypeID::Medium;
        LODGroupPlatform cullLODGroup;
    };

    static void Describe(Type<LODSettingAsset>& type);

    /// Null when no entry has that ID.
    const LODGroupPlatform* GetLODGroupPlatform(LODTypeID id) const;

private:
    std::vector<Entry> container;
};

}  // namespace varuk
