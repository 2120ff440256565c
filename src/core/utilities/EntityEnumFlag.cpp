/*
 * Tells whether an object carries a mark by searching the list on its EntityEnumFlag. An object
 * without that component carries none, and a mark listed twice counts once.
 */
#include "core/utilities/EntityEnumFlag.h"

#include <algorithm>

namespace varuk {

void EntityEnumFlag::Describe(Type<EntityEnumFlag>& type) {
    type.Field("entityEnum", &EntityEnumFlag::entityEnum).Required();
}
VARUK_REGISTER(EntityEnumFlag);

bool EntityEnumFlag::IsOn(const Object& object, EntityEnum flag) {
    const auto marks = object.Get<EntityEnumFlag>();
    return marks && marks->Has(flag);
}

bool EntityEnumFlag::Has(EntityEnum flag) const {
    return std::ranges::count(entityEnum, flag) > 0;
}

}  // namespace varuk
