#pragma once

#include <string>
#include <vector>

#include "core/foundation/Singleton.h"

namespace varuk {

class Collider;

/// Says which things in the scene are of one surface.
struct RegisteredMaterial {
    static void Describe(Type<RegisteredMaterial>& type);

    /// Into the footsteps' `definedSurfaces`.
    int surfaceIndex = 0;
    /// The names of a terrain's textures, of a material's picture, or of a model that has no picture.
    std::vector<std::string> textures;
    /// Stretches of ground as `[x0, z0, x1, z1]`, for where one collider lies under many surfaces.
    std::vector<Vec4> areas;
};

/// Tells what the ground of its scene is made of. A scene may do without one.
class SurfaceManager : public SceneInstance<SurfaceManager> {
public:
    static constexpr int kUnknown = -1;

    static void Describe(Type<SurfaceManager>& type);

    /// That of the first record that names the collider's texture, else of the first with an area there.
    int GetSurfaceIndex(const Collider& collider, Vec3 worldPos) const;

private:
    std::vector<RegisteredMaterial> registeredTextures;
};

}  // namespace varuk
