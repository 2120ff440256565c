/*
 * Shows one quest on the HUD: its chain's name, description, icons and progress. SetQuestDisplay
 * chooses the quest, then either draws it in full and begins to listen, or shows the finished look
 * if it is the claimed last quest of its chain. From then on, progress on that quest redraws only
 * what may have changed. The remembered quest ID links these paths, and the listeners are dropped
 * on finishing and on destruction.
 */
#include "quests/journal/MarkedQuestHUD.h"

#include <algorithm>

#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "quests/manager/QuestManager.h"
#include "quests/npc/NPCQuestScript.h"
#include "ui/text/LanguageText.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

void MarkedQuestHUD::Describe(Type<MarkedQuestHUD>& type) {
    using Self = MarkedQuestHUD;
    type.Field("questName", &Self::questName).Required();
    type.Field("questDescription", &Self::questDescription).Required();
    type.Field("objectiveBGImages", &Self::objectiveBGImages);
    type.Field("objectiveImages", &Self::objectiveImages);
    type.Field("progressPanel", &Self::progressPanel).Required();
    type.Field("questProgress", &Self::questProgress).Required();
    type.Field("questProgressBar", &Self::questProgressBar).Required();
    type.Field("checkList", &Self::checkList).Required();
    type.State("_questID", &Self::_questID);
}
VARUK_REGISTER(MarkedQuestHUD);

namespace {

/// Whether a townsperson in the scene hands out this quest now, so that it is taken by talking to them.
bool IsOfferedByAGiver(const QuestManager& quests, const std::string& questID) {
    // During the tutorial no quest counts as on offer, so the hint to take it first stays away.
    if (quests.IsInTutorial()) return false;
    for (const auto& giver : World::Current().FindAll<NPCQuestScript>()) {
        if (giver->GetCurrQuestID() == questID && !giver->IsQuestStarted()) return true;
    }
    return false;
}

}  // namespace

void MarkedQuestHUD::SetQuestDisplay(const std::string& questID) {
    // Stored before the manager is looked up, so the choice is remembered even when there is no
    // manager yet.
    _questID = questID;
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    const QuestNPC* npc = quests->GetQuestNPC(questID);
    const bool isLastInChain = npc && npc->NextQuestID.empty();
    const QuestData* data = quests->GetQuestData(questID);
    if (data && data->isClaimed) {
        // A claimed quest that has a successor leaves the display as it stands; only the end of a
        // chain gets the finished look.
        if (!isLastInChain) return;
        questName->SetStringIDText(quests->GetQuestChainName(questID));
        SetQuestFinish();
        // Progress reported later would otherwise redraw the quest over its finished look.
        StopListening();
        return;
    }
    RefreshDisplay(false);
    Listen();
}

void MarkedQuestHUD::RefreshDisplay(bool onlyRefreshProgress) {
    const auto quests = QuestManager::Existing();
    if (_questID.empty() || !quests) return;
    const QuestNPC* npc = quests->GetQuestNPC(_questID);
    const QuestData* data = quests->GetQuestData(_questID);
    if (!npc || !data) return;

    checkList->SetActive(false);
    // Its place or its night counts only once it is taken, so a quest still on offer says where to go first.
    const bool notTaken = data->CurrentProgress < 0 && IsOfferedByAGiver(*quests, _questID);
    // A progress refresh rebuilds the description only when the hint has to appear or go. When
    // progress rises from -1 to 0, notTaken turns false while _showsNotTaken is still true, so the
    // text is set again without the hint.
    if (!onlyRefreshProgress || notTaken != _showsNotTaken) {
        _showsNotTaken = notTaken;
        questDescription->SetStringIDText(
            npc->questDescStringID, quests->HudSubstitutes(*npc), {},
            notTaken ? "<br><size=90%><color=ui-turmeric>" + Translate("quest-hud-not-taken")
                     : std::string());
    }
    if (!onlyRefreshProgress) {
        questName->SetStringIDText(quests->GetQuestChainName(_questID));
        const std::vector<const Sprite*> icons = npc->GetQuestIcons();
        for (std::size_t i = 0; i < objectiveImages.size(); ++i) {
            // Slots beyond the icons, or with a null icon, are hidden along with their background:
            // two icons in three slots leave the third dark.
            const bool shown = i < icons.size() && icons[i];
            if (shown) objectiveImages[i]->SetSprite(icons[i]);
            objectiveImages[i]->GetObject().SetActive(shown);
            if (i < objectiveBGImages.size() && objectiveBGImages[i]) objectiveBGImages[i]->SetActive(shown);
        }
    }

    if (npc->hideProgress || data->CurrentProgress < 0) {
        progressPanel->SetActive(false);
        return;
    }
    const int maximum = npc->MaxProgress;
    questProgress->SetText(fmt::format("{}/{}", data->CurrentProgress, maximum));
    // A maximum of 0 is divided as 1, and the clamp keeps the bar within its range: 7 of 5 reads
    // "7/5" but fills the bar to 1, not 1.4.
    questProgressBar->SetFraction(std::clamp(
        static_cast<float>(data->CurrentProgress) / static_cast<float>(std::max(maximum, 1)), 0.0f, 1.0f));
    progressPanel->SetActive(true);
}

void MarkedQuestHUD::SetQuestFinish() {
    checkList->SetActive(true);
    // The finish text below replaces the description, hint included, so the flag must match for
    // the next comparison.
    _showsNotTaken = false;
    progressPanel->SetActive(false);
    for (const auto& image : objectiveImages) image->GetObject().SetActive(false);
    for (const auto& background : objectiveBGImages) {
        if (background) background->SetActive(false);
    }
    questDescription->SetStringIDText("quest-finish-desc");
}

void MarkedQuestHUD::AddProgressListener(const std::string& questID) {
    if (questID == _questID) RefreshDisplay(true);
}

void MarkedQuestHUD::Listen() {
    // SetQuestDisplay comes here for each quest it shows; the flag keeps the handlers from being
    // added twice.
    if (listening) return;
    listening = true;
    if (const auto quests = QuestManager::Existing()) {
        quests->OnAddProgress.Add(this, &MarkedQuestHUD::AddProgressListener);
    }
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnDayStartEvent.Add(this, &MarkedQuestHUD::SetQuestStateListener);
        clock->OnNightStartEvent.Add(this, &MarkedQuestHUD::SetQuestStateListener);
    }
}

void MarkedQuestHUD::StopListening() {
    listening = false;
    if (const auto quests = QuestManager::Existing()) quests->OnAddProgress.Remove(this);
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnDayStartEvent.Remove(this);
        clock->OnNightStartEvent.Remove(this);
    }
}

void MarkedQuestHUD::OnDestroy() {
    // The handlers point at this object, so they must be gone before it is.
    StopListening();
}

}  // namespace varuk
