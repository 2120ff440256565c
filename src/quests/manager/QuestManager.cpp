/*
 * Moves quests through their progress and passes the changes on to listeners, the tracker and the
 * save. LoadQuestData must come first: it builds QuestDatas in the order of _questNPCHolderList,
 * and HolderOf relies on the shared positions. A quest then goes through StartQuest,
 * AddQuestProgress or SetQuestProgressValue, and ClaimCompletedQuest, while SaveQuestData copies
 * the records back for storage. Claiming a quest and paying its rewards are separate facts:
 * isClaimed lies in the record, payment in the save's redeemedQuestRewardsList, so rewards can
 * wait for ClaimAllAvailableQuestRewards.
 */
#include "quests/manager/QuestManager.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

// SkipTutorial looks each of these up as a QuestID and passes over an id without a record in
// silence, so a tutorial quest renamed in content must be renamed here as well.
const std::vector<std::string> kTutorialQuestIDs = {
    "tutorial-1",  "tutorial-2",  "tutorial-3",   "tutorial-4",  "tutorial-4.2", "tutorial-4.3",
    "tutorial-5",  "tutorial-6",  "tutorial-6.5", "tutorial-7",  "tutorial-8",   "tutorial-9",
    "tutorial-10", "tutorial-11", "tutorial-12",  "tutorial-13", "tutorial-14",  "tutorial-15",
    "tutorial-16", "tutorial-17", "tutorial-18",
};

void QuestManager::Describe(Type<QuestManager>& type) {
    type.Field("_questNPCHolderList", &QuestManager::_questNPCHolderList);
    type.Field("questLogItemColor", &QuestManager::questLogItemColor);
    type.Field("questLogNPCColor", &QuestManager::questLogNPCColor);
    type.Field("questLogNormalColor", &QuestManager::questLogNormalColor);
    type.Field("questLogImportantColor", &QuestManager::questLogImportantColor);
    type.Field("questLogPlaceColor", &QuestManager::questLogPlaceColor);
    type.Field("questLogKpColor", &QuestManager::questLogKpColor);
    type.Field("questLogCrystalColor", &QuestManager::questLogCrystalColor);
    type.Field("questHUDItemColor", &QuestManager::questHUDItemColor);
    type.Field("questHUDNPCColor", &QuestManager::questHUDNPCColor);
    type.Field("questHUDNormalColor", &QuestManager::questHUDNormalColor);
    type.Field("questHUDImportantColor", &QuestManager::questHUDImportantColor);
    type.Field("questHUDPlaceColor", &QuestManager::questHUDPlaceColor);
    type.Field("questHUDKpColor", &QuestManager::questHUDKpColor);
    type.Field("questHUDCrystalColor", &QuestManager::questHUDCrystalColor);
    type.Field("OnNewQuestLevelReached", &QuestManager::OnNewQuestLevelReached);
    type.State("isInTutorial", &QuestManager::isInTutorial);
    type.Operation("StartQuest", &QuestManager::StartQuest);
    type.Operation("AddQuestProgress", &QuestManager::AddQuestProgress);
    type.Operation("ClaimCompletedQuest", &QuestManager::ClaimCompletedQuest);
    // The cast picks the overload that takes a chain id, as the bare name would be ambiguous.
    type.Operation("ClaimAllAvailableQuestRewards", static_cast<void (QuestManager::*)(std::string_view)>(
                                                        &QuestManager::ClaimAllAvailableQuestRewards));
    type.Operation("CompleteCurrentSleepQuests", &QuestManager::CompleteCurrentSleepQuests);
}
VARUK_REGISTER(QuestManager);

