#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/game/Currency.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Event.h"

namespace varuk {

class Sprite;
struct BusinessTierSaveData;

/// The kind of a rank challenge, by what feeds it.
enum class LaundryTierObjTypeEnum { CookTombiPerfect, CookRice, AssembleVaruk, UlekSambel, EarnMoney };

/// One challenge of a tier.
struct BusinessTierChallengeContainer {
    static void Describe(Type<BusinessTierChallengeContainer>& type);

    bool IsComplete() const { return currProgress >= static_cast<float>(maxProgress); }

    LaundryTierObjTypeEnum type = LaundryTierObjTypeEnum::CookTombiPerfect;
    int maxProgress = 1;
    /// From 0 to `maxProgress`.
    float currProgress = 0;
};

/// What it takes to reach one rank, and what reaching it pays.
struct BusinessTierContainer {
    static void Describe(Type<BusinessTierContainer>& type);

    MoneyType RewardType() const { return mobileRewardMoneyType; }
    float RewardAmt() const { return mobileReward; }
    int GetCompletedChallenges() const;

    /// Gathered in this tier before its challenges count.
    int xpNeeded = 0;
    std::vector<BusinessTierChallengeContainer> challenges;
    MoneyType mobileRewardMoneyType = MoneyType::Kp;
    float mobileReward = 0;
};

struct BusinessRankChallengeIcon {
    static void Describe(Type<BusinessRankChallengeIcon>& type);

    LaundryTierObjTypeEnum type = LaundryTierObjTypeEnum::CookTombiPerfect;
    const Sprite* icon = nullptr;
};

/// The stall's rank. Tier i leads to rank i + 1; the work of a tier first fills its XP bar, and only then
/// counts towards its challenges. The rank-up is claimed in the phone and pays the tier's reward.
class BusinessTierSystem : public SceneInstance<BusinessTierSystem> {
public:
    /// The player's marked target while it is the rank challenges.
    static constexpr const char* kMarkedChallengeID = "---LAUNDRY_CHALLENGE---";
    static constexpr const char* kBackPayMarker = "hasCheckedUnclaimedRankUpRewards";

    static void Describe(Type<BusinessTierSystem>& type);
    void Validate(Validation& validation) const override;

    int CurrRank() const { return currTierIdx + 1; }
    int CurrXp() const { return currTierCurrXp; }
    /// -1 without a next tier.
    int XpRequired() const;

    /// The rank test of the whole game; 0 and 1 always hold.
    bool IsBusinessRankAchieved(int tier) const { return currTierIdx + 1 >= tier; }
    bool IsMaxLevel() const { return currTierIdx >= Limit() - 1; }
    /// Whether the configuration opens fewer ranks than it defines.
    bool IsLevelCapped() const { return maxTier < static_cast<int>(tiers.size()); }
    const BusinessTierContainer* GetNextTierProgression() const { return NextTier(); }
    bool IsCurrLevelXpMaxed() const;
    bool IsChallengesAvailable() const { return IsCurrLevelXpMaxed() && !IsMaxLevel(); }
    bool IsTierUpReady() const;
    /// Ranks up when that is ready, and tells whether it did.
    bool CheckTierUp();

    /// Doubled, and raised by the stall's skill bonus.
    void AddXP(int xp);
    /// Only once the XP bar is full; progress before that is lost.
    void AddChallengesProgress(LaundryTierObjTypeEnum type, float amount);
    void AddAllChallengesProgress(int amount);
    const Sprite* GetChallengeIcon(LaundryTierObjTypeEnum type) const;

    void Load(int savedTierIdx, int savedTierXp, const std::vector<BusinessTierSaveData>& progressList);
    std::vector<BusinessTierSaveData> SaveChallengeProgress() const;
    int SaveCurrTierIdx() const { return currTierIdx; }
    int SaveCurrTierXP() const { return currTierCurrXp; }
    /// Pays once, for a save made before rank rewards were paid on claiming.
    void CheckUnclaimedRewardAtLoad();
    void CheckAchievementsRank() const;

    std::vector<BusinessTierContainer> tiers;
    /// How many ranks the game opens.
    int maxTier = 0;
    int currTierIdx = 0;
    int currTierCurrXp = 0;
    /// With the new XP.
    Event<float> OnXpChanged;
    Event<> OnChallengedProgressed;
    Event<> OnLevelUp;
    std::vector<BusinessRankChallengeIcon> rankChallengeIcons;
    /// The stall's skill bonus to rank XP, in percent.
    float laundryXpIncrease = 0;

    // Rank XP for each action, for the actions' owners to pass.

    int xp_BikinVaruk = 0;
    int xp_UlekSambel = 0;
    int xp_ServeTakeAway = 0;
    int xp_UsirTikus = 0;
    int xp_UsirPengamen = 0;
    int xp_UsirPencuri = 0;

private:
    void OnStart() override;

    int Limit() const;
    /// Past the cap, the first tier beyond it, towards which the bar still fills.
    BusinessTierContainer* NextTier();
    const BusinessTierContainer* NextTier() const;
};

/// Shows its objects from a rank on, also in scenes without the rank.
class BusinessRankObjectActivator : public Component {
public:
    static void Describe(Type<BusinessRankObjectActivator>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Initialize();
    void LevelUpListener();

    int laundryRankReq = 1;
    ObjectsToActivateDeactivate objects;
};

/// Shows its objects while the stall is open.
class BusinessOpenCloseListener : public Component {
public:
    static void Describe(Type<BusinessOpenCloseListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LaundryOpenListener(bool isOpen);

    ObjectsToActivateDeactivate objectsActiveWhenOpen;
};

}  // namespace varuk
