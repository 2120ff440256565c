/*
 * Builds the achievement screen, with a card for each group and a row in it for each of the
 * group's achievements. The first open sorts the manager's list into groups and spawns the cards;
 * each open then refreshes them from the manager's records, so the rows keep no progress of their
 * own. A claim goes from a row to the manager and, if it succeeds, back through `onClaimed` to the
 * row's card. Rows and groups hold pointers into the manager's list, which must stay in place
 * while they are used.
 */
#include "progression/achievements/UIAchievementScript.h"

#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Null without a manager or a record; the callers take that as no progress and not claimed.
const SaveAchievementData* RecordOf(const AchievementData& data) {
    const auto achievements = AchievementManager::Existing();
    return achievements ? achievements->GetSaveData(data.achievementID) : nullptr;
}

bool IsDone(const AchievementData& data) {
    const SaveAchievementData* record = RecordOf(data);
    return record && record->progress >= data.achievementMax;
}

}  // namespace

void UIAchievementObjective::Describe(Type<UIAchievementObjective>& type) {
    using Self = UIAchievementObjective;
    type.Field("bar", &Self::bar).Required();
    type.Field("barFill", &Self::barFill).Required();
    type.Field("progressText", &Self::progressText).Required();
    type.Field("rewardIcon", &Self::rewardIcon).Required();
    type.Field("rewardText", &Self::rewardText).Required();
    type.Field("claimButton", &Self::claimButton).Required();
    type.Field("claimedMarker", &Self::claimedMarker).Required();
    type.Field("rewardPreviewButton", &Self::rewardPreviewButton).Required();
    type.Operation("OnClaimClickButton", &Self::OnClaimClickButton);
}
VARUK_REGISTER(UIAchievementObjective);

void UIAchievementObjective::Set(const AchievementData& achievement, Color barColor) {
    data = &achievement;
    bar->SetRange(0, static_cast<float>(achievement.achievementMax));
    barFill->SetColor(barColor);
    // The row shows the first reward alone, while `Claim` gives all of them.
    const RewardData& reward = achievement.rewards.at(0);
    rewardIcon->SetSprite(reward.spriteImg());
    rewardText->SetPlainText(reward.nameFinal());
    RefreshObjective();
    GetObject().SetActive(true);
}

bool UIAchievementObjective::IsClaimed() const {
    const SaveAchievementData* record = data ? RecordOf(*data) : nullptr;
    return record && record->claimed;
}

void UIAchievementObjective::RefreshObjective() {
    if (!data) return;
    const SaveAchievementData* record = RecordOf(*data);
    const int progress = record ? record->progress : 0;
    const int max = data->achievementMax;
    if (data->hideProgress) {
        bar->SetRange(0, 1);
        bar->SetValue(progress >= max ? 1.0f : 0.0f);
        progressText->SetPlainText(progress >= max ? "1/1" : "0/1");
    } else {
        bar->SetRange(0, static_cast<float>(max));
        bar->SetValue(static_cast<float>(progress));
        // Progress can pass the maximum, as the last addition is not cut off: 14 of 10 reads
        // 10/10.
        progressText->SetPlainText(fmt::format("{}/{}", std::min(progress, max), max));
    }
    const bool claimed = record && record->claimed;
    // Exactly one of the three shows: the marker once claimed, the claim button at full progress,
    // and the preview button before that.
    claimedMarker->SetActive(claimed);
    claimButton->SetActive(!claimed && progress >= max);
    rewardPreviewButton->SetActive(!claimed && progress < max);
}

void UIAchievementObjective::OnClaimClickButton() {
    const auto achievements = AchievementManager::Existing();
    // `Claim` makes its own checks, so a press on an unfinished or already claimed row changes
    // nothing and raises no event.
    if (!data || !achievements || !achievements->Claim(data->achievementID)) return;
    RefreshObjective();
    onClaimed.Raise();
}

void UIAchievementCard::Describe(Type<UIAchievementCard>& type) {
    using Self = UIAchievementCard;
    type.Field("title", &Self::title).Required();
    type.Field("description", &Self::description).Required();
    type.Field("rows", &Self::rows).Required();
    type.Field("finishPanel", &Self::finishPanel).Required();
    type.Field("objectiveTemplate", &Self::objectiveTemplate).Required();
    type.Field("colorList", &Self::colorList).Required();
}
VARUK_REGISTER(UIAchievementCard);

