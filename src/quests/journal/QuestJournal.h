#pragma once

#include "engine/scene/Template.h"
#include "quests/cards/QuestChainCard.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Bar;
class ForceLayoutRebuild;
class ImageBox;
class LanguageText;
class OpenClosePopUp;
class QuestCard;
class ScrollView;
class TextLabel;
class UITabButton;
struct QuestStatBuff;

/// The friendship bar of a relationship: how much of the chain is claimed, with a numbered mark for each
/// level.
class RelationshipQuestFriendshipBar : public Component {
public:
    static void Describe(Type<RelationshipQuestFriendshipBar>& type);

    void SetUI(const QuestNPCHolder& holder);

private:
    Handle<Bar> friendshipBar;
    /// Each has child 0 for a level not yet reached, child 1 for one reached, and a number among its
    /// children.
    std::vector<Handle<Object>> buffIconsOnBar;
    Color colorFilled;
    Color colorUnFilled;
};

/// One level of a relationship and the first bonus it gives.
class RelationshipQuestBuffListGrid : public Component {
public:
    static void Describe(Type<RelationshipQuestBuffListGrid>& type);

    void SetUI(int idx, const std::vector<QuestStatBuff>& buffs);

private:
    Handle<LanguageText> lvlText;
    Handle<LanguageText> buffText;
};

/// A tab of the journal: the chains of one kind, sorted by status, and the quests of the selected chain.
class QuestJournalMainSideQuestPanel : public Component {
public:
    static void Describe(Type<QuestJournalMainSideQuestPanel>& type);

    /// `journal` is the component that the chain cards report to.
    void Initialize(const std::vector<const QuestNPCHolder*>& holderList, Component& journal);
    /// Active chains, a divider, upcoming ones (those within the player's level first), a divider, completed
    /// ones.
    void RefreshAndSortCards();
    virtual void SelectQuestChain(const QuestNPCHolder& holder);
    void ChangedTabToThis(bool forceRefresh);
    void RebuildLayout();

    const QuestNPCHolder* SelectedChain() const { return selectedHolder; }
    const std::vector<Handle<QuestCard>>& Cards() const { return questCardsList; }
    const std::vector<Handle<QuestChainCard>>& ChainCards() const { return questChainCardsList; }

protected:
    /// Whether a tab without active or upcoming chains opens on its first completed one.
    virtual bool SelectsCompletedChains() const { return false; }
    void MarkSelected(const QuestNPCHolder& holder);
    void ShowCards(const QuestNPCHolder& holder);

private:
    TemplateOf<QuestChainCard> questChainCardTemplate;
    TemplateOf<QuestCard> questCardTemplate;
    Handle<Object> questChainParent;
    Handle<ForceLayoutRebuild> questChainPanelRebuildLayout;
    Handle<Object> hiddenQuestChainParent;
    Handle<ScrollView> questChainScrollRect;
    std::vector<Handle<Object>> questChainDivider;
    Handle<Object> questCardParent;
    Handle<ForceLayoutRebuild> questCardPanelRebuildLayout;
    Handle<Object> hiddenQuestCardParent;
    Handle<ScrollView> questCardScrollRect;

    std::vector<Handle<QuestChainCard>> questChainCardsList;
    std::vector<Handle<QuestCard>> questCardsList;
    std::vector<Handle<QuestChainCard>> activeCardGroups;
    std::vector<Handle<QuestChainCard>> upcomingCardGroups;
    std::vector<Handle<QuestChainCard>> completedCardGroups;
    std::vector<Handle<QuestChainCard>> invisibleCardGroups;
    const QuestNPCHolder* selectedHolder = nullptr;
};

/// The relationship tab: the chain's person, the friendship bar and the bonus of each level beside the
/// quests.
class RelationshipQuestPanel : public QuestJournalMainSideQuestPanel {
public:
    static void Describe(Type<RelationshipQuestPanel>& type);

    void SelectQuestChain(const QuestNPCHolder& holder) override;

private:
    bool SelectsCompletedChains() const override { return true; }

    Handle<LanguageText> npcNameText;
    Handle<ImageBox> npcIconImage;
    Handle<RelationshipQuestFriendshipBar> friendshipBar;
    std::vector<Handle<RelationshipQuestBuffListGrid>> buffListGrid;
};

/// The quest journal: main, side and relationship quests in three tabs, where the player tracks a quest or
/// clears the tracked target. The screen's rules refuse it during the tutorial, before anything changes.
class QuestJournal : public PanelScreen, public QuestChainCardOwner {
public:
    static void Describe(Type<QuestJournal>& type);

    void SortCard();
    void SwitchTab(int index);
    void ChangeTab(int tab, bool forceRefreshTab);
    void UiOpenedRefresh();
    void RefreshAllLayouts();
    void ShowMarkQuestPopup(const std::string& questID, bool isAvailableTime);
    void CloseMarkQuestPopup();
    void SetMarker();
    void ClearMapMarker();
    void OpenMarkQuestNotAvailablePopUp();
    void CloseMarkQuestNotAvailablePopUp();
    void ResetMarkQuestPopup();
    /// The track button: offers to track the ongoing quest of the chain that the open tab shows.
    void OnClickTrackSelectedChain();

    void SelectQuestChain(QuestType panel, const QuestNPCHolder& holder) override;

    int TabSelected() const { return tabSelected; }
    QuestJournalMainSideQuestPanel* CurrentPanel() const;
    const std::string& MarkQuestID() const { return markQuestID; }

private:
    void OnOpen() override;
    void OnDestroy() override;
    void SetUp();
    void SortListener(const std::string&) { SortCard(); }
    void ShowTrackButton();

    std::vector<Handle<UITabButton>> tabButtons;
    int tabSelected = 0;
    Handle<QuestJournalMainSideQuestPanel> mainQuest;
    Handle<QuestJournalMainSideQuestPanel> sideQuest;
    Handle<Object> mainQuestPanel;
    Handle<Object> sideQuestPanel;
    Handle<Object> relationShipQuestPanel;
    Handle<RelationshipQuestPanel> relationshipQuest;
    Handle<OpenClosePopUp> markQuestPopUp;
    Handle<Object> markQuestPopupNormalConfirmationText;
    Handle<Object> markQuestPopupNotAvailableTimeConfirmationText;
    std::string markQuestID;
    Handle<OpenClosePopUp> markQuestNotAvailablePopUp;
    Handle<Object> clearMarkerBtn;
    Handle<Object> trackBtn;
    bool isSetUp = false;
};

}  // namespace varuk
