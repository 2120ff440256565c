/*
 * Draws the day's challenges from templates, counts progress on them, pays their rewards and
 * replaces the set when its period is over. LoadResetCounter puts back the stamp of the last
 * replacement and must run before Load, which restores the saved set and then lets ReplaceWhenDue
 * decide whether it has expired. From then on NextDay repeats that check, while progress and
 * claims change activeChallengesList in place. The business rank limits which templates can be
 * drawn, picks their ranges and, below 2, holds back claims and the progress reported by
 * objective.
 */
#include "progression/challenges/DailyChallengeManager.h"

#include <charconv>
#include <cmath>

#include "business/rank/BusinessTierSystem.h"
#include "business/rank/ChallengeMarker.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/Notices.h"

namespace varuk {

// Without a tier system the rank is 1, so CountsAtThisRank is false and templates that ask for a
// higher rank stay out of the draw.
int CurrentBusinessRank() {
    const auto business = BusinessTierSystem::Existing();
    return business ? business->CurrRank() : 1;
}

void DailyChallengeRankBasedProgReward::Describe(Type<DailyChallengeRankBasedProgReward>& type) {
    type.Field("laundryRank", &DailyChallengeRankBasedProgReward::laundryRank);
    type.Field("randomMaxProgress", &DailyChallengeRankBasedProgReward::randomMaxProgress);
    type.Field("randomReward", &DailyChallengeRankBasedProgReward::randomReward);
}

void DailyChallengeClass::Describe(Type<DailyChallengeClass>& type) {
    type.Field("objective", &DailyChallengeClass::objective);
    type.Field("minBusinessRank", &DailyChallengeClass::minBusinessRank);
    type.Field("randomMaxProgress", &DailyChallengeClass::randomMaxProgress).Required();
    type.Field("randomReward", &DailyChallengeClass::randomReward).Required();
    type.Field("rankBasedProgressReward", &DailyChallengeClass::rankBasedProgressReward);
    type.Field("checkRoom", &DailyChallengeClass::checkRoom);
    type.Field("roomId", &DailyChallengeClass::roomId);
    type.Field("checkFeature", &DailyChallengeClass::checkFeature);
    type.Field("featureId", &DailyChallengeClass::featureId);
}

void DailyChallengeIconContainer::Describe(Type<DailyChallengeIconContainer>& type) {
    type.Field("objective", &DailyChallengeIconContainer::objective);
    type.Field("icon", &DailyChallengeIconContainer::icon);
}

// The rank is tested first, then at most one unlock: with checkRoom on, checkFeature is not looked
// at. A missing upgrade manager, or an ID it does not know, makes a template with either check
// unavailable.
bool DailyChallengeClass::IsChallengeAvailable() const {
    if (minBusinessRank > 0 && CurrentBusinessRank() < minBusinessRank) return false;
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (checkRoom) return upgrades && upgrades->GetRoom(roomId) && upgrades->IsRoomUnlocked(roomId);
    if (checkFeature)
        return upgrades && upgrades->GetFeature(featureId) && upgrades->IsFeatureUnlocked(featureId);
    return true;
}

std::pair<int, int> DailyChallengeClass::GetProgAndReward() const {
    IntPair progress = randomMaxProgress;
    IntPair reward = randomReward;
    const int rank = CurrentBusinessRank();
    // The loop runs on after a match, so if two entries name the same rank the later one wins. An
    // entry replaces both ranges together, which keeps the target and its reward on the same
    // scale.
    for (const DailyChallengeRankBasedProgReward& byRank : rankBasedProgressReward) {
        if (byRank.laundryRank != rank) continue;
        progress = byRank.randomMaxProgress;
        reward = byRank.randomReward;
    }
    const int maxProg = Random::Range(progress.x, progress.y + 1);
    return {maxProg, GetRewardBasedOnMaxProg(maxProg, progress, reward)};
}

// Maps the target's place in its range to the same place in the reward range and rounds down. With
// progress 5 to 10 and reward 100 to 200 the slope is 100 / 5 = 20, so a target of 7 gives 100 + 2
// * 20 = 140. With reward 200 to 100 the slope is still 20, as its sign is dropped, and the shift
// is subtracted: 160.
int DailyChallengeClass::GetRewardBasedOnMaxProg(int maxProg, IntPair progress, IntPair reward) {
    const auto rx = static_cast<float>(reward.x);
    // A range of a single value would divide by zero below; it pays the first reward figure.
    if (progress.y - progress.x == 0) return static_cast<int>(std::floor(rx));
    const float slope =
        std::abs(static_cast<float>(reward.y - reward.x) / static_cast<float>(progress.y - progress.x));
    const float shift = static_cast<float>(maxProg - progress.x) * slope;
    return static_cast<int>(std::floor(reward.x < reward.y ? rx + shift : rx - shift));
}

void DailyChallengeManager::Describe(Type<DailyChallengeManager>& type) {
    type.Field("availableChallengesList", &DailyChallengeManager::availableChallengesList).Required();
    type.Field("objectiveIcons", &DailyChallengeManager::objectiveIcons);
    type.Field("activeChallengesAmount", &DailyChallengeManager::activeChallengesAmount);
    type.Field("inGameDayChallengeReset", &DailyChallengeManager::inGameDayChallengeReset);
    type.Field("irlHoursChallengeReset", &DailyChallengeManager::irlHoursChallengeReset);
    type.State("mobileLastResetTimestamp", &DailyChallengeManager::mobileLastResetTimestamp);
}
VARUK_REGISTER(DailyChallengeManager);

// A target below 1 would be complete at 0 progress, and TaskCard also divides by it. A period of 0
// hours would make the set due at each check.
void DailyChallengeManager::Validate(Validation& validation) const {
    validation.Require(activeChallengesAmount > 0, "activeChallengesAmount must be above 0");
    validation.Require(irlHoursChallengeReset > 0, "irlHoursChallengeReset must be above 0");
    for (const DailyChallengeClass& challenge : availableChallengesList) {
        validation.Require(challenge.randomMaxProgress.x >= 1 &&
                               challenge.randomMaxProgress.y >= challenge.randomMaxProgress.x,
                           "a target range must start at 1 or more and not run backwards");
    }
}

// ParseTimestamp accepts only text that this pattern gives back, so a change here needs the same
// change to its shape and offsets, and leaves stamps already saved unreadable.
std::string DailyChallengeManager::FormatTimestamp(DateTime moment) {
    return moment.Format("MM/dd/yyyy HH':'mm':'ss tt");
}

// Checks the text in three steps: its shape, then AM or PM against the hour, then a round trip
// through FormatTimestamp. Hour 14 passes only with PM and hour 00 only with AM.
std::optional<DateTime> DailyChallengeManager::ParseTimestamp(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss tt, each field of its exact width.
    constexpr std::string_view kShape = "00/00/0000 00:00:00 ";
    if (text.size() != kShape.size() + 2) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t width) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + width, value);
        return value;
    };
    const int hour = number(11, 2);
    const std::string_view designator = text.substr(20);
    if (designator != (hour < 12 ? "AM" : "PM")) return std::nullopt;
    const std::string iso =
        fmt::format("{}-{}-{}T{}:{}:{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2),
                    text.substr(11, 2), text.substr(14, 2), text.substr(17, 2));
    std::optional<DateTime> moment = DateTime::FromIso(iso);
    // A date that the calendar lacks, such as the 31st of April, comes back as another.
    if (!moment || FormatTimestamp(*moment) != text) return std::nullopt;
    return moment;
}

