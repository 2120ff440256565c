/*
 * Registers a material's fields by name; `SurfaceLook::Of` works out how they combine with a
 * section's own look.
 */
#include "engine/render/Material.h"

namespace varuk {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("picture", &Material::picture);
    type.Field("tiling", &Material::tiling);
    type.Field("blend", &Material::blend);
    type.Field("glow", &Material::glow);
    type.Field("plain", &Material::plain);
}
VARUK_REGISTER(Material);

}  // namespace varuk
