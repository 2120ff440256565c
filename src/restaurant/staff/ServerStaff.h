#pragma once

#include <string>

#include "restaurant/staff/StaffStates.h"

namespace varuk {

class CustomerBaseClass;
class CustomerTakeAway;
class CustomerVarukTombi;
class CustomerVarukTombiSpawner;
class FoodAssemblingTable;

enum class ServerStaffStateEnum {
    Idle,
    WalkToIdle,
    WalkToMejaVaruk,
    TakeVaruk,
    WalkToMejaUlek,
    TakeSambal,
    WalkToCustomer,
    ServeCustomer,
    CancelServeCustomer,
    OffMap,
    Demo,
};

/// Takes a ready plate that fits a waiting customer's order, spoons sambal onto it when the order asks, and
/// hands it over; when the customer stops waiting on the way, the plate's portions go back to the table.
class ServerStaff : public StaffStates<ServerStaffStateEnum> {
public:
    static void Describe(Type<ServerStaff>& type);

    static constexpr float TAKE_VARUK_DUR = 1.25f;
    static constexpr float SERVE_FOOD_DUR = 1.25f;

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;

    bool CheckOrders();
    bool CheckAll() { return CheckOrders(); }
    void ReturnVarukToStock();
    void MoveToIdlePosition();

    Handle<Object> CarriedObject() const override { return heldVaruk; }
    /// The property string of the plate it carries, empty for none.
    const std::string& CarriedPlate() const { return orderedVarukProperties; }

    float take_varuk_dur = TAKE_VARUK_DUR;
    float serve_food_dur = SERVE_FOOD_DUR;

private:
    bool LookForWork() override { return CheckOrders(); }
    /// The customer being served, of either kind.
    Handle<CustomerBaseClass> Target() const;
    void FinishTakeVaruk();
    void FinishTakeSambal();
    void Serve();
    void DropPlate();

    Handle<Object> mejaVarukPos;
    Handle<Object> mejaUlekPos;
    Handle<Object> heldPos;
    Handle<Object> heldVaruk;
    Handle<CustomerVarukTombi> targetCustomer;
    Handle<CustomerTakeAway> targetTakeAwayCustomer;
    const BuildItem* orderedVaruk = nullptr;
    std::string orderedVarukProperties;
    bool isTakeAwayOrder = false;
    bool isOrderedSambal = false;
    Handle<CustomerVarukTombiSpawner> custSpawner;
};

}  // namespace varuk
