/*
 * One component copies position axes and angles from another object in each frame, and the other
 * starts a tween that turns its object when asked.
 */
#include "world/scene/PoseScripts.h"

#include "engine/Engine.h"

namespace varuk {

void FollowObjectScript::Describe(Type<FollowObjectScript>& type) {
    using Self = FollowObjectScript;
    type.Field("objectToFollow", &Self::objectToFollow);
    type.Field("followPosX", &Self::followPosX);
    type.Field("followPosY", &Self::followPosY);
    type.Field("followPosZ", &Self::followPosZ);
    type.Field("ThisRotXFollowObjRot", &Self::ThisRotXFollowObjRot);
    type.Field("ThisRotYFollowObjRot", &Self::ThisRotYFollowObjRot);
    type.Field("ThisRotZFollowObjRot", &Self::ThisRotZFollowObjRot);
}
VARUK_REGISTER(FollowObjectScript);

void FollowObjectScript::OnFrame() {
    if (!objectToFollow) return;
    const Vec3 own = GetObject().Euler();
    const Vec3 other = objectToFollow->Euler();
    // The enum's none is 0 and X is 1, so one less is the index into the other's angles: Y gives 2
    // - 1 = 1. The axes may be crossed, so that its own X follows the other's Y.
    const auto angle = [other](AxisFollowEnum axis, float kept) {
        return axis == AxisFollowEnum::none ? kept : other[static_cast<int>(axis) - 1];
    };
    // Here mix blends nothing: each true takes that coordinate from the other object, and each
    // false keeps its own.
    GetObject().SetPose(
        glm::mix(Position(), objectToFollow->Position(), glm::bvec3(followPosX, followPosY, followPosZ)),
        FromEuler({angle(ThisRotXFollowObjRot, own.x), angle(ThisRotYFollowObjRot, own.y),
                   angle(ThisRotZFollowObjRot, own.z)}));
}

void RotateObjectScript::Describe(Type<RotateObjectScript>& type) {
    type.Field("rotInPlaceDur", &RotateObjectScript::rotInPlaceDur);
    type.Operation("RotateInPlace", &RotateObjectScript::RotateInPlace);
    type.Operation("RotateInPlaceOver", &RotateObjectScript::RotateInPlaceOver);
    type.Operation("SetRotInPlaceDur", &RotateObjectScript::SetRotInPlaceDur);
}
VARUK_REGISTER(RotateObjectScript);

void RotateObjectScript::RotateInPlaceOver(Object& like, float seconds) {
    // Passes on the rotation that the other object has at the call, not the object itself.
    Tween::Rotate(GetObject(), like.Rotation(), seconds).Easing(Ease::InOutCubic);
}

}  // namespace varuk
