/*
 * Sends dine-in and takeaway customers into the stall while a shift is in progress, with a
 * countdown for each kind. When one runs out, the spawner checks the limit, looks for a free seat
 * or queue spot, and picks a group and one of its templates. The character itself is made in a
 * deferred call that tests the place again, as things may have changed in between. From then on
 * the customer counts in the list of its kind and in its group, and `DespawnCustomer` undoes both.
 * A separate waiting list holds those who are ready for a plate and hands out their numbers.
 */
#include "restaurant/customers/CustomerVarukTombiSpawner.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "progression/rating/RatingManager.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/tables/VarukRestoTable.h"

namespace varuk {
namespace {

/// A group of one would always send the same face.
constexpr std::size_t kLeastTemplates = 2;

bool IsInTutorial() {
    const auto quests = QuestManager::Existing();
    return quests && quests->isInTutorial;
}

// Both are needed: an open stall whose shift is not in progress sends nobody.
bool IsShiftSpawning() {
    const auto stall = RestoVarukTombiManager::Existing();
    return stall && stall->IsRestoOpen() && stall->ShiftState() == RestoVarukShiftStateEnum::InProgress;
}

float Draw(Vec2 interval) {
    return Random::Range(interval.x, interval.y);
}

// Drops emptied handles along with the given customer, so the lists clean themselves up whenever
// someone leaves.
template <class T>
void Forget(std::vector<Handle<T>>& list, const CustomerBaseClass* customer) {
    std::erase_if(list, [customer](const Handle<T>& each) { return !each || each.Get() == customer; });
}

void LetGo(std::vector<CustomerSpawnConfigContainer>& groups, int group) {
    // The index comes from the customer, so one that fits no group is ignored.
    if (group < 0 || group >= static_cast<int>(groups.size())) return;
    int& present = groups[static_cast<std::size_t>(group)].currSpawnThisGroup;
    // Held at 0, because a negative count would let more customers through than the group's limit.
    present = std::max(0, present - 1);
}

}  // namespace

void CustomerSpawnConfigContainer::Describe(Type<CustomerSpawnConfigContainer>& type) {
    using Self = CustomerSpawnConfigContainer;
    type.Field("requiredBusinessRank", &Self::requiredBusinessRank);
    type.Field("requiredRating", &Self::requiredRating);
    type.Field("limitSpawnThisGroup", &Self::limitSpawnThisGroup);
    type.Field("isFeaturedGroup", &Self::isFeaturedGroup);
    type.Field("customerTemplates", &Self::customerTemplates);
    type.State("currSpawnThisGroup", &Self::currSpawnThisGroup);
}

// A requirement of 0 or less asks for nothing. One that is set fails when the system that would
// confirm it does not exist.
bool CustomerSpawnConfigContainer::CanCustomerrSpawn() const {
    if (customerTemplates.size() < kLeastTemplates) return false;
    if (requiredBusinessRank > 0) {
        const auto rank = BusinessTierSystem::Existing();
        if (!rank || !rank->IsBusinessRankAchieved(requiredBusinessRank)) return false;
    }
    if (requiredRating > 0) {
        const auto rating = RatingManager::Existing();
        if (!rating || !rating->IsRequiredLevelMet(static_cast<float>(requiredRating))) return false;
    }
    // A limit of 0 or less means no limit. With a limit of 3, a group with 2 present may send
    // another and one with 3 may not.
    return limitSpawnThisGroup <= 0 || currSpawnThisGroup < limitSpawnThisGroup;
}

void CustomerVarukTombiSpawner::Describe(Type<CustomerVarukTombiSpawner>& type) {
    using Self = CustomerVarukTombiSpawner;
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("despawnPoint", &Self::despawnPoint);
    type.Field("tutorialSpawnPoint", &Self::tutorialSpawnPoint);
    type.Field("randomCustomerTombiSpawnInterval", &Self::randomCustomerTombiSpawnInterval);
    type.Field("maxCustomerTombiSpawn", &Self::maxCustomerTombiSpawn);
    type.Field("rankBasedMaxCustomerTombiSpawn", &Self::rankBasedMaxCustomerTombiSpawn);
    type.Field("customerVarukToSpawn", &Self::customerVarukToSpawn);
    type.Field("randomCustomerTakeAwaySpawnInterval", &Self::randomCustomerTakeAwaySpawnInterval);
    type.Field("maxCustomerTakeAwaySpawn", &Self::maxCustomerTakeAwaySpawn);
    type.Field("customerTakeAwayToSpawn", &Self::customerTakeAwayToSpawn);
    type.Field("featuredCustomerSpawnChance", &Self::featuredCustomerSpawnChance);
    type.Field("customerSpawnParent", &Self::customerSpawnParent);
    type.State("currCustNum", &Self::currCustNum);
    type.State("varukCustTimer", &Self::varukCustTimer);
    type.State("takeAwayCustTimer", &Self::takeAwayCustTimer);
    type.Operation("SpawnCustomerTutorial", &Self::SpawnCustomerTutorial);
}
VARUK_REGISTER(CustomerVarukTombiSpawner);

void CustomerVarukTombiSpawner::Validate(Validation& validation) const {
    for (const auto* groups : {&customerVarukToSpawn, &customerTakeAwayToSpawn}) {
        for (const CustomerSpawnConfigContainer& group : *groups) {
            // Reported here because `CanCustomerrSpawn` would otherwise just pass such a group
            // over in play.
            validation.Require(group.customerTemplates.size() >= kLeastTemplates,
                               "a customer group needs two templates at least, or it never comes");
        }
    }
    for (const CustomerSpawnConfigContainer& group : customerVarukToSpawn) {
        // An empty entry passes this test; if it is drawn later, the arrival step gives up before
        // making anything.
        for (const Template* source : group.customerTemplates)
            validation.Require(!source || source->Has(TypeOf<CustomerVarukTombi>()),
                               "a dine-in group's template must be a dine-in customer");
    }
    for (const CustomerSpawnConfigContainer& group : customerTakeAwayToSpawn) {
        for (const Template* source : group.customerTemplates)
            validation.Require(!source || source->Has(TypeOf<CustomerTakeAway>()),
                               "a takeaway group's template must be a takeaway customer");
    }
}

void CustomerVarukTombiSpawner::InitializeAwake() {
    // Kept apart because `RefreshRankBasedStat` overwrites the working limit and needs the
    // configured one to fall back on.
    originalMaxSpawnedCust = maxCustomerTombiSpawn;
    // Both countdowns start from a draw, so the first customers do not have to come the moment a
    // shift begins.
    varukCustTimer = Draw(randomCustomerTombiSpawnInterval);
    takeAwayCustTimer = Draw(randomCustomerTakeAwaySpawnInterval);
    hasInit = true;
    currCustNum = 0;
    // The rank is read once the game manager is ready, and again at each level-up from then on.
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto rank = BusinessTierSystem::Existing())
            rank->OnLevelUp.Add(this, &CustomerVarukTombiSpawner::RefreshRankBasedStat);
        RefreshRankBasedStat();
    });
}

