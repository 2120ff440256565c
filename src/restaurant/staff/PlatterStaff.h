#pragma once

#include <string>
#include <vector>

#include "restaurant/staff/StaffStates.h"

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
class PlatterStaff : public StaffStates<StaffPlatterStateEnum> {
public:
    static void Describe(Type<PlatterStaff>& type);

    static constexpr float ASSEMBLING_DUR = 3;
    static constexpr float PICKUP_CRATE_DUR = 1.7f;
    static constexpr float PUT_STOCK_DUR = 1;

    void Init() override;
    void InitFSM() override;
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

    Handle<Object> CarriedObject() const override { return _heldObject; }

    float assemblingDur = ASSEMBLING_DUR;
    float pickupCrateDur = PICKUP_CRATE_DUR;
    float putStockDur = PUT_STOCK_DUR;

private:
    bool LookForWork() override { return CheckAll(); }
    /// Makes the plate, unless the customer stopped waiting or the stocks ran out meanwhile.
    void FinishPlate();
    /// Whether the table holds what the customer ordered now.
    static bool StocksAllow(const FoodAssemblingTable& table, const CustomerBaseClass& customer);

    Handle<Object> idlePosWhilePlayerAssembling;
    bool isPlayerAssembling = false;
    Handle<Object> heldItemPos;
    std::vector<const BuildItem*> lalapStockBuildItem;
    Handle<Object> _heldObject;
    Handle<CustomerBaseClass> _cust;
    Handle<DeliveryCrate> _targetLalapCrate;
};

}  // namespace varuk
