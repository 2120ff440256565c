/*
 * Keeps the popularity level and derives it from one running XP total. Placed decorations register
 * in two sets, one adding to the XP of a served customer and one multiplying it, and Recalculate
 * folds both into the values CustomerSelesaiAddXP uses. Gains and losses change the total and the
 * XP within the level together, and the level table is walked again only when that XP leaves the
 * level's bounds. LoadLevel must run before the total counts as loaded, since Save writes nothing
 * until then.
 */
#include "progression/rating/RatingManager.h"

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "progression/achievements/AchievementManager.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

/// To the hundredth, ties to the even one.
float RoundToHundredths(float value) {
    // Under the default rounding mode 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes
    // 37.5, then 38, then 0.38.
    return std::nearbyint(value * 100) / 100;
}

}  // namespace

void RatingManager::Describe(Type<RatingManager>& type) {
    using Self = RatingManager;
    type.Field("ratingLevels", &Self::ratingLevels).Required();
    type.Field("maxLevel", &Self::maxLevel);
    type.Field("defaultXPIncrease", &Self::defaultXPIncrease);
    type.Field("OnXPChanged", &Self::OnXPChanged);
    type.State("currRatingLevel", &Self::currRatingLevel);
    type.State("currXPThisLevel", &Self::currXPThisLevel);
    type.State("totalXP", &Self::totalXP);
    type.State("currXPIncrease", &Self::currXPIncrease);
    type.State("xpMultiplier", &Self::xpMultiplier);
}
VARUK_REGISTER(RatingManager);

// Gives a usable level and requirement before the load. With an empty table the defaults of the
// header stay.
void RatingManager::InitializeAwake() {
    Recalculate();
    if (ratingLevels.empty()) return;
    currRatingLevel = static_cast<float>(ratingLevels[0].level);
    currXPRequired = ratingLevels[0].requiredXPThisLevel;
}

// Both values are rebuilt from the registered items instead of being adjusted, so adding and
// removing decorations leaves no rounding drift behind.
void RatingManager::Recalculate() {
    currXPIncrease = static_cast<float>(defaultXPIncrease) + activeXPItems.Sum();
    xpMultiplier = 1 + activeXPMultiplierItems.Sum();
}

void RatingManager::LoadLevel(float totalExp) {
    Recalculate();
    // exchange returns the earlier value, so only the first call goes on. A later call refreshes
    // the bonuses but cannot overwrite XP earned since.
    if (std::exchange(hasLoaded, true)) return;
    // The limit must be known before the clamp below uses it, and IsCurrXPMaxed reads it too.
    maxXPLimit = LevelTable::MaxXP(ratingLevels, maxLevel);
    totalXP = std::clamp(totalExp, 0.0f, maxXPLimit);
    CalculateCurrLevel(true);
    OnXPChanged.Raise(currXPThisLevel);
}

void RatingManager::AddXPIncrease(const std::string& itemID, int instanceID, float xpIncrease) {
    if (activeXPItems.Add(itemID, instanceID, xpIncrease)) Recalculate();
}

void RatingManager::RemoveXPIncrease(const std::string& itemID, int instanceID) {
    if (activeXPItems.Remove(itemID, instanceID)) Recalculate();
}

void RatingManager::AddXPMultiplierItem(const std::string& itemID, int instanceID, float multiplier,
                                        bool isOnLoaded) {
    if (!activeXPMultiplierItems.Add(itemID, instanceID, multiplier)) return;
    Recalculate();
    // Decorations put back by a load raise the multiplier silently; only a fresh placement tells
    // the player.
    if (!isOnLoaded) ShowNotice("popularity-rating-multiplier-increased");
}

void RatingManager::RemoveXPMultiplierItem(const std::string& itemID, int instanceID) {
    if (!activeXPMultiplierItems.Remove(itemID, instanceID)) return;
    Recalculate();
    ShowNotice("popularity-rating-multiplier-removed");
}

