/*
 * Builds the cards of the phone's challenge app and keeps them in order. OnStart, a scene load and
 * OnOpen can each call Build; the first call that finds a BusinessTierSystem does the work, and
 * hasInit turns the later ones away. From then on the events of the rank and daily managers lead
 * to the Sort methods, which move the existing cards instead of making new ones. Claims change the
 * manager first and sort afterwards. IsAnythingToClaim decides both the dot of this screen and the
 * one on the app icon.
 */
#include "progression/challenges/ChallengeAppSmartphoneUiScreen.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/rank/ChallengeMarker.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/challenges/TaskCards.h"
#include "quests/cards/QuestCard.h"
#include "quests/manager/QuestManager.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/controls/LayoutRefreshers.h"
#include "ui/hud/GameHud.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Position and rotation are reset after spawning, while the scale stays as the template has it.
Object& Place(const Template& source, Object& parent) {
    Object& made = source.Spawn({.parent = &parent});
    made.SetLocalPosition(Vec3(0));
    made.SetLocalRotation(Quat(1, 0, 0, 0));
    return made;
}

// The parent is set before the sibling index, because the index counts among the children of the
// new parent.
void PlaceAt(Object& object, Object& parent, int index) {
    object.SetParent(&parent, Keep::LocalPose);
    object.SetSiblingIndex(index);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace

void ChallengeAppSmartphoneUiScreen::Describe(Type<ChallengeAppSmartphoneUiScreen>& type) {
    using Self = ChallengeAppSmartphoneUiScreen;
    type.Base<PanelScreen>();
    type.Field("allCardParent", &Self::allCardParent).Required();
    type.Field("allCardPanelRebuildLayout", &Self::allCardPanelRebuildLayout);
    type.Field("rankChallengeCardGroupTemplate", &Self::rankChallengeCardGroupTemplate).Required();
    type.Field("rankChallengeCardTemplate", &Self::rankChallengeCardTemplate).Required();
    type.Field("hiddenAllRankChallengeCardParent", &Self::hiddenAllRankChallengeCardParent).Required();
    type.Field("allRankChallengeCardDevider", &Self::allRankChallengeCardDevider);
    type.Field("allRankChallengeScroll", &Self::allRankChallengeScroll);
    type.Field("rankUpAnim", &Self::rankUpAnim).Required();
    type.Field("rankUpText", &Self::rankUpText).Required();
    type.Field("rankUpRewardText", &Self::rankUpRewardText).Required();
    type.Field("rankUpOkBtn", &Self::rankUpOkBtn).Required();
    type.Field("dailyChallengeCardGroupHeader", &Self::dailyChallengeCardGroupHeader).Required();
    type.Field("dailyChallengeCardTemplate", &Self::dailyChallengeCardTemplate).Required();
    type.Field("redIndicator", &Self::redIndicator);
    type.State("hasInit", &Self::hasInit);
    type.Operation("TrackChallenge", &Self::TrackChallenge);
    type.Operation("TrackDaily", &Self::TrackDaily);
    type.Operation("UntrackBtn", &Self::UntrackBtn);
    type.Operation("ClaimRank", &Self::ClaimRank);
    type.Operation("OnClickRankUpOkBtn", &Self::OnClickRankUpOkBtn);
    type.Operation("CheckRedNotification", &Self::CheckRedNotification);
}
VARUK_REGISTER(ChallengeAppSmartphoneUiScreen);

void ChallengeAppSmartphoneUiScreen::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] { Build(); });
    // The phone is kept from the town to the old town and back, but each scene has ranks and daily challenges
    // of its own, which the cards point into. Cards are made again where the app is shown, so that they are
    // awake when they are placed.
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        // Only a Single load replaces the scene. After any other load the cards still belong to
        // the ranks in play and are kept.
        if (mode != LoadMode::Single) return;
        ClearCards();
        GameManager::WaitUntilInitialize(this, [this] {
            // If the app is hidden, no cards are made here; hasInit is false after ClearCards, so
            // the next OnOpen builds them. The dot is updated in both cases.
            if (GetObject().IsActive()) Build();
            CheckRedNotification();
        });
    });
}

