#pragma once

#include <functional>

#include "restaurant/staff/StaffStates.h"

namespace varuk {

class MejaUlekSambal;

enum class StaffSambalState {
    Idle,
    WalkToIdle,
    WalkToWaitPos,
    WaitForPlayerInteract,
    UlekSambal,
    OffMap,
    Demo
};

/// Grinds a batch of sambal at the sambal table whenever there is chili for one and room for what it makes,
/// and steps aside while the player grinds there.
class SambalStaff : public StaffStates<StaffSambalState> {
public:
    static void Describe(Type<SambalStaff>& type);

    static constexpr float ULEK_SAMBAL_DURATION = 10;
    /// Less chili than this is left alone.
    static constexpr int MIN_CHILI_TO_GRIND = 5;

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;

    bool CheckAll() { return CheckSambalStock(); }
    bool CheckSambalStock();
    void OnPlayerInteractingCart();
    void BackToIdlePos();
    bool CanInitialize() const;
    void WaitForInitialize(std::function<void()> callback);

    float _ulekSambalDuration = ULEK_SAMBAL_DURATION;

private:
    bool LookForWork() override { return CheckSambalStock(); }
    /// The table of the tier there is now: an upgrade puts another in its place.
    Handle<MejaUlekSambal> Table();

    Handle<Object> idlePosWhilePlayerUsing;
    Handle<MejaUlekSambal> _mejaUlek;
};

}  // namespace varuk
