/*
 * Turns one running XP total into a level and the XP within it, by walking a table of
 * requirements. LoadLevel sets the cap and the total first, AddXP raises the total within that
 * cap, and CalculateCurrLevel works out the position again once the current requirement is met.
 * Levels gained in play go through LevelUp for their notice, quest check and reward, and listeners
 * hear OnXPChanged afterwards. Placed items feed a separate multiplier that AddXP doesn't use.
 */
#include "progression/level/LevelXPManager.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/Notices.h"
#include "ui/notices/PlayerProgressionUI.h"
#include "ui/notices/PopupTextManager.h"

namespace varuk {

void LevelProperty::Describe(Type<LevelProperty>& type) {
    type.Field("level", &LevelProperty::level).Required();
    type.Field("requiredXPThisLevel", &LevelProperty::requiredXPThisLevel).Required();
    type.Field("mobileRewardMoneyType", &LevelProperty::mobileRewardMoneyType);
    type.Field("mobileReward", &LevelProperty::mobileReward);
}

// With requirements 100, 200 and 300, a maxLevel of 2 gives 300, while 3 covers the whole table
// and gives 599, so that the last row is never completed.
float LevelTable::MaxXP(const std::vector<LevelProperty>& levels, int maxLevel) {
    const size_t count = std::min<size_t>(std::max(maxLevel, 0), levels.size());
    float total = 0;
    int expected = 1;
    for (size_t i = 0; i < count; ++i) {
        if (levels[i].level > expected) continue;
        total += static_cast<float>(levels[i].requiredXPThisLevel);
        if (static_cast<size_t>(++expected) > levels.size()) return total - 1;
    }
    return total;
}

// With requirements 100, 200 and 300, a total of 250 pays for the first row and stands at level 2
// with 150 of 200.
LevelTable::Position LevelTable::Walk(const std::vector<LevelProperty>& levels, float totalXP) {
    Position position{.level = 1, .xpThisLevel = totalXP, .xpRequired = 0};
    int k = 1;
    while (static_cast<size_t>(k - 1) < levels.size() && k >= levels[k - 1].level) {
        const int required = levels[k - 1].requiredXPThisLevel;
        position.xpRequired = required;
        position.xpThisLevel = totalXP;
        if (totalXP < static_cast<float>(required)) break;
        ++k;
        totalXP -= static_cast<float>(required);
    }
    position.level = k;
    // Once the last row is paid for, the loop ends before it stores the remainder. xpRequired
    // keeps the last row's value, or 0 for an empty table.
    if (static_cast<size_t>(k - 1) >= levels.size()) position.xpThisLevel = totalXP;
    return position;
}

void LevelXPManager::Describe(Type<LevelXPManager>& type) {
    using Self = LevelXPManager;
    type.Field("levels", &Self::levels).Required();
    type.Field("maxLevel", &Self::maxLevel);
    type.Field("laundryScene", &Self::laundryScene).Names(AssetIds<Scene>());
    type.Field("xpPopupIcon", &Self::xpPopupIcon);
    type.Field("xp_BroomUsed", &Self::xp_BroomUsed);
    type.Field("OnXPChanged", &Self::OnXPChanged);
    type.State("currPlayerLevel", &Self::currPlayerLevel);
    type.State("currXPThisLevel", &Self::currXPThisLevel);
    type.State("currXPRequired", &Self::currXPRequired);
    type.State("totalXP", &Self::totalXP);
    type.State("maxXPLimit", &Self::maxXPLimit);
}
VARUK_REGISTER(LevelXPManager);

void LevelXPManager::Validate(Validation& validation) const {
    validation.Require(maxLevel >= 1, "maxLevel must be at least 1");
    for (size_t i = 0; i < levels.size(); ++i) {
        // Walk takes row k - 1 for level k and stops at a row whose level is higher, so a gap
        // would end it early.
        validation.Require(levels[i].level == static_cast<int>(i) + 1,
                           "levels must count 1, 2, 3 ... in order");
        validation.Require(levels[i].requiredXPThisLevel > 0, "every level must ask for some XP");
    }
}

// Gives the level and its requirement values from the first row until LoadLevel derives the real
// ones.
void LevelXPManager::InitializeAwake() {
    if (levels.empty()) return;
    currPlayerLevel = static_cast<float>(levels[0].level);
    currXPRequired = levels[0].requiredXPThisLevel;
}

void LevelXPManager::LoadLevel(float totalExp) {
    // The placed items register again as they load.
    if (IsInBusinessScene()) {
        activeXPMultiplierItems.Clear();
        xpMultiplier = 1;
    }
    // Later calls end here and ignore their totalExp. Setting the flag also lets Save write the
    // total.
    if (std::exchange(hasLoaded, true)) return;
    maxXPLimit = LevelTable::MaxXP(levels, maxLevel);
    // The cap has to be computed before this clamp, and the total has to be set before
    // CalculateCurrLevel reads it.
    totalXP = std::clamp(totalExp, 0.0f, maxXPLimit);
    CalculateCurrLevel(true);
    OnXPChanged.Raise(currXPThisLevel);
}

bool LevelXPManager::IsInBusinessScene() const {
    return !laundryScene.empty() && The<Scenes>().ActiveName() == laundryScene;
}

void LevelXPManager::AddXPMultiplierItem(const std::string& itemID, int instanceID, float multiplier,
                                         bool isOnLoaded) {
    // A further object of a known kind is recorded by Add but ends here, as the sum stays the
    // same.
    if (!IsInBusinessScene() || !activeXPMultiplierItems.Add(itemID, instanceID, multiplier)) return;
    // Kinds worth 0.1 and 0.05 give 1.15.
    xpMultiplier = 1 + activeXPMultiplierItems.Sum();
    if (!isOnLoaded) ShowNotice("popularity-rating-multiplier-increased");
}

void LevelXPManager::RemoveXPMultiplierItem(const std::string& itemID, int instanceID) {
    if (!IsInBusinessScene() || !activeXPMultiplierItems.Remove(itemID, instanceID)) return;
    xpMultiplier = 1 + activeXPMultiplierItems.Sum();
    ShowNotice("popularity-rating-multiplier-removed");
}

// At 290 of 300, a request for 50 gives 9; at 299 it gives 0.
float LevelXPManager::LimitXPToAddThisLevel(float expToAdd) const {
    return std::min(expToAdd, static_cast<float>(currXPRequired) - currXPThisLevel - 1);
}

bool LevelXPManager::IsCurrLevelWithinRange(IntPair rangeLvl) const {
    return static_cast<float>(rangeLvl.x) <= currPlayerLevel &&
           currPlayerLevel <= static_cast<float>(rangeLvl.y);
}

float LevelXPManager::AddXP(float xpToAdd, bool showPopUp) {
    (void)showPopUp;
    const auto player = PlayerScript::Existing();
    const float bonus = player ? player->playerXpIncrease : 0;
    // The bonus is a percentage: 10 turns 50 XP into 55.
    float amount = bonus / 100 * xpToAdd + xpToAdd;
    if (!levels.empty() && currPlayerLevel >= static_cast<float>(levels.back().level))
        amount = LimitXPToAddThisLevel(amount);
    if (currPlayerLevel >= static_cast<float>(maxLevel)) amount = LimitXPToAddThisLevel(amount);
    // Until LoadLevel has run, the cap is 0, so the amount becomes 0 and nothing is added.
    if (totalXP + amount > maxXPLimit) amount = maxXPLimit - totalXP;
    if (!(amount > 0)) return amount;
    totalXP += amount;
    currXPThisLevel += amount;
    if (currXPThisLevel >= static_cast<float>(currXPRequired)) CalculateCurrLevel(false);
    OnXPChanged.Raise(currXPThisLevel);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    return amount;
}

void LevelXPManager::CalculateCurrLevel(bool isCalledOnLoad) {
    const LevelTable::Position position = LevelTable::Walk(levels, totalXP);
    currXPRequired = position.xpRequired;
    currXPThisLevel = position.xpThisLevel;
    // The level never goes down.
    const int before = Level();
    if (position.level <= before) return;
    currPlayerLevel = static_cast<float>(position.level);
    if (isCalledOnLoad) return;
    // One large gain can pass several levels, and each gets its own LevelUp; going from 1 to 3
    // calls it for 2 and then 3. currPlayerLevel already holds the final level during these calls.
    for (int level = before + 1; level <= position.level; ++level) LevelUp(level, level == before + 1);
}

void LevelXPManager::LevelUp(int level, bool isFirst) {
    // A level beyond the table has no row and pays nothing, but is still announced.
    const LevelProperty* row = static_cast<size_t>(level - 1) < levels.size() ? &levels[level - 1] : nullptr;
    const float reward = row ? row->mobileReward : 0;
    const MoneyType currency = row ? row->mobileRewardMoneyType : MoneyType::Kp;
    if (const auto notices = PopupTextManager::Existing(); notices && notices->progressionUI)
        notices->progressionUI->ShowLevelUp(level, {.amount = reward, .currency = currency});
    if (isFirst) AudioManager::Instance()->PlaySFX("Level Up");
    if (const auto quests = QuestManager::Existing()) quests->LeveledUpCheckQuest(level);
    if (const auto game = GameManager::Existing(); game && reward > 0) game->AddCurrency(currency, reward);
}

}  // namespace varuk