bool DailyChallengeManager::CountsAtThisRank() {
    return CurrentBusinessRank() >= 2;
}

void DailyChallengeManager::AddChallengeProgress(DailyChallengeObjEnum obj, int progressAdd) {
    if (!CountsAtThisRank()) return;
    for (DailyChallengeInProgressClass& challenge : activeChallengesList) {
        if (challenge.objective != obj || challenge.IsComplete()) continue;
        // With a target of 500, a shift that earned 300 leaves currProg as it was, and one that
        // earned 600 sets it to 500.
        if (obj == DailyChallengeObjEnum::EarnMoneyIn1Shift && progressAdd < challenge.maxProg) return;
        challenge.currProg = std::min(challenge.maxProg, challenge.currProg + progressAdd);
        // Raised inside the loop, once for each challenge that took the amount, so a handler must
        // not add to or remove from activeChallengesList.
        OnChallengeProgressed.Raise();
    }
}

// Unlike AddChallengeProgress, this asks neither for the rank nor for a full shift's earnings:
// each challenge moves, and the event is raised once at the end.
void DailyChallengeManager::AddAllChallengeProgress(int progressAdd) {
    for (DailyChallengeInProgressClass& challenge : activeChallengesList) {
        challenge.currProg = std::min(challenge.maxProg, challenge.currProg + progressAdd);
    }
    OnChallengeProgressed.Raise();
}

int DailyChallengeManager::ClaimCompletedChallengeReward(DailyChallengeObjEnum obj) {
    if (!CountsAtThisRank()) return -1;
    const auto found =
        std::ranges::find_if(activeChallengesList, [obj](const DailyChallengeInProgressClass& challenge) {
            return challenge.objective == obj && challenge.IsComplete() && !challenge.isClaimed;
        });
    if (found == activeChallengesList.end()) return -1;
    if (const auto game = GameManager::Existing())
        game->AddCurrency(MoneyType::Kp, static_cast<float>(found->reward));
    // Must be set before IsAllDailyChallengesClaimed is asked below, or the last claim would not
    // count itself and the marker would stay on the daily challenges.
    found->isClaimed = true;
    const int reward = found->reward;
    if (IsAllDailyChallengesClaimed() && IsMarked(kDailyChallengeMarker)) ClearMarkedTarget();
    return reward;
}

bool DailyChallengeManager::IsAllDailyChallengesClaimed() const {
    return CountsAtThisRank() &&
           std::ranges::all_of(activeChallengesList, &DailyChallengeInProgressClass::isClaimed);
}

// True for an empty list too, and at any rank, unlike the claimed test above, which is false below
// rank 2.
bool DailyChallengeManager::IsAllDailyChallengesCompleted() const {
    return std::ranges::all_of(activeChallengesList, &DailyChallengeInProgressClass::IsComplete);
}

