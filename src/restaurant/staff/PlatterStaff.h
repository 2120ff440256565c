#pragma once

#include <string>
#include <vector>

#include "core/foundation/SimpleFSM.h"
#include "restaurant/staff/StaffBaseClass.h"

namespace varuk {

class CustomerBaseClass;
class DeliveryCrate;
class FoodAssemblingTable;

enum class StaffPlatterStateEnum {
    Idle,
    Assembling,
    OffMap,
    WalkToCrate,
    InteractCrate,
    WalkToRestock,
    Restocking,
    WalkToIdle,
    Demo
};

/// Stands at the assembling table and makes one plate at a time for a waiting customer whose order the stocks
/// allow; between plates it empties delivered crates of vegetables onto the table. It steps aside while the
/// player assembles.
class PlatterStaff : public StaffBaseClass {
public:
    static void Describe(Type<PlatterStaff>& type);

    static constexpr float ASSEMBLING_DUR = 3;
    static constexpr float PICKUP_CRATE_DUR = 1.7f;
    static constexpr float PUT_STOCK_DUR = 1;

    void Init() override;
    void InitFSM() override;
    void PayStaffAddDuration(int dur, bool usePopupMaxed) override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;

    bool CheckAll();
    bool CheckAssembly();
    bool CheckLalapStock();
    void CancelWalkCrate(const std::string& crateId);
    void PlayerStartsAssembling();
    void PlayerDoneAssembling();
    void WrongCustomerServed(int targetCustId);

    StaffPlatterStateEnum CurrState() const { return _fsm.CurrentState(); }
    bool IsCarrying() const { return static_cast<bool>(_heldObject); }

    float assemblingDur = ASSEMBLING_DUR;
    float pickupCrateDur = PICKUP_CRATE_DUR;
    float putStockDur = PUT_STOCK_DUR;

private:
    void OnFrame() override;

    Handle<FoodAssemblingTable> Table();
    void Go(StaffPlatterStateEnum state) { _fsm.ChangeState(state); }
    void Work(int motion);
    void StopWorking();
    /// Makes the plate, unless the customer stopped waiting or the stocks ran out meanwhile.
    void FinishPlate();
    /// Whether the table holds what the customer ordered now.
    bool StocksAllow(const CustomerBaseClass& customer) const;
    void Arrive(const Handle<Object>& at);

    Handle<Object> idlePosWhilePlayerAssembling;
    bool isPlayerAssembling = false;
    Handle<Object> heldItemPos;
    std::vector<const BuildItem*> lalapStockBuildItem;
    simpleFSM<StaffPlatterStateEnum> _fsm;
    float timer = 0;
    Handle<Object> _heldObject;
    Handle<FoodAssemblingTable> _table;
    Handle<CustomerBaseClass> _cust;
    Handle<DeliveryCrate> _targetLalapCrate;
    bool fsmBuilt = false;
};

}  // namespace varuk