void UIAchievementCard::SetUp(std::vector<const AchievementData*> achievements, AchievementGroup group) {
    cardID = group;
    // The list must not be empty. Its first achievement gives the whole card its title and
    // description.
    const AchievementData& first = *achievements.at(0);
    title->SetStringIDText(EnumName(first.achievementID));
    description->SetStringIDText(AchievementDescriptionID(first.achievementID));
    finishPanel->SetActive(false);
    objectives.InitializePooled(
        std::ssize(achievements), objectiveTemplate, rows.Get(),
        [&](int index, UIAchievementObjective& row) {
            // Rows past the end of `colorList` share its last colour: with three colours, index 3
            // gives min(3, 2) = 2. The list needs at least one.
            const size_t color = std::min<size_t>(index, colorList.size() - 1);
            row.Set(*achievements[index], colorList.at(color));
        },
        {},
        [this](UIAchievementObjective& row) { row.onClaimed.Add(this, &UIAchievementCard::RefreshCard); });
    RefreshCard();
}

bool UIAchievementCard::IsCompleted() const {
    for (int index = 0; index < objectives.Count(); ++index) {
        if (!objectives[index]->IsClaimed()) return false;
    }
    // Without rows the loop finds nothing unclaimed, so the count keeps an empty card from passing
    // as completed.
    return objectives.Count() > 0;
}

void UIAchievementCard::RefreshCard() {
    for (int index = 0; index < objectives.Count(); ++index) objectives[index]->RefreshObjective();
    finishPanel->SetActive(IsCompleted());
}

void UIAchievementScript::Describe(Type<UIAchievementScript>& type) {
    using Self = UIAchievementScript;
    type.Base<PanelScreen>();
    type.Field("grid", &Self::grid).Required();
    type.Field("cardTemplate", &Self::cardTemplate).Required();
    type.Field("counterText", &Self::counterText).Required();
    type.Field("openEye", &Self::openEye).Required();
    type.Field("closedEye", &Self::closedEye).Required();
    type.State("visibleAll", &Self::visibleAll);
    type.State("totalAchievement", &Self::totalAchievement);
    type.Operation("OnEyeClickButton", &Self::OnEyeClickButton);
}
VARUK_REGISTER(UIAchievementScript);

bool UIAchievementScript::IsGroupVisible(const std::vector<const AchievementData*>& achievements) {
    // Each overrides the one before, so the last decides.
    bool visible = true;
    // A plain first tier followed by a hidden last one hides the whole card. If that last one has
    // `showHiddenWhenComplete`, the card appears once its progress is full, claimed or not.
    for (const AchievementData* achievement : achievements) {
        if (!achievement->isHidden) {
            visible = true;
        } else {
            visible = achievement->showHiddenWhenComplete && IsDone(*achievement);
        }
    }
    return visible;
}

void UIAchievementScript::OnOpen() {
    Initialize();
    Refresh();
}

void UIAchievementScript::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    const auto achievements = AchievementManager::Existing();
    if (!achievements) return;
    // `order` and `groups` run in step, by first appearance, and `cards` follows them. A1, B1, A2
    // gives the order A, B and the groups {A1, A2} and {B1}; `Refresh` pairs a card with its group
    // by index.
    std::vector<AchievementGroup> order;
    for (const AchievementData& achievement : achievements->ListAchievementData()) {
        const auto at = std::ranges::find(order, achievement.group);
        if (at == order.end()) {
            order.push_back(achievement.group);
            groups.push_back({&achievement});
        } else {
            groups[at - order.begin()].push_back(&achievement);
        }
    }
    for (size_t index = 0; index < groups.size(); ++index) {
        const Handle<UIAchievementCard> card = cardTemplate.Spawn({.parent = grid.Get()});
        card->SetUp(groups[index], order[index]);
        const bool visible = IsGroupVisible(groups[index]);
        card->GetObject().SetActive(visible);
        // Counts visible groups, not achievements: a card with three rows adds 1.
        totalAchievement += visible ? 1 : 0;
        cards.push_back(card);
    }
    visibleAll = true;
}

void UIAchievementScript::Refresh() {
    const auto achievements = AchievementManager::Existing();
    for (size_t index = 0; index < cards.size(); ++index) {
        const bool visible = IsGroupVisible(groups[index]);
        cards[index]->RefreshCard();
        // The group's own rule comes first, and an open eye does not bring back a group it hides.
        // With the eye closed, a card leaves once all its rows are claimed; one with a reward
        // still to claim stays.
        cards[index]->GetObject().SetActive(visible && (visibleAll || !cards[index]->IsCompleted()));
    }
    // Comes from the manager's list rather than from the cards on show, so the eye does not change
    // the figure.
    const int completed = achievements ? achievements->GetAchievementGroupCompletedAmount() : 0;
    counterText->SetPlainText(fmt::format("{} / {}", completed, totalAchievement));
    openEye->SetActive(visibleAll);
    closedEye->SetActive(!visibleAll);
}

void UIAchievementScript::OnEyeClickButton() {
    // `Initialize` sets the flag on the first open only, so the choice holds when the screen is
    // opened again.
    visibleAll = !visibleAll;
    Refresh();
}

}  // namespace varuk
