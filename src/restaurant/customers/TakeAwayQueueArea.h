#pragma once

#include <optional>
#include <vector>

#include "core/foundation/SimpleFSM.h"
#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class CustomerTakeAway;
class Template;
enum class BusinessFeatureIDEnum;

enum class PositionType { QueuePos, TakeAwayPos };

/// One place by the takeaway counter: the counter's own, where the customer being served stands, or a chair
/// in the queue.
class QueueWaitPos : public Component {
public:
    static void Describe(Type<QueueWaitPos>& type);

    bool IsFree() const { return customer == nullptr; }
    bool IsActive() const { return isActive; }
    PositionType GetPositionType() const { return type; }
    Handle<CustomerBaseClass> Customer() const { return customer; }

    void ReservePosition(Handle<CustomerBaseClass> newCustomer) { customer = newCustomer; }
    /// Frees it and says so.
    void RemoveCustomer();
    /// Frees it silently.
    void ResetQueueWaitPos() { customer = nullptr; }
    void SetActivePos() { isActive = true; }
    /// A new chair from the template, in place of the old one.
    void SetVisual(const Template* chair);

    /// The customer who holds it has reached it.
    Event<> OnCustomerArrived;
    Event<> OnCustomerLeave;

private:
    PositionType type = PositionType::QueuePos;
    Handle<Object> waitPosVisual;
    Handle<CustomerBaseClass> customer;
    bool isActive = false;
};

/// One tier of the takeaway area: its counter, and how many chairs of the queue are in use.
struct TakeAwayAreaUpgradeContainer {
    static void Describe(Type<TakeAwayAreaUpgradeContainer>& type);

    int tier = 1;
    std::string upgradeDescStringID;
    Handle<Object> waitingTable;
    const Template* chairTemplate = nullptr;
    ItemPrice upgradePrice;
    int unlockedSeat = 1;
};

/// The takeaway counter and its queue, which stand once the stall has bought takeaway. The first to come
/// waits at the counter; the others sit in the queue and are called up, longest-waiting first.
class TakeAwayQueueArea : public SceneInstance<TakeAwayQueueArea> {
public:
    static void Describe(Type<TakeAwayQueueArea>& type);

    bool IsUnlocked() const;
    /// The counter when it is free, else the first free chair in use; none when all are taken.
    Handle<QueueWaitPos> GetCustomerTargetPosition() const;
    Handle<CustomerTakeAway> GetCurrentWaitingCustomer() const;
    bool IsTakeAwaySpotOccupied() const { return currentCustomerPos && !currentCustomerPos->IsFree(); }
    /// Calls the longest-waiting of the queue to the counter, which must be free; bound to the counter's
    /// leave.
    void CheckForNextQueue();
    /// Every place free, silently.
    void ResetQueueArea();
    void SycnTakeAwayAreaTier() { ApplyTier(); }

    float TakeAwayCharge() const { return takeAwayCharge; }
    int CurrentTier() const { return currentTakeAwayAreaTier; }
    Handle<QueueWaitPos> CounterPos() const { return currentCustomerPos; }
    const std::vector<Handle<QueueWaitPos>>& QueuePositions() const { return customerWaitPos; }

private:
    void InitializeAwake() override;
    void Release() override;
    void Validate(Validation& validation) const override;

    void Unlock();
    void ApplyTier();

    float takeAwayCharge = 1;
    Handle<QueueWaitPos> currentCustomerPos;
    std::vector<Handle<QueueWaitPos>> customerWaitPos;
    std::vector<TakeAwayAreaUpgradeContainer> upgradeContainer;
    int currentTakeAwayAreaTier = 0;
    Handle<Object> currentWaitingTable;
    /// Owns the wait for the feature, which ends with it.
    std::optional<Lifetime> waitingForUnlock;
};

enum class CustomerTakeAwayState { WalkToQueuePos, WaitForQueue, WaitForOrder, WalkToDespawn };

/// A customer who takes its plate away: it queues, orders at the counter, is served a package, pays the price
/// and the takeaway charge at once, and leaves. Its patience runs from its arrival in town, through the
/// queue.
class CustomerTakeAway : public CustomerBaseClass {
public:
    static void Describe(Type<CustomerTakeAway>& type);

    /// Takes the place, and listens for arriving there.
    void SetTargetQueuePos(Handle<QueueWaitPos> spot);
    /// Called up from the queue.
    void GoToQueuePos(Handle<QueueWaitPos> spot);
    void InitFSM() override;
    void Spawn(Handle<Object> spawnpoint, Handle<Object> despawnPoint) override;
    /// Only while it waits at the counter; a plate to eat in is refused.
    void GiveVaruk(Object& plate) override;
    void StaffGiveVaruk(Object& plate);
    /// Only one still on its way to its first place; one called up from the queue keeps its turn.
    void CancelIncomingCustomer() override;
    void CustomerExit(bool running, bool randomAnim, int animType, CustomerTakeAwayState exitState);

    bool IsWaitingToBeServed() const override { return State() == CustomerTakeAwayState::WaitForOrder; }
    bool IsWalkingBack() const override { return State() == CustomerTakeAwayState::WalkToDespawn; }
    bool CanBeAssembledByStaff() const { return IsWaitingToBeServed() && !hasAssembledByStaff; }
    CustomerTakeAwayState State() const { return fsm.CurrentState(); }
    Handle<QueueWaitPos> TargetQueuePos() const { return targetQueuePos; }

private:
    void OnFrame() override;

    void Serve(Object& plate, bool byPlayer);
    void CustomerPay();
    void ArrivedAtSpot();
    /// Stops listening for arrival at the place it was heading for.
    void ForgetArrival();
    void RunOutOfPatience();

    simpleFSM<CustomerTakeAwayState> fsm;
    Handle<QueueWaitPos> targetQueuePos;
    /// Called up from the queue: it is no longer on its way in, though it walks to the counter.
    bool hasQueued = false;
};

}  // namespace varuk