void QuestManager::Validate(Validation& validation) const {
    std::vector<std::string> ids;
    std::vector<std::string> chains;
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        if (!chain) continue;
        // The chain's name keys its progress.
        validation.Require(std::ranges::find(chains, chain->questChainStringID) == chains.end(),
                           "two chains are called " + chain->questChainStringID);
        chains.push_back(chain->questChainStringID);
        for (const QuestNPC& quest : chain->questNPCs) {
            // Ids must be unique across chains, not just within one: lookups by id return the
            // first match, so a second quest with the same id could not be reached.
            validation.Require(std::ranges::find(ids, quest.QuestID) == ids.end(),
                               quest.QuestID + " is defined twice");
            ids.push_back(quest.QuestID);
        }
    }
}

// Queries.

bool QuestManager::IsCompletedQuestClaimed(std::string_view questID) const {
    const QuestData* data = GetQuestData(questID);
    return data && data->IsCompletedQuestClaimed();
}

bool QuestManager::IsQuestStarted(std::string_view id) const {
    return IsQuestStarted(GetQuestData(id));
}

bool QuestManager::IsQuestComplete(std::string_view id) const {
    const QuestData* data = GetQuestData(id);
    return data && data->IsQuestComplete();
}

QuestData* QuestManager::GetQuestData(std::string_view id) {
    for (QuestDataHolder& holder : QuestDatas) {
        if (QuestData* data = holder.GetQuestData(id)) return data;
    }
    return nullptr;
}

const QuestData* QuestManager::GetQuestData(std::string_view id) const {
    return const_cast<QuestManager*>(this)->GetQuestData(id);
}

const QuestNPC* QuestManager::GetQuestNPC(std::string_view id) const {
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        const auto found = std::ranges::find(chain->questNPCs, id, &QuestNPC::QuestID);
        if (found != chain->questNPCs.end()) return &*found;
    }
    return nullptr;
}

const QuestNPCHolder* QuestManager::GetQuestChain(std::string_view id) const {
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        if (std::ranges::find(chain->questNPCs, id, &QuestNPC::QuestID) != chain->questNPCs.end())
            return chain;
    }
    return nullptr;
}

std::string QuestManager::GetQuestChainName(std::string_view id) const {
    const QuestNPCHolder* chain = GetQuestChain(id);
    return chain ? chain->questChainStringID : "";
}

const QuestDataHolder* QuestManager::GetQuestDataHolder(std::string_view questChainId) const {
    const auto found = std::ranges::find(QuestDatas, questChainId, &QuestDataHolder::questChain);
    return found == QuestDatas.end() ? nullptr : &*found;
}

// Matches by position, not by name: the third chain reads QuestDatas[2]. Before loading there are
// no entries, and the answer is null.
const QuestDataHolder* QuestManager::HolderOf(const QuestNPCHolder& chain) const {
    const auto found = std::ranges::find(_questNPCHolderList, &chain);
    const auto index = static_cast<std::size_t>(found - _questNPCHolderList.begin());
    return index < QuestDatas.size() ? &QuestDatas[index] : nullptr;
}

// Follows NextQuestID from the given quest to the first one that is not claimed. If A and B are
// claimed and C is not, asking for A returns C, whether or not C has started. Null means that a
// record is missing or that the claimed chain has run out.
const QuestData* QuestManager::GetQuestDataOngoingProgress(std::string_view id) const {
    std::string current{id};
    // A chain that content checked ends; the bound only guards against one that did not.
    for (std::size_t step = 0; step <= GetAllQuestDatas().size(); ++step) {
        const std::string next = GetQuestNext(current);
        const QuestData* data = GetQuestData(current);
        // A quest that links to itself ends its chain, and its record comes back even when it is
        // claimed. Callers that want unfinished quests must test for that themselves.
        if (next == current) return data;
        if (!data || !data->isClaimed) return data;
        if (next.empty()) return nullptr;
        current = next;
    }
    return nullptr;
}

std::string QuestManager::GetQuestNext(std::string_view id) const {
    return GetQuestNext(GetQuestNPC(id));
}

