/*
 * Answers questions about quest chains by joining their fixed content with live state. A
 * QuestNPCHolder carries the quests themselves, while their progress sits in the QuestDataHolder
 * that QuestManager keeps; the chain methods fetch that progress anew on each call and store
 * nothing. Availability tests also read the clock and the save. Where the manager or the clock
 * does not exist, the answers that depend on it fall back to false, zero or null. First and Last
 * need a chain that is not empty, which Validate demands.
 */
#include "quests/manager/QuestData.h"

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextTable.h"
#include "engine/widgets/Sprite.h"
#include "quests/manager/QuestManager.h"
#include "world/clock/DayNightManager.h"
#include "world/items/BuildItem.h"

namespace varuk {

void QuestStatBuff::Describe(Type<QuestStatBuff>& type) {
    type.Field("type", &QuestStatBuff::type);
    type.Field("valueType", &QuestStatBuff::valueType);
    type.Field("value", &QuestStatBuff::value);
}

void QuestMarkableContainer::Describe(Type<QuestMarkableContainer>& type) {
    type.Field("sceneLocation", &QuestMarkableContainer::sceneLocation);
    type.Field("markableTargetIDEnum", &QuestMarkableContainer::markableTargetIDEnum);
}

void QuestNPC::Describe(Type<QuestNPC>& type) {
    type.Field("QuestID", &QuestNPC::QuestID).Required();
    type.Field("MaxProgress", &QuestNPC::MaxProgress);
    type.Field("objIconType", &QuestNPC::objIconType);
    type.Field("objIconBuildItems", &QuestNPC::objIconBuildItems);
    type.Field("customIconQuest", &QuestNPC::customIconQuest);
    type.Field("questNameStringID", &QuestNPC::questNameStringID).Names(TextIds()).Required();
    type.Field("questDescStringID", &QuestNPC::questDescStringID).Names(TextIds()).Required();
    type.Field("hideProgress", &QuestNPC::hideProgress);
    type.Field("questProgressedBySleeping", &QuestNPC::questProgressedBySleeping);
    type.Field("isPlayStartQuestSFX", &QuestNPC::isPlayStartQuestSFX);
    type.Field("isPlayFinishQuestSFX", &QuestNPC::isPlayFinishQuestSFX);
    type.Field("minLevelRequirement", &QuestNPC::minLevelRequirement);
    type.Field("laundryRankRequirement", &QuestNPC::laundryRankRequirement);
    type.Field("availableTime", &QuestNPC::availableTime);
    type.Field("showQuestOnQuestLog", &QuestNPC::showQuestOnQuestLog);
    type.Field("showDetailsOnUpcomingQuest", &QuestNPC::showDetailsOnUpcomingQuest);
    type.Field("questType", &QuestNPC::questType);
    type.Field("showOnQuestLogWhenTheseQuestsDone", &QuestNPC::showOnQuestLogWhenTheseQuestsDone);
    type.Field("hideBasedOnGender", &QuestNPC::hideBasedOnGender);
    type.Field("showOnQuestLogIfPlayerGender", &QuestNPC::showOnQuestLogIfPlayerGender);
    type.Field("availableOnPlatform", &QuestNPC::availableOnPlatform);
    type.Field("autoClaimReward", &QuestNPC::autoClaimReward);
    type.Field("rewardsMobile", &QuestNPC::rewardsMobile);
    type.Field("statBuffOnComplete", &QuestNPC::statBuffOnComplete);
    type.Field("markableType", &QuestNPC::markableType);
    type.Field("markableList", &QuestNPC::markableList);
    type.Field("NextQuestID", &QuestNPC::NextQuestID);
}

std::vector<const Sprite*> QuestNPC::GetQuestIcons() const {
    // The currency cases yield one entry even when there is no GameManager. That entry is then
    // null, so callers must test the pointer and not only the size.
    const auto currency = [](MoneyType money) -> std::vector<const Sprite*> {
        const auto game = GameManager::Existing();
        return {game ? game->GetSpriteCurrency(money) : nullptr};
    };
    switch (objIconType) {
        case QuestObjectiveIconType::Kp:
            return currency(MoneyType::Kp);
        case QuestObjectiveIconType::Crystal:
            return currency(MoneyType::Crystal);
        case QuestObjectiveIconType::Items: {
            std::vector<const Sprite*> icons;
            // A missing item still gets a null entry, which keeps icon i in step with
            // objIconBuildItems[i].
            for (const BuildItem* item : objIconBuildItems)
                icons.push_back(item ? item->ItemSprite() : nullptr);
            return icons;
        }
        case QuestObjectiveIconType::CustomIcons:
            return customIconQuest;
        case QuestObjectiveIconType::None:
            break;
    }
    return {};
}

// The first item must be set, or the result is empty; gaps after it are skipped without leaving a
// stray comma. Rice, null, Tombi gives "Rice, Tombi".
std::string QuestNPC::GetItemNamesString() const {
    if (objIconType != QuestObjectiveIconType::Items || objIconBuildItems.empty() || !objIconBuildItems[0]) {
        return "";
    }
    std::string names;
    for (const BuildItem* item : objIconBuildItems) {
        if (!item) continue;
        if (!names.empty()) names += ", ";
        names += Translate(item->ItemNameID());
    }
    return names;
}

// Two signals are joined with "or": the clock's own IsNight and the hour window. Where they
// disagree, day and night quests are both available. Without a clock only AllTheTime quests pass.
bool QuestNPC::IsQuestAvailableTime() const {
    if (availableTime == QuestAvailableTime::AllTheTime) return true;
    const auto clock = DayNightManager::Existing();
    if (!clock) return false;
    const float hour = clock->timeOfDay;
    // The window includes its start and excludes its end: with bounds 6 and 18, hour 6 lies inside
    // and hour 18 does not.
    const bool inDayWindow = clock->dayStartsNightEnds <= hour && hour < clock->nightStartsDayEnds;
    if (availableTime == QuestAvailableTime::DaytimeOnly) return !clock->IsNight() || inDayWindow;
    return clock->IsNight() || !inDayWindow;
}

bool QuestNPC::IsQuestsNeededCompleted() const {
    const auto quests = QuestManager::Existing();
    // An empty list passes and blank ids are skipped, so neither needs the manager. A real id
    // fails while there is no manager to confirm its claim.
    return std::ranges::all_of(showOnQuestLogWhenTheseQuestsDone, [&](const std::string& id) {
        return id.empty() || (quests && quests->IsCompletedQuestClaimed(id));
    });
}

bool QuestNPC::IsGenderPlayerSuitable() const {
    // The save holds the gender as a number that follows the order of the Gender enum, with Male
    // as 0 and Female as 1. Reordering the enum would change what stored values mean.
    return !hideBasedOnGender ||
           OfflineDataManager::Instance()->gender == static_cast<int>(showOnQuestLogIfPlayerGender);
}

bool QuestNPC::IsLaundryRankRequirementMet() const {
    return QuestManager::IsBusinessRankAchieved(laundryRankRequirement);
}

void QuestNPCHolder::Describe(Type<QuestNPCHolder>& type) {
    type.Field("questChainStringID", &QuestNPCHolder::questChainStringID).Names(TextIds()).Required();
    type.Field("questChainDescStringID", &QuestNPCHolder::questChainDescStringID).Names(TextIds());
    type.Field("questChainIcon", &QuestNPCHolder::questChainIcon);
    type.Field("questNPCs", &QuestNPCHolder::questNPCs).Required();
}
VARUK_REGISTER(QuestNPCHolder);

void QuestNPCHolder::Validate(Validation& validation) const {
    validation.Require(!questNPCs.empty(), "a chain needs at least one quest");
    // Following the links must end, or every walk along the chain would go round for ever.
    for (const QuestNPC& start : questNPCs) {
        // The path walked so far, with its newest quest at the back. A quest that names itself as
        // next is accepted as an end: A, B, B stops quietly, while A, B, A is rejected because A
        // is not at the back. A link to a quest outside this chain also ends the walk.
        std::vector<std::string> seen{start.QuestID};
        for (std::string next = start.NextQuestID; !next.empty();) {
            if (std::ranges::find(seen, next) != seen.end()) {
                if (next != seen.back()) validation.Reject("the chain from " + start.QuestID + " loops");
                break;
            }
            seen.push_back(next);
            const auto found = std::ranges::find(questNPCs, next, &QuestNPC::QuestID);
            if (found == questNPCs.end()) break;
            next = found->NextQuestID;
        }
    }
    for (const QuestNPC& quest : questNPCs) {
        // A started quest stands at 0, so a maximum of 0 would make it complete at once, and
        // QuestManager ignores progress for complete quests.
        validation.Require(quest.MaxProgress >= 1, quest.QuestID + " needs a MaxProgress of at least 1");
    }
}

namespace {

const QuestDataHolder* ProgressOf(const QuestNPCHolder& chain) {
    const auto quests = QuestManager::Existing();
    return quests ? quests->HolderOf(chain) : nullptr;
}

bool IsClaimed(const QuestNPC& quest) {
    const auto quests = QuestManager::Existing();
    return quests && quests->IsCompletedQuestClaimed(quest.QuestID);
}

}  // namespace

bool QuestNPCHolder::IsQuestChainCompleted() const {
    return IsClaimed(Last());
}

bool QuestNPCHolder::IsQuestChainStarted() const {
    const auto quests = QuestManager::Existing();
    return quests && quests->IsQuestStarted(First().QuestID);
}

// Level and time of day are not among these tests; QuestManager has separate queries for them.
bool QuestNPCHolder::IsFirstQuestAvailable() const {
    const QuestNPC& first = First();
    return first.showQuestOnQuestLog && first.IsLaundryRankRequirementMet() && first.IsPlatformAvailable() &&
           first.IsQuestsNeededCompleted() && first.IsGenderPlayerSuitable();
}

float QuestNPCHolder::GetChainCompletionPercentage() const {
    const QuestDataHolder* progress = ProgressOf(*this);
    // The size test also prevents a division of 0 by 0. One claimed quest out of four gives 0.25.
    if (!progress || progress->QuestDatas.empty()) return 0;
    const auto claimed = std::ranges::count_if(progress->QuestDatas, &QuestData::isClaimed);
    return static_cast<float>(claimed) / static_cast<float>(progress->QuestDatas.size());
}

bool QuestNPCHolder::IsQuestChainTracked() const {
    const auto quests = QuestManager::Existing();
    if (!quests) return false;
    const QuestData* ongoing = quests->GetQuestDataOngoingProgress(First().QuestID);
    return ongoing && ongoing->QuestID == QuestManager::TrackedID();
}

std::vector<std::vector<QuestStatBuff>> QuestNPCHolder::GetBuffList() const {
    std::vector<std::vector<QuestStatBuff>> levels;
    for (const QuestNPC& quest : questNPCs) {
        if (!quest.statBuffOnComplete.empty()) levels.push_back(quest.statBuffOnComplete);
    }
    return levels;
}

// Uses the same filter and order as GetBuffList, so entry i here is the position of level i there.
// In a chain of four with bonuses on the second and fourth quests, the positions are 0.5 and 1.
std::vector<float> QuestNPCHolder::GetBuffPositions() const {
    std::vector<float> positions;
    const auto count = static_cast<float>(questNPCs.size());
    for (std::size_t i = 0; i < questNPCs.size(); ++i) {
        if (!questNPCs[i].statBuffOnComplete.empty()) positions.push_back(static_cast<float>(i + 1) / count);
    }
    return positions;
}

// The pointer leads into QuestDatas and becomes invalid when that vector reallocates, so do not
// keep it while records are being added.
QuestData* QuestDataHolder::GetQuestData(std::string_view id) {
    const auto found = std::ranges::find(QuestDatas, id, &QuestData::QuestID);
    return found == QuestDatas.end() ? nullptr : &*found;
}

const QuestData* QuestDataHolder::GetQuestData(std::string_view id) const {
    // The other overload only searches, so dropping const changes nothing, and the result is const
    // again.
    return const_cast<QuestDataHolder*>(this)->GetQuestData(id);
}

}  // namespace varuk
