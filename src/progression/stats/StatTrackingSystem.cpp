/*
 * Keeps the lifetime and daily figures in two small tables, searched by kind. The Add and Set
 * methods go through GetTotalStat or GetDailyStat, which create a missing entry, and then raise
 * the matching event with the new value. Saved and Loaded turn a table into save records and back.
 */
#include "progression/stats/StatTrackingSystem.h"

#include <cmath>

namespace varuk {

void StatTrackingSystem::Describe(Type<StatTrackingSystem>&) {}
VARUK_REGISTER(StatTrackingSystem);

// Creating an entry raises the event too, so a first write raises it twice: adding 5 to a missing
// MoneyGained reports 0, then 5. Even a plain read can raise it.
StatContainer& StatTrackingSystem::GetTotalStat(StatTypeEnum type) {
    const auto found = std::ranges::find(totalStats, type, &StatContainer::type);
    if (found != totalStats.end()) return *found;
    const float value = type == StatTypeEnum::CurrentDay ? 1.0f : 0.0f;
    totalStats.push_back({type, value});
    OnTotalStatChanged.Raise(type, value);
    return totalStats.back();
}

StatContainer& StatTrackingSystem::GetDailyStat(StatTypeEnum type) {
    if (type == StatTypeEnum::CurrentDay) return GetTotalStat(type);
    const auto found = std::ranges::find(dailyStats, type, &StatContainer::type);
    if (found != dailyStats.end()) return *found;
    dailyStats.push_back({type, 0});
    OnDailyStatChanged.Raise(type, 0.0f);
    return dailyStats.back();
}

void StatTrackingSystem::AddTotalStat(StatTypeEnum type, float valueAdded) {
    StatContainer& entry = GetTotalStat(type);
    entry.value += valueAdded;
    OnTotalStatChanged.Raise(type, entry.value);
}

void StatTrackingSystem::AddDailyStat(StatTypeEnum type, float valueAdded) {
    StatContainer& entry = GetDailyStat(type);
    entry.value += valueAdded;
    OnDailyStatChanged.Raise(type, entry.value);
}

void StatTrackingSystem::AddTotalAndDailyStat(StatTypeEnum type, float valueAdded) {
    AddTotalStat(type, valueAdded);
    AddDailyStat(type, valueAdded);
}

void StatTrackingSystem::SetTotalStat(StatTypeEnum type, float value) {
    GetTotalStat(type).value = value;
    OnTotalStatChanged.Raise(type, value);
}

void StatTrackingSystem::SetDailyStat(StatTypeEnum type, float value) {
    GetDailyStat(type).value = value;
    OnDailyStatChanged.Raise(type, value);
}

// For example, 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 becomes 37.5, then 38,
// and returns 0.38.
float StatTrackingSystem::RoundToHundredths(float value) {
    const float scaled = value * 100.0f;
    // The default rounding mode takes a tie to the even neighbour.
    return static_cast<float>(std::nearbyint(scaled)) / 100.0f;
}

// Kinds are saved by number, so reordering StatTypeEnum would give old records another meaning.
std::vector<StatTrackerSaveData> StatTrackingSystem::Saved(const std::vector<StatContainer>& table) {
    std::vector<StatTrackerSaveData> records;
    for (const StatContainer& entry : table) records.push_back({static_cast<int>(entry.type), entry.value});
    return records;
}

std::vector<StatContainer> StatTrackingSystem::Loaded(const std::vector<StatTrackerSaveData>& saveData) {
    std::vector<StatContainer> table;
    for (const StatTrackerSaveData& record : saveData) {
        table.push_back({static_cast<StatTypeEnum>(record.type), record.value});
    }
    return table;
}

}  // namespace varuk