// An empty optional means that the id is unknown, while an empty list means a quest without icons.
std::optional<std::vector<const Sprite*>> QuestManager::GetQuestIcon(std::string_view id) const {
    const QuestNPC* npc = GetQuestNPC(id);
    if (!npc) return std::nullopt;
    return npc->GetQuestIcons();
}

std::string QuestManager::GetQuestDescriptionsStringID(std::string_view id) const {
    const QuestNPC* npc = GetQuestNPC(id);
    return npc ? npc->questDescStringID : "";
}

float QuestManager::GetMaxProgress(const QuestData& data) const {
    const QuestNPC* npc = GetQuestNPC(data.QuestID);
    return npc ? static_cast<float>(npc->MaxProgress) : -1;
}

std::vector<const QuestData*> QuestManager::GetAllQuestDatas() const {
    std::vector<const QuestData*> all;
    for (const QuestDataHolder& holder : QuestDatas) {
        for (const QuestData& data : holder.QuestDatas) all.push_back(&data);
    }
    return all;
}

// Takes a pointer to a bool member so that the four flag queries below share one lookup. An
// unknown id counts as the flag being off.
bool QuestManager::HasFlag(std::string_view id, bool QuestNPC::*flag) const {
    const QuestNPC* npc = GetQuestNPC(id);
    return npc && npc->*flag;
}

bool QuestManager::IsHideQuestProgress(std::string_view id) const {
    return HasFlag(id, &QuestNPC::hideProgress);
}

bool QuestManager::IsQuestPlayStartSFX(std::string_view id) const {
    return HasFlag(id, &QuestNPC::isPlayStartQuestSFX);
}

bool QuestManager::IsQuestPlayFinishSFX(std::string_view id) const {
    return HasFlag(id, &QuestNPC::isPlayFinishQuestSFX);
}

bool QuestManager::IsQuestProgressedBySleeping(std::string_view id) const {
    return HasFlag(id, &QuestNPC::questProgressedBySleeping);
}

bool QuestManager::IsQuestAvailableTime(std::string_view id) const {
    const QuestNPC* npc = GetQuestNPC(id);
    return npc && npc->IsQuestAvailableTime();
}

bool QuestManager::IsQuestLevelRequirementMet(std::string_view id) const {
    return IsQuestLevelRequirementMet(GetQuestNPC(id));
}

bool QuestManager::IsQuestLevelRequirementMet(const QuestNPC* npc) const {
    return npc && IsRequiredLevelMet(npc->minLevelRequirement);
}

// Stops at the first quest that is not claimed, so rewards behind it do not count. With the first
// quest claimed and paid and the second claimed but unpaid, the answer is true.
bool QuestManager::IsRewardAvailableToClaim(const QuestNPCHolder& holder) const {
    for (const QuestNPC& quest : holder.questNPCs) {
        const QuestData* data = GetQuestData(quest.QuestID);
        if (!data || !data->isClaimed) return false;
        if (HasRewards(quest) && !HasPaid(quest.QuestID)) return true;
    }
    return false;
}

bool QuestManager::IsRewardAvailableToClaim(std::string_view questChainID) const {
    const auto found =
        std::ranges::find(_questNPCHolderList, questChainID, &QuestNPCHolder::questChainStringID);
    return found != _questNPCHolderList.end() && IsRewardAvailableToClaim(**found);
}

// checkOnlyCompleted cuts the list at the first unclaimed quest, and checkUnclaimed leaves out
// quests already paid. Both together give what ClaimAllAvailableQuestRewards would pay now;
// neither gives the rewards of the whole chain. Equal rewards are listed separately, not added up.
std::vector<RewardData> QuestManager::GetQuestRewards(const QuestNPCHolder& holder, bool checkOnlyCompleted,
                                                      bool checkUnclaimed) const {
    std::vector<RewardData> rewards;
    for (const QuestNPC& quest : holder.questNPCs) {
        const QuestData* data = GetQuestData(quest.QuestID);
        if (checkOnlyCompleted && (!data || !data->isClaimed)) break;
        if (!HasRewards(quest) || (checkUnclaimed && HasPaid(quest.QuestID))) continue;
        rewards.insert(rewards.end(), quest.rewardsMobile.begin(), quest.rewardsMobile.end());
    }
    return rewards;
}

