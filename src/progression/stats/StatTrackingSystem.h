#pragma once

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class StatTypeEnum {
    CurrentDay,
    CustomersServed,
    MoneyGained,
    TipGained,
    TakeawayCustomersServed,
    TakeawayMoneyGained,
};

struct StatContainer {
    StatTypeEnum type = StatTypeEnum::CurrentDay;
    float value = 0;
};

/// The stall's figures: for all time, and for today. An entry comes into being when it is first read or
/// written, so a table lists only the kinds used, in that order. The day's number lives among the lifetime
/// figures and starts at 1. Entries handed out last until the next load or reset.
class StatTrackingSystem : public SceneInstance<StatTrackingSystem> {
public:
    static void Describe(Type<StatTrackingSystem>& type);

    StatContainer& GetTotalStat(StatTypeEnum type);
    /// For the day's number, the lifetime entry.
    StatContainer& GetDailyStat(StatTypeEnum type);
    /// Rounded to hundredths, a tie going to the even one.
    float GetTotalStatValue(StatTypeEnum type) { return RoundToHundredths(GetTotalStat(type).value); }
    float GetDailyStatValue(StatTypeEnum type) { return RoundToHundredths(GetDailyStat(type).value); }

    void AddTotalStat(StatTypeEnum type, float valueAdded);
    /// For the day's number, it changes the lifetime entry and still raises `OnDailyStatChanged`.
    void AddDailyStat(StatTypeEnum type, float valueAdded);
    void AddTotalAndDailyStat(StatTypeEnum type, float valueAdded);
    void SetTotalStat(StatTypeEnum type, float value);
    void SetDailyStat(StatTypeEnum type, float value);
    /// Empties today's table, silently.
    void ResetDailyStat() { dailyStats.clear(); }

    std::vector<StatTrackerSaveData> SaveTotalStat() const { return Saved(totalStats); }
    std::vector<StatTrackerSaveData> SaveDailyStat() const { return Saved(dailyStats); }
    /// Replace the table, silently; a kind that the game does not know is kept as it is.
    void LoadTotalStat(const std::vector<StatTrackerSaveData>& saveData) { totalStats = Loaded(saveData); }
    void LoadDailyStat(const std::vector<StatTrackerSaveData>& saveData) { dailyStats = Loaded(saveData); }

    static float RoundToHundredths(float value);

    Event<StatTypeEnum, float> OnTotalStatChanged;
    Event<StatTypeEnum, float> OnDailyStatChanged;

private:
    static std::vector<StatTrackerSaveData> Saved(const std::vector<StatContainer>& table);
    static std::vector<StatContainer> Loaded(const std::vector<StatTrackerSaveData>& saveData);

    std::vector<StatContainer> totalStats;
    std::vector<StatContainer> dailyStats;
};

}  // namespace varuk
