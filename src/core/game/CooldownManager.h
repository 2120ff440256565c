#pragma once

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"

namespace varuk {

struct CooldownData {
    static void Describe(Type<CooldownData>& type);

    std::string cooldownID;
    float cooldownDur = 0;
    /// Seconds since its start; may end a tick above the duration.
    float timer = 0;
    bool isCooldownDone = false;
};

/// A fixed set of named timers that are saved with the game. They stand still while a scene loads.
class CooldownManager : public SingletonSceneSpecific<CooldownManager> {
public:
    static void Describe(Type<CooldownManager>& type);

    /// Starts the ticking; only the first call counts. What the save lacks is done.
    void LoadCooldowns(const std::vector<CooldownSaveData>& saveData);
    std::vector<CooldownSaveData> SaveCooldowns() const;

    void StartCooldown(std::string_view cooldownID);
    /// For an unknown ID these give false, -1 and null.
    bool IsCooldownDone(std::string_view cooldownID);
    float GetRemainingCooldown(std::string_view cooldownID);
    CooldownData* FindCooldown(std::string_view cooldownID);

private:
    void Validate(Validation& validation) const override;
    Routine Tick();

    std::vector<CooldownData> cooldowns;
    float cooldownUpdateDelay = 0.5f;
    bool hasLoaded = false;
};

}  // namespace varuk