std::vector<RewardData> QuestManager::GetQuestRewards(std::string_view questChainID, bool checkOnlyCompleted,
                                                      bool checkUnclaimed) const {
    const auto found =
        std::ranges::find(_questNPCHolderList, questChainID, &QuestNPCHolder::questChainStringID);
    if (found == _questNPCHolderList.end()) return {};
    return GetQuestRewards(**found, checkOnlyCompleted, checkUnclaimed);
}

const std::vector<RewardData>* QuestManager::GetQuestRewards(std::string_view questID) const {
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc ? &npc->rewardsMobile : nullptr;
}

// A finished chain still counts while it has an unpaid reward. A chain whose first quest has not
// started does not count, even if that quest is available.
bool QuestManager::IsAnyQuestAvailable() const {
    return std::ranges::any_of(_questNPCHolderList, [this](const QuestNPCHolder* chain) {
        return chain->IsFirstQuestAvailable() &&
               (IsRewardAvailableToClaim(*chain) || chain->IsQuestChainActive());
    });
}

namespace {

std::string Tag(Color color) {
    return "<" + color.WithAlpha(1).ToHex() + ">";
}

}  // namespace

// Uses the same keys as HudSubstitutes, so one quest text can be filled in for both places. A new
// placeholder has to be added to both tables.
Substitutes QuestManager::JournalSubstitutes(const QuestNPC& npc) const {
    return {{"{WARNA_ITEM}", Tag(questLogItemColor)},
            {"{WARNA_NPC}", Tag(questLogNPCColor)},
            {"{WARNA_ORIGINAL}", Tag(questLogNormalColor)},
            {"{WARNA_IMPORTANT}", Tag(questLogImportantColor)},
            {"{WARNA_PLACE}", Tag(questLogPlaceColor)},
            {"{WARNA_KP}", Tag(questLogKpColor)},
            {"{WARNA_CRYSTAL}", Tag(questLogCrystalColor)},
            {"{NAMA_ITEM}", Tag(questHUDItemColor) + npc.GetItemNamesString()}};
}

// {NAMA_ITEM} becomes a colour tag followed directly by the names. When the quest has no item
// icons the names are empty and just the tag remains.
Substitutes QuestManager::HudSubstitutes(const QuestNPC& npc) const {
    return {{"{WARNA_ITEM}", Tag(questHUDItemColor)},
            {"{WARNA_NPC}", Tag(questHUDNPCColor)},
            {"{WARNA_ORIGINAL}", Tag(questHUDNormalColor)},
            {"{WARNA_IMPORTANT}", Tag(questHUDImportantColor)},
            {"{WARNA_PLACE}", Tag(questHUDPlaceColor)},
            {"{WARNA_KP}", Tag(questHUDKpColor)},
            {"{WARNA_CRYSTAL}", Tag(questHUDCrystalColor)},
            {"{NAMA_ITEM}", Tag(questHUDItemColor) + npc.GetItemNamesString()}};
}

// Commands.

