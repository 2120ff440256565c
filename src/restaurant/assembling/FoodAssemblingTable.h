#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/foundation/SimpleFSM.h"
#include "restaurant/assembling/AssemblingComponents.h"
#include "restaurant/kitchen/Ingredient.h"

namespace varuk {

class BuildItem;
class FoodAssemblingTable;
class TriggerEnterEventQuest;
class PiringVaruk;
struct Dish;

/// A tappable ingredient on the assembling table: fish, rice or vegetables.
class VarukIngredientObject : public AssemblingIngredientObject<Ingredient>, public IInteractable3DObject {
public:
    static void Describe(Type<VarukIngredientObject>& type);

    void OnInteract() override;

    Handle<FoodAssemblingTable> assemblingTable;
};

class VarukIngredientIndicator : public AssemblingIngredientIndicator<Ingredient> {
public:
    static void Describe(Type<VarukIngredientIndicator>& type);
};

/// A place for a finished dish, from which the player or a server takes it. It is free while its plate has no
/// fish.
class ReadyVarukOrderVisual : public Component {
public:
    static void Describe(Type<ReadyVarukOrderVisual>& type);

    bool IsFree() const;

    Handle<PiringVaruk> plate;
    Handle<TriggerEnterEventQuest> interaction;
};

/// The close-up screen: what is on the plate, and the buttons to send it, to start again and to leave.
class UIMinigameVarukTombi : public Component {
public:
    static void Describe(Type<UIMinigameVarukTombi>& type);

    void ShowUI(std::function<void()> onUIShow = {});
    void CloseUI();
    void ResetUI();
    void AddIngredient(Ingredient ingredient);
    void DisableExitButton(bool disable);
    void ShowSendButtons(bool takeAwayToo);
    void ShowResetButton();

private:
    void OnCreate() override { ResetUI(); }

    Handle<Object> UIObject;
    Handle<Object> exitButton;
    Handle<Object> resetButton;
    Handle<Object> assembleButton;
    Handle<Object> takeAwayButton;
    std::vector<Handle<VarukIngredientIndicator>> ingredientIndicator;
    Handle<AnimationOpenClose> uiCanvas;
};

enum class VarukTombiMinigameState { Idle, Ongoing, VarukReady };

/// Where dishes are made. It keeps a stock of fried fish, cooked rice and vegetables; up close the player
/// taps each onto the plate and sends the dish to a free ready slot, to eat here or to take away.
class FoodAssemblingTable : public BaseAssemblingSystem<Ingredient> {
public:
    static void Describe(Type<FoodAssemblingTable>& type);

    // The player's, through the table's interactions and its screen.

    void PrepareVaruk();
    void AssembleVaruk(bool takeAway);
    void CancelAssemble(bool isQuitMinigame);
    void AddStock(Handle<Object> stock);
    /// A stock given during the tutorial, whether or not the table had room for it, may be a step.
    static void CreditTutorialStock(Ingredient type);
    /// From a tapped station.
    void TakeStock(Ingredient ingredient);
    void DisplayStockCounter(bool show);
    void ActiveDeactiveInteraction(bool show);
    void EnableMinigameInteract(bool show);

    // For staff and the rest of the stall.

    /// False, with nothing made, without a free slot or the stock for it.
    /// Fish always; rice, vegetables and wrapping as the order says.
    bool StaffAssembleVaruk(const Dish& order, int targetCustId, int targetCustNum);
    void StaffAddStock(Object& stock);
    /// The first ready dish that fits, which leaves its slot; none when there is none.
    std::pair<const BuildItem*, std::string> StaffGetVarukOrder(const Dish& order);
    void StaffReturnOrder(const std::string& plateString);
    bool IsOrderAvailableOnTable(const Dish& order) const;
    /// A finished plate with the order's rice, vegetables and wrapping; sambal is added later.
    static bool CheckForOrderMatch(const PiringVaruk& plate, const Dish& order);
    bool IsSlotReadyFoodAvailable() const;
    bool IsIngredientOutOfStock() const;
    int CurrentNasiStock() const { return StockOf(Ingredient::Nasi); }
    int CurrentTombiStock() const { return StockOf(Ingredient::Tombi); }
    int CurrentLalapStock() const { return StockOf(Ingredient::Lalapan); }
    /// The portions of that kind on the dishes in the ready slots.
    int ReadyPortions(Ingredient ingredient) const;
    void ReduceStock(Ingredient ingredient, int amount);
    /// Adds to what the station holds.
    void SetStock(Ingredient ingredient, int amount);
    void ClearReadyVaruk();
    void UpdateVisual();
    void EnableCounterVisual(bool show);
    void ResetIngredientCounter();

    bool IsPlayerInteracting = false;
    VarukTombiMinigameState CurrState() const { return fsm.CurrentState(); }

private:
    void OnCreate() override;
    void OnFrame() override { fsm.Update(); }
    void Validate(Validation& validation) const override;

    void InitMinigame();
    int StockOf(Ingredient ingredient) const;
    /// Returns whether it added; the player's is refused when the station is full.
    bool RefilStock(Ingredient ingredient, int amount, bool byStaff);
    void AddReadyVaruk(const std::string& plateString);
    void TakeVaruk(ReadyVarukOrderVisual& slot);
    void EmptySlot(ReadyVarukOrderVisual& slot);
    void EnableStationInteractions(bool enable);
    /// Everything that leaving up close undoes.
    void EndAssembling();
    void CountDish();
    void WakePlatters();
    void GiveBackPlate();
    void TakeStockQuietly(Ingredient ingredient);

    Handle<PiringVaruk> plateVisual;
    Handle<UIMinigameVarukTombi> UI;
    std::vector<Handle<ReadyVarukOrderVisual>> readyFoodVisual;
    simpleFSM<VarukTombiMinigameState> fsm;
    bool isCounterShown = false;
    int currentNasi = 0;
    int currentTombi = 0;
    int currentLalap = 0;
};

}  // namespace varuk
