#pragma once

#include <optional>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "engine/time/DateTime.h"
#include "progression/rewards/RewardData.h"

namespace varuk {

class Sprite;
enum class BusinessRoomIDEnum;
enum class BusinessFeatureIDEnum;

/// What a daily challenge asks for; its text is "daily-challenge-" followed by the name.
enum class DailyChallengeObjEnum {
    CookRice,
    CookTombiPerfect,
    AssembleVaruk,
    ServeCust,
    EarnMoneyIn1Shift,
    StopMiscreants,
    UlekSambel,
    ServeTakeawayCust,
};

/// Other ranges for one business rank.
struct DailyChallengeRankBasedProgReward {
    static void Describe(Type<DailyChallengeRankBasedProgReward>& type);

    int laundryRank = 0;
    IntPair randomMaxProgress;
    IntPair randomReward;
};

/// A kind of challenge that a draw may pick, with the ranges of its target and its reward in Kp.
struct DailyChallengeClass {
    static void Describe(Type<DailyChallengeClass>& type);

    bool IsChallengeAvailable() const;
    /// The target, and the reward that moves with it between the two ends of its range.
    std::pair<int, int> GetProgAndReward() const;
    static int GetRewardBasedOnMaxProg(int maxProg, IntPair progress, IntPair reward);

    DailyChallengeObjEnum objective = DailyChallengeObjEnum::CookRice;
    /// 0 or less: any rank.
    int minBusinessRank = 0;
    IntPair randomMaxProgress;
    IntPair randomReward;
    std::vector<DailyChallengeRankBasedProgReward> rankBasedProgressReward;
    bool checkRoom = false;
    BusinessRoomIDEnum roomId{};
    bool checkFeature = false;
    BusinessFeatureIDEnum featureId{};
};

struct DailyChallengeIconContainer {
    static void Describe(Type<DailyChallengeIconContainer>& type);

    DailyChallengeObjEnum objective = DailyChallengeObjEnum::CookRice;
    const Sprite* icon = nullptr;
};

/// One challenge of the day.
struct DailyChallengeInProgressClass {
    bool IsComplete() const { return currProg >= maxProg; }

    DailyChallengeObjEnum objective = DailyChallengeObjEnum::CookRice;
    int maxProg = 1;
    int currProg = 0;
    int reward = 0;
    bool isClaimed = false;
};

/// The day's few challenges, drawn from content's templates by rank and by what the stall has unlocked. The
/// set is replaced once a period of real time has passed since the last replacement, which is looked at when
/// the game loads and at each next day. Challenges count and pay only from business rank 2.
class DailyChallengeManager : public SceneInstance<DailyChallengeManager> {
public:
    static void Describe(Type<DailyChallengeManager>& type);

    /// Written and read as "MM/dd/yyyy HH:mm:ss tt", with the 24-hour clock and a designator that must agree.
    static std::string FormatTimestamp(DateTime moment);
    static std::optional<DateTime> ParseTimestamp(std::string_view text);

    /// An `EarnMoneyIn1Shift` challenge takes only an amount that reaches its target at once.
    void AddChallengeProgress(DailyChallengeObjEnum obj, int progressAdd);
    void AddAllChallengeProgress(int progressAdd);
    /// The reward paid, or -1 when nothing was.
    int ClaimCompletedChallengeReward(DailyChallengeObjEnum obj);
    bool IsAllDailyChallengesClaimed() const;
    bool IsAllDailyChallengesCompleted() const;
    const Sprite* GetObjIcon(DailyChallengeObjEnum obj) const;
    /// The whole hours left until the next replacement, or else the minutes; never below 0.
    std::string GetTimeLeftUntilReset() const;

    void NextDay();
    /// Draws as many as are asked for, or as there are templates to draw from.
    void ResetChallenges(bool claimUnclaimedChallenges);
    void LoadResetCounter(int savedPcDayCounter, std::string savedTimestamp);
    void Load(const std::vector<DailyChallengeSaveData>& saveData);
    std::vector<DailyChallengeSaveData> Save() const;
    int SavePcDayCounter() const { return pcDayCounter; }
    const std::string& SaveMobileLastResetTimestamp() const { return mobileLastResetTimestamp; }

    std::vector<DailyChallengeInProgressClass> activeChallengesList;
    Event<> OnChallengeProgressed;
    Event<> OnResetTimeProgressed;
    int pcDayCounter = 0;
    std::string mobileLastResetTimestamp;

private:
    void Validate(Validation& validation) const override;
    void ReplaceWhenDue();
    static bool CountsAtThisRank();

    std::vector<DailyChallengeClass> availableChallengesList;
    std::vector<DailyChallengeIconContainer> objectiveIcons;
    int activeChallengesAmount = 3;
    int inGameDayChallengeReset = 1;
    int irlHoursChallengeReset = 24;
};

/// The business rank, from 1.
int CurrentBusinessRank();

}  // namespace varuk