void QuestManager::StartQuest(std::string_view id) {
    // Level, rank and earlier quests are not tested here, so callers decide whether the quest may
    // start. Calling this again for a running quest raises no start event and saves nothing, but
    // still reaches the tracking steps below.
    QuestData* data = GetQuestData(id);
    const QuestNPC* npc = GetQuestNPC(id);
    if (!data) return;
    // The id is copied because event handlers may change the record or the string behind the view.
    const std::string questID = data->QuestID;
    if (!data->IsQuestStarted()) {
        // Takes progress from -1 to 0, the point from which the quest counts as started.
        data->AddProgress(1);
        OnQuestStart.Raise(questID);
        // A quest taken on is kept at once, so that it is still under way after a restart. Where the save is
        // refused now, the next save takes it.
        OfflineDataManager& save = *OfflineDataManager::Instance();
        save.MarkSaveIsRequired();
        if (GameManager::Loaded()) save.SaveAllData({.getAllData = true, .saveToCloud = false});
    }
    if (!npc) return;
    if (npc->hideProgress) {
        CheckClearQuestMarker(npc, true);
        return;
    }
    // ShowOnHUDOnly quests are tracked too. A NotMarkable quest, or one outside its time of day,
    // starts without being tracked.
    if (npc->markableType != QuestMarkableTypeEnum::NotMarkable && npc->IsQuestAvailableTime())
        TrackQuest(*npc);
}

template <class Set>
void QuestManager::ChangeProgress(std::string_view id, Set set) {
    // The shared gate for both ways of changing progress. Quests that are unknown, not started,
    // complete or claimed are left alone without an event, so later calls do not raise the finish
    // again.
    QuestData* data = GetQuestData(id);
    if (!data || !data->IsQuestStarted() || data->IsQuestComplete() || data->isClaimed) return;
    const std::string questID = data->QuestID;
    set(*data);
    // The final step raises both events, finish first, and only the copied id is used after that.
    // With a maximum of 3, adding 5 to 2 gives 7, which counts as complete.
    if (data->IsQuestComplete()) {
        OnQuestFinish.Raise(questID);
        OfflineDataManager::Instance()->MarkSaveIsRequired();
    }
    OnAddProgress.Raise(questID);
}

void QuestManager::AddQuestProgress(std::string_view id, int val) {
    ChangeProgress(id, [val](QuestData& data) { data.AddProgress(val); });
}

// The gate in ChangeProgress applies here too: this cannot start a quest or lower the progress of
// a complete one.
void QuestManager::SetQuestProgressValue(std::string_view id, int val) {
    ChangeProgress(id, [val](QuestData& data) { data.CurrentProgress = val; });
}

void QuestManager::ClaimCompletedQuest(std::string_view id) {
    QuestData* data = GetQuestData(id);
    if (!data) return;
    const std::string questID = data->QuestID;
    // Set before the event, so that handlers that ask already see the quest as claimed. Progress
    // is not looked at: the caller has settled that the quest is done.
    data->isClaimed = true;
    OnQuestClaimed.Raise(questID);
    const QuestNPC* npc = GetQuestNPC(questID);
    // Without autoClaimReward the rewards stay unpaid until they are collected for the chain. The
    // HasPaid test prevents a second payment when a quest is claimed again after
    // ResetQuestProgress.
    if (npc && npc->autoClaimReward && !HasPaid(questID)) GrantRewards(*npc);
    if (TrackedID() == questID) CheckClearQuestMarker(npc, true);
    if (npc && !npc->statBuffOnComplete.empty()) CheckAndCalculateStatBuff(npc);
    OfflineDataManager& save = *OfflineDataManager::Instance();
    // The counters must move before SaveAllData below, or that save would miss them. A
    // RelationshipQuest has no counter here.
    if (npc && npc->questType == QuestType::MainQuest) ++save.mainQuestCompleted;
    if (npc && npc->questType == QuestType::SideQuest) ++save.sideQuestCompleted;
    save.SaveAllData({.getAllData = true, .saveToCloud = false});
}

// The entry in redeemedQuestRewardsList stays, so a quest played again does not pay its rewards
// twice. No event is raised and no save is requested.
void QuestManager::ResetQuestProgress(std::string_view id) {
    if (QuestData* data = GetQuestData(id)) {
        data->CurrentProgress = -1;
        data->isClaimed = false;
    }
}

