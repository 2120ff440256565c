#pragma once

#include <optional>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "core/texts/SubstituteText.h"
#include "engine/scene/Event.h"
#include "quests/manager/QuestData.h"

namespace varuk {

/// The tracked target's values for the challenges, which never equal a quest ID.
inline constexpr const char* kLaundryChallengeMarker = "---LAUNDRY_CHALLENGE---";
inline constexpr const char* kDailyChallengeMarker = "---DAILY_CHALLENGE---";

/// The quest that ends the tutorial, and the tutorial's steps in their order.
inline constexpr const char* kLastTutorialQuest = "tutorial-18";
extern const std::vector<std::string> kTutorialQuestIDs;

/// Every quest chain and the progress of each quest: starts, progress, claims and rewards, the tutorial flag,
/// the bonuses of claimed quests and the tracked quest. A quest ID that nothing defines is simply absent:
/// false, empty or none.
class QuestManager : public SingletonSceneSpecific<QuestManager> {
public:
    static void Describe(Type<QuestManager>& type);

    // Queries.

    bool IsCompletedQuestClaimed(std::string_view questID) const;
    bool IsQuestStarted(std::string_view id) const;
    static bool IsQuestStarted(const QuestData* data) { return data && data->IsQuestStarted(); }
    bool IsQuestComplete(std::string_view id) const;
    static bool IsQuestComplete(const QuestData& data) { return data.IsQuestComplete(); }
    QuestData* GetQuestData(std::string_view id);
    const QuestData* GetQuestData(std::string_view id) const;
    const QuestNPC* GetQuestNPC(std::string_view id) const;
    const QuestNPCHolder* GetQuestChain(std::string_view id) const;
    std::string GetQuestChainName(std::string_view id) const;
    const QuestDataHolder* GetQuestDataHolder(std::string_view questChainId) const;
    /// From this quest along the chain, the first that is not claimed; none once the chain is done.
    const QuestData* GetQuestDataOngoingProgress(std::string_view id) const;
    std::string GetQuestNext(std::string_view id) const;
    static std::string GetQuestNext(const QuestNPC* npc) { return npc ? npc->NextQuestID : ""; }
    std::optional<std::vector<const Sprite*>> GetQuestIcon(std::string_view id) const;
    std::string GetQuestDescriptionsStringID(std::string_view id) const;
    /// -1 for an unknown quest.
    float GetMaxProgress(const QuestData& data) const;
    std::vector<const QuestData*> GetAllQuestDatas() const;
    bool IsHideQuestProgress(std::string_view id) const;
    bool IsQuestPlayStartSFX(std::string_view id) const;
    bool IsQuestPlayFinishSFX(std::string_view id) const;
    bool IsQuestProgressedBySleeping(std::string_view id) const;
    bool IsQuestAvailableTime(std::string_view id) const;
    bool IsQuestLevelRequirementMet(std::string_view id) const;
    bool IsQuestLevelRequirementMet(const QuestNPC* npc) const;
    /// With `checkOnlyCompleted`, only the leading run of claimed quests; with `checkUnclaimed`, only rewards
    /// that have not been paid.
    std::vector<RewardData> GetQuestRewards(const QuestNPCHolder& holder, bool checkOnlyCompleted,
                                            bool checkUnclaimed) const;
    std::vector<RewardData> GetQuestRewards(std::string_view questChainID, bool checkOnlyCompleted,
                                            bool checkUnclaimed) const;
    /// None for an unknown quest.
    const std::vector<RewardData>* GetQuestRewards(std::string_view questID) const;
    bool IsRewardAvailableToClaim(const QuestNPCHolder& holder) const;
    bool IsRewardAvailableToClaim(std::string_view questChainID) const;
    bool IsAnyQuestAvailable() const;
    const std::vector<const QuestNPCHolder*>& QuestNPCHolderList() const { return _questNPCHolderList; }
    /// The holder of progress that belongs to this chain.
    const QuestDataHolder* HolderOf(const QuestNPCHolder& chain) const;
    /// The colour tokens, then "{NAMA_ITEM}", for a quest's text in the journal or on the HUD.
    Substitutes JournalSubstitutes(const QuestNPC& npc) const;
    Substitutes HudSubstitutes(const QuestNPC& npc) const;

    // Commands.