void CustomerVarukTombiSpawner::Release() {
    // Undoes the subscription made in `InitializeAwake`, so that a later level-up does not call a
    // spawner that is gone.
    if (const auto rank = BusinessTierSystem::Existing()) rank->OnLevelUp.Remove(this);
}

void CustomerVarukTombiSpawner::RefreshRankBasedStat() {
    // Starts from the configured limit each time, so a rank without an entry does not keep the
    // value of an earlier rank.
    maxCustomerTombiSpawn = originalMaxSpawnedCust;
    const auto rank = BusinessTierSystem::Existing();
    const int current = rank ? rank->CurrRank() : 1;
    // Ranks count from 1 and the list from 0. With limits 4, 6 and 8, rank 2 gives 6, while rank 4
    // has no entry and keeps the configured limit. Without a rank system, rank 1 is assumed.
    if (current >= 1 && static_cast<int>(rankBasedMaxCustomerTombiSpawn.size()) >= current)
        maxCustomerTombiSpawn = rankBasedMaxCustomerTombiSpawn[static_cast<std::size_t>(current - 1)];
}

void CustomerVarukTombiSpawner::OnFrame() {
    // Outside a running shift the countdowns stand still and go on later from where they stopped.
    if (!hasInit || !IsShiftSpawning()) return;
    varukCustTimer -= Time::Delta();
    takeAwayCustTimer -= Time::Delta();
    if (varukCustTimer <= 0) {
        // Drawn again before the attempt, so a try that fails for want of a seat waits a whole
        // interval instead of repeating every frame.
        varukCustTimer = Draw(randomCustomerTombiSpawnInterval);
        // In the tutorial the countdown still runs, but customers come through
        // `SpawnCustomerTutorial` instead.
        if (!IsInTutorial()) SpawnCustomerVaruk();
    }
    if (takeAwayCustTimer <= 0) {
        takeAwayCustTimer = Draw(randomCustomerTakeAwaySpawnInterval);
        const auto area = TakeAwayQueueArea::Existing();
        // Takeaway customers also need their area to exist and to be unlocked.
        if (!IsInTutorial() && area && area->IsUnlocked()) SpawnCustomerTakeAway();
    }
}

