/*
 * Runs the stall's rank from its configured tiers and lets scene objects follow it. Work enters
 * through AddXP until the bar of the next tier is full, then through AddChallengesProgress until
 * its challenges are complete; CheckTierUp then moves currTierIdx on, empties the bar and pays.
 * NextTier derives the target from that index, and the back pay in OnStart relies on the index
 * that Load took from the save. BusinessRankObjectActivator listens to OnLevelUp to show its
 * objects, while BusinessOpenCloseListener follows the stall's open state instead.
 */
#include "business/rank/BusinessTierSystem.h"

#include <algorithm>
#include <cmath>

#include "business/rank/ChallengeMarker.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Sprite.h"
#include "progression/achievements/AchievementManager.h"

namespace varuk {

void BusinessTierChallengeContainer::Describe(Type<BusinessTierChallengeContainer>& type) {
    type.Field("type", &BusinessTierChallengeContainer::type);
    type.Field("maxProgress", &BusinessTierChallengeContainer::maxProgress);
    type.Field("currProgress", &BusinessTierChallengeContainer::currProgress);
}

void BusinessTierContainer::Describe(Type<BusinessTierContainer>& type) {
    type.Field("xpNeeded", &BusinessTierContainer::xpNeeded);
    type.Field("challenges", &BusinessTierContainer::challenges);
    type.Field("mobileRewardMoneyType", &BusinessTierContainer::mobileRewardMoneyType);
    type.Field("mobileReward", &BusinessTierContainer::mobileReward);
}

int BusinessTierContainer::GetCompletedChallenges() const {
    return static_cast<int>(std::ranges::count_if(challenges, &BusinessTierChallengeContainer::IsComplete));
}

void BusinessRankChallengeIcon::Describe(Type<BusinessRankChallengeIcon>& type) {
    type.Field("type", &BusinessRankChallengeIcon::type);
    type.Field("icon", &BusinessRankChallengeIcon::icon);
}

void BusinessTierSystem::Describe(Type<BusinessTierSystem>& type) {
    using Self = BusinessTierSystem;
    type.Field("tiers", &Self::tiers);
    type.Field("maxTier", &Self::maxTier);
    type.Field("rankChallengeIcons", &Self::rankChallengeIcons);
    type.Field("xp_BikinVaruk", &Self::xp_BikinVaruk);
    type.Field("xp_UlekSambel", &Self::xp_UlekSambel);
    type.Field("xp_ServeTakeAway", &Self::xp_ServeTakeAway);
    type.Field("xp_UsirTikus", &Self::xp_UsirTikus);
    type.Field("xp_UsirPengamen", &Self::xp_UsirPengamen);
    type.Field("xp_UsirPencuri", &Self::xp_UsirPencuri);
    type.Field("OnXpChanged", &Self::OnXpChanged);
    type.Field("OnChallengedProgressed", &Self::OnChallengedProgressed);
    type.Field("OnLevelUp", &Self::OnLevelUp);
    type.State("currTierIdx", &Self::currTierIdx);
    type.State("currTierCurrXp", &Self::currTierCurrXp);
    type.State("laundryXpIncrease", &Self::laundryXpIncrease);
    type.Operation("CheckTierUp", &Self::CheckTierUp);
    type.Operation("AddXP", &Self::AddXP);
}
VARUK_REGISTER(BusinessTierSystem);

namespace {

/// The station whose work a challenge counts, if it takes one.
std::optional<BusinessFeatureIDEnum> StationOf(LaundryTierObjTypeEnum kind) {
    switch (kind) {
        case LaundryTierObjTypeEnum::CookTombiPerfect:
            return BusinessFeatureIDEnum::FryingPan;
        case LaundryTierObjTypeEnum::CookRice:
            return BusinessFeatureIDEnum::RiceCooker;
        case LaundryTierObjTypeEnum::AssembleVaruk:
            return BusinessFeatureIDEnum::AssemblingDesk;
        case LaundryTierObjTypeEnum::UlekSambel:
            return BusinessFeatureIDEnum::Sambel;
        case LaundryTierObjTypeEnum::EarnMoney:
            return std::nullopt;
    }
    return std::nullopt;
}

/// A tier's challenges are worked at the rank below it, so what they need must be there by then.
void RequireStations(Validation& validation, const BusinessTierSystem& rank,
                     const BusinessUpgradeManager& upgrades) {
    // Starts at 1 because tier 0 is where the stall begins, so it is no next tier. Tier t is
    // worked while currTierIdx is t - 1, which is rank t: a station that needs rank 3 fails for a
    // challenge in tiers[2].
    for (std::size_t t = 1; t < rank.tiers.size(); ++t) {
        for (const BusinessTierChallengeContainer& challenge : rank.tiers[t].challenges) {
            const auto station = StationOf(challenge.type);
            const BusinessUpgradeFeatureContainer* feature =
                station ? upgrades.GetFeature(*station) : nullptr;
            // The message below reads *station even when the check passes, so kinds without a
            // station must leave here.
            if (!station) continue;
            validation.Require(feature && (feature->isDefaultUnlocked ||
                                           feature->laundryRankRequirement <= static_cast<int>(t)),
                               fmt::format("asks for {} at rank {}, before the stall can have {}",
                                           EnumName(challenge.type), t, EnumName(*station)));
        }
    }
}

}  // namespace

void BusinessTierSystem::Validate(Validation& validation) const {
    if (const auto upgrades = World::Current().FindFirst<BusinessUpgradeManager>(Search::IncludeInactive)) {
        RequireStations(validation, *this, *upgrades);
    }
    validation.Require(!tiers.empty(), "has no tiers");
    validation.Require(maxTier >= 1, "opens no rank");
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        const BusinessTierContainer& tier = tiers[t];
        validation.Require(tier.mobileReward >= 0, fmt::format("tier {} takes money as its reward", t));
        if (t > 0) validation.Require(tier.xpNeeded > 0, fmt::format("tier {} needs no XP", t));
        for (std::size_t c = 0; c < tier.challenges.size(); ++c) {
            const BusinessTierChallengeContainer& challenge = tier.challenges[c];
            validation.Require(challenge.maxProgress > 0,
                               fmt::format("tier {} has a challenge without a target", t));
            validation.Require(challenge.currProgress == 0, fmt::format("tier {} has a challenge begun", t));
            const auto same = [&](const BusinessTierChallengeContainer& other) {
                return other.type == challenge.type;
            };
            // AddChallengesProgress feeds only the first challenge of a kind, so a second would
            // get nothing and block the rank-up. The first one found must be the challenge itself:
            // with kinds A, B, A the search finds index 0 for c = 2 and fails.
            validation.Require(
                std::find_if(tier.challenges.begin(), tier.challenges.end(), same) ==
                    tier.challenges.begin() + static_cast<std::ptrdiff_t>(c),
                fmt::format("tier {} has two challenges of the kind {}", t, EnumName(challenge.type)));
        }
    }
    for (const BusinessRankChallengeIcon& entry : rankChallengeIcons) {
        validation.Require(entry.icon != nullptr, fmt::format("has no icon for {}", EnumName(entry.type)));
    }
}

