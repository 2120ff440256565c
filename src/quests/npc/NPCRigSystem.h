#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class AimConstraint;

/// Turns a character's head and upper body toward a target by blending two aim constraints in and out: toward
/// the player when they come near, or toward whatever a cutscene line asks for.
class NPCRigSystem : public Component {
public:
    static constexpr float kBlendInSeconds = 0.5f;
    static constexpr float kBlendOutSeconds = 0.25f;

    static void Describe(Type<NPCRigSystem>& type);

    /// True switches the reaction to the player's coming and going off.
    void SetPlayerDetection(bool active) { disablePlayerDetection = active; }
    bool IsPlayerDetectionDisabled() const { return disablePlayerDetection; }
    /// For the character's detection area.
    void PlayerTriggerEnter();
    void PlayerTriggerExit();
    /// Both constraints aim at that alone.
    void SetOnlyOneTarget(Object* target, float defaultWeight);

    /// In over half a second, or with `reverse` out over a quarter, from where the weight is now.
    void RiggingHeadAnimation(bool reverse);
    void RiggingBodyAnimation(bool reverse);
    /// The body, then the head.
    void RiggingBodyHeadAnimation(bool reverse);
    void EnableHeadRigging();
    void DisableHeadRigging();
    void EnableBodyRigging();
    void DisableBodyRigging();

    Handle<AimConstraint> headConstraint;
    Handle<AimConstraint> bodyConstraint;
    /// Which of the two follow the player.
    bool onlyHead = true;
    bool onlyBody = false;
    /// Blends in to these in place of 1.
    bool useCustomWeight = false;
    float headWeight = 1;
    float bodyWeight = 1;

private:
    void OnStart() override;

    void Blend(Handle<AimConstraint>& constraint, Tween& tween, float fullWeight, bool reverse);

    bool disablePlayerDetection = false;
    Tween tweenIDHead;
    Tween tweenIDBody;
};

}  // namespace varuk