// Choosing

int CustomerVarukTombiSpawner::PickGroup(const std::vector<CustomerSpawnConfigContainer>& groups) const {
    // Positions are collected rather than the groups themselves, because the customer stores its
    // group's index and the count is raised through it later.
    std::vector<int> featured;
    std::vector<int> ordinary;
    for (int index = 0; index < static_cast<int>(groups.size()); ++index) {
        const CustomerSpawnConfigContainer& group = groups[static_cast<std::size_t>(index)];
        if (group.CanCustomerrSpawn()) (group.isFeaturedGroup ? featured : ordinary).push_back(index);
    }
    if (featured.empty() && ordinary.empty()) {
        Log::Warning("NO CUSTOMERS SPAWNABLE");
        return -1;
    }
    // The chance matters only when both kinds have a group to offer; otherwise whichever kind
    // there is gets taken. With a chance of 30, a draw of 30 takes a featured group and a draw of
    // 31 an ordinary one.
    const bool takeFeatured =
        ordinary.empty() ||
        (!featured.empty() && featuredCustomerSpawnChance >= static_cast<float>(Random::Range(0, 100)));
    return Random::Pick(takeFeatured ? featured : ordinary);
}

Handle<Object> CustomerVarukTombiSpawner::DespawnPointFor(const Handle<Object>& spawn) const {
    // Without any exit points the customer leaves by the way it came.
    return despawnPoint.empty() ? spawn : Random::Pick(despawnPoint);
}

template <class T>
Handle<T> CustomerVarukTombiSpawner::Make(const Template& source, const Object& at) {
    Object& character = source.Spawn({.parent = customerSpawnParent ? customerSpawnParent.Get() : nullptr,
                                      .position = at.Position(),
                                      .rotation = at.Rotation()});
    // A character may be made to serve as either kind; only the one asked for stays.
    for (const Handle<CustomerBaseClass>& customer : character.GetAll<CustomerBaseClass>())
        if (!dynamic_cast<T*>(customer.Get())) customer->DestroyComponent();
    const Handle<T> kept = character.Get<T>();
    // A template without the wanted kind leaves nothing usable, so the whole character goes and
    // the caller gets an empty handle before it has counted anyone.
    if (!kept) character.Destroy();
    return kept;
}

// Dine-in

bool CustomerVarukTombiSpawner::SpawnCustomerVaruk(Handle<Object> customSpawnPoint) {
    // Counts customers already made; one still waiting for its deferred arrival is not in the list
    // yet.
    if (static_cast<int>(currentlySpawnedCustomerVaruktombi.size()) >= maxCustomerTombiSpawn) return false;
    const auto stall = RestoVarukTombiManager::Existing();
    const Handle<VarukRestoSeatPos> seat = stall ? stall->GetEmptySeat() : nullptr;
    // The ordinary entrances must exist even when a custom point is given.
    if (!seat || spawnPoint.empty()) return false;
    const Handle<Object> at = customSpawnPoint ? customSpawnPoint : Random::Pick(spawnPoint);
    const int group = PickGroup(customerVarukToSpawn);
    if (group < 0) return false;
    const Template* source =
        Random::Pick(customerVarukToSpawn[static_cast<std::size_t>(group)].customerTemplates);
    // The seat is not reserved yet at this point; that happens on arrival. True therefore means
    // that an arrival is on its way, not that a customer exists.
    GetWorld().Later(this, [=, this] { ArriveAtSeat(source, group, seat, at); });
    return true;
}

