/*
 * Holds the space, layers and agent measures from which a mesh is baked, and registers the surface
 * with NavWorld while it is enabled. The surface keeps no mesh: Rebuild passes to NavWorld too.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/detail/NavWorld.h"

namespace varuk {

using detail::NavWorld;

void NavMeshSettings::Describe(Type<NavMeshSettings>& type) {
    type.Field("radius", &NavMeshSettings::radius);
    type.Field("height", &NavMeshSettings::height);
    type.Field("stepHeight", &NavMeshSettings::stepHeight);
    type.Field("maxSlope", &NavMeshSettings::maxSlope);
    type.Field("cellSize", &NavMeshSettings::cellSize);
}

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Order(kEngineOrder);
    type.Field("layers", &NavSurface::layers);
    type.Field("size", &NavSurface::size);
    type.Field("settings", &NavSurface::settings);
    type.Operation("Rebuild", &NavSurface::Rebuild);
}
VARUK_REGISTER(NavSurface);

void NavSurface::Rebuild() {
    GetWorld().Get<NavWorld>().DropMesh();
}

void NavSurface::OnEnable() {
    GetWorld().Get<NavWorld>().Add(*this);
}

void NavSurface::OnDisable() {
    GetWorld().Get<NavWorld>().Remove(*this);
}

void NavSurface::Validate(Validation& validation) const {
    // Written as "above 0", so a NaN is refused as well.
    validation.Require(size.x > 0 && size.y > 0 && size.z > 0, "the size must be above 0");
    // Tiles are 48 cells wide, so small cells multiply them. Ground of 200 by 200 takes 34 x 34
    // tiles at 0.125, but 84 x 84 at 0.05.
    validation.Require(settings.cellSize >= 0.05f, "the cell size must be at least 0.05");
    // A radius of 0 is allowed: it becomes 0 cells, and nothing is worn away along the walls.
    validation.Require(
        settings.radius >= 0 && settings.stepHeight >= 0 && settings.height > settings.stepHeight,
        "the radius and the step height must not be negative, and the height must be above a step");
}

}  // namespace varuk
