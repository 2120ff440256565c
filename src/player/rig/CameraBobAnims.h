#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class Player;
class PlayerMovement;

/// The offsets that the bob clips drive. They die away while the animator stands still.
class CameraRootAnimations : public Component {
public:
    static void Describe(Type<CameraRootAnimations>& type);

    Animator& GetAnimator() const;

    Vec3 camPosAnim;
    /// x turns the view, y pitches it and z rolls it.
    Vec3 camAngleAnim;

private:
    void OnFrame() override;

    float revertSpeed = 1;
};

/// Picks the bob for the body's gait, and widens the view in a sprint.
class CameraBobAnims : public Component {
public:
    static void Describe(Type<CameraBobAnims>& type);

    void PlayIdleAnim() { PlayGait("Idle"); }
    void PlayWalkAnim() { PlayGait("Walk"); }
    void PlaySprintAnim() { PlayGait("Sprint"); }
    void PlayClimbingAnim() { PlayGait("Climbing"); }

    float defaultFov = 75;
    float sprintFov = 85;
    /// Degrees of roll in a sidestep.
    float walkStrafeRoll = 1;
    float sprintStrafeRoll = 2;
    float rollReturnSpeed = 4;

    /// What the clips' offsets are multiplied by at the moment.
    Vec2 camPositionBobAmt;
    Vec3 camAngleBobAmt;

private:
    struct Bob {
        static void Describe(Type<Bob>& type);

        Vec2 position{1};
        Vec3 angle{1};
        float speed = 1;
    };

    void OnCreate() override;
    void OnFrame() override;

    void PlayGait(std::string_view trigger);
    void ChooseGait(const PlayerMovement& movement);
    const Bob& ChooseBob(const PlayerMovement& movement) const;
    void FollowBob(const PlayerMovement& movement);

    Bob walkBob;
    Bob sprintBob;
    Bob crouchBob;

    Handle<Player> player;
    bool isViewWide = false;
    float dampFOV = 0;
    /// How hard the stick is pushed, smoothed.
    float moveInputAmt = 0;
};

/// Sways its object by the body's speed, without any clips.
class PlayerCameraBob : public Component {
public:
    static void Describe(Type<PlayerCameraBob>& type);

private:
    void OnStart() override { offset = GetObject().LocalPosition(); }
    void OnFrame() override;

    Handle<PlayerMovement> playerController;
    /// In radians a second.
    float bobFrequency = 9;
    float bobSharpness = 10;
    float bobAmount = 0.03f;

    float bobFactor = 0;
    Vec3 offset;
};

}  // namespace varuk
