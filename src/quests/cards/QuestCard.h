#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class ImageBox;
class LanguageText;
class TextLabel;
struct BusinessTierChallengeContainer;
struct QuestData;
struct QuestNPC;

enum class QuestCardStatus { Active, Upcoming, Inactive, Invisible };

/// One quest, or one business-rank challenge, as a card of the quest log or the challenge app. The owner says
/// which status it has; a card writes its name and text only on the way from upcoming or invisible to active
/// or claimed, so a reused card keeps the texts of its first quest.
class QuestCard : public Component {
public:
    static void Describe(Type<QuestCard>& type);

    /// A `questNum` of -1 leaves the number label as it is. The texts wait for `UpdateStatus`.
    void AssignCard(const QuestNPC& npc, const QuestData& data, int questNum);
    /// A card whose quest is not on the log is always invisible.
    void UpdateStatus(QuestCardStatus newStatus);
    void UpdateProgress();

    /// The app keeps the challenge while its cards live. A `questNum` of -1 gives the unfinished badge.
    void AssignCard(int rank, const BusinessTierChallengeContainer& challenge, int questNum);
    void UpdateStatusRank();
    void UpdateProgressRank();
    void SetTrackedIndicator() {}

    QuestCardStatus CurrentStatus() const { return currentStatus; }
    bool HideOnQuestLog() const { return hideOnQuestLog; }
    const std::string& QuestID() const { return questID; }
    const QuestNPC* GetQuestNPC() const { return questNPC; }
    int LaundryRank() const { return laundryRank; }

    /// Set by the panel on the card of its chain's first quest.
    bool firstQuestLine = false;

private:
    void OnCreate() override;
    void ShowObjectiveIcons(bool visible);
    void ShowCounter(bool visible);
    void SetCounter(const std::string& text, float fraction);
    void ShowLevelLock(bool locked);
    static void Show(Handle<Object> object, bool visible);
    /// Dims the card and marks it done, or not.
    void ShowDone(bool done);

    Handle<ImageBox> npcIcon;
    Handle<LanguageText> questName;
    Handle<LanguageText> questDescription;
    std::vector<Handle<ImageBox>> objectiveImages;
    Handle<LanguageText> questProgress;
    Handle<Bar> questProgressBar;
    Handle<Object> inactivePanel;
    /// Beside the texts, so that it covers none of them.
    Handle<Object> doneBadge;
    Handle<TextLabel> questNum;
    Handle<Object> numCompletedPanel;
    Handle<Object> numUnCompletedPanel;
    Handle<Object> levelLockedPanel;
    Handle<LanguageText> levelLockedText;

    std::string questID;
    QuestCardStatus currentStatus = QuestCardStatus::Invisible;
    bool hideProgress = false;
    bool showObjectiveIcon = false;
    bool hideOnQuestLog = false;
    bool showNPCIconAndDescOnUpcoming = false;
    int minLevelRequirement = 0;
    const QuestNPC* questNPC = nullptr;
    const QuestData* questData = nullptr;
    int laundryRank = 0;
    const BusinessTierChallengeContainer* laundryChallenge = nullptr;
};

/// A line of the daily challenges in a list: what to do, how far it has come, and a tick once done. Its owner
/// fills it.
class QuestJournalDailyQuestObjectiveCard : public Component {
public:
    static void Describe(Type<QuestJournalDailyQuestObjectiveCard>& type);

    Handle<LanguageText> objText;
    Handle<LanguageText> completionText;
    Handle<Object> completedCheckmark;
};

}  // namespace varuk