// Payment follows chain order and stops at the first unclaimed quest. Paid quests are skipped, so
// calling this twice pays once; the save at the end runs even if nothing was paid.
void QuestManager::ClaimAllAvailableQuestRewards(const QuestNPCHolder& holder) {
    for (const QuestNPC& quest : holder.questNPCs) {
        const QuestData* data = GetQuestData(quest.QuestID);
        if (!data || !data->isClaimed) break;
        if (HasRewards(quest) && !HasPaid(quest.QuestID)) GrantRewards(quest);
        if (TrackedID() == holder.Last().QuestID) CheckClearQuestMarker(&holder.Last(), true);
    }
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true, .saveToCloud = true});
}

void QuestManager::ClaimAllAvailableQuestRewards(std::string_view questChainID) {
    const auto found =
        std::ranges::find(_questNPCHolderList, questChainID, &QuestNPCHolder::questChainStringID);
    if (found != _questNPCHolderList.end()) ClaimAllAvailableQuestRewards(**found);
}

void QuestManager::CompleteCurrentSleepQuests() {
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        const QuestDataHolder* holder = HolderOf(*chain);
        // The last record is tested because the walk below returns a claimed quest when it links
        // to itself. Without this, such a quest would be completed again at every sleep.
        if (!holder || holder->QuestDatas.empty() || holder->QuestDatas.back().isClaimed) continue;
        const QuestData* ongoing = GetQuestDataOngoingProgress(chain->First().QuestID);
        if (!ongoing) continue;
        const QuestNPC* npc = GetQuestNPC(ongoing->QuestID);
        if (!npc || !npc->questProgressedBySleeping) continue;
        const std::string questID = npc->QuestID;
        // The order matters: progress is ignored until the quest has started. A quest at 2 of 5
        // ends at 7, which is complete; one that is already complete skips the progress step and
        // is still claimed.
        StartQuest(questID);
        AddQuestProgress(questID, npc->MaxProgress);
        ClaimCompletedQuest(questID);
        MarkNextQuest(questID, npc->NextQuestID, false);
        OnQuestCompletedBySleeping.Raise(questID);
    }
}

// The comparison is for equality, so this has to be called for each level gained. A single call
// with 6 after going from 4 to 6 would not announce a quest that needs 5.
void QuestManager::LeveledUpCheckQuest(int playerLevel) {
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        for (const QuestNPC& quest : chain->questNPCs) {
            if (quest.minLevelRequirement == playerLevel) OnNewQuestLevelReached.Raise(quest.QuestID);
        }
    }
}

void QuestManager::PlayQuestStartSFX(std::string_view id) const {
    if (IsQuestPlayStartSFX(id)) PlaySFX("Quest Mulai");
}

void QuestManager::PlayQuestFinishSFX(std::string_view id) const {
    if (IsQuestPlayFinishSFX(id)) PlaySFX("Quest Finish");
}

void QuestManager::SkipTutorial() {
    isInTutorial = false;
    if (const auto stall = RestoVarukTombiManager::Existing()) stall->SetRestoOpen(false);
    for (const std::string& id : kTutorialQuestIDs) {
        if (QuestData* data = GetQuestData(id)) {
            // The record is written directly, so no finish or claim event is raised and the save's
            // quest counters do not move. Only the last tutorial quest pays its rewards, further
            // down.
            data->CurrentProgress = 1;
            data->isClaimed = true;
        }
    }
    // The skipped first day ends as the played one does: the count and the weekday both move on.
    if (const auto stats = StatTrackingSystem::Existing()) stats->AddTotalStat(StatTypeEnum::CurrentDay, 1);
    if (const auto clock = DayNightManager::Existing()) clock->SetNextDay();
    OneTimePopUpManagers::Instance()->SkipTutorialSetPopupShown();
    // Recorded like any other payment, so that collecting the chain's rewards cannot pay them again.
    const QuestNPC* last = GetQuestNPC(kLastTutorialQuest);
    if (last && !HasPaid(last->QuestID)) GrantRewards(*last);
    ClearTracker();
}