// Cards that went with their scene are skipped by the handle test. The lists must be emptied as
// well, since Build appends to them and SortChallengeCard uses each group without testing it.
// Resetting hasInit lets Build run again.
void ChallengeAppSmartphoneUiScreen::ClearCards() {
    for (const Handle<QuestCardGroup>& group : allRankChallengeCardGroupList)
        if (group) group->GetObject().Destroy();
    allRankChallengeCardGroupList.clear();
    for (const Handle<TaskCard>& card : dailyChallengeCardGroupHeader->questCardsList)
        if (card) card->GetObject().Destroy();
    dailyChallengeCardGroupHeader->questCardsList.clear();
    hasInit = false;
}

void ChallengeAppSmartphoneUiScreen::Build() {
    const auto rank = BusinessTierSystem::Existing();
    // Without a rank system hasInit stays false, so a later call can try again. After a finished
    // build this stops a second set of cards and listeners.
    if (!rank || hasInit) return;
    const int tierCount = static_cast<int>(rank->tiers.size());
    const auto makeGroup = [&](int level, const BusinessTierContainer* tier) -> QuestCardGroup& {
        QuestCardGroup& group = *Place(*rankChallengeCardGroupTemplate, *allCardParent).Get<QuestCardGroup>();
        allRankChallengeCardGroupList.push_back(group);
        group.Init(level, tier, *this);
        return group;
    };
    // Groups are made from the highest rank down, and SortChallengeCard keeps that order among the
    // ranks done. The entry tiers[n] holds the challenges worked on at rank n. With 5 tiers, group
    // 5 comes first and has no tier, as no entry follows the last one; groups 4 to 1 then take
    // tiers[4] to tiers[1].
    makeGroup(tierCount, nullptr);
    for (int level = tierCount - 1; level >= 1; --level) {
        const BusinessTierContainer& tier = rank->tiers[level];
        QuestCardGroup& group = makeGroup(level, &tier);
        for (std::size_t c = 0; c < tier.challenges.size(); ++c) {
            // Made where it is awake, so that its own set-up is over before the group places it.
            QuestCard& card = *Place(*rankChallengeCardTemplate, *allCardParent).Get<QuestCard>();
            PlaceAt(card.GetObject(), group.CardPanel(), static_cast<int>(c));
            group.questCardsList.push_back(card);
            // The place in the panel counts from 0, the number given to the card from 1: the first
            // challenge sits at index 0 and is number 1.
            card.AssignCard(level, tier.challenges[c], static_cast<int>(c) + 1);
        }
    }
    // Subscribed here and not in OnStart, because each scene brings managers of its own and Build
    // runs again for them.
    rank->OnChallengedProgressed.Add(this, &ChallengeAppSmartphoneUiScreen::SortRankListener);
    rank->OnXpChanged.Add(this, &ChallengeAppSmartphoneUiScreen::SortRankListener);
    if (const auto daily = DailyChallengeManager::Existing()) {
        daily->OnChallengeProgressed.Add(this, &ChallengeAppSmartphoneUiScreen::SortDailyListener);
        daily->OnResetTimeProgressed.Add(this, &ChallengeAppSmartphoneUiScreen::SortDailyListener);
    }
    rankUpAnim->GetObject().SetActive(false);

    TaskCardGroup& dailyGroup = *dailyChallengeCardGroupHeader;
    dailyGroup.Init(*this);
    dailyGroup.GetObject().SetLocalPosition(Vec3(0));
    if (const auto daily = DailyChallengeManager::Existing()) {
        // One card for each active daily challenge. Without a daily manager the group stays empty.
        for (std::size_t i = 0; i < daily->activeChallengesList.size(); ++i) {
            dailyGroup.questCardsList.push_back(
                *Place(*dailyChallengeCardTemplate, dailyGroup.CardPanel()).Get<TaskCard>());
        }
    }
    // Sorting waits until every group exists. Up to here even the future ranks lie under
    // allCardParent, and this call moves them to the hidden parent.
    SortChallengeCard(true);
    SortDailyCard();
    dailyGroup.HideQuestCardPanel();
    hasInit = true;
    ShowDailyGroup();
    CheckRedNotification();
}

