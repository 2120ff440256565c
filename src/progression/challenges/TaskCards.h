#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class Button;
class ChallengeAppSmartphoneUiScreen;
class ImageBox;
class LanguageText;
class TaskCardGroup;
class TextLabel;
enum class DailyChallengeObjEnum;
struct DailyChallengeInProgressClass;

/// One daily challenge: what to do, how far it has come, and its reward to claim.
class TaskCard : public Component {
public:
    static void Describe(Type<TaskCard>& type);

    void AssignCard(const DailyChallengeInProgressClass& challenge, TaskCardGroup& group);
    void UpdateStatus();
    void UpdateProgress();
    void OnClickClaimRewardBtn();

private:
    static void Show(Handle<Object> object, bool visible);

    Handle<ImageBox> objIcon;
    Handle<LanguageText> questName;
    Handle<LanguageText> questProgress;
    Handle<TextLabel> rewardText;
    Handle<Bar> questProgressBar;
    Handle<Object> completedPanel;
    Handle<Object> numCompletedPanel;
    Handle<Object> numUnCompletedPanel;
    Handle<Object> claimRewardBtn;
    Handle<Object> rewardClaimedIndicator;

    const DailyChallengeInProgressClass* challenge = nullptr;
    TaskCardGroup* manager = nullptr;
};

/// The head of the daily challenges: the time left, and whether they are tracked or all done.
class TaskCardGroupHeader : public Component {
public:
    static void Describe(Type<TaskCardGroupHeader>& type);

    void AssignCard(TaskCardGroup& group);
    void RefreshHeader();
    void OnClickTrackBtn();
    void OnClickUntrackBtn();

private:
    Handle<ImageBox> npcIcon;
    Handle<LanguageText> questName;
    Handle<LanguageText> questDesc;
    Handle<Button> showHideQuestCardButton;
    Handle<Object> trackBtn;
    Handle<Object> trackedIndicator;
    Handle<Object> completeIndicator;
    Handle<TaskCardGroup> questCardGroup;
};

/// The daily challenges of the challenge app, as one folding group of cards.
class TaskCardGroup : public Component {
public:
    static void Describe(Type<TaskCardGroup>& type);

    void Init(ChallengeAppSmartphoneUiScreen& app);
    void SortCard();
    void ShowQuestCardPanel();
    void HideQuestCardPanel();
    void ToggleQuestCardPanel();
    void TrackChallenge();
    void Untrack();
    void ClaimRewardDailyChallenge(DailyChallengeObjEnum objective);

    Object& CardPanel() const { return *questCardPanel; }
    std::vector<Handle<TaskCard>> questCardsList;

private:
    Routine DrawLineLater();
    void DrawLine();
    void Rebuild();

    Handle<TaskCardGroupHeader> header;
    Handle<Object> questCardPanel;
    Handle<Object> hiddenQuestCardPanel;
    Handle<Object> line;
    ChallengeAppSmartphoneUiScreen* questJournal = nullptr;
    Handle<TaskCard> lastCard;
};

}  // namespace varuk
