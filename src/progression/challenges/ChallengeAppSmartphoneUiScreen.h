#pragma once

#include "quests/cards/QuestCardGroup.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class AnimationOpenClose;
class ForceLayoutRebuild;
class LanguageText;
class ScrollView;
class TaskCardGroup;
class Template;
enum class DailyChallengeObjEnum;

/// The phone's challenge app: the challenges of each business rank, grouped by rank with the current one
/// first and the ranks done after a divider, and from rank 2 on the daily challenges. Ranks are claimed here.
class ChallengeAppSmartphoneUiScreen : public PanelScreen, public QuestCardGroupOwner {
public:
    static void Describe(Type<ChallengeAppSmartphoneUiScreen>& type);

    void CheckRedNotification();
    void SortChallengeCard(bool collapseCardGroup);
    void SortDailyCard();
    void SortAllCards();
    void TrackChallenge() override;
    void TrackDaily();
    void UntrackBtn() override;
    void TrackQuest(const QuestNPCHolder& holder) override;
    void ClaimReward(const QuestNPCHolder&) override {}
    void ClaimRank() override;
    void OnClickRankUpOkBtn();
    void ClaimRewardDailyChallenge(DailyChallengeObjEnum objective);
    void RefreshAllLayouts();
    void RebuildLayouts() override { RefreshAllLayouts(); }

    bool HasInit() const { return hasInit; }
    /// Whether a rank or a daily reward waits to be claimed.
    static bool IsAnythingToClaim();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClosed() override { CheckRedNotification(); }
    void Build();
    /// Forgets the cards of a scene that has gone.
    void ClearCards();
    void SortRankListener();
    void SortDailyListener();
    void ShowDailyGroup();

    Handle<Object> allCardParent;
    Handle<ForceLayoutRebuild> allCardPanelRebuildLayout;
    const Template* rankChallengeCardGroupTemplate = nullptr;
    const Template* rankChallengeCardTemplate = nullptr;
    Handle<Object> hiddenAllRankChallengeCardParent;
    std::vector<Handle<Object>> allRankChallengeCardDevider;
    Handle<ScrollView> allRankChallengeScroll;
    Handle<AnimationOpenClose> rankUpAnim;
    Handle<LanguageText> rankUpText;
    Handle<LanguageText> rankUpRewardText;
    Handle<Object> rankUpOkBtn;
    Handle<TaskCardGroup> dailyChallengeCardGroupHeader;
    const Template* dailyChallengeCardTemplate = nullptr;
    std::vector<Handle<QuestCardGroup>> allRankChallengeCardGroupList;
    Handle<Object> redIndicator;
    bool hasInit = false;
};

/// Shows the app's red dot on its icon whenever the icon comes into view, before the app has been opened.
class ChallengeAppRedDot : public Component {
public:
    static void Describe(Type<ChallengeAppRedDot>& type);

private:
    void OnEnable() override;

    Handle<Object> dot;
};

}  // namespace varuk
