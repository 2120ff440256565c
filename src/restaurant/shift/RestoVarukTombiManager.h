#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/roles/StallRole.h"
#include "engine/scene/Event.h"
#include "restaurant/kitchen/PiringVaruk.h"

namespace varuk {

class BuildItem;
class VarukRestoSeatPos;
class VarukRestoTable;
enum class SkillStatBuffTypeEnum;

/// One row of the price list: what a plate holds, and what that costs before it is doubled.
struct VarukPricingContainer {
    static void Describe(Type<VarukPricingContainer>& type);

    /// Whether the plate holds exactly these portions; takeaway is not a portion.
    bool Matches(const Dish& dish) const;

    bool hasTombi = false;
    bool hasNasi = false;
    bool hasLalap = false;
    bool hasSambal = false;
    float price = 0;
};

/// The stall's working day: whether it is open, the shift's state, the dining tables and the prices. It opens
/// the shift, closes it at nightfall or by hand, and moves the night on to the next morning.
class RestoVarukTombiManager : public SceneInstance<RestoVarukTombiManager>, public StallRole {
public:
    static void Describe(Type<RestoVarukTombiManager>& type);

    // The stall role.

    bool IsRestoOpen() const override { return isRestoOpen; }
    bool IsShiftInProgress() const override;
    bool IsAnyUtensilBusy() const override;
    /// Does nothing while open, or at night.
    void StartShift() override;
    /// Asks the player to confirm, while open.
    void InteractManualEndShift() override;
    void SetBoostTipOn(bool value) override;
    RestoVarukShiftStateEnum ShiftState() const override { return shiftState; }
    /// Plays "Warning Close" as the shift's last hour begins.
    void SetShiftState(RestoVarukShiftStateEnum state) override;

    void SetRestoOpen(bool value);
    bool IsBoostTipOn() const { return isBoostTipOn; }

    // The day's transitions.

    /// Moves the clock to nightfall behind a fade; the clock's night then closes the stall.
    void ManualEndShift();
    /// At nightfall: closes, and turns back those still on their way in.
    void EndShiftResetLaundry();
    /// Between nightfall and midnight, with the stall closed: clears the day away and wakes the player to the
    /// next morning, behind a fade. Tells whether it began.
    bool GoToNextDay() override;
    /// Plates in the hand and the bag.
    void EndShiftRemovePiringFromInventory();
    void ResetAllVarukTable();

    // Tables.

    /// The first free seat of an active table, in the order in which tables were placed.
    Handle<VarukRestoSeatPos> GetEmptySeat() const;
    void AddTable(Handle<VarukRestoTable> table);
    void RemoveTable(Handle<VarukRestoTable> table);
    const std::vector<Handle<VarukRestoTable>>& Tables() const { return tables; }

    // Prices.

    /// Twice the first matching row's price; 0 when no row matches.
    float GetVarukPrice(const Dish& dish) const;
    const std::vector<VarukPricingContainer>& PriceList() const { return varukPricelist; }
    /// The plate items.
    const std::vector<const BuildItem*>& PlateItems() const { return piringBuildItemList; }

    // Skills.

    void RecalculateSkillBuff();
    void SkillBuffChangedListener(SkillStatBuffTypeEnum type);

    Event<> OnNextDay;

    int decreaseDeliveryTime = 0;
    float staffPayReduction = 0;
    float laundryXpIncrease = 0;

private:
    void InitializeAwake() override;
    void Release() override;
    void Validate(Validation& validation) const override;

    void TeleportPlayerTo(const Handle<Object>& place) const;
    /// A morning that the clock reached by itself, with the stall's day still to close, closes it.
    void CloseTheDayLeftOpen();
    /// The work of the next morning. From the report, while the screen is black, it also brings the player
    /// home, sets the clock to the morning, saves and completes the quests done by sleeping; a morning that
    /// came by itself leaves the player and the time as they are, and saves once the day has begun.
    void ClearTheDayAway(bool fromTheReport);
    /// Once the clock has raised the new day, the save holds the weekday and what counts the days.
    Routine SaveOnceTheDayHasBegun();

    std::vector<Handle<VarukRestoTable>> tables;
    std::vector<VarukPricingContainer> varukPricelist;
    std::vector<const BuildItem*> piringBuildItemList;
    Handle<Object> playerShiftEndTeleportPos;
    Handle<Object> playerMorningTeleportPos;

    bool isRestoOpen = false;
    bool isBoostTipOn = false;
    RestoVarukShiftStateEnum shiftState = RestoVarukShiftStateEnum::NotStarted;
};

}  // namespace varuk