// The phone's dot follows as well, so that it is right whenever the phone comes out.
void ChallengeAppSmartphoneUiScreen::SortRankListener() {
    SortChallengeCard(true);
    CheckRedNotification();
}

void ChallengeAppSmartphoneUiScreen::SortDailyListener() {
    SortDailyCard();
    CheckRedNotification();
}

void ChallengeAppSmartphoneUiScreen::OnDestroy() {
    // Either manager may already be gone when the phone is destroyed, so each is looked up before
    // its events are released.
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->OnChallengedProgressed.Remove(this);
        rank->OnXpChanged.Remove(this);
    }
    if (const auto daily = DailyChallengeManager::Existing()) {
        daily->OnChallengeProgressed.Remove(this);
        daily->OnResetTimeProgressed.Remove(this);
    }
}

void ChallengeAppSmartphoneUiScreen::OnOpen() {
    if (!hasInit) Build();
    // Build may have found no rank system, and then there is nothing to sort.
    if (!hasInit) return;
    SortAllCards();
    ShowDailyGroup();
}

void ChallengeAppSmartphoneUiScreen::ShowDailyGroup() {
    dailyChallengeCardGroupHeader->GetObject().SetActive(CurrentBusinessRank() > 1);
}

// Splits the groups by rank and lays them out again. With 5 tiers at rank 3, group 3 goes to index
// 0, the divider to 1, and groups 2 and 1 to 2 and 3, while groups 5 and 4 go to the hidden
// parent. With collapseCardGroup set, every group is folded too; without it, open groups are left
// as they are.
void ChallengeAppSmartphoneUiScreen::SortChallengeCard(bool collapseCardGroup) {
    const int rank = CurrentBusinessRank();
    std::vector<QuestCardGroup*> current, completed, future;
    for (const Handle<QuestCardGroup>& group : allRankChallengeCardGroupList) {
        group->Header().RefreshHeader();
        group->SortChallengeCard();
        if (collapseCardGroup) group->HideQuestCardPanel();
        const int level = group->Header().LaundryLevel();
        (level == rank ? current : level < rank ? completed : future).push_back(group.Get());
    }
    int index = 0;
    for (QuestCardGroup* group : current) PlaceAt(group->GetObject(), *allCardParent, index++);
    // The divider stands between the current rank and those done, so it is hidden when either side
    // is empty. It then takes no index, and the groups follow one another without a gap.
    const bool hasDivider = !current.empty() && !completed.empty();
    if (!allRankChallengeCardDevider.empty() && allRankChallengeCardDevider[0]) {
        Object& divider = *allRankChallengeCardDevider[0];
        divider.SetActive(hasDivider);
        if (hasDivider) PlaceAt(divider, *allCardParent, index++);
    }
    for (QuestCardGroup* group : completed) PlaceAt(group->GetObject(), *allCardParent, index++);
    for (QuestCardGroup* group : future) PlaceAt(group->GetObject(), *hiddenAllRankChallengeCardParent, 0);
    if (allCardPanelRebuildLayout) allCardPanelRebuildLayout->RebuiltLayout();
}

void ChallengeAppSmartphoneUiScreen::SortDailyCard() {
    dailyChallengeCardGroupHeader->SortCard();
    if (allCardPanelRebuildLayout) allCardPanelRebuildLayout->RebuiltLayout();
}

void ChallengeAppSmartphoneUiScreen::SortAllCards() {
    SortChallengeCard(true);
    SortDailyCard();
}

// SortAllCards collapses the rank groups, so choosing what to track also folds the list. The same
// holds for TrackDaily and UntrackBtn.
void ChallengeAppSmartphoneUiScreen::TrackChallenge() {
    MarkChallenges(GameHud::kRankChallengeID);
    SortAllCards();
}

void ChallengeAppSmartphoneUiScreen::TrackDaily() {
    MarkChallenges(GameHud::kDailyChallengeID);
    SortAllCards();
}