    void StartQuest(std::string_view id);
    /// Only for a quest that is started, not complete and not claimed.
    void AddQuestProgress(std::string_view id, int val);
    void SetQuestProgressValue(std::string_view id, int val);
    /// Does not ask whether the quest is complete. Pays its rewards once, however often it is claimed.
    void ClaimCompletedQuest(std::string_view id);
    /// Back to not started; its rewards stay paid.
    void ResetQuestProgress(std::string_view id);
    void ClaimAllAvailableQuestRewards(const QuestNPCHolder& holder);
    void ClaimAllAvailableQuestRewards(std::string_view questChainID);
    /// At most one quest of each chain.
    void CompleteCurrentSleepQuests();
    void LeveledUpCheckQuest(int playerLevel);
    void PlayQuestStartSFX(std::string_view id) const;
    void PlayQuestFinishSFX(std::string_view id) const;
    void SkipTutorial();
    void SkipAllQuests();
    /// Once for each instance; later calls change nothing.
    void LoadQuestData(const std::vector<Quest_Data>& savedQuestDatas);
    void SaveQuestData() const;

    // Bonuses and the tracked quest; in QuestManagerBuffs.cpp.

    void CalculateTotalStatBuff();
    void CheckAndCalculateStatBuff(const QuestNPC* npc);
    void CheckAndCalculateStatBuff(std::string_view questID) {
        CheckAndCalculateStatBuff(GetQuestNPC(questID));
    }
    std::vector<QuestStatBuff> GetStatBuff(QuestStatBuffTypeEnum type) const;
    const std::vector<QuestStatBuff>& TotalStatBuff() const { return totalStatBuff; }
    /// Clears the tracker if it points at this quest and, unless `clearEvenIfAllTheTime`, the quest is not
    /// available now. Tells whether it did.
    bool CheckClearQuestMarker(const QuestNPC* npc, bool clearEvenIfAllTheTime);
    bool CheckClearQuestMarker(std::string_view id, bool clearEvenIfAllTheTime);
    /// For the clock, at every change between day and night.
    void CheckClearAllQuestMarker();
    /// Hears the scene's clock change between day and night; once for each game scene.
    void FollowClock();
    void MarkNextQuest(std::string_view prevQuestID, std::string_view nextQuestID,
                       bool clearIfNextQuestIsEmpty);
    void MarkQuestChain(const QuestNPCHolder& holder);
    void MarkQuestChain(std::string_view questChainID);
    /// The tracked target: empty, a quest ID or a challenge marker.
    static const std::string& TrackedID();
    static void TrackQuest(const QuestNPC& npc);
    static void ClearTracker();

    bool IsInTutorial() const { return isInTutorial; }
    /// For the tutorial's story, when its scene starts and when it ends.
    void SetIsInTutorial(bool value) { isInTutorial = value; }
    /// As the progress role answers.
    static bool IsRequiredLevelMet(int level);
    static bool IsBusinessRankAchieved(int rank);

    bool isInTutorial = false;
    std::vector<QuestDataHolder> QuestDatas;
    Event<const std::string&> OnQuestStart;
    Event<const std::string&> OnAddProgress;
    Event<const std::string&> OnQuestFinish;
    Event<const std::string&> OnQuestClaimed;
    Event<const std::string&> OnQuestCompletedBySleeping;
    Event<const std::string&> OnNewQuestLevelReached;
    Event<QuestStatBuffTypeEnum> OnTotalStatBuffChanged;

    Color questLogItemColor;
    Color questLogNPCColor;
    Color questLogNormalColor;
    Color questLogImportantColor;
    Color questLogPlaceColor;
    Color questLogKpColor;
    Color questLogCrystalColor;
    Color questHUDItemColor;
    Color questHUDNPCColor;
    Color questHUDNormalColor;
    Color questHUDImportantColor;
    Color questHUDPlaceColor;
    Color questHUDKpColor;
    Color questHUDCrystalColor;

private:
    void Validate(Validation& validation) const override;
    /// Pays each reward and records that the quest has paid.
    static void GrantRewards(const QuestNPC& npc);
    static bool HasPaid(std::string_view questID);
    bool HasFlag(std::string_view id, bool QuestNPC::*flag) const;
    static bool HasRewards(const QuestNPC& npc) { return !npc.rewardsMobile.empty(); }
    /// Hands the bonus to the player's health.
    void ApplyMaxHealth() const;
    template <class Set>
    void ChangeProgress(std::string_view id, Set set);

    std::vector<const QuestNPCHolder*> _questNPCHolderList;
    std::vector<QuestStatBuff> totalStatBuff;
    bool hasLoadedSave = false;
};

}  // namespace varuk
