#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "progression/skills/SkillStatBuff.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Sprite;

/// A skill's identity. Its name is the text ID of its title, and what the save holds.
enum class SkillIDEnum {
    IncreaseBaseLaundryPrice,
    IncreaseMiniShopPrice1,
    IncreaseMiniShopPrice2,
    IncreaseMiniShopPrice3,
    DiskonAppMachine,
    DiskonAppDecoration,
    DiskonBiayaGajiStaf,
    IncreaseSmallBasketPrice,
    IncreaseMediumBasketPrice,
    IncreaseLargeBasketPrice,
    DecreaseDeliveryTime1,
    DecreaseDeliveryTime2,
    DecreaseDeliveryTime3,
    MovementSpeed1,
    MovementSpeed2,
    MovementSpeed3,
    MovementSpeed4,
    BuffPlayerXP1,
    BuffPlayerXP2,
    BuffLaundryXP1,
    BuffLaundryXP2,
    CustomerPatience1,
    CustomerPatience2,
    CustomerPatience3,
    TipIncrease1,
    TipIncrease2,
    TipIncrease3,
    IncreaseCustomerChance,
};

/// One skill for sale: what it asks for, costs and gives.
struct SkillData {
    static void Describe(Type<SkillData>& type);

    SkillIDEnum skillID = SkillIDEnum::MovementSpeed1;
    /// Shown as "Lv." and the number when above 0.
    int skillLevel = 0;
    /// A text ID.
    std::string skillDesc;
    const Sprite* skillIconSprite = nullptr;
    Color iconColor = kWhite;
    bool requiresPreviousSkillUnlocked = false;
    std::vector<SkillIDEnum> skillUnlockedRequirement;
    ItemPrice price;
    std::vector<SkillStatBuff> statBuff;
};

/// The skills that the player has bought, and the bonuses that they give together. Those who read a bonus
/// ask `GetStatBuff` at their start and again on `OnTotalStatBuffChanged`.
class SkillManager : public SingletonSceneSpecific<SkillManager> {
public:
    static void Describe(Type<SkillManager>& type);

    /// Null for a skill that is not on sale.
    const SkillData* GetSkillData(SkillIDEnum idEnum) const;
    const std::vector<SkillData>& SkillDataList() const { return skillDataList; }
    bool IsSkillUnlocked(SkillIDEnum idEnum) const;
    bool IsAllSkillUnlocked() const { return unlockedSkillList.size() == skillDataList.size(); }
    /// Whether the skills that it needs have been bought. False for a skill that is not on sale.
    bool IsSkillUnlockedRequirementMet(SkillIDEnum idEnum) const;
    bool IsSkillUnlockedRequirementMet(const SkillData& data) const;
    bool IsSkillLevelRequirementMet(SkillIDEnum idEnum) const;
    static bool IsSkillLevelRequirementMet(const SkillData& data);

    /// Pays and unlocks it, and saves. A refused payment shows why, with "Duck Fail".
    bool BuySkill(SkillIDEnum idEnum);

    /// Of each type and form, the strongest bought bonus: bonuses of one kind do not add up.
    const std::vector<SkillStatBuff>& TotalStatBuff() const { return totalStatBuff; }
    /// Both forms of that type.
    std::vector<SkillStatBuff> GetStatBuff(SkillStatBuffTypeEnum type) const;
    /// With a type whose total may have changed.
    Event<SkillStatBuffTypeEnum> OnTotalStatBuffChanged;

    std::vector<std::string> SaveUnlockedSkills() const;
    /// Leaves the list alone before the load, so that an early save keeps what was stored.
    void SaveUnlockedSkills(std::vector<std::string>& into) const {
        if (hasLoaded) into = SaveUnlockedSkills();
    }
    /// Replaces what was bought, so that a second load of the same save changes nothing. Unknown names and
    /// repeats are passed over. Raises nothing: readers ask at their start.
    void LoadUnlockedSkills(const std::vector<std::string>& saveData);

private:
    void Validate(Validation& validation) const override;
    void CalculateTotalStatBuff();

    std::vector<SkillData> skillDataList;
    std::vector<SkillIDEnum> unlockedSkillList;
    std::vector<SkillStatBuff> totalStatBuff;
    bool hasLoaded = false;
};

}  // namespace varuk