void BusinessTierSystem::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        CheckUnclaimedRewardAtLoad();
        // Nothing else brings a tracked set of challenges back to the HUD after a load.
        ShowMarkedChallenges();
    });
}

// Keeps the rank within the tiers defined even when maxTier exceeds them: maxTier 8 with 5 tiers
// gives 5.
int BusinessTierSystem::Limit() const {
    return std::min(maxTier, static_cast<int>(tiers.size()));
}

// With maxTier 3 and 5 tiers, indices 0 and 1 lead to tiers 1 and 2. At index 2, the top rank, the
// first test fails but the cap lets tiers[3] through, so XP still has a target; uncapped, the top
// rank gives null. Code that changes the rank must therefore test IsMaxLevel as well.
const BusinessTierContainer* BusinessTierSystem::NextTier() const {
    const int next = currTierIdx + 1;
    if (next < Limit() || (IsLevelCapped() && next < static_cast<int>(tiers.size()))) return &tiers[next];
    return nullptr;
}

BusinessTierContainer* BusinessTierSystem::NextTier() {
    return const_cast<BusinessTierContainer*>(std::as_const(*this).NextTier());
}

int BusinessTierSystem::XpRequired() const {
    const BusinessTierContainer* next = NextTier();
    return next ? next->xpNeeded : -1;
}

bool BusinessTierSystem::IsCurrLevelXpMaxed() const {
    const BusinessTierContainer* next = NextTier();
    return !next || currTierCurrXp >= next->xpNeeded;
}

// IsMaxLevel is tested because NextTier also returns the tier beyond the cap, which can fill but
// not be reached. all_of holds for an empty list, so a tier without challenges is ready as soon as
// its bar is full.
bool BusinessTierSystem::IsTierUpReady() const {
    const BusinessTierContainer* next = NextTier();
    return next && !IsMaxLevel() && currTierCurrXp >= next->xpNeeded &&
           std::ranges::all_of(next->challenges, &BusinessTierChallengeContainer::IsComplete);
}

