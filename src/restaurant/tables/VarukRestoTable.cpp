/*
 * Decides whether a placed table may seat customers, hands out its free seats and locks it while
 * one is reserved. Placing registers the table with the manager and tests the floor once;
 * GetEmptySeat relies on that stored result. A seat counts as reserved as long as it holds a
 * customer, including one still walking, and the lock is worked out from the seats only when
 * OnCustomerArrivedOrLeaveTable is called.
 */
#include "restaurant/tables/VarukRestoTable.h"

#include "core/utilities/EntityEnumFlag.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

// Length of the floor ray, measured from its raised start and not from the place itself.
constexpr float kAreaReach = 10;

}  // namespace

void VarukRestoTable::Describe(Type<VarukRestoTable>& type) {
    using Self = VarukRestoTable;
    type.Field("seats", &Self::seats).Required();
    type.Field("tier", &Self::tier);
    type.Field("seatType", &Self::seatType);
    type.Field("xpGain", &Self::xpGain);
    type.Field("areaLayers", &Self::areaLayers);
    type.State("IsTableActive", &Self::isTableActive);
    type.Operation("OnTablePlace", &Self::OnTablePlace);
    type.Operation("OnTableTake", &Self::OnTableTake);
    type.Operation("ResetTable", &Self::ResetTable);
}
VARUK_REGISTER(VarukRestoTable);

void VarukRestoTable::Validate(Validation& validation) const {
    validation.Require(!seats.empty(), "a table needs a seat");
    validation.Require(seats.size() == (seatType == SeatType::TwoSeat ? 2u : 4u),
                       "a table has as many seats as its type says");
}

Handle<VarukRestoSeatPos> VarukRestoTable::GetEmptySeat() const {
    if (!isTableActive) return nullptr;
    for (const Handle<VarukRestoSeatPos>& seat : seats)
        if (seat && !seat->IsReserved()) return seat;
    return nullptr;
}

void VarukRestoTable::OnTablePlace() {
    if (const auto manager = RestoVarukTombiManager::Existing()) manager->AddTable(this);
    isTableActive = IsTableInsideRestoArea();
}

void VarukRestoTable::OnTableTake() {
    if (const auto manager = RestoVarukTombiManager::Existing()) manager->RemoveTable(this);
    ForceCustomerToExit();
}

// The ray starts above the place, so that a floor at the place's own height is still hit, and runs
// against the table's up direction. What it hits must itself carry the area flag.
bool VarukRestoTable::IsOnDiningFloor(const Object& place) const {
    const RayHit hit = Physics::Raycast({place.Position() + kUp, -GetObject().Up()}, kAreaReach,
                                        {areaLayers, Triggers::Hit});
    return hit && EntityEnumFlag::IsOn(hit.collider->GetObject(), EntityEnum::VarukRestoArea);
}

bool VarukRestoTable::IsTableInsideRestoArea() const {
    // Customers walk until they are at their seat, so a seat that stands off the floor, in a wall or behind
    // the kitchen's counter, would keep one walking for ever.
    return IsOnDiningFloor(GetObject()) && std::ranges::all_of(seats, [this](const auto& seat) {
               // An empty entry does not count against the table, just as GetEmptySeat passes over
               // it.
               return !seat || IsOnDiningFloor(*seat->CustomerSeatPos());
           });
}

void VarukRestoTable::ForceCustomerToExit() {
    for (const Handle<VarukRestoSeatPos>& seat : seats)
        if (seat && seat->IsReserved()) seat->ForceRemoveCustomer();
}

// Has to run after a seat's customer has changed, since ReserveSeat and RemoveCustomer leave the
// lock as it was.
void VarukRestoTable::OnCustomerArrivedOrLeaveTable() {
    // A table in the hands keeps the layer of what is held.
    const auto pickable = Get<PickablesScript>();
    if (pickable && !pickable->IsPlaced()) return;
    isLocked = std::ranges::any_of(seats, [](const auto& seat) { return seat && seat->IsReserved(); });
    GetObject().SetLayer(isLocked ? Layer{} : kPickableLayer);
}

void VarukRestoTable::ResetTable() {
    for (const Handle<VarukRestoSeatPos>& seat : seats)
        if (seat) seat->ResetSeatPos();
    // Follows the clearing of the seats, so that the lock finds none reserved and opens.
    OnCustomerArrivedOrLeaveTable();
}

void VarukRestoSeatPos::Describe(Type<VarukRestoSeatPos>& type) {
    using Self = VarukRestoSeatPos;
    type.Field("table", &Self::table).Required();
    type.Field("varukVisual", &Self::varukVisual);
    type.Field("customerSeatPos", &Self::customerSeatPos).Required();
    type.Operation("EnableVarukVisual", &Self::EnableVarukVisual);
}
VARUK_REGISTER(VarukRestoSeatPos);

void VarukRestoSeatPos::EnableVarukVisual(bool enable) {
    if (varukVisual) varukVisual->SetActive(enable);
}

// Leaves `customer` set here, since one who already sits keeps the seat.
void VarukRestoSeatPos::ForceRemoveCustomer() {
    if (customer) customer->CancelIncomingCustomer();
}

// Unlike ForceRemoveCustomer, this drops the customer without telling it.
void VarukRestoSeatPos::ResetSeatPos() {
    customer = nullptr;
    EnableVarukVisual(false);
}

}  // namespace varuk
