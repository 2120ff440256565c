#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

class CustomerBaseClass;
class VarukRestoSeatPos;

enum class SeatType { TwoSeat, FourSeat };

/// A dining table that the player places and moves. It seats customers only while it stands on the dining
/// floor, and cannot be picked up while anyone sits at it. Its item's placing, loading and picking up are
/// bound to `OnTablePlace` and `OnTableTake` in content.
class VarukRestoTable : public Component, public ICanPickablePickedUp {
public:
    static void Describe(Type<VarukRestoTable>& type);

    /// The first free seat, while the table is active.
    Handle<VarukRestoSeatPos> GetEmptySeat() const;
    void OnTablePlace();
    void OnTableTake();
    /// Whether the floor below the table, and below each of its seats, is marked as the dining floor.
    bool IsTableInsideRestoArea() const;
    /// Turns back those still on their way to a seat.
    void ForceCustomerToExit();
    /// Locks the table in place while a seat is taken, and frees it once none is.
    void OnCustomerArrivedOrLeaveTable();
    /// Every seat free and bare.
    void ResetTable();

    bool IsTableActive() const { return isTableActive; }
    /// Not while a seat is taken, also when a guest sits down as the player lifts it.
    bool CanPickUp() const override { return !isLocked; }
    const std::vector<Handle<VarukRestoSeatPos>>& Seats() const { return seats; }
    int XpGain() const { return xpGain; }

private:
    void Validate(Validation& validation) const override;
    bool IsOnDiningFloor(const Object& place) const;

    std::vector<Handle<VarukRestoSeatPos>> seats;
    int tier = 1;
    SeatType seatType = SeatType::TwoSeat;
    int xpGain = 1;
    /// Where the area test looks for the dining floor.
    LayerMask areaLayers = LayerMask::All();

    bool isTableActive = false;
    bool isLocked = false;
};

/// One seat of a table: where its customer sits, and the plate before it.
class VarukRestoSeatPos : public Component {
public:
    static void Describe(Type<VarukRestoSeatPos>& type);

    bool IsReserved() const { return customer != nullptr; }
    Handle<CustomerBaseClass> Customer() const { return customer; }
    Handle<VarukRestoTable> Table() const { return table; }
    Handle<Object> VarukVisual() const { return varukVisual; }
    /// Where the sitter's feet go; it faces the table.
    Handle<Object> CustomerSeatPos() const { return customerSeatPos; }

    void EnableVarukVisual(bool enable);
    void ReserveSeat(Handle<CustomerBaseClass> newCustomer) { customer = newCustomer; }
    void RemoveCustomer() { customer = nullptr; }
    /// Turns back a customer still on its way; one who sits stays.
    void ForceRemoveCustomer();
    void ResetSeatPos();

private:
    Handle<VarukRestoTable> table;
    Handle<Object> varukVisual;
    Handle<Object> customerSeatPos;
    Handle<CustomerBaseClass> customer;
};

}  // namespace varuk
