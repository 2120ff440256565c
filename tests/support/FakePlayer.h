/*
 * Stands in for the player by recording calls in plain fields that a test can read. Requests about
 * cursor, look and movement end up in one set of named locks, and `IsFree` holds once that set is
 * empty.
 */
#pragma once

#include <set>

#include "core/roles/PlayerRole.h"

namespace varuk {

/// Holds the player's role while it lives, and notes what the shell asks of it.
struct FakePlayer : Lifetime, PlayerRole {
    FakePlayer() { PlayerRole::Assign(this); }

    bool IsFree() const { return locks.empty(); }

    // A visible cursor is what holds the player, so this flag goes in as it is, while look and
    // movement lock when disabled.
    void SetCursor(bool visible, const std::string& source) override { Lock("cursor " + source, visible); }
    void SetLook(bool enabled, const std::string& source) override { Lock("look " + source, !enabled); }
    void SetPlayerCanMove(bool enabled, const std::string& source) override {
        Lock("move " + source, !enabled);
    }
    void SetDialogueCam(bool) override {}
    void SetDialogueCamDefaultBlendDur(float) override {}
    void ResetDialogueCamDefaultBlendDur() override {}
    void SetMainCamFov(float value) override { fov = value; }
    void SetMainCamFarClip(float value) override { farClip = value; }
    void SetLookSensitivity(float value) override { sensitivity = value; }
    void SetInvertYLook(bool value) override { isLookInverted = value; }
    void TeleportPlayer(Vec3 to, Quat, TeleportOptions) override { position = to; }
    void SetPlayerScale(float value) override { scale = value; }
    void SpawnAtHospital() override { ++hospitalVisits; }
    void AnimHandDown() override {}
    void AnimHandUp() override {}
    void RefreshHeldItem() override {}
    bool IsHeldToolInUse() const override { return false; }

    // Locks are kept by kind and source and are not counted: locking look twice for one source
    // takes one release, but another source's lock stays.
    void Lock(const std::string& what, bool isLocked) {
        locks.erase(what);
        if (isLocked) locks.insert(what);
    }

    std::set<std::string> locks;
    Vec3 position;
    float scale = 1;
    int hospitalVisits = 0;
    float fov = 0;
    float farClip = 0;
    float sensitivity = 0;
    bool isLookInverted = false;
};

}  // namespace varuk