const Sprite* DailyChallengeManager::GetObjIcon(DailyChallengeObjEnum obj) const {
    const auto found = std::ranges::find(objectiveIcons, obj, &DailyChallengeIconContainer::objective);
    return found == objectiveIcons.end() ? nullptr : found->icon;
}

std::string DailyChallengeManager::GetTimeLeftUntilReset() const {
    const std::optional<DateTime> stamp = ParseTimestamp(mobileLastResetTimestamp);
    if (!stamp) return "0 " + Translate("minutes");
    const DateTime due = stamp->PlusSeconds(irlHoursChallengeReset * 3600.0);
    // A stamp from ahead of the clock, which has been set back since, still leaves no more than one period.
    const std::int64_t secondsLeft =
        std::clamp<std::int64_t>((due.Ticks() - DateTime::Now().Ticks()) / DateTime::kTicksPerSecond, 0,
                                 std::int64_t{irlHoursChallengeReset} * 3600);
    // Both divisions drop the remainder: 5399 seconds read as 1 hour, 3599 as 59 minutes and 59 as
    // 0 minutes.
    if (secondsLeft >= 3600) return fmt::format("{} {}", secondsLeft / 3600, Translate("hours"));
    return fmt::format("{} {}", secondsLeft / 60, Translate("minutes"));
}

void DailyChallengeManager::ResetChallenges(bool claimUnclaimedChallenges) {
    // Rewards are claimed before the list is cleared, since the list is what records them. The
    // claim keeps its own rank rule: below rank 2 it pays nothing and the challenges are dropped.
    if (claimUnclaimedChallenges) {
        for (std::size_t i = 0; i < activeChallengesList.size(); ++i) {
            const DailyChallengeInProgressClass& challenge = activeChallengesList[i];
            if (challenge.IsComplete() && !challenge.isClaimed)
                ClaimCompletedChallengeReward(challenge.objective);
        }
    }
    activeChallengesList.clear();
    std::vector<const DailyChallengeClass*> pool;
    for (const DailyChallengeClass& challenge : availableChallengesList) {
        if (challenge.IsChallengeAvailable()) pool.push_back(&challenge);
    }
    for (int drawn = 0; drawn < activeChallengesAmount && !pool.empty(); ++drawn) {
        const auto at = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
        const auto [maxProg, reward] = (*at)->GetProgAndReward();
        activeChallengesList.push_back({(*at)->objective, maxProg, 0, reward, false});
        // Removing the drawn template keeps it from coming up twice in one set; this must follow
        // the last use of the iterator.
        pool.erase(at);
    }
    if (claimUnclaimedChallenges) {
        ShowNotice("popup-daily-challenge-reset");
        PlaySFX("Daily Challenge");
    }
}

void DailyChallengeManager::ReplaceWhenDue() {
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> stamp = ParseTimestamp(mobileLastResetTimestamp);
    // A stamp that cannot be read counts as due, in line with GetTimeLeftUntilReset, which then
    // reports 0 minutes.
    if (stamp && now < stamp->PlusSeconds(irlHoursChallengeReset * 3600.0)) return;
    ResetChallenges(true);
    // The new period runs from this moment and not from when the old one ended: with 24 hours set,
    // a replacement 30 hours after the last makes the next due 54 hours after it.
    mobileLastResetTimestamp = FormatTimestamp(now);
}

void DailyChallengeManager::NextDay() {
    ReplaceWhenDue();
    OnResetTimeProgressed.Raise();
}

void DailyChallengeManager::LoadResetCounter(int savedPcDayCounter, std::string savedTimestamp) {
    pcDayCounter = savedPcDayCounter;
    mobileLastResetTimestamp = std::move(savedTimestamp);
}

void DailyChallengeManager::Load(const std::vector<DailyChallengeSaveData>& saveData) {
    if (saveData.empty()) return ResetChallenges(false);
    activeChallengesList.clear();
    for (const DailyChallengeSaveData& record : saveData) {
        // A damaged record could pay without end or name no challenge; it is left out.
        const bool known = record.objEnum >= 0 &&
                           record.objEnum <= static_cast<int>(DailyChallengeObjEnum::ServeTakeawayCust);
        if (!known || record.maxProg < 1 || record.reward < 0) continue;
        // The objective is saved as a number, so a new one belongs at the end of the enum, with
        // the bound above moved to it; otherwise older records would change meaning or new ones
        // would be left out.
        activeChallengesList.push_back({static_cast<DailyChallengeObjEnum>(record.objEnum), record.maxProg,
                                        record.currProg, record.reward, record.isClaimed});
    }
    ReplaceWhenDue();
}

std::vector<DailyChallengeSaveData> DailyChallengeManager::Save() const {
    std::vector<DailyChallengeSaveData> records;
    for (const DailyChallengeInProgressClass& challenge : activeChallengesList) {
        records.push_back({static_cast<int>(challenge.objective), challenge.maxProg, challenge.currProg,
                           challenge.reward, challenge.isClaimed});
    }
    return records;
}

}  // namespace varuk
