/*
 * Sells skills and keeps the buffs that the bought ones give. `BuySkill` checks the requirements,
 * takes the price, adds the ID to `unlockedSkillList` and, if the skill has buffs, rebuilds
 * `totalStatBuff`; loading a save ends in the same rebuild. Only the IDs are saved and the totals
 * are derived from them, so a change to the list that affects buffs must be followed by
 * `CalculateTotalStatBuff`. A purchase raises `OnTotalStatBuffChanged` for its buffs, while
 * loading raises nothing.
 */
#include "progression/skills/SkillManager.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Analytics.h"
#include "engine/widgets/Sprite.h"
#include "progression/level/LevelXPManager.h"

namespace varuk {

void SkillStatBuff::Describe(Type<SkillStatBuff>& type) {
    type.Field("type", &SkillStatBuff::type).Required();
    type.Field("valueType", &SkillStatBuff::valueType);
    type.Field("value", &SkillStatBuff::value).Required();
}

void SkillData::Describe(Type<SkillData>& type) {
    type.Field("skillID", &SkillData::skillID).Required();
    type.Field("skillLevel", &SkillData::skillLevel);
    type.Field("skillDesc", &SkillData::skillDesc).Required().Names(TextIds());
    type.Field("skillIconSprite", &SkillData::skillIconSprite);
    type.Field("iconColor", &SkillData::iconColor);
    type.Field("requiresPreviousSkillUnlocked", &SkillData::requiresPreviousSkillUnlocked);
    type.Field("skillUnlockedRequirement", &SkillData::skillUnlockedRequirement);
    type.Field("price", &SkillData::price).Required();
    type.Field("statBuff", &SkillData::statBuff);
}

void SkillManager::Describe(Type<SkillManager>& type) {
    type.Field("skillDataList", &SkillManager::skillDataList).Required();
    type.Field("OnTotalStatBuffChanged", &SkillManager::OnTotalStatBuffChanged);
    type.State("unlockedSkillList", &SkillManager::unlockedSkillList);
    type.State("totalStatBuff", &SkillManager::totalStatBuff);
}
VARUK_REGISTER(SkillManager);

void SkillManager::Validate(Validation& validation) const {
    for (size_t i = 0; i < skillDataList.size(); ++i) {
        const SkillData& skill = skillDataList[i];
        const std::string name(EnumName(skill.skillID));
        // The lookup returns the first entry with the ID, so a second entry with the same ID gets
        // a pointer other than its own and fails.
        validation.Require(GetSkillData(skill.skillID) == &skill, name + " is on sale twice");
        validation.Require(TextIds().contains(validation.GetContent(), name),
                           "the title " + name + " is not a text");
        for (const SkillIDEnum needed : skill.skillUnlockedRequirement) {
            // Both pointers lie in the same vector, so comparing them compares positions. As each
            // needed skill must stand earlier in the list, no skill can need itself and no two can
            // need each other.
            validation.Require(GetSkillData(needed) && GetSkillData(needed) < &skill,
                               name + " needs a skill that is not on sale before it");
        }
    }
}

// The pointer leads into `skillDataList` and holds only while that list is unchanged. Null means
// that the skill is not on sale.
const SkillData* SkillManager::GetSkillData(SkillIDEnum idEnum) const {
    const auto found = std::ranges::find(skillDataList, idEnum, &SkillData::skillID);
    return found == skillDataList.end() ? nullptr : &*found;
}

bool SkillManager::IsSkillUnlocked(SkillIDEnum idEnum) const {
    return std::ranges::find(unlockedSkillList, idEnum) != unlockedSkillList.end();
}

bool SkillManager::IsSkillUnlockedRequirementMet(SkillIDEnum idEnum) const {
    const SkillData* data = GetSkillData(idEnum);
    return data && IsSkillUnlockedRequirementMet(*data);
}

bool SkillManager::IsSkillUnlockedRequirementMet(const SkillData& data) const {
    // While the flag is off, the listed skills are ignored. With the flag on and an empty list,
    // `all_of` is true and the requirement counts as met.
    if (!data.requiresPreviousSkillUnlocked) return true;
    return std::ranges::all_of(data.skillUnlockedRequirement,
                               [this](SkillIDEnum needed) { return IsSkillUnlocked(needed); });
}

bool SkillManager::IsSkillLevelRequirementMet(SkillIDEnum idEnum) const {
    const SkillData* data = GetSkillData(idEnum);
    return data && IsSkillLevelRequirementMet(*data);
}

bool SkillManager::IsSkillLevelRequirementMet(const SkillData& data) {
    const int required = data.price.levelRequiredToBuy;
    const auto level = LevelXPManager::Existing();
    // A requirement of level 1 or less passes even without a level manager; above that, a missing
    // manager counts as not met.
    return required <= 1 || (level && level->IsRequiredLevelMet(required));
}

bool SkillManager::BuySkill(SkillIDEnum idEnum) {
    if (IsSkillUnlocked(idEnum)) return false;
    const SkillData* data = GetSkillData(idEnum);
    if (!data || !IsSkillUnlockedRequirementMet(*data)) return false;
    const auto game = GameManager::Existing();
    // Stands after the other checks because it takes the money: a refusal added below it would
    // come after the payment. The level has no check of its own above; the price carries
    // `levelRequiredToBuy`, and the options ask for a popup when the level is too low.
    if (!game || !game->ReduceCurrency(data->price,
                                       {.usePopupLevelNotEnough = true, .usePopupIfNotEnoughMoney = true})) {
        AudioManager::Instance()->PlaySFX("Duck Fail");
        return false;
    }
    unlockedSkillList.push_back(idEnum);
    AudioManager::Instance()->PlaySFX("Buy");
    The<Analytics>().Record(fmt::format("Skill:{}:Unlock", EnumName(idEnum)));
    if (!data->statBuff.empty()) {
        // The totals are rebuilt before the event, so that a listener calling `GetStatBuff` gets
        // the new values. The event is raised once per buff, hence twice for a skill with two
        // buffs of one type.
        CalculateTotalStatBuff();
        for (const SkillStatBuff& buff : data->statBuff) OnTotalStatBuffChanged.Raise(buff.type);
    }
    // Comes after both the payment and the unlocking, so that this save holds the two together.
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
    return true;
}

// Buffs of the same type and value type do not add up; the highest counts. Values of 5, 10 and 8
// give 10, whatever the order of buying. The same type with another value type keeps an entry of
// its own.
void SkillManager::CalculateTotalStatBuff() {
    totalStatBuff.clear();
    for (const SkillIDEnum id : unlockedSkillList) {
        const SkillData* data = GetSkillData(id);
        // An unlocked skill that is not on sale gives no buff, but it stays in the list and is
        // saved again.
        if (!data) continue;
        for (const SkillStatBuff& buff : data->statBuff) {
            const auto same = std::ranges::find_if(totalStatBuff, [&](const SkillStatBuff& total) {
                return total.type == buff.type && total.valueType == buff.valueType;
            });
            if (same == totalStatBuff.end()) {
                totalStatBuff.push_back(buff);
            } else {
                same->value = std::max(same->value, buff.value);
            }
        }
    }
}

// Holds at most one entry per value type, and is empty when no unlocked skill buffs this type. The
// entries are copies, so changing them leaves the totals as they are.
std::vector<SkillStatBuff> SkillManager::GetStatBuff(SkillStatBuffTypeEnum type) const {
    std::vector<SkillStatBuff> found;
    for (const SkillStatBuff& buff : totalStatBuff) {
        if (buff.type == type) found.push_back(buff);
    }
    return found;
}

// Names keep a save valid when the enum's order changes. A renamed skill, however, is no longer
// recognised by `LoadUnlockedSkills` and is dropped.
std::vector<std::string> SkillManager::SaveUnlockedSkills() const {
    std::vector<std::string> names;
    for (const SkillIDEnum id : unlockedSkillList) names.emplace_back(EnumName(id));
    return names;
}

// Replaces the list rather than adding to it, so loading the same data twice gives the same
// result. An empty save leaves no skills and no buffs, and still counts as loaded.
void SkillManager::LoadUnlockedSkills(const std::vector<std::string>& saveData) {
    hasLoaded = true;
    unlockedSkillList.clear();
    for (const std::string& name : saveData) {
        const std::optional<SkillIDEnum> id = ParseEnum<SkillIDEnum>(name);
        // Skips names that are no skill, and repeated ones, so that each ID stands in the list
        // once.
        if (id && !IsSkillUnlocked(*id)) unlockedSkillList.push_back(*id);
    }
    CalculateTotalStatBuff();
}

}  // namespace varuk