bool BusinessTierSystem::CheckTierUp() {
    if (!IsTierUpReady()) return false;
    // Index and XP change before the events, so listeners already see the new rank and an empty
    // bar.
    ++currTierIdx;
    currTierCurrXp = 0;
    OnXpChanged.Raise(0);
    OnLevelUp.Raise();
    if (IsMarked(kMarkedChallengeID)) ClearMarkedTarget();
    CheckAchievementsRank();
    // currTierIdx has moved on by now, so this is the tier just claimed. Without a GameManager the
    // rank still rises, but nothing is paid.
    const BusinessTierContainer& reached = tiers[currTierIdx];
    if (const auto game = GameManager::Existing())
        game->AddCurrency(reached.RewardType(), reached.RewardAmt());
    return true;
}

void BusinessTierSystem::AddXP(int xp) {
    const BusinessTierContainer* next = NextTier();
    if (!next || currTierCurrXp >= next->xpNeeded || (IsMaxLevel() && !IsLevelCapped())) return;
    xp *= 2;
    // The bonus is taken from the doubled XP and rounded down: 5 XP become 10, and at 25 percent
    // floor(2.5) adds 2, so 12 in all.
    const int bonus = static_cast<int>(std::floor(laundryXpIncrease / 100.0f * static_cast<float>(xp)));
    // The bar stops at the requirement and the surplus is lost: 95 + 12 towards 100 gives 100.
    currTierCurrXp = std::min(currTierCurrXp + xp + bonus, next->xpNeeded);
    // A full bar returns early above, so this happens once per fill, just as the challenges start
    // to count. At the cap they can't be worked, so the mark stays as it was.
    if (currTierCurrXp >= next->xpNeeded && !IsMaxLevel()) MarkChallenges(kMarkedChallengeID);
    OnXpChanged.Raise(static_cast<float>(currTierCurrXp));
}

void BusinessTierSystem::AddChallengesProgress(LaundryTierObjTypeEnum type, float amount) {
    BusinessTierContainer* next = NextTier();
    if (!next || currTierCurrXp < next->xpNeeded || IsMaxLevel()) return;
    const auto found = std::ranges::find(next->challenges, type, &BusinessTierChallengeContainer::type);
    if (found == next->challenges.end() || found->IsComplete()) return;
    found->currProgress = std::min(found->currProgress + amount, static_cast<float>(found->maxProgress));
    OnChallengedProgressed.Raise();
}

void BusinessTierSystem::AddAllChallengesProgress(int amount) {
    const BusinessTierContainer* next = NextTier();
    if (!next) return;
    std::vector<LaundryTierObjTypeEnum> kinds;
    for (const BusinessTierChallengeContainer& challenge : next->challenges) kinds.push_back(challenge.type);
    // The kinds are copied first, so the loop doesn't walk a tier's challenges while listeners of
    // OnChallengedProgressed run. Each call looks up the next tier anew.
    for (const LaundryTierObjTypeEnum kind : kinds) AddChallengesProgress(kind, static_cast<float>(amount));
}

const Sprite* BusinessTierSystem::GetChallengeIcon(LaundryTierObjTypeEnum type) const {
    const auto found = std::ranges::find(rankChallengeIcons, type, &BusinessRankChallengeIcon::type);
    return found == rankChallengeIcons.end() ? nullptr : found->icon;
}

// Expects the tiers to be configured, since saved progress is matched to them by position. A saved
// index above the open ranks falls back to the highest one, and the inner max keeps the clamp's
// bounds in order when there are no tiers.
void BusinessTierSystem::Load(int savedTierIdx, int savedTierXp,
                              const std::vector<BusinessTierSaveData>& progressList) {
    // A damaged or foreign save may hold any index; below 0 it would index before the first tier.
    currTierIdx = std::clamp(savedTierIdx, 0, std::max(Limit() - 1, 0));
    currTierCurrXp = savedTierXp;
    for (std::size_t t = 0; t < progressList.size() && t < tiers.size(); ++t) {
        std::vector<BusinessTierChallengeContainer>& challenges = tiers[t].challenges;
        const std::vector<float>& saved = progressList[t].challengeProgressList;
        for (std::size_t c = 0; c < saved.size() && c < challenges.size(); ++c) {
            const float max = static_cast<float>(challenges[c].maxProgress);
            // Tiers up to the current one count as passed, whatever progress the save holds: at
            // index 2 the saved entries of tiers 0 to 2 are filled, and tier 3 takes its saved
            // values, held between 0 and their targets.
            const bool isPassed = static_cast<int>(t) <= currTierIdx;
            challenges[c].currProgress = isPassed ? max : std::clamp(saved[c], 0.0f, max);
        }
    }
    OnXpChanged.Raise(static_cast<float>(currTierCurrXp));
    // Raised although no rank was gained, so listeners must test the rank rather than count the
    // events.
    OnLevelUp.Raise();
    CheckAchievementsRank();
}