void ChallengeAppSmartphoneUiScreen::UntrackBtn() {
    ClearMarkedTarget();
    SortAllCards();
}

void ChallengeAppSmartphoneUiScreen::TrackQuest(const QuestNPCHolder& holder) {
    if (const auto quests = QuestManager::Existing()) quests->MarkQuestChain(holder);
}

// Tries the rank-up first, then sorts so that the new current rank moves to the top. The sort
// leaves open groups open, and it runs even when no rank was reached. Past the early return the
// rank system is known to exist, because isRankedUp is false without it.
void ChallengeAppSmartphoneUiScreen::ClaimRank() {
    const auto rank = BusinessTierSystem::Existing();
    const bool isRankedUp = rank && rank->CheckTierUp();
    SortChallengeCard(false);
    // Only a rank that was reached has a panel to show.
    if (!isRankedUp) return;
    // The button stays hidden until the opening animation reports its end, so the panel cannot be
    // closed while it is still opening.
    rankUpOkBtn->SetActive(false);
    rankUpText->SetPlainText(std::to_string(rank->CurrRank()));
    // Ranks count from 1 and tiers from 0, so on reaching rank 3 the reward comes from tiers[2],
    // the entry whose challenges were shown at rank 2.
    const BusinessTierContainer& reached = rank->tiers[rank->CurrRank() - 1];
    const std::string reward = GameManager::Existing()->GetFormattedCurrency(
        reached.RewardType(), reached.RewardAmt(), {.includeCurrencyName = true, .roundToNoDecimals = true});
    rankUpRewardText->SetPlainText("+" + reward);
    rankUpAnim->GetObject().SetActive(true);
    rankUpAnim->AnimationOpen({.onDoneAnimating = [this] { rankUpOkBtn->SetActive(true); }});
    PlaySFX("Claim Reward HP");
}

void ChallengeAppSmartphoneUiScreen::OnClickRankUpOkBtn() {
    rankUpOkBtn->SetActive(false);
    rankUpAnim->ButtonAnimationClose();
}

void ChallengeAppSmartphoneUiScreen::ClaimRewardDailyChallenge(DailyChallengeObjEnum objective) {
    const auto daily = DailyChallengeManager::Existing();
    // A result of 0 or less means that nothing was paid, so there is neither a new sort nor a
    // sound.
    if (!daily || daily->ClaimCompletedChallengeReward(objective) <= 0) return;
    SortDailyCard();
    PlaySFX("Claim Reward HP");
}

void ChallengeAppSmartphoneUiScreen::RefreshAllLayouts() {
    if (allCardPanelRebuildLayout) allCardPanelRebuildLayout->RebuiltLayout(2);
}

// Static, and reads only the managers, so the icon's dot can ask before this screen has built any
// cards. A rank to claim is enough at any rank; the daily challenges are looked at only when there
// is none.
bool ChallengeAppSmartphoneUiScreen::IsAnythingToClaim() {
    const auto rank = BusinessTierSystem::Existing();
    if (rank && rank->IsChallengesAvailable()) return true;
    // Below rank 2 the daily challenges are not in the app, so they cannot be what the dot points to.
    const auto daily = DailyChallengeManager::Existing();
    return daily && CurrentBusinessRank() > 1 && !daily->IsAllDailyChallengesClaimed();
}

void ChallengeAppSmartphoneUiScreen::CheckRedNotification() {
    if (redIndicator) redIndicator->SetActive(IsAnythingToClaim());
}

void ChallengeAppRedDot::Describe(Type<ChallengeAppRedDot>& type) {
    type.Field("dot", &ChallengeAppRedDot::dot).Required();
}
VARUK_REGISTER(ChallengeAppRedDot);

// Asked each time the icon is enabled. This class does not listen for progress, so a change made
// while the icon stays in view is picked up at the next enable.
void ChallengeAppRedDot::OnEnable() {
    dot->SetActive(ChallengeAppSmartphoneUiScreen::IsAnythingToClaim());
}

}  // namespace varuk
