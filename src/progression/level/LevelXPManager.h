#pragma once

#include "core/foundation/Singleton.h"
#include "core/game/Currency.h"
#include "engine/scene/Event.h"
#include "progression/level/ActiveMultiplierItem.h"
#include "progression/rewards/RewardData.h"

namespace varuk {

class Sprite;

/// One row of a level table: what it takes to leave the level, and what reaching it pays.
struct LevelProperty {
    static void Describe(Type<LevelProperty>& type);

    /// Row k, from 0, is level k + 1.
    int level = 1;
    int requiredXPThisLevel = 100;
    MoneyType mobileRewardMoneyType = MoneyType::Kp;
    float mobileReward = 0;
};

/// The walk over a level table that the player level and the rating share.
namespace LevelTable {

/// The sum of the first `maxLevel` requirements, less 1 when that is the whole table.
float MaxXP(const std::vector<LevelProperty>& levels, int maxLevel);

struct Position {
    /// From 1.
    int level = 1;
    float xpThisLevel = 0;
    int xpRequired = 0;
};

/// Where that much XP stands in the table.
Position Walk(const std::vector<LevelProperty>& levels, float totalXP);

}  // namespace LevelTable

/// The player's level. Quests, achievements and sweeping pay XP; each level reached pays from the table.
/// Only the total is saved.
class LevelXPManager : public SingletonSceneSpecific<LevelXPManager> {
public:
    static void Describe(Type<LevelXPManager>& type);

    /// Once a game: later scenes keep the live values.
    void LoadLevel(float totalExp);
    /// Adds the player's XP bonus, and keeps the player 1 XP short of the table's end. Gives what was added:
    /// 0 or less when nothing was, and then nothing is raised. `showPopUp` is for the callers' sake.
    float AddXP(float xpToAdd, bool showPopUp);

    /// Placed items that raise XP, counted only in the business scene. Nothing reads the multiplier yet.
    void AddXPMultiplierItem(const std::string& itemID, int instanceID, float multiplier, bool isOnLoaded);
    void RemoveXPMultiplierItem(const std::string& itemID, int instanceID);
    float XPMultiplier() const { return xpMultiplier; }

    float LimitXPToAddThisLevel(float expToAdd) const;
    int GetCurrXPNeeded() const { return currXPRequired; }
    int GetCurrXPForCurrLvl() const { return static_cast<int>(currXPThisLevel); }
    bool IsRequiredLevelMet(int requiredLvl) const { return currPlayerLevel >= requiredLvl; }
    bool IsCurrLevelWithinRange(IntPair rangeLvl) const;
    bool IsCurrXPMaxed() const { return totalXP >= maxXPLimit - 1; }
    int Level() const { return static_cast<int>(currPlayerLevel); }
    /// Leaves the total alone before the load, so that an early save keeps what was stored.
    void Save(float& into) const {
        if (hasLoaded) into = totalXP;
    }
    const std::vector<LevelProperty>& Levels() const { return levels; }

    float currPlayerLevel = 1;
    float currXPThisLevel = 0;
    int currXPRequired = 0;
    float totalXP = 0;
    /// With the XP within the level, after every change and after loading.
    Event<float> OnXPChanged;
    int maxLevel = 20;
    float maxXPLimit = 0;
    const Sprite* xpPopupIcon = nullptr;
    /// For each stain that the broom cleans.
    int xp_BroomUsed = 1;

private:
    void InitializeAwake() override;
    void Validate(Validation& validation) const override;

    void CalculateCurrLevel(bool isCalledOnLoad);
    void LevelUp(int level, bool isFirst);

    bool IsInBusinessScene() const;

    std::vector<LevelProperty> levels;
    std::string laundryScene;
    float xpMultiplier = 1;
    ActiveItemRegistry activeXPMultiplierItems;
    bool hasLoaded = false;
};

}  // namespace varuk
