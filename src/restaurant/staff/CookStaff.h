#pragma once

#include <string>

#include "restaurant/staff/StaffStates.h"

namespace varuk {

class CoolerBox;
class FoodAssemblingTable;
class FryingPan;
class GeneralStorageRackScript;
class RiceCooker;
struct CookedResult;

enum class StaffCookStateEnum {
    Idle,
    WalkToRakBeras,
    TakeRice,
    WalkToCookRice,
    WaitRiceCooker,
    StartCooking,
    WalkToTakeRice,
    TakeCookedRice,
    WalkToPlate,
    PutOnPlate,
    WalkToCoolerBox,
    TakeFish,
    WalkToCookFish,
    WalkToTakeFish,
    WaitCookFish,
    CookFish,
    TakeFriedFish,
    WalkToPlateFish,
    PutFishOnPlate,
    Demo,
    OffMap,
    WalkToIdle,
    ReturnRiceToRack,
    WalkToReturnRice,
    ReturnFishToCooler,
    WalkToReturnFish,
};

/// Keeps the assembling table in cooked rice and fried fish: raw rice from a rack into an idle cooker, fish
/// from the cooler box into an idle pan, and what is done onto the table.
class CookStaff : public StaffStates<StaffCookStateEnum> {
public:
    static void Describe(Type<CookStaff>& type);

    static constexpr float AMBIL_BERAS_DUR = 1.5f;
    static constexpr float AMBIL_NASI_DUR = 1.7f;
    static constexpr float TARUH_NASI_DUR = 1.0f;
    static constexpr float AMBIL_TOMBI_DUR = 1.7f;
    static constexpr float TARUH_TOMBI_DUR = 0.7f;
    static constexpr float TARUH_TOMBI_GORENG_DUR = 1.25f;

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;

    /// A finished utensil first, then fish, then rice; true when a job was taken.
    bool CheckAll();
    bool CheckDoneCookingRice(Handle<RiceCooker> cooker);
    bool CheckDoneCookingFish(Handle<FryingPan> pan);
    void DestroyHeldItems();

    const BuildItem* HeldItem() const { return _heldItem; }
    Handle<Object> CarriedObject() const override { return _heldObject; }

    float ambilBerasDur = AMBIL_BERAS_DUR;
    float ambilNasiDur = AMBIL_NASI_DUR;
    float taruhNasiDur = TARUH_NASI_DUR;
    float ambilTombiDur = AMBIL_TOMBI_DUR;
    float taruhTombiDur = TARUH_TOMBI_DUR;
    float taruhTombiGorengDur = TARUH_TOMBI_GORENG_DUR;

private:
    bool LookForWork() override { return CheckAll(); }
    /// After the walk has moved the hand: a tray of fish is carried flat, whatever the arm does.
    void OnLateFrame() override;

    bool IsFree() const;
    bool CheckAnyFinishCooking();
    bool CheckTombiStock();
    bool CheckRiceStock();
    void Carry(const CookedResult& food, Object& anchor);
    void Carry(const BuildItem* item, const std::string& properties, Object& anchor);
    /// Fried fish goes on its tray in the hand, held level and across the body.
    void CarryTray(const CookedResult& fish);
    void HideHeld();
    /// Leaves the rack it was working at as the player would find it.
    void ReleaseRack();
    /// Raw rice that has no cooker goes back on a rack, or is sent as a crate when all are full.
    void PutRiceAway();
    /// Puts what it carries on the assembling table, over `duration` seconds of `motion`.
    State PutOnTable(int motion, const float& duration, bool hideHeld);
    /// Walks to the utensil's spot, and to the kitchen's next one when it is gone (an upgrade puts new ones
    /// in place of the old); then `work` there, or `back` when there is none or it is still cooking.
    template <class Utensil>
    State WalkToUtensil(Handle<Utensil>& target, StaffCookStateEnum work, StaffCookStateEnum back,
                        int variant = 0);
    /// Walks to the utensil to take out what it has done, then `take`; to idle when it is gone or not done.
    template <class Utensil>
    State WalkToCollect(Handle<Utensil>& target, StaffCookStateEnum take);

    Handle<Object> rakBerasPos;
    Handle<Object> platePos;
    Handle<Object> coolerBoxPos;
    Handle<Object> pickablePos;
    Handle<Object> karungBerasPos;
    Handle<Object> bakulNasiPos;
    Handle<Object> piringTombiPos;

    Handle<RiceCooker> _riceCookerTarget;
    Handle<FryingPan> _fryingPanTarget;
    Handle<GeneralStorageRackScript> _riceStorageTarget;
    Handle<CoolerBox> _coolerBoxTarget;
    Handle<Object> _heldObject;
    bool isHeldLevel = false;
    const BuildItem* _heldItem = nullptr;
    std::string _heldItemProperties;
};

}  // namespace varuk
