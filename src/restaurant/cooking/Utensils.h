#pragma once

#include <string>
#include <utility>

#include "core/foundation/SimpleFSM.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace varuk {

class AnimationOpenClose;
class Animator;
class AudioSource;
class BuildItem;
class ImageBox;
class MaxCapacityCounter;
class ParticleEmitter;

/// The bar over a utensil: how far it has cooked, then how close it is to burning.
class UICanvasUtensil : public Component {
public:
    static void Describe(Type<UICanvasUtensil>& type);

    void SetCookingBar();
    void SetOvercookBar();
    void SetTimerIcon();
    void SetCompleteIcon();
    void SetOvercookIcon();
    void UpdateCookingBar(float current, float max);
    void UpdateOvercookBar(float current, float max);
    void DeactiveBar();

private:
    void ShowOnly(const Handle<Object>& icon);

    Handle<ImageBox> coockingBar;
    Handle<ImageBox> overcookBar;
    Handle<Object> timerIcon;
    Handle<Object> finishIcon;
    Handle<Object> overcookIcon;
    Handle<AnimationOpenClose> anim;
};

/// What a utensil hands back: an item and its stock string, both empty for nothing.
struct CookedResult {
    const BuildItem* item = nullptr;
    std::string properties;
    bool isOvercooked = false;

    explicit operator bool() const { return item != nullptr; }
};

/// A rice cooker or a frying pan. Raw stock goes in by its give interaction and the result comes out by its
/// take interaction; cook staff use the same through their own entry points.
class UtensilBaseClass : public Component {
public:
    static void Describe(Type<UtensilBaseClass>& type);

    void EnableGiveInteraction(bool enable);
    void EnableTakeInteraction(bool enable);
    virtual bool IsUsed() const = 0;
    virtual bool IsFinishCooking() const = 0;
    Handle<Object> StaffPos() const { return staffPos; }

    int tier = 1;
    int portionCapacity = 10;
    float cookDuration = 20;

protected:
    void Validate(Validation& validation) const override;
    virtual void Initialize() {}
    virtual void ResetUtensil() {}
    void OnStart() override;

    /// The seconds a batch takes now.
    float CookTarget() const;
    void SetCooking(bool cooking);
    /// What every batch does as it goes in.
    void StartBatch();
    /// Cooks on for a frame; true once the batch is done.
    bool AdvanceBatch();
    void PlayEffect(const Handle<ParticleEmitter>& effect, bool play);

    Handle<Object> giveItemInteraction;
    Handle<Object> takeItemInteraction;
    Handle<UICanvasUtensil> canvas;
    Handle<Animator> animator;
    Handle<AudioSource> audioSource;
    Handle<ParticleEmitter> particle;
    Handle<ParticleEmitter> overcookParticle;
    Handle<Object> staffPos;
    float cookingTimer = 0;

    static constexpr float TUTORIAL_COOKING_DURATION = 5;
};

enum class RiceCookerState { Idle, Cooking, DoneCooking };

/// Turns a sack of raw rice into portions of cooked rice; a sack larger than a batch loses the rest.
class RiceCooker : public UtensilBaseClass {
public:
    static void Describe(Type<RiceCooker>& type);

    RiceCookerState CurrState() const { return fsm.CurrentState(); }
    bool IsUsed() const override { return CurrState() != RiceCookerState::Idle; }
    bool IsFinishCooking() const override { return CurrState() == RiceCookerState::DoneCooking; }

    void OnGiveItem(Handle<Object> stock);
    void OnTakeItem();
    CookedResult OnStaffGiveItem(Object& stock);
    CookedResult OnStaffTakeItem();
    void ShowCapacityCounterCanvas(bool show);
    /// What the batch in it makes, cooking or cooked.
    int Portions() const { return isCapacityExceeded ? portionCapacity : insertedAmount; }

private:
    void OnFrame() override;
    void Initialize() override;
    void ResetUtensil() override;
    void Load(Object& stock);
    CookedResult Result() const;
    /// Empties it after a batch was taken, and counts the batch.
    void Emptied();

    Handle<MaxCapacityCounter> maxCapacityCounterCanvas;
    Handle<Object> finishCookingVisual;
    simpleFSM<RiceCookerState> fsm;
    int insertedAmount = 0;
    const BuildItem* itemToProduce = nullptr;
    bool isCapacityExceeded = false;
};

enum class FryingPanState { Idle, Cooking, DoneCooking, Overcooked };

/// Fries a fish into a tray of portions, and burns it when it is left too long.
class FryingPan : public UtensilBaseClass {
public:
    static void Describe(Type<FryingPan>& type);

    FryingPanState CurrState() const { return fsm.CurrentState(); }
    bool IsUsed() const override { return CurrState() != FryingPanState::Idle; }
    bool IsFinishCooking() const override {
        return CurrState() == FryingPanState::DoneCooking || CurrState() == FryingPanState::Overcooked;
    }

    void OnGiveItem(Handle<Object> stock);
    void OnTakeItem();
    CookedResult OnStaffGiveItem(Object& stock);
    CookedResult OnStaffTakeItem();

    static constexpr float OVERCOOKED_DURATION = 15;
    static constexpr float TUTORIAL_OVERCOOKING_DURATION = 600;

private:
    void OnFrame() override;
    void Initialize() override;
    void ResetUtensil() override;
    void Load(Object& stock);
    CookedResult Result() const;
    void Emptied();
    /// Warms the frying fish toward `cookingTint` as the batch cooks, from 0 (raw) to 1 (done).
    void Brown(float done);

    Handle<Object> cookingVisual;
    /// What the fish's colours are multiplied by when it is done; white leaves it as it is.
    Color cookingTint = kWhite;
    Handle<Object> finishCookingVisual;
    Handle<Object> overcookedVisual;
    simpleFSM<FryingPanState> fsm;
    float overcookTimer = 0;
    const BuildItem* itemToProduce = nullptr;
    const BuildItem* overcookedProduct = nullptr;
};

}  // namespace varuk
