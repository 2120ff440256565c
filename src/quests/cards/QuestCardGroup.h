#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class QuestCard;
class QuestCardGroup;
class QuestNPCHolder;
struct BusinessTierContainer;

/// The screen that holds card groups, the challenge app, as its groups ask of it.
class QuestCardGroupOwner {
public:
    virtual void TrackChallenge() = 0;
    virtual void ClaimRank() = 0;
    virtual void UntrackBtn() = 0;
    virtual void TrackQuest(const QuestNPCHolder& holder) = 0;
    /// Collecting a chain's rewards here does nothing.
    virtual void ClaimReward(const QuestNPCHolder& holder) = 0;
    /// Lays out its lists again, now.
    virtual void RebuildLayouts() = 0;

protected:
    ~QuestCardGroupOwner() = default;
};

/// The head of a group: a business rank with its challenges, or a quest chain. Without either it does
/// nothing.
class QuestCardGroupHeader : public Component {
public:
    static void Describe(Type<QuestCardGroupHeader>& type);

    void AssignCard(const QuestNPCHolder& holder, QuestCardGroup& group);
    /// `tier` is null for the group beyond the last rank.
    void AssignCard(int level, const BusinessTierContainer* tier, QuestCardGroup& group);
    void RefreshHeader();
    void SetInactiveStatus();

    // The buttons.

    void OnClickTrackBtn();
    void OnClickUntrackBtn();
    void OnClickClaimRewardBtn();
    void OnClickShowHide();

    int LaundryLevel() const { return laundryLevel; }

private:
    void RefreshRankHeader();
    void RefreshChainHeader();
    void SetRankCount();
    void ShowMarks(bool lock, bool track, bool tracked, bool claim, bool claimed);
    static void Show(Handle<Object> object, bool visible);

    Color colorLocked;
    Handle<ImageBox> npcIcon;
    Handle<LanguageText> questName;
    Handle<LanguageText> questDesc;
    Handle<Object> inactivePanel;
    Handle<Button> showHideQuestCardButton;
    Handle<Object> trackBtn;
    Handle<Object> trackedIndicator;
    Handle<Object> claimRewardBtn;
    Handle<Object> rewardClaimedIndicator;
    Handle<Object> levelLockedPanel;
    Handle<LanguageText> levelLockedText;
    Handle<QuestCardGroup> questCardGroup;
    int minLevelRequirement = 0;

    const QuestNPCHolder* questNpcHolder = nullptr;
    int laundryLevel = 0;
    const BusinessTierContainer* laundryTier = nullptr;
    bool hasRankBinding = false;
};

/// A header over a panel of cards that folds open and shut, with a line down to the last card.
class QuestCardGroup : public Component {
public:
    static void Describe(Type<QuestCardGroup>& type);

    // A business rank, for the challenge app.

    void Init(int level, const BusinessTierContainer* tier, Component& owner);
    void SortChallengeCard();
    bool IsCurrentTier() const;
    bool IsTierCompleted() const;
    void ShowQuestCardPanel();
    void HideQuestCardPanel();
    void ToggleQuestCardPanel();
    void TrackChallenge();
    void ClaimRank();
    void Untrack();

    // A quest chain.

    void Init(const QuestNPCHolder& holder, Component& owner);
    void SortCard();
    bool IsQuestChainCompleted() const;
    bool IsQuestChainActive() const;
    bool IsFirstQuestLevelRequirementMet() const;
    bool IsFirstQuestAvailable() const;
    void TrackQuest(const QuestNPCHolder& holder);
    void ClaimReward(const QuestNPCHolder& holder);

    QuestCardGroupOwner* Owner() const;
    QuestCardGroupHeader& Header() const { return *header; }
    Object& CardPanel() const { return *questCardPanel; }
    Handle<QuestCard> LastCard() const { return lastCard; }
    bool IsPanelShown() const { return questCardPanel->IsActive(); }

    /// Filled by the owner.
    std::vector<Handle<QuestCard>> questCardsList;

private:
    void PlaceCard(QuestCard& card, int index);

    Handle<QuestCardGroupHeader> header;
    Handle<Object> questCardPanel;
    Handle<Object> hiddenQuestCardPanel;
    Handle<Object> line;
    Handle<Component> questJournal;
    Handle<QuestCard> lastCard;
};

}  // namespace varuk