void CustomerVarukTombiSpawner::ArriveAtSeat(const Template* source, int group,
                                             Handle<VarukRestoSeatPos> seat, Handle<Object> at) {
    // Another may have taken the seat meanwhile, or its table gone.
    const bool isSeatFree = seat && !seat->IsReserved() && seat->Table() && seat->Table()->IsTableActive();
    const auto stall = RestoVarukTombiManager::Existing();
    if (!source || !at || !isSeatFree || !stall || !stall->IsRestoOpen()) return;
    const Handle<CustomerVarukTombi> customer = Make<CustomerVarukTombi>(*source, *at);
    if (!customer) return;
    // The seat, the group index and the list entry are all set before `Spawn`, which needs the
    // seat and may end the visit. Letting the customer go then finds the right group to lower and
    // the entry to remove.
    customer->SetTargetSeat(seat);
    customer->customerGroupIdx = group;
    currentlySpawnedCustomerVaruktombi.push_back(customer);
    ++customerVarukToSpawn[static_cast<std::size_t>(group)].currSpawnThisGroup;
    customer->Spawn(at, DespawnPointFor(at));
}

// Skips the countdown and the tutorial check, but the limit, the free seat and the choice of a
// group still apply.
void CustomerVarukTombiSpawner::SpawnCustomerTutorial() {
    if (tutorialSpawnPoint.empty()) return;
    SpawnCustomerVaruk(Random::Pick(tutorialSpawnPoint));
}

// Takeaway

bool CustomerVarukTombiSpawner::SpawnCustomerTakeAway() {
    if (static_cast<int>(currentlySpawnedCustomerTakeAway.size()) >= maxCustomerTakeAwaySpawn) return false;
    const auto area = TakeAwayQueueArea::Existing();
    // Without a takeaway area there is no spot, and the attempt ends like one with a full queue.
    const Handle<QueueWaitPos> spot = area ? area->GetCustomerTargetPosition() : nullptr;
    if (!spot || spawnPoint.empty()) return false;
    const Handle<Object> at = Random::Pick(spawnPoint);
    const int group = PickGroup(customerTakeAwayToSpawn);
    if (group < 0) return false;
    const Template* source =
        Random::Pick(customerTakeAwayToSpawn[static_cast<std::size_t>(group)].customerTemplates);
    GetWorld().Later(this, [=, this] { ArriveAtQueue(source, group, spot, at); });
    return true;
}

void CustomerVarukTombiSpawner::ArriveAtQueue(const Template* source, int group, Handle<QueueWaitPos> spot,
                                              Handle<Object> at) {
    const auto stall = RestoVarukTombiManager::Existing();
    // A free spot of type `TakeAwayPos` is accepted even when inactive; one of another type has to
    // be active as well.
    const bool isSpotFree =
        spot && spot->IsFree() && (spot->IsActive() || spot->GetPositionType() == PositionType::TakeAwayPos);
    if (!source || !at || !isSpotFree || !stall || !stall->IsRestoOpen()) return;
    const Handle<CustomerTakeAway> customer = Make<CustomerTakeAway>(*source, *at);
    if (!customer) return;
    customer->customerGroupIdx = group;
    currentlySpawnedCustomerTakeAway.push_back(customer);
    ++customerTakeAwayToSpawn[static_cast<std::size_t>(group)].currSpawnThisGroup;
    // Set before `Spawn`, in the same order as the seat of a dine-in customer.
    customer->SetTargetQueuePos(spot);
    customer->Spawn(at, DespawnPointFor(at));
}

// Letting go