// Writes a record even for a tier without challenges, because Load finds them by index; reordering
// tiers or challenges would misplace saved progress.
std::vector<BusinessTierSaveData> BusinessTierSystem::SaveChallengeProgress() const {
    std::vector<BusinessTierSaveData> list;
    for (const BusinessTierContainer& tier : tiers) {
        BusinessTierSaveData& record = list.emplace_back();
        for (const BusinessTierChallengeContainer& challenge : tier.challenges) {
            record.challengeProgressList.push_back(challenge.currProgress);
        }
    }
    return list;
}

void BusinessTierSystem::CheckUnclaimedRewardAtLoad() {
    LiveData& data = *OfflineDataManager::Instance();
    if (data.HasMarker(kBackPayMarker)) return;
    if (const auto game = GameManager::Existing()) {
        // Starts at tier 0, so at index 2 the rewards of tiers 0, 1 and 2 are paid. The marker set
        // below keeps a later load from paying them again.
        for (int t = 0; t <= currTierIdx && t < static_cast<int>(tiers.size()); ++t) {
            game->AddCurrency(tiers[t].RewardType(), tiers[t].RewardAmt());
        }
    }
    data.SetMarker(kBackPayMarker);
}

void BusinessTierSystem::CheckAchievementsRank() const {
    if (const auto achievements = AchievementManager::Existing()) achievements->AddRankProgress(CurrRank());
}

// Objects by rank

void BusinessRankObjectActivator::Describe(Type<BusinessRankObjectActivator>& type) {
    type.Field("laundryRankReq", &BusinessRankObjectActivator::laundryRankReq);
    type.Field("objects", &BusinessRankObjectActivator::objects);
}
VARUK_REGISTER(BusinessRankObjectActivator);

void BusinessRankObjectActivator::OnCreate() {
    objects.DeactivateAllObjects();
}

void BusinessRankObjectActivator::OnStart() {
    if (!GameManager::Existing()) return Initialize();
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void BusinessRankObjectActivator::Initialize() {
    const auto rank = BusinessTierSystem::Existing();
    if (!rank) {
        // The saved index of a damaged save may be any number, even the largest.
        const int saved = OfflineDataManager::Instance()->laundryCurrTierIdx;
        // Taking 1 from the requirement rather than adding it to the index avoids int overflow;
        // rank 3 needs index 2.
        return objects.ActivateDeactivateObjects(saved >= laundryRankReq - 1);
    }
    if (rank->IsBusinessRankAchieved(laundryRankReq)) return objects.ActivateDeactivateObjects(true);
    objects.ActivateDeactivateObjects(false);
    rank->OnLevelUp.Remove(this);
    rank->OnLevelUp.Add(this, &BusinessRankObjectActivator::LevelUpListener);
}

void BusinessRankObjectActivator::LevelUpListener() {
    const auto rank = BusinessTierSystem::Existing();
    // OnLevelUp comes for each rank and also from Load, so the required rank may still be ahead;
    // the listener stays until it is reached.
    if (!rank || !rank->IsBusinessRankAchieved(laundryRankReq)) return;
    objects.ActivateDeactivateObjects(true);
    rank->OnLevelUp.Remove(this);
}

void BusinessRankObjectActivator::OnDestroy() {
    if (const auto rank = BusinessTierSystem::Existing()) rank->OnLevelUp.Remove(this);
}

// Objects by the open state

void BusinessOpenCloseListener::Describe(Type<BusinessOpenCloseListener>& type) {
    type.Field("objectsActiveWhenOpen", &BusinessOpenCloseListener::objectsActiveWhenOpen);
}
VARUK_REGISTER(BusinessOpenCloseListener);

void BusinessOpenCloseListener::OnEnable() {
    // Where there is no game, such as in the menu, there is no stall to follow either.
    if (!GameManager::Existing()) return;
    GameManager::WaitUntilInitialize(this, [this] {
        const auto stall = StallRole::Holder();
        // The callback can come late, when this component no longer runs; listening then would add
        // a listener after OnDisable had its chance to remove it.
        if (!stall || !IsRunning()) return;
        // Each enabling reads the current state before it listens, which makes up for changes
        // missed while disabled.
        objectsActiveWhenOpen.ActivateDeactivateObjects(stall->IsRestoOpen());
        stall->OnRestoOpenStatusChanged.Remove(this);
        stall->OnRestoOpenStatusChanged.Add(this, &BusinessOpenCloseListener::LaundryOpenListener);
    });
}

void BusinessOpenCloseListener::OnDisable() {
    if (const auto stall = StallRole::Holder()) stall->OnRestoOpenStatusChanged.Remove(this);
}

void BusinessOpenCloseListener::LaundryOpenListener(bool isOpen) {
    objectsActiveWhenOpen.ActivateDeactivateObjects(isOpen);
}

}  // namespace varuk
