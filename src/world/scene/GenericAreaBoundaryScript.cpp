/*
 * Tests points against the box between two markers and picks random points in it, reading the
 * markers' positions anew on each call so that a moved marker moves the box.
 */
#include "world/scene/GenericAreaBoundaryScript.h"

#include "engine/Engine.h"

namespace varuk {

void GenericAreaBoundaryScript::Describe(Type<GenericAreaBoundaryScript>& type) {
    type.Field("areaBoundaryTopLeft", &GenericAreaBoundaryScript::areaBoundaryTopLeft);
    type.Field("areaBoundaryBotRight", &GenericAreaBoundaryScript::areaBoundaryBotRight);
    type.Field("includeYAxis", &GenericAreaBoundaryScript::includeYAxis);
}
VARUK_REGISTER(GenericAreaBoundaryScript);

bool GenericAreaBoundaryScript::IsWithinBoundary(Vec3 pos) const {
    if (!areaBoundaryTopLeft || !areaBoundaryBotRight) return false;
    const Vec3 topLeft = areaBoundaryTopLeft->Position();
    const Vec3 botRight = areaBoundaryBotRight->Position();
    if (includeYAxis && (pos.y < botRight.y || pos.y > topLeft.y)) return false;
    // With the top left marker at X 0, Z 10 and the other at X 4, Z 6, a point at X 4, Z 8 is
    // inside and one at X 4, Z 5 is not.
    return pos.x >= topLeft.x && pos.x <= botRight.x && pos.z >= botRight.z && pos.z <= topLeft.z;
}

// Both markers must be set: unlike IsWithinBoundary, it does not check.
Vec3 GenericAreaBoundaryScript::GetRandomPosWithinBoundary() const {
    const Vec3 topLeft = areaBoundaryTopLeft->Position();
    const Vec3 botRight = areaBoundaryBotRight->Position();
    const float y = includeYAxis ? Random::Range(botRight.y, topLeft.y) : topLeft.y;
    const float x = Random::Range(topLeft.x, botRight.x);
    const float z = Random::Range(topLeft.z, botRight.z);
    return {x, y, z};
}

}  // namespace varuk
