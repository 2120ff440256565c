#pragma once

#include "engine/scene/Component.h"

namespace varuk {

enum class AxisFollowEnum { none, X, Y, Z };

/// Copies chosen axes of another object's pose, each frame.
class FollowObjectScript : public Component {
public:
    static void Describe(Type<FollowObjectScript>& type);

    Handle<Object> objectToFollow;

private:
    void OnFrame() override;

    bool followPosX = false;
    bool followPosY = false;
    bool followPosZ = false;
    /// Which of the other's Euler angles each of its own takes.
    AxisFollowEnum ThisRotXFollowObjRot = AxisFollowEnum::none;
    AxisFollowEnum ThisRotYFollowObjRot = AxisFollowEnum::none;
    AxisFollowEnum ThisRotZFollowObjRot = AxisFollowEnum::none;
};

/// Turns its object smoothly until it is turned like another.
class RotateObjectScript : public Component {
public:
    static void Describe(Type<RotateObjectScript>& type);

    void RotateInPlace(Object& like) { RotateInPlaceOver(like, rotInPlaceDur); }
    void RotateInPlaceOver(Object& like, float seconds);
    void SetRotInPlaceDur(float seconds) { rotInPlaceDur = seconds; }

private:
    float rotInPlaceDur = 0.25f;
};

}  // namespace varuk