void CustomerVarukTombiSpawner::DespawnCustomer(Handle<CustomerBaseClass> customer) {
    if (!customer) return;
    // The kind decides which groups the index refers to, as both kinds number theirs from 0.
    // Whatever is not dine-in is treated as takeaway.
    if (dynamic_cast<CustomerVarukTombi*>(customer.Get())) {
        LetGo(customerVarukToSpawn, customer->customerGroupIdx);
        Forget(currentlySpawnedCustomerVaruktombi, customer.Get());
    } else {
        LetGo(customerTakeAwayToSpawn, customer->customerGroupIdx);
        Forget(currentlySpawnedCustomerTakeAway, customer.Get());
    }
    Forget(waitingList, customer.Get());
    // Comes last, because the steps above still read the group index and compare against the
    // living customer.
    customer->GetObject().Destroy();
}

void CustomerVarukTombiSpawner::ForceIncomingCustomerToExit() {
    // Goes through copies, so that a customer who drops out of the list during its turn cannot
    // upset the loop.
    for (const auto& customer : std::vector(currentlySpawnedCustomerVaruktombi))
        if (customer) customer->CancelIncomingCustomer();
    for (const auto& customer : std::vector(currentlySpawnedCustomerTakeAway))
        if (customer) customer->CancelIncomingCustomer();
}

void CustomerVarukTombiSpawner::DespawnAllCustomers() {
    // Destroys the characters directly instead of through `DespawnCustomer`, which would erase
    // from the list being walked. The group counts are therefore set to 0 in one go.
    for (const auto& customer : currentlySpawnedCustomerVaruktombi)
        if (customer) customer->GetObject().Destroy();
    for (CustomerSpawnConfigContainer& group : customerVarukToSpawn) group.currSpawnThisGroup = 0;
    currentlySpawnedCustomerVaruktombi.clear();
    for (const auto& customer : currentlySpawnedCustomerTakeAway)
        if (customer) customer->GetObject().Destroy();
    for (CustomerSpawnConfigContainer& group : customerTakeAwayToSpawn) group.currSpawnThisGroup = 0;
    currentlySpawnedCustomerTakeAway.clear();
}

void CustomerVarukTombiSpawner::ResetNextDay() {
    // Numbers start again at 1 on the next day, since the counter is raised before it is handed
    // out.
    currCustNum = 0;
    waitingList.clear();
}

// Waiting

void CustomerVarukTombiSpawner::AddToWaitingList(Handle<CustomerBaseClass> customer) {
    if (!customer || !customer->IsWaitingToBeServed()) return;
    // One already listed keeps its place and its number.
    if (std::ranges::find(waitingList, customer) != waitingList.end()) return;
    waitingList.push_back(customer);
    // Numbers are not reused: after 1, 2 and 3 the next customer gets 4, even if the first has
    // left.
    customer->SetCustNum(++currCustNum);
    std::erase_if(waitingList, [](const auto& each) { return !each; });
}

void CustomerVarukTombiSpawner::RemoveFromWaitingList(Handle<CustomerBaseClass> customer) {
    std::erase(waitingList, customer);
    std::erase_if(waitingList, [](const auto& each) { return !each; });
}

void CustomerVarukTombiSpawner::UpdateWaitingList() {
    // Picks up waiting customers who are missing from the list. They join at the end, dine-in
    // before takeaway, and get no number here, unlike in `AddToWaitingList`.
    const auto addWaiting = [this](const auto& customers) {
        for (const auto& customer : customers) {
            if (customer && customer->IsWaitingToBeServed() &&
                std::ranges::find(waitingList, Handle<CustomerBaseClass>(customer.Get())) ==
                    waitingList.end())
                waitingList.push_back(customer.Get());
        }
    };
    addWaiting(currentlySpawnedCustomerVaruktombi);
    addWaiting(currentlySpawnedCustomerTakeAway);
    // Removes those no longer waiting as well, so afterwards the list holds living customers who
    // want a plate.
    std::erase_if(waitingList, [](const auto& each) { return !each || !each->IsWaitingToBeServed(); });
}

}  // namespace varuk
