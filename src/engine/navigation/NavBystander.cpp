/*
 * Turns the position of a walker into a level velocity by comparing its feet between successive
 * calls of Track, and enters it in the world's NavWorld for as long as it is enabled.
 */
#include "engine/navigation/NavBystander.h"

#include "engine/navigation/detail/NavWorld.h"

namespace varuk {

void NavBystander::Describe(Type<NavBystander>& type) {
    type.Field("radius", &NavBystander::radius);
}
VARUK_REGISTER(NavBystander);

Vec3 NavBystander::Feet() const {
    return Position();
}

void NavBystander::Track(float seconds) {
    const Vec3 now = Feet();
    velocity = isTracked && seconds > 0 ? Flat(now - last) / seconds : Vec3();
    last = now;
    isTracked = true;
}

void NavBystander::OnEnable() {
    // `last` may be from long ago, so the first Track after this yields zero velocity instead of a
    // jump.
    isTracked = false;
    GetWorld().Get<detail::NavWorld>().Add(*this);
}

void NavBystander::OnDisable() {
    GetWorld().Get<detail::NavWorld>().Remove(*this);
}

}  // namespace varuk
