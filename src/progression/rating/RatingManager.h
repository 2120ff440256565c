#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "progression/level/ActiveMultiplierItem.h"
#include "progression/level/LevelXPManager.h"

namespace varuk {

/// The stall's popularity: a level of its own, from a table, that decides which customers may come. Only the
/// total is saved. Decorations that stand placed raise what a served customer would bring.
class RatingManager : public SingletonSceneSpecific<RatingManager> {
public:
    static void Describe(Type<RatingManager>& type);

    /// The bonuses again each time; the total once a game.
    void LoadLevel(float totalExp);
    bool IsRequiredLevelMet(float requiredLvl) const { return requiredLvl <= currRatingLevel; }

    /// A placed decoration, by item and object. A kind counts once.
    void AddXPIncrease(const std::string& itemID, int instanceID, float xpIncrease);
    void RemoveXPIncrease(const std::string& itemID, int instanceID);
    void AddXPMultiplierItem(const std::string& itemID, int instanceID, float multiplier, bool isOnLoaded);
    void RemoveXPMultiplierItem(const std::string& itemID, int instanceID);

    /// What a served customer brings, more for one who used the toilet.
    void CustomerSelesaiAddXP(bool custUsedToilet);
    /// Doubled, and kept 1 short of the table's end.
    void AddXP(float xpToAdd);
    /// Never below the first level's start.
    void ReduceXP(float xpToReduce);

    float LimitXPToAddThisLevel(float x) const;
    float LimitXPToReduceThisLevel(float x) const { return std::min(x, currXPThisLevel); }
    int GetCurrXPNeeded() const { return currXPRequired; }
    int GetCurrXPForCurrLvl() const { return static_cast<int>(currXPThisLevel); }
    /// Level 3 with 45 of 100 XP gives 3.45.
    float GetCurrRatingLevelDecimal() const;
    bool IsCurrLevelWithinRange(IntPair range) const;
    bool IsCurrXPMaxed() const { return totalXP >= maxXPLimit - 1; }
    float CurrXPIncrease() const { return currXPIncrease; }
    float XPMultiplier() const { return xpMultiplier; }
    /// Leaves the total alone before the load, so that an early save keeps what was stored.
    void Save(float& into) const {
        if (hasLoaded) into = totalXP;
    }

    float currRatingLevel = 1;
    float currXPThisLevel = 0;
    int currXPRequired = 0;
    float totalXP = 0;
    Event<float> OnXPChanged;
    int maxLevel = 20;
    float maxXPLimit = 0;

private:
    void InitializeAwake() override;
    void CalculateCurrLevel(bool isCalledOnLoad);
    void CheckAchievementsRating() const;
    void Recalculate();

    std::vector<LevelProperty> ratingLevels;
    int defaultXPIncrease = 0;
    float currXPIncrease = 0;
    float xpMultiplier = 1;
    ActiveItemRegistry activeXPItems;
    ActiveItemRegistry activeXPMultiplierItems;
    bool hasLoaded = false;
};

}  // namespace varuk
