#pragma once

#include <optional>
#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class IngredientCounterCanvas;

/// The table where chili is ground into sambal, in the version of one tier. The player pours chili in, grinds
/// a batch in the swipe minigame and spoons a portion onto the plate in their hand.
class MejaUlekSambal : public Component {
public:
    static void Describe(Type<MejaUlekSambal>& type);

    static constexpr int CHILI_USAGE_PER_CREATE = 5;
    static constexpr int SAMBAL_GAIN_PER_CREATE = 5;

    bool IsSambalOutOfStock() const { return currentSambalStock == 0; }
    bool CanStaffCreateSambal() const {
        return maxSambalStock >= currentSambalStock + SAMBAL_GAIN_PER_CREATE;
    }

    // The player's three interactions.

    /// Starts a batch, if there is chili for one and room for what it makes.
    void InteractMinigame();
    /// Puts a portion on the plate in the hand.
    void InteractAddSambal();
    /// Pours the held chili in, all of it, unless the table is full already.
    void InteractAddChiliStock(Handle<Object> stock);

    // For the grinding.

    void FinishMinigame();
    void CancelMinigame();
    void PlayUlekanAnim();
    void SetNotDoneVisual();
    void SetHalfDoneVisual();
    void SetDoneVisual();
    void ResetUlekan();

    // For staff.

    void EnableMinigameInteract(bool enable);
    void StaffFinishUlekSamble();
    /// Spoons a portion onto a plate that staff hold.
    void StaffTakeSambal(Handle<Object> plate);

    void AddChilliStock(int amount);
    /// Refuses, with a notice, when there is not that much.
    bool ReduceChilliStock(int amount);
    void SetSambalStock(int amount);
    void SetChiliStock(int amount);
    void EnableStockIndicator(bool enable);

    int tier = 1;
    int maxChilliStock = 20;
    int maxSambalStock = 20;
    Handle<Object> minigameCamera;
    bool IsUsedByPlayer = false;
    int currentChiliStock = 0;
    int currentSambalStock = 0;

private:
    void Validate(Validation& validation) const override;
    void OnCreate() override;

    void RefreshSambal();
    void RefreshChili();
    /// Stock, rank and challenges for a batch that is done.
    void CompleteBatch();
    void SetProgressVisual(const Handle<Object>& shown);
    void Mirror();

    Handle<Object> minigameInteraction;
    Handle<Animator> ulekanAnim;
    Handle<Object> stockSambalVisual;
    Handle<Object> halfCapacityVisual;
    Handle<Object> fullCamacityVisual;
    Handle<Object> notDoneVisual;
    Handle<Object> halfDoneVisual;
    Handle<Object> doneVisual;
    Handle<IngredientCounterCanvas> chiliStockCanvas;
    Handle<IngredientCounterCanvas> sambalStockCanvas;
};

/// Shows the sambal table of the feature's tier once it is unlocked, and keeps its stock across tiers and
/// saves.
class MejaUlekSambalManager : public SceneInstance<MejaUlekSambalManager> {
public:
    static void Describe(Type<MejaUlekSambalManager>& type);

    bool IsUnlock() const;
    Handle<MejaUlekSambal> CurrentMejaUlek() const { return mejaUlek; }
    /// Until its set-up, what was loaded.
    MejaUlekStockData Save() const { return {currentSambalStock, currentChiliStock}; }
    void Load(const MejaUlekStockData& data);
    /// Copies the shown table's counts.
    void UpdateMejaUlekStockCount();

    int currentChiliStock = 0;
    int currentSambalStock = 0;
    bool IsInitialize = false;

private:
    void InitializeAwake() override;
    void ApplyTier();

    std::vector<Handle<MejaUlekSambal>> mejaUlekList;
    Handle<MejaUlekSambal> mejaUlek;
    /// Owns the wait for the feature's unlock, which ends with it.
    std::optional<Lifetime> waitingForUnlock;
};

}  // namespace varuk
