#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "progression/rewards/RewardData.h"

// Quest chains as content gives them, and the progress that the quest manager keeps of each quest.
namespace varuk {

class BuildItem;
class Sprite;

enum class QuestObjectiveIconType { None, Kp, Crystal, Items, CustomIcons };
enum class QuestAvailableTime { AllTheTime, DaytimeOnly, NighttimeOnly };
enum class QuestType { MainQuest, SideQuest, RelationshipQuest };
enum class Gender { Male, Female };
enum class QuestAvailablePlatformTypeEnum { All, Pc, Mobile };
enum class QuestMarkableTypeEnum { Markable, ShowOnHUDOnly, NotMarkable };
enum class QuestMarkableIDEnum {
    tutorialDropOff,
    tutorialPlacement,
    tutorialQ3,
    tutorialOpenClose,
    tutorialTakeRice,
    tutorialCookRice,
    tutorialTakeTombi,
    tutorialCookTombi,
    tutorialAssembling,
    tutorialCustomer,
    tutorialReportTable,
    tutorialTakeVarukTombi,
    tutorialQ3Beras,
    tutorialQ3Lalapan,
};

enum class QuestStatBuffTypeEnum {
    MaxHP,
    InventorySlot,
    RQArcadeUnlock1,
    RQArcadeUnlock2,
    RQArcadeUnlock3,
    RQConsoleUnlock1,
    RQConsoleUnlock2,
    RQConsoleUnlock3,
    RQMobileUnlock1,
    RQMobileUnlock2,
    RQMobileUnlock3,
    RQVRUnlock1,
    RQVRUnlock2,
    RQVRUnlock3,
    RQExtraUnlock1,
    RQExtraUnlock2,
    RQExtraUnlock3,
    RQCatUnlock1,
    RQCatUnlock2,
    RQCatUnlock3,
};
enum class QuestStatBuffValueType { Point, Percentage };

/// A bonus that holds while its quest is claimed. Only `MaxHP` acts on the game.
struct QuestStatBuff {
    static void Describe(Type<QuestStatBuff>& type);

    QuestStatBuffTypeEnum type = QuestStatBuffTypeEnum::MaxHP;
    QuestStatBuffValueType valueType = QuestStatBuffValueType::Point;
    float value = 0;
};

/// Where a quest's marker points in one scene.
struct QuestMarkableContainer {
    static void Describe(Type<QuestMarkableContainer>& type);

    std::string sceneLocation;
    QuestMarkableIDEnum markableTargetIDEnum = QuestMarkableIDEnum::tutorialDropOff;
};

/// One quest of a chain.
struct QuestNPC {
    static void Describe(Type<QuestNPC>& type);

    /// Kp and Crystal show the currency; Items their pictures; CustomIcons its own.
    std::vector<const Sprite*> GetQuestIcons() const;
    /// The names of the objective items, joined by ", "; empty unless the icons are items.
    std::string GetItemNamesString() const;
    bool IsQuestAvailableTime() const;
    /// Every quest that it waits for is known and claimed.
    bool IsQuestsNeededCompleted() const;
    bool IsGenderPlayerSuitable() const;
    bool IsLaundryRankRequirementMet() const;
    bool IsPlatformAvailable() const { return availableOnPlatform != QuestAvailablePlatformTypeEnum::Pc; }
    const std::vector<RewardData>& Rewards() const { return rewardsMobile; }

    std::string QuestID;
    int MaxProgress = 1;
    QuestObjectiveIconType objIconType = QuestObjectiveIconType::None;
    std::vector<const BuildItem*> objIconBuildItems;
    std::vector<const Sprite*> customIconQuest;
    std::string questNameStringID;
    std::string questDescStringID;
    bool hideProgress = false;
    bool questProgressedBySleeping = false;
    bool isPlayStartQuestSFX = false;
    bool isPlayFinishQuestSFX = false;
    int minLevelRequirement = 0;
    int laundryRankRequirement = 0;
    QuestAvailableTime availableTime = QuestAvailableTime::AllTheTime;
    bool showQuestOnQuestLog = true;
    bool showDetailsOnUpcomingQuest = false;
    QuestType questType = QuestType::MainQuest;
    std::vector<std::string> showOnQuestLogWhenTheseQuestsDone;
    bool hideBasedOnGender = false;
    Gender showOnQuestLogIfPlayerGender = Gender::Male;
    QuestAvailablePlatformTypeEnum availableOnPlatform = QuestAvailablePlatformTypeEnum::All;
    bool autoClaimReward = true;
    std::vector<RewardData> rewardsMobile;
    std::vector<QuestStatBuff> statBuffOnComplete;
    QuestMarkableTypeEnum markableType = QuestMarkableTypeEnum::Markable;
    std::vector<QuestMarkableContainer> markableList;
    std::string NextQuestID;
};

/// One quest giver's line of quests. The first decides whether and as what the chain shows.
class QuestNPCHolder : public Asset {
public:
    static void Describe(Type<QuestNPCHolder>& type);

    const QuestNPC& First() const { return questNPCs.front(); }
    const QuestNPC& Last() const { return questNPCs.back(); }

    bool IsQuestChainCompleted() const;
    bool IsQuestChainStarted() const;
    bool IsQuestChainActive() const { return IsQuestChainStarted() && !IsQuestChainCompleted(); }
    bool IsFirstQuestAvailable() const;
    /// The share of its quests that are claimed, from 0 to 1.
    float GetChainCompletionPercentage() const;
    /// Its ongoing quest is the tracked one.
    bool IsQuestChainTracked() const;
    /// The bonuses of those of its quests that have any: its levels.
    std::vector<std::vector<QuestStatBuff>> GetBuffList() const;
    /// Where each level stands on a bar from 0 to 1.
    std::vector<float> GetBuffPositions() const;

    void Validate(Validation& validation) const override;

    std::string questChainStringID;
    std::string questChainDescStringID;
    const Sprite* questChainIcon = nullptr;
    std::vector<QuestNPC> questNPCs;
};

/// The progress of one quest: -1 until it starts, complete from its maximum on. Never clamped.
struct QuestData {
    void AddProgress(int val) { CurrentProgress += val; }
    bool IsQuestComplete() const { return CurrentProgress >= maxProgress; }
    bool IsCompletedQuestClaimed() const { return isClaimed; }
    bool IsQuestStarted() const { return CurrentProgress >= 0 || isClaimed; }

    std::string QuestID;
    int CurrentProgress = -1;
    int maxProgress = 1;
    bool isClaimed = false;
};

/// The progress of one chain, its quests in the chain's order.
struct QuestDataHolder {
    QuestData* GetQuestData(std::string_view id);
    const QuestData* GetQuestData(std::string_view id) const;

    std::string questChain;
    std::vector<QuestData> QuestDatas;
};

}  // namespace varuk
