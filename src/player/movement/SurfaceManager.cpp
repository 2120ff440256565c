/*
 * Finds the surface index for a point on a collider in two passes over registeredTextures: first
 * by texture name, then by area. TextureAt supplies the name, from the terrain's strongest texture
 * at the point, else the material's picture, else the first model. If neither pass finds a record,
 * the answer is kUnknown.
 */
#include "player/movement/SurfaceManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainSurface.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {
namespace {

std::string StrongestTexture(const TerrainSurface& terrain, Vec3 fromCorner) {
    const Vec3 share = fromCorner / terrain.Size();
    // Turns the place into a cell of the weight map: 25 in on a terrain 100 wide, with a map of
    // 512, is cell 128.
    const auto mix = terrain.WeightsAt(IVec2(Vec2(share.x, share.z) * Vec2(terrain.WeightMapSize())));
    return terrain.TextureName(static_cast<int>(std::ranges::max_element(mix) - mix.begin()));
}

std::string TextureAt(const Collider& collider, Vec3 point) {
    if (const auto terrain = collider.Get<TerrainSurface>())
        return StrongestTexture(*terrain, point - collider.Position());
    const auto renderer = collider.Get<MeshRenderer>();
    if (!renderer) return {};
    const Material* material = renderer->GetMaterial();
    if (material && material->picture) return material->picture->Id();
    const auto models = renderer->Models();
    return models.empty() ? std::string() : models.front()->Id();
}

}  // namespace

void RegisteredMaterial::Describe(Type<RegisteredMaterial>& type) {
    type.Field("surfaceIndex", &RegisteredMaterial::surfaceIndex);
    type.Field("textures", &RegisteredMaterial::textures);
    type.Field("areas", &RegisteredMaterial::areas);
}

void SurfaceManager::Describe(Type<SurfaceManager>& type) {
    type.Field("registeredTextures", &SurfaceManager::registeredTextures);
}
VARUK_REGISTER(SurfaceManager);

int SurfaceManager::GetSurfaceIndex(const Collider& collider, Vec3 worldPos) const {
    const std::string texture = TextureAt(collider, worldPos);
    for (const RegisteredMaterial& record : registeredTextures) {
        if (std::ranges::count(record.textures, texture) > 0) return record.surfaceIndex;
    }
    const auto isUnderfoot = [&](Vec4 area) {
        return Rect{{area.x, area.y}, {area.z, area.w}}.Contains({worldPos.x, worldPos.z});
    };
    // Kept apart from the loop above so that a name in a later record still beats an area in an
    // earlier one.
    for (const RegisteredMaterial& record : registeredTextures) {
        if (std::ranges::any_of(record.areas, isUnderfoot)) return record.surfaceIndex;
    }
    return kUnknown;
}

}  // namespace varuk