void QuestManager::SkipAllQuests() {
    for (QuestDataHolder& holder : QuestDatas) {
        for (QuestData& data : holder.QuestDatas) {
            // Claimed here without events or payment, so rewards not yet paid can still be
            // collected from the chain later.
            data.isClaimed = true;
            if (const QuestNPC* npc = GetQuestNPC(data.QuestID)) data.CurrentProgress = npc->MaxProgress;
        }
    }
    isInTutorial = false;
}

void QuestManager::LoadQuestData(const std::vector<Quest_Data>& savedQuestDatas) {
    // Only the first call builds the records; later calls return at once and keep the progress
    // made since.
    if (std::exchange(hasLoadedSave, true)) return;
    for (const QuestNPCHolder* chain : _questNPCHolderList) {
        auto holder = std::ranges::find(QuestDatas, chain->questChainStringID, &QuestDataHolder::questChain);
        if (holder == QuestDatas.end()) {
            QuestDatas.push_back({.questChain = chain->questChainStringID});
            holder = std::prev(QuestDatas.end());
        }
        for (const QuestNPC& quest : chain->questNPCs) {
            if (GetQuestData(quest.QuestID)) continue;
            const auto saved = std::ranges::find(savedQuestDatas, quest.QuestID, &Quest_Data::questID);
            if (saved == savedQuestDatas.end()) {
                // A quest that the save does not know begins as not started.
                holder->QuestDatas.push_back({quest.QuestID, -1, quest.MaxProgress, false});
            } else {
                // Progress and claim come from the save, the maximum from content. If content
                // raises the maximum from 3 to 5, a saved progress of 3 no longer counts as
                // complete.
                holder->QuestDatas.push_back(
                    {saved->questID, saved->currProgress, quest.MaxProgress, saved->isClaimed});
            }
        }
    }
    // Runs after the records are built, as the bonuses depend on which quests are claimed.
    CalculateTotalStatBuff();
    if (!OfflineDataManager::Instance()->HasMarker("skipTutorialPopupShown") &&
        IsCompletedQuestClaimed(kLastTutorialQuest)) {
        OneTimePopUpManagers::Instance()->SkipTutorialSetPopupShown();
    }
}

// Fills the save's list but writes no file itself. It has to run after LoadQuestData: with no
// records yet, clearing the list would drop the saved progress. Saved quests that content no
// longer has also leave the list here, since loading made no record of them.
void QuestManager::SaveQuestData() const {
    std::vector<Quest_Data>& list = OfflineDataManager::Instance()->questDataList;
    list.clear();
    for (const QuestDataHolder& holder : QuestDatas) {
        for (const QuestData& data : holder.QuestDatas) {
            list.push_back({data.QuestID, data.CurrentProgress, data.isClaimed});
        }
    }
}

// Rewards.

bool QuestManager::HasPaid(std::string_view questID) {
    return std::ranges::find(OfflineDataManager::Instance()->redeemedQuestRewardsList, questID) !=
           OfflineDataManager::Instance()->redeemedQuestRewardsList.end();
}

void QuestManager::GrantRewards(const QuestNPC& npc) {
    // HasPaid is not tested here, so callers must do that first. The id is recorded even if the
    // quest has no rewards.
    for (const RewardData& reward : npc.rewardsMobile) reward.ReceiveReward(false);
    OfflineDataManager::Instance()->redeemedQuestRewardsList.push_back(npc.QuestID);
}

// What the progress role answers.

bool QuestManager::IsRequiredLevelMet(int level) {
    const auto progress = ProgressRole::Holder();
    // Without a progress role the player counts as level 1: the default requirement of 0 passes
    // and 2 fails.
    return progress ? progress->IsRequiredLevelMet(level) : level <= 1;
}

bool QuestManager::IsBusinessRankAchieved(int rank) {
    const auto progress = ProgressRole::Holder();
    // The same fallback as for levels, here with rank 1.
    return progress ? progress->IsBusinessRankAchieved(rank) : rank <= 1;
}

}  // namespace varuk
