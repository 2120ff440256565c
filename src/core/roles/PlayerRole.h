#pragma once

#include <string>

#include "core/roles/Role.h"

namespace varuk {

/// The lock source that screens, dialogs and scene changes share: whoever frees it, frees it for all.
inline constexpr const char* kDefaultLockSource = "default";

struct TeleportOptions {
    bool setRotation = true;
    bool fixStandingHeight = false;
};

/// The player, as far as the shell steers them.
class PlayerRole : public Role<PlayerRole> {
public:
    // Locks. A control is free once no source holds it; a visible cursor counts as a lock.

    virtual void SetCursor(bool visible, const std::string& sourceID) = 0;
    virtual void SetLook(bool enabled, const std::string& sourceID) = 0;
    virtual void SetPlayerCanMove(bool enabled, const std::string& sourceID) = 0;
    /// Shows the cursor and stops looking and walking, or undoes that, for the default source.
    void SetLockedForUi(bool locked) {
        SetCursor(locked, kDefaultLockSource);
        SetLook(!locked, kDefaultLockSource);
        SetPlayerCanMove(!locked, kDefaultLockSource);
    }

    // Cameras and the options that act on them.

    virtual void SetDialogueCam(bool active) = 0;
    virtual void SetDialogueCamDefaultBlendDur(float seconds) = 0;
    virtual void ResetDialogueCamDefaultBlendDur() = 0;
    virtual void SetMainCamFov(float degrees) = 0;
    virtual void SetMainCamFarClip(float metres) = 0;
    virtual void SetLookSensitivity(float sensitivity) = 0;
    virtual void SetInvertYLook(bool inverted) = 0;

    // Placing.

    virtual void TeleportPlayer(Vec3 position, Quat rotation, TeleportOptions options) = 0;
    virtual void SetPlayerScale(float scale) = 0;
    /// After a defeat. Does nothing in a scene without a hospital.
    virtual void SpawnAtHospital() = 0;

    // Hands.

    virtual void AnimHandDown() = 0;
    virtual void AnimHandUp() = 0;
    virtual void RefreshHeldItem() = 0;
    virtual bool IsHeldToolInUse() const = 0;
};

}  // namespace varuk