// With no default increase, no decorations and the toilet used this gives (1 + 0 + 2) * 1 = 3,
// which AddXP doubles to 6.
void RatingManager::CustomerSelesaiAddXP(bool custUsedToilet) {
    AddXP(((custUsedToilet ? 1.0f : 0.0f) + currXPIncrease + 2) * xpMultiplier);
}

// At 95 of 100 XP a gain of 10 is cut to 100 - 95 - 1 = 4, ending at 99. Above 99 the result is
// negative, which AddXP turns away.
float RatingManager::LimitXPToAddThisLevel(float x) const {
    return std::min(x, static_cast<float>(currXPRequired) - currXPThisLevel - 1);
}

void RatingManager::AddXP(float xpToAdd) {
    // Doubled before the caps, so that they limit the amount really added.
    float amount = xpToAdd * 2;
    if (!ratingLevels.empty() && currRatingLevel >= static_cast<float>(ratingLevels.back().level))
        amount = LimitXPToAddThisLevel(amount);
    if (currRatingLevel >= static_cast<float>(maxLevel)) amount = LimitXPToAddThisLevel(amount);
    amount = RoundToHundredths(amount);
    // Written as a negation so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0)) return;
    totalXP += amount;
    currXPThisLevel += amount;
    // At 98 of 100 XP a gain of 6 gives 104, so the level, its requirement and the remainder are
    // worked out anew from the total.
    if (currXPThisLevel >= static_cast<float>(currXPRequired)) CalculateCurrLevel(false);
    OnXPChanged.Raise(currXPThisLevel);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void RatingManager::ReduceXP(float xpToReduce) {
    // The sign is dropped, so -5 and 5 both take 5 away.
    float amount = std::abs(xpToReduce);
    // On the first level there is nothing lower to fall to, so the loss is capped at the XP held
    // there. On higher levels it may go below zero and lower the level.
    if (!ratingLevels.empty() && currRatingLevel <= static_cast<float>(ratingLevels.front().level))
        amount = LimitXPToReduceThisLevel(amount);
    amount = RoundToHundredths(amount);
    if (!(amount > 0)) return;
    totalXP -= amount;
    currXPThisLevel -= amount;
    if (currXPThisLevel < 0) CalculateCurrLevel(false);
    OnXPChanged.Raise(currXPThisLevel);
}

void RatingManager::CalculateCurrLevel(bool isCalledOnLoad) {
    const LevelTable::Position position = LevelTable::Walk(ratingLevels, totalXP);
    // Set before the early return, because a load may find the same level and still need its
    // requirement and remainder.
    currXPRequired = position.xpRequired;
    currXPThisLevel = position.xpThisLevel;
    // Unlike the player's level, this one may also fall.
    if (static_cast<float>(position.level) == currRatingLevel) return;
    currRatingLevel = static_cast<float>(position.level);
    // A load only restores a level reached before, so it reports no progress.
    if (!isCalledOnLoad) CheckAchievementsRating();
}

void RatingManager::CheckAchievementsRating() const {
    if (const auto achievements = AchievementManager::Existing())
        achievements->AddRankProgress(static_cast<int>(currRatingLevel));
}

float RatingManager::GetCurrRatingLevelDecimal() const {
    // At least 1, so that a level without a requirement does not divide by zero.
    const float required = static_cast<float>(std::max(currXPRequired, 1));
    // Rounding up lets even a little XP show: level 2 with 1 of 300 gives 0.33, then 1, and so
    // 2.01.
    return currRatingLevel + std::ceil(100 * std::floor(currXPThisLevel) / required) / 100;
}

// Both ends count as inside, and the whole level is compared, without the XP gathered in it.
bool RatingManager::IsCurrLevelWithinRange(IntPair range) const {
    return static_cast<float>(range.x) <= currRatingLevel && currRatingLevel <= static_cast<float>(range.y);
}

}  // namespace varuk
