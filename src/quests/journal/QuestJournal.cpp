/*
 * Builds and runs the quest journal screen: chain cards on three tabs, the quest cards of the
 * selected chain, and the popup that tracks a quest. The first opening that finds a QuestManager
 * sorts the chains into tabs and subscribes to quest events, and those events later re-sort the
 * chain cards. Selecting a chain stores it in its panel and rebuilds that panel's quest cards from
 * the saved progress. The track button depends on the open tab, that tab's selected chain and the
 * saved marked quest, so code that changes one of them ends by calling ShowTrackButton. Tracking
 * takes two steps: the popup stores a quest ID, and SetMarker later uses it.
 */
#include "quests/journal/QuestJournal.h"

#include <algorithm>

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "quests/cards/QuestCard.h"
#include "quests/manager/QuestManager.h"
#include "ui/controls/LayoutRefreshers.h"
#include "ui/controls/UITabButton.h"
#include "ui/text/LanguageText.h"
#include "world/map/MapScreenScript.h"

namespace varuk {
namespace {

/// The shortest decimal form: 10 and 2.5.
std::string Shortest(float value) {
    // std::to_string would pad the number to six decimals, such as 2.500000, which is why the
    // value goes through fmt.
    return fmt::format("{}", value);
}

// Gives the cards consecutive sibling positions under the parent, starting at index. The index is
// taken by reference and left one past the last card, so successive calls lay groups one after
// another. Setting the parent again also brings back cards that an earlier sort moved to the
// hidden parent.
void Place(const std::vector<Handle<QuestChainCard>>& cards, Object& parent, int& index) {
    for (const auto& card : cards) {
        card->GetObject().SetParent(&parent, Keep::LocalPose);
        card->GetObject().SetSiblingIndex(index++);
    }
}

}  // namespace

// The friendship bar

void RelationshipQuestFriendshipBar::Describe(Type<RelationshipQuestFriendshipBar>& type) {
    using Self = RelationshipQuestFriendshipBar;
    type.Field("friendshipBar", &Self::friendshipBar).Required();
    type.Field("buffIconsOnBar", &Self::buffIconsOnBar);
    type.Field("colorFilled", &Self::colorFilled);
    type.Field("colorUnFilled", &Self::colorUnFilled);
}
VARUK_REGISTER(RelationshipQuestFriendshipBar);

// Positions are fractions of the bar, on the same scale as the completion. With a bar 400 wide and
// a position of 0.5, the mark sits at x = 200 and counts as reached from a completion of exactly
// 0.5.
void RelationshipQuestFriendshipBar::SetUI(const QuestNPCHolder& holder) {
    const float fraction = holder.GetChainCompletionPercentage();
    friendshipBar->SetFraction(fraction);
    // Hides every mark first, so marks left from a chain with more levels don't stay on the bar.
    for (const auto& icon : buffIconsOnBar) icon->SetActive(false);
    const std::vector<float> positions = holder.GetBuffPositions();
    const float width = Widget::Of(friendshipBar->GetObject()).Size().x;
    // Stops at the shorter list: spare icons stay hidden, and levels beyond the last icon get no
    // mark.
    for (std::size_t k = 0; k < positions.size() && k < buffIconsOnBar.size(); ++k) {
        Object& icon = *buffIconsOnBar[k];
        icon.SetActive(true);
        Widget::Of(icon).SetAnchoredPosition({positions[k] * width, 0});
        const bool reached = fraction >= positions[k];
        const auto children = icon.Children();
        if (children.size() > 0) children[0]->SetActive(!reached);
        if (children.size() > 1) children[1]->SetActive(reached);
        if (const auto number = icon.GetInChildren<TextLabel>(Search::IncludeInactive)) {
            // Levels are counted from zero here but shown from one, as in the bonus list.
            number->SetText(std::to_string(k + 1));
            number->SetColor(reached ? colorFilled : colorUnFilled);
        }
    }
}

// A level's bonus

void RelationshipQuestBuffListGrid::Describe(Type<RelationshipQuestBuffListGrid>& type) {
    type.Field("lvlText", &RelationshipQuestBuffListGrid::lvlText).Required();
    type.Field("buffText", &RelationshipQuestBuffListGrid::buffText).Required();
}
VARUK_REGISTER(RelationshipQuestBuffListGrid);

// The idx counts from zero, so idx 0 is shown as level 1. Only the first bonus of the level is
// written, even when the list holds more.
void RelationshipQuestBuffListGrid::SetUI(int idx, const std::vector<QuestStatBuff>& buffs) {
    lvlText->SetStringIDText("friendship-level", {{"{value}", idx + 1}});
    // The front of an empty list must not be read, so a level without bonuses ends here with only
    // its number set.
    if (buffs.empty()) return;
    const QuestStatBuff& buff = buffs.front();
    const bool isPoint = buff.valueType == QuestStatBuffValueType::Point;
    switch (buff.type) {
        case QuestStatBuffTypeEnum::InventorySlot:
            // The amount is put into the translated sentence: a Point bonus of 2 fills %point%
            // with "2 Slot".
            buffText->SetStringIDText("relationship-quest-log-buff-inventory",
                                      {{"%point%", isPoint ? Shortest(buff.value) + " Slot" : ""}});
            break;
        case QuestStatBuffTypeEnum::MaxHP:
            buffText->SetStringIDText("relationship-quest-log-buff-hp",
                                      {{"%point%", isPoint ? Shortest(buff.value) : ""}});
            break;
        default:
            // Other bonus types use the enumerator's own name as the string ID, so renaming an
            // enumerator also changes which text is looked up.
            buffText->SetStringIDText(EnumName(buff.type));
            break;
    }
}

// A tab

void QuestJournalMainSideQuestPanel::Describe(Type<QuestJournalMainSideQuestPanel>& type) {
    using Self = QuestJournalMainSideQuestPanel;
    type.Field("questChainCardTemplate", &Self::questChainCardTemplate).Required();
    type.Field("questCardTemplate", &Self::questCardTemplate).Required();
    type.Field("questChainParent", &Self::questChainParent).Required();
    type.Field("questChainPanelRebuildLayout", &Self::questChainPanelRebuildLayout);
    type.Field("hiddenQuestChainParent", &Self::hiddenQuestChainParent).Required();
    type.Field("questChainScrollRect", &Self::questChainScrollRect);
    type.Field("questChainDivider", &Self::questChainDivider);
    type.Field("questCardParent", &Self::questCardParent).Required();
    type.Field("questCardPanelRebuildLayout", &Self::questCardPanelRebuildLayout);
    type.Field("hiddenQuestCardParent", &Self::hiddenQuestCardParent);
    type.Field("questCardScrollRect", &Self::questCardScrollRect);
}
VARUK_REGISTER(QuestJournalMainSideQuestPanel);

// Spawns one card per chain in the order given and appends it to the list. It doesn't clear
// earlier cards, so it must run once per panel; the isSetUp flag in QuestJournal::SetUp sees to
// that. The cards stay unsorted until RefreshAndSortCards runs.
void QuestJournalMainSideQuestPanel::Initialize(const std::vector<const QuestNPCHolder*>& holderList,
                                                Component& journal) {
    for (const QuestNPCHolder* holder : holderList) {
        QuestChainCard& card = questChainCardTemplate.Spawn({.parent = questChainParent});
        card.Init(*holder, journal);
        questChainCardsList.push_back(&card);
    }
    if (questChainPanelRebuildLayout) questChainPanelRebuildLayout->RebuiltLayout();
}

// Rebuilds the four groups from scratch and puts the card objects in the same order. It touches
// chain cards only; the quest cards of the selected chain are rebuilt by ShowCards.
void QuestJournalMainSideQuestPanel::RefreshAndSortCards() {
    activeCardGroups.clear();
    upcomingCardGroups.clear();
    completedCardGroups.clear();
    invisibleCardGroups.clear();
    for (const auto& card : questChainCardsList) {
        // The card must be refreshed before the tests below, which ask it for its state.
        card->RefreshCard();
        // The order of these tests decides the group. A chain whose first quest isn't available is
        // hidden whatever its other state, and a completed chain is never listed as active.
        if (!card->IsFirstQuestAvailable()) {
            invisibleCardGroups.push_back(card);
        } else if (card->IsQuestChainCompleted()) {
            completedCardGroups.push_back(card);
        } else if (card->IsQuestChainActive()) {
            activeCardGroups.push_back(card);
        } else {
            upcomingCardGroups.push_back(card);
        }
    }
    // A shown divider takes up one sibling position and a hidden one takes none, so the numbering
    // has no gap. Dividers missing from the scene are skipped.
    const auto divider = [this](std::size_t i, bool shown, int& index) {
        if (i >= questChainDivider.size() || !questChainDivider[i]) return;
        questChainDivider[i]->SetActive(shown);
        if (shown) questChainDivider[i]->SetSiblingIndex(index++);
    };
    // One running index covers cards and dividers. With two active chains, one upcoming and one
    // completed, the active cards get 0 and 1, the first divider 2, the upcoming card 3, the
    // second divider 4 and the completed card 5.
    int index = 0;
    Place(activeCardGroups, *questChainParent, index);
    divider(0, !activeCardGroups.empty() && !upcomingCardGroups.empty(), index);
    // Splits the upcoming chains by level in one pass, which keeps the original order inside each
    // half.
    std::vector<Handle<QuestChainCard>> reachable, locked;
    for (const auto& card : upcomingCardGroups) {
        (card->IsFirstQuestLevelRequirementMet() ? reachable : locked).push_back(card);
    }
    Place(reachable, *questChainParent, index);
    Place(locked, *questChainParent, index);
    divider(1, !upcomingCardGroups.empty() && !completedCardGroups.empty(), index);
    Place(completedCardGroups, *questChainParent, index);
    for (const auto& card : invisibleCardGroups)
        card->GetObject().SetParent(hiddenQuestChainParent, Keep::LocalPose);
    if (questChainPanelRebuildLayout) questChainPanelRebuildLayout->RebuiltLayout();
}

void QuestJournalMainSideQuestPanel::MarkSelected(const QuestNPCHolder& holder) {
    // Keeps a plain pointer that SelectedChain hands out later, so the holder must outlive its
    // selection.
    selectedHolder = &holder;
    for (const auto& card : questChainCardsList) card->SetSelectedIndicator(&holder);
}

void QuestJournalMainSideQuestPanel::SelectQuestChain(const QuestNPCHolder& holder) {
    MarkSelected(holder);
    ShowCards(holder);
}

// Replaces the quest cards with those of the given chain: spawns them, sets each status from its
// record, brings up the quests that follow claimed ones, then orders them. Without a progress
// record the list is left empty.
void QuestJournalMainSideQuestPanel::ShowCards(const QuestNPCHolder& holder) {
    for (const auto& card : questCardsList) {
        if (card) card->GetObject().Destroy();
    }
    questCardsList.clear();
    const auto quests = QuestManager::Existing();
    const QuestDataHolder* progress =
        quests ? quests->GetQuestDataHolder(holder.questChainStringID) : nullptr;
    if (!progress) return;

    // Pairs quests and records by position and stops at the shorter list. Card i therefore belongs
    // to record i, which the status loop below relies on.
    for (std::size_t i = 0; i < holder.questNPCs.size() && i < progress->QuestDatas.size(); ++i) {
        QuestCard& card = questCardTemplate.Spawn({.parent = questCardParent});
        questCardsList.push_back(&card);
        card.AssignCard(holder.questNPCs[i], progress->QuestDatas[i], -1);
        card.firstQuestLine = i == 0;
    }
    // By their records: claimed, started, or not started (only the first of which may be upcoming).
    for (std::size_t i = 0; i < questCardsList.size(); ++i) {
        const QuestData& data = progress->QuestDatas[i];
        QuestCard& card = *questCardsList[i];
        // Claimed is tested before started, so a quest with both marks is shown as Inactive, not
        // Active.
        if (data.isClaimed) {
            card.UpdateStatus(QuestCardStatus::Inactive);
        } else if (data.IsQuestStarted()) {
            card.UpdateStatus(QuestCardStatus::Active);
        } else if (i == 0 && holder.questNPCs[0].IsQuestsNeededCompleted()) {
            card.UpdateStatus(QuestCardStatus::Upcoming);
        } else {
            card.UpdateStatus(QuestCardStatus::Invisible);
        }
    }
    // A claimed quest brings its next one up.
    std::vector<Handle<QuestCard>> promoted;
    // Only Invisible cards are raised, so a next quest that is already started or claimed keeps
    // its status. If quest 0 is claimed, names quest 1 as next, and neither 1 nor 2 is started,
    // quest 1 becomes Upcoming and quest 2 stays Invisible.
    for (const auto& done : questCardsList) {
        if (done->CurrentStatus() != QuestCardStatus::Inactive) continue;
        const std::string& next = done->GetQuestNPC()->NextQuestID;
        for (const auto& card : questCardsList) {
            if (card->CurrentStatus() == QuestCardStatus::Invisible && card->QuestID() == next) {
                card->UpdateStatus(QuestCardStatus::Upcoming);
                promoted.push_back(card);
                break;
            }
        }
    }
    // The manager can be used here without a test, because a null one would have left progress
    // null and ended the method above.
    const auto levelMet = [&](const QuestCard& card) {
        return quests->IsQuestLevelRequirementMet(card.GetQuestNPC());
    };
    std::vector<Handle<QuestCard>> ordered;
    // Each call appends the matching cards in chain order, so the order of the calls is the order
    // on screen. With quest 0 claimed, quest 1 started and quest 2 not started, the result is 1,
    // 0, 2. The conditions must not overlap, or a card would be listed twice.
    const auto take = [&](const std::function<bool(const QuestCard&)>& which) {
        for (const auto& card : questCardsList) {
            if (which(*card)) ordered.push_back(card);
        }
    };
    const auto is = [](QuestCardStatus status) {
        return [status](const QuestCard& c) { return c.CurrentStatus() == status; };
    };
    take(is(QuestCardStatus::Active));
    take([&](const QuestCard& c) { return c.CurrentStatus() == QuestCardStatus::Upcoming && levelMet(c); });
    take([&](const QuestCard& c) { return c.CurrentStatus() == QuestCardStatus::Upcoming && !levelMet(c); });
    take(is(QuestCardStatus::Inactive));
    take(is(QuestCardStatus::Invisible));
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    if (questCardPanelRebuildLayout) questCardPanelRebuildLayout->RebuiltLayout();
}

// Sorts first, because the choice of a chain below reads the groups that the sort fills.
void QuestJournalMainSideQuestPanel::ChangedTabToThis(bool forceRefresh) {
    RefreshAndSortCards();
    if (questCardScrollRect) questCardScrollRect->ScrollToStart();
    if (questChainScrollRect) questChainScrollRect->ScrollToStart();
    // Without a forced refresh, a tab that already shows quests keeps its selection when the
    // player comes back to it.
    if (!questCardsList.empty() && !forceRefresh) return;
    // Picks the first non-empty group: active, then upcoming, then completed if the panel allows
    // it. If none qualifies, no card is clicked and the selection stays as it was.
    const std::vector<Handle<QuestChainCard>>* from =
        !activeCardGroups.empty()                                  ? &activeCardGroups
        : !upcomingCardGroups.empty()                              ? &upcomingCardGroups
        : SelectsCompletedChains() && !completedCardGroups.empty() ? &completedCardGroups
                                                                   : nullptr;
    // Goes through the card's own click handler, so an automatic choice takes the same path as a
    // choice by the player.
    if (from) from->front()->OnBtnClicked();
}

void QuestJournalMainSideQuestPanel::RebuildLayout() {
    if (questCardPanelRebuildLayout) questCardPanelRebuildLayout->RebuiltLayout();
    if (questChainPanelRebuildLayout) questChainPanelRebuildLayout->RebuiltLayout();
}

// The relationship tab

void RelationshipQuestPanel::Describe(Type<RelationshipQuestPanel>& type) {
    using Self = RelationshipQuestPanel;
    type.Base<QuestJournalMainSideQuestPanel>();
    type.Field("npcNameText", &Self::npcNameText).Required();
    type.Field("npcIconImage", &Self::npcIconImage).Required();
    type.Field("friendshipBar", &Self::friendshipBar).Required();
    type.Field("buffListGrid", &Self::buffListGrid);
}
VARUK_REGISTER(RelationshipQuestPanel);

// Does what the base version does, marking the chain and showing its quests, and fills the
// person's name, icon, friendship bar and bonus rows in between.
void RelationshipQuestPanel::SelectQuestChain(const QuestNPCHolder& holder) {
    MarkSelected(holder);
    npcNameText->SetStringIDText(holder.questChainStringID);
    if (holder.questChainIcon) npcIconImage->SetSprite(holder.questChainIcon);
    friendshipBar->SetUI(holder);
    // Rows are hidden first and then shown one per level. After a chain with five levels, one with
    // three leaves the last two rows hidden.
    for (const auto& grid : buffListGrid) grid->GetObject().SetActive(false);
    const auto levels = holder.GetBuffList();
    for (std::size_t i = 0; i < levels.size() && i < buffListGrid.size(); ++i) {
        buffListGrid[i]->GetObject().SetActive(true);
        buffListGrid[i]->SetUI(static_cast<int>(i), levels[i]);
    }
    ShowCards(holder);
}

// The journal

void QuestJournal::Describe(Type<QuestJournal>& type) {
    using Self = QuestJournal;
    type.Base<PanelScreen>();
    type.Field("tabButtons", &Self::tabButtons).Required();
    type.Field("mainQuest", &Self::mainQuest).Required();
    type.Field("sideQuest", &Self::sideQuest).Required();
    type.Field("mainQuestPanel", &Self::mainQuestPanel).Required();
    type.Field("sideQuestPanel", &Self::sideQuestPanel).Required();
    type.Field("relationShipQuestPanel", &Self::relationShipQuestPanel).Required();
    type.Field("relationshipQuest", &Self::relationshipQuest).Required();
    type.Field("markQuestPopUp", &Self::markQuestPopUp).Required();
    // This field and the four after it may be left unset in the scene, and the methods below test
    // them before use. The required ones above are used without a test.
    type.Field("markQuestPopupNormalConfirmationText", &Self::markQuestPopupNormalConfirmationText);
    type.Field("markQuestPopupNotAvailableTimeConfirmationText",
               &Self::markQuestPopupNotAvailableTimeConfirmationText);
    type.Field("markQuestNotAvailablePopUp", &Self::markQuestNotAvailablePopUp);
    type.Field("clearMarkerBtn", &Self::clearMarkerBtn);
    type.Field("trackBtn", &Self::trackBtn);
    type.State("TabSelected", &Self::tabSelected);
    type.State("markQuestID", &Self::markQuestID);
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("CloseMarkQuestPopup", &Self::CloseMarkQuestPopup);
    type.Operation("SetMarker", &Self::SetMarker);
    type.Operation("ClearMapMarker", &Self::ClearMapMarker);
    type.Operation("OpenMarkQuestNotAvailablePopUp", &Self::OpenMarkQuestNotAvailablePopUp);
    type.Operation("CloseMarkQuestNotAvailablePopUp", &Self::CloseMarkQuestNotAvailablePopUp);
    type.Operation("OnClickTrackSelectedChain", &Self::OnClickTrackSelectedChain);
}
VARUK_REGISTER(QuestJournal);

// SetUp must come first, since the refresh works on the cards it creates. The refresh is forced,
// so reopening the journal keeps the last tab but goes back to the first chain of its leading
// group.
void QuestJournal::OnOpen() {
    SetUp();
    ResetMarkQuestPopup();
    UiOpenedRefresh();
}

void QuestJournal::SetUp() {
    if (isSetUp) return;
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    // Set only once a QuestManager is found, so an opening without one tries again next time.
    // After that it prevents duplicate cards and listeners.
    isSetUp = true;
    std::vector<const QuestNPCHolder*> main, side, relationship;
    for (const QuestNPCHolder* holder : quests->QuestNPCHolderList()) {
        // First() below needs at least one quest, so empty chains get no card.
        if (holder->questNPCs.empty()) continue;
        // The first quest's type decides the tab for the whole chain.
        switch (holder->First().questType) {
            case QuestType::MainQuest:
                main.push_back(holder);
                break;
            case QuestType::SideQuest:
                side.push_back(holder);
                break;
            case QuestType::RelationshipQuest:
                relationship.push_back(holder);
                break;
        }
    }
    mainQuest->Initialize(main, *this);
    sideQuest->Initialize(side, *this);
    relationshipQuest->Initialize(relationship, *this);
    SortCard();
    quests->OnQuestStart.Add(this, &QuestJournal::SortListener);
    quests->OnAddProgress.Add(this, &QuestJournal::SortListener);
    quests->OnQuestClaimed.Add(this, &QuestJournal::SortListener);
    SwitchTab(0);
    // The selected tab starts at 0, so SwitchTab(0) sees no change and only highlights the button.
    // This call is what shows the first panel and selects a chain in it.
    ChangeTab(0, false);
}

void QuestJournal::OnDestroy() {
    // Listeners are removed only if the manager still exists; it may already be gone when the
    // journal is destroyed.
    if (const auto quests = QuestManager::Existing()) {
        quests->OnQuestStart.Remove(this);
        quests->OnAddProgress.Remove(this);
        quests->OnQuestClaimed.Remove(this);
    }
    PanelScreen::OnDestroy();
}

QuestJournalMainSideQuestPanel* QuestJournal::CurrentPanel() const {
    switch (tabSelected) {
        case 0:
            return mainQuest.Get();
        case 1:
            return sideQuest.Get();
        case 2:
            return relationshipQuest.Get();
        default:
            return nullptr;
    }
}

void QuestJournal::SortCard() {
    mainQuest->RefreshAndSortCards();
    sideQuest->RefreshAndSortCards();
    relationshipQuest->RefreshAndSortCards();
    ShowTrackButton();
}

// Pressing the tab that is already open only renews its highlight. Indexes outside the button list
// are tolerated on both sides, so a tab without a button does not cause a bad access.
void QuestJournal::SwitchTab(int index) {
    if (tabSelected >= 0 && tabSelected < static_cast<int>(tabButtons.size()))
        tabButtons[tabSelected]->TabUnSelected();
    // The new index is stored before ChangeTab runs, because ShowTrackButton finds the open panel
    // through it. Going from tab 0 to tab 1, the exchange returns 0, which differs from 1, so the
    // panel changes.
    if (std::exchange(tabSelected, index) != index) ChangeTab(index, false);
    if (index >= 0 && index < static_cast<int>(tabButtons.size())) tabButtons[index]->TabSelected();
}

void QuestJournal::ChangeTab(int tab, bool forceRefreshTab) {
    if (tab < 0 || tab > 2) return;
    mainQuestPanel->SetActive(tab == 0);
    sideQuestPanel->SetActive(tab == 1);
    relationShipQuestPanel->SetActive(tab == 2);
    // The order here must match CurrentPanel and the SetActive calls above: 0 main, 1 side, 2
    // relationship.
    const Handle<QuestJournalMainSideQuestPanel> panels[] = {mainQuest, sideQuest, relationshipQuest};
    panels[tab]->ChangedTabToThis(forceRefreshTab);
    ShowTrackButton();
}

void QuestJournal::UiOpenedRefresh() {
    // With no tab selected there is no panel to open, so only the chain cards are sorted.
    if (tabSelected == -1) return SortCard();
    ChangeTab(tabSelected, true);
}

void QuestJournal::RefreshAllLayouts() {
    mainQuest->RebuildLayout();
    sideQuest->RebuildLayout();
    relationshipQuest->RebuildLayout();
}

// Keeps the quest ID until the player confirms, when SetMarker reads it. The time of day changes
// only which text is shown; the quest can be confirmed either way.
void QuestJournal::ShowMarkQuestPopup(const std::string& questID, bool isAvailableTime) {
    markQuestID = questID;
    if (markQuestPopupNormalConfirmationText)
        markQuestPopupNormalConfirmationText->SetActive(isAvailableTime);
    if (markQuestPopupNotAvailableTimeConfirmationText) {
        markQuestPopupNotAvailableTimeConfirmationText->SetActive(!isAvailableTime);
    }
    markQuestPopUp->OpenMenu();
}

void QuestJournal::CloseMarkQuestPopup() {
    markQuestPopUp->CloseMenu();
}

void QuestJournal::SetMarker() {
    const auto quests = QuestManager::Existing();
    const QuestNPC* npc = quests ? quests->GetQuestNPC(markQuestID) : nullptr;
    if (npc) {
        // The marker is set through the map screen if there is one; otherwise the quest is tracked
        // directly. ClearMapMarker makes the same choice.
        if (const auto map = MapScreenScript::Existing()) {
            map->SetMapMarkerForQuest(*npc);
        } else {
            QuestManager::TrackQuest(*npc);
        }
    }
    if (clearMarkerBtn) clearMarkerBtn->SetActive(true);
    // Runs after the marker has been set, since the button's state is worked out from the saved
    // marked quest.
    ShowTrackButton();
}

void QuestJournal::ClearMapMarker() {
    if (const auto map = MapScreenScript::Existing()) {
        map->ClearMapMarker();
    } else {
        QuestManager::ClearTracker();
    }
    if (clearMarkerBtn) clearMarkerBtn->SetActive(false);
    ShowTrackButton();
}

void QuestJournal::OpenMarkQuestNotAvailablePopUp() {
    if (markQuestNotAvailablePopUp) markQuestNotAvailablePopUp->OpenMenu();
}

void QuestJournal::CloseMarkQuestNotAvailablePopUp() {
    if (markQuestNotAvailablePopUp) markQuestNotAvailablePopUp->CloseMenu();
}

// Drops a quest ID left from an earlier popup and hides the popup's object directly. The clear
// button is shown only if the save holds a marked quest.
void QuestJournal::ResetMarkQuestPopup() {
    markQuestID.clear();
    markQuestPopUp->GetObject().SetActive(false);
    if (clearMarkerBtn)
        clearMarkerBtn->SetActive(!OfflineDataManager::Instance()->playerMarkedQuestID.empty());
    ShowTrackButton();
}

namespace {

/// The quest of the chain that the player is on: started and not claimed.
const QuestNPC* OngoingQuest(const QuestNPCHolder* chain) {
    // Progress is looked up by the ID of the chain's first quest, and the quest returned is the
    // one named in the ongoing record, which may be a later one. The result is null without a
    // chain, a manager or a started quest.
    const auto quests = QuestManager::Existing();
    if (!chain || !quests) return nullptr;
    const QuestData* ongoing = quests->GetQuestDataOngoingProgress(chain->First().QuestID);
    if (!ongoing || !ongoing->IsQuestStarted()) return nullptr;
    return quests->GetQuestNPC(ongoing->QuestID);
}

}  // namespace

void QuestJournal::ShowTrackButton() {
    if (!trackBtn) return;
    const QuestJournalMainSideQuestPanel* panel = CurrentPanel();
    const QuestNPC* quest = panel ? OngoingQuest(panel->SelectedChain()) : nullptr;
    // Shown only while the selected chain has an ongoing quest that isn't the marked one already.
    // The null test comes first because the comparison reads the quest's ID.
    trackBtn->SetActive(quest && OfflineDataManager::Instance()->playerMarkedQuestID != quest->QuestID);
}

void QuestJournal::OnClickTrackSelectedChain() {
    const QuestJournalMainSideQuestPanel* panel = CurrentPanel();
    // Looks the quest up again instead of relying on the button's state, so a click after the
    // quest has ended does nothing.
    const QuestNPC* quest = panel ? OngoingQuest(panel->SelectedChain()) : nullptr;
    if (!quest) return;
    // Quests that can't be marked get a notice instead of the confirmation popup, so their ID
    // never reaches markQuestID from here.
    if (quest->markableType == QuestMarkableTypeEnum::NotMarkable) return OpenMarkQuestNotAvailablePopUp();
    ShowMarkQuestPopup(quest->QuestID, quest->IsQuestAvailableTime());
}

// Selects the chain in the panel of the given type without switching tabs. The track button still
// follows the open tab, even if the selection was made in another panel.
void QuestJournal::SelectQuestChain(QuestType panel, const QuestNPCHolder& holder) {
    switch (panel) {
        case QuestType::MainQuest:
            mainQuest->SelectQuestChain(holder);
            break;
        case QuestType::SideQuest:
            sideQuest->SelectQuestChain(holder);
            break;
        case QuestType::RelationshipQuest:
            relationshipQuest->SelectQuestChain(holder);
            break;
    }
    ShowTrackButton();
}

}  // namespace varuk
