#pragma once

#include "core/foundation/SimpleFSM.h"
#include "player/interaction/IPunchableObject.h"
#include "restaurant/customers/CustomerBaseClass.h"

namespace varuk {

class VarukRestoSeatPos;

enum class CustomerState { WalkToSeat, WaitForOrder, Eat, WalkToDespawn, RunToDespawn };

/// A customer who eats at a table: walks to its seat, orders, waits with limited patience, eats what it is
/// served, pays the lower of the served and the ordered plate's price with a tip for a right one, and leaves.
class CustomerVarukTombi : public CustomerBaseClass, public IPunchableObject {
public:
    static void Describe(Type<CustomerVarukTombi>& type);

    /// Takes the seat.
    void SetTargetSeat(Handle<VarukRestoSeatPos> seat);
    void InitFSM() override;
    void Spawn(Handle<Object> spawnpoint, Handle<Object> despawnPoint) override;
    /// Only while it waits for its order; a plate to take away is refused.
    void GiveVaruk(Object& plate) override;
    /// The same, but the plate stays with the staff member who brought it.
    void StaffGiveVaruk(Object& plate);
    void CancelIncomingCustomer() override;
    /// Frees the seat and goes, unless it is on its way out already.
    void CustomerExit(bool running, bool randomAnim, int animType, CustomerState exitState);
    void Despawn() override;
    /// Catches one who runs off without paying, who then pays in full; nothing otherwise.
    bool Punched(bool is1HitPunch) override;

    /// Set by the runaway incident: it will eat and run off without paying.
    bool IsNotPaying = false;

    bool IsWaitingToBeServed() const override { return State() == CustomerState::WaitForOrder; }
    bool IsWalkingBack() const override {
        return State() == CustomerState::WalkToDespawn || State() == CustomerState::RunToDespawn;
    }
    bool IsCustomerWalkingToSeat() const { return State() == CustomerState::WalkToSeat; }
    bool CanBeAssembledByStaff() const { return IsWaitingToBeServed() && !hasAssembledByStaff; }
    CustomerState State() const { return fsm.CurrentState(); }
    Handle<VarukRestoSeatPos> TargetSeat() const { return targetSeat; }

private:
    void OnFrame() override;

    void Serve(Object& plate, bool byPlayer);
    void CustomerPay();
    void EnterWaitForOrder();
    void EnterEat();
    void EnterLeaving();

    Vec2 randomEatDuration{8, 12};
    simpleFSM<CustomerState> fsm;
    Handle<VarukRestoSeatPos> targetSeat;
    float eatDuration = 0;
    bool hasBeenPunched = false;
};

}  // namespace varuk
