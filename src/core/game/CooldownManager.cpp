/*
 * Counts named cooldowns upward in fixed steps. `LoadCooldowns` must come first, as it fills the
 * timers from the save and starts the one routine that advances them. From then on `StartCooldown`
 * resets a timer, the routine raises it until it reaches its duration, and the queries read the
 * result.
 */
#include "core/game/CooldownManager.h"

#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"

namespace varuk {

void CooldownData::Describe(Type<CooldownData>& type) {
    type.Field("cooldownID", &CooldownData::cooldownID).Required();
    type.Field("cooldownDur", &CooldownData::cooldownDur).Required();
    type.State("timer", &CooldownData::timer);
    type.State("isCooldownDone", &CooldownData::isCooldownDone);
}

void CooldownManager::Describe(Type<CooldownManager>& type) {
    type.Field("cooldowns", &CooldownManager::cooldowns);
    type.Field("cooldownUpdateDelay", &CooldownManager::cooldownUpdateDelay);
    type.Operation("StartCooldown", &CooldownManager::StartCooldown);
}
VARUK_REGISTER(CooldownManager);

void CooldownManager::Validate(Validation& validation) const {
    // With a delay of 0 the steps would add nothing and no cooldown would end.
    validation.Require(cooldownUpdateDelay > 0, "cooldownUpdateDelay must be above 0");
    for (const CooldownData& cooldown : cooldowns) {
        validation.Require(cooldown.cooldownDur > 0,
                           cooldown.cooldownID + " must last longer than 0 seconds");
    }
}

void CooldownManager::LoadCooldowns(const std::vector<CooldownSaveData>& saveData) {
    // A second call would start a second routine, and the timers would run at double speed.
    if (std::exchange(hasLoaded, true)) return;
    for (CooldownData& cooldown : cooldowns) {
        const auto saved = std::ranges::find(saveData, cooldown.cooldownID, &CooldownSaveData::cooldownID);
        cooldown.timer = saved == saveData.end() ? cooldown.cooldownDur : saved->timer;
        // Derived anew from the timer: 3 saved seconds of 10 resume as not done, with 7 remaining.
        cooldown.isCooldownDone = cooldown.timer >= cooldown.cooldownDur;
    }
    StartRoutine(Tick());
}

std::vector<CooldownSaveData> CooldownManager::SaveCooldowns() const {
    std::vector<CooldownSaveData> records;
    for (const CooldownData& cooldown : cooldowns) records.push_back({cooldown.cooldownID, cooldown.timer});
    return records;
}

Routine CooldownManager::Tick() {
    while (true) {
        for (CooldownData& cooldown : cooldowns) {
            if (cooldown.isCooldownDone || SceneLoadManager::IsLoading()) continue;
            // Adds the nominal delay, not measured time. With a delay of 0.5 and a duration of 1.2
            // the timer goes 0.5, 1.0, 1.5 and is done at the third step.
            cooldown.timer += cooldownUpdateDelay;
            cooldown.isCooldownDone = cooldown.timer >= cooldown.cooldownDur;
        }
        co_await Seconds(cooldownUpdateDelay);
    }
}

// The routine keeps its rhythm, so the first step after a start counts as a whole delay, however
// soon it comes.
void CooldownManager::StartCooldown(std::string_view cooldownID) {
    if (CooldownData* cooldown = FindCooldown(cooldownID)) {
        cooldown->timer = 0;
        cooldown->isCooldownDone = false;
    }
}

bool CooldownManager::IsCooldownDone(std::string_view cooldownID) {
    const CooldownData* cooldown = FindCooldown(cooldownID);
    return cooldown && cooldown->isCooldownDone;
}

// Can fall below 0 for a finished cooldown, as 1.2 - 1.5 gives -0.3, so a negative result does not
// by itself mean an unknown ID.
float CooldownManager::GetRemainingCooldown(std::string_view cooldownID) {
    const CooldownData* cooldown = FindCooldown(cooldownID);
    return cooldown ? cooldown->cooldownDur - cooldown->timer : -1;
}

// Points into `cooldowns`, so the result must not outlive a change to that list. Of two equal IDs
// the first is found.
CooldownData* CooldownManager::FindCooldown(std::string_view cooldownID) {
    const auto found = std::ranges::find(cooldowns, cooldownID, &CooldownData::cooldownID);
    return found == cooldowns.end() ? nullptr : &*found;
}

}  // namespace varuk
