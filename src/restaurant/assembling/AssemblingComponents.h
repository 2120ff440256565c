#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

// The pieces of an assembling station: each ingredient's stock and the object that stands for it, the
// screen's indicators, the taps in the close-up view and the panels that come and go together.
namespace varuk {

class AnimationOpenClose;
class IngredientCounterCanvas;
class Outline;
class TextLabel;

/// What a tap in a station's close-up view uses.
class IInteractable3DObject {
public:
    virtual void OnInteract() = 0;

protected:
    virtual ~IInteractable3DObject() = default;
};

/// The object that stands for one ingredient of a station, and shows how much of it there is.
template <class T>
class AssemblingIngredientObject : public Component {
public:
    static void Describe(Type<AssemblingIngredientObject>& type);

    void EnableInteraction(bool enable);
    virtual void TakeIngredient();
    bool IsInteractionEnabled() const { return _interactionEnable; }

    T ingredient{};
    Handle<Outline> outline;
    Handle<Object> halfFullVisual;
    Handle<Object> fullVisual;
    Handle<IngredientCounterCanvas> canvas;

protected:
    bool _interactionEnable = false;
};

/// One ingredient's stock at a station. There is no upper bound: the maximum is what the station is for.
template <class T>
struct AssemblingIngredient {
    static void Describe(Type<AssemblingIngredient>& type);

    bool IsOutOfStock() const { return currentStock <= 0; }
    bool IsStockFull() const { return currentStock >= maxStock; }
    void AddStock(int n);
    /// Never below 0.
    void TakeStock(int n);
    void UpdateVisual() const;

    T ingredient{};
    bool alwaysAvailable = false;
    Handle<AssemblingIngredientObject<T>> interaction;
    bool hasPercetageVisual = false;
    int maxStock = 10;
    int currentStock = 0;
};

/// Lights on the screen when its ingredient has gone onto the plate.
template <class T>
class AssemblingIngredientIndicator : public Component {
public:
    static void Describe(Type<AssemblingIngredientIndicator>& type);

    virtual void IngredientAdded();
    virtual void ResetIndicator();
    void SetActive(bool active);
    int IngredientCounter() const { return ingredientCounter; }
    void SetIngredientCounter(int value);

    T ingredient{};

private:
    bool canAddMultiple = false;
    Handle<Object> activeIcon;
    Handle<Object> inactiveIcon;
    Handle<TextLabel> counter;
    int ingredientCounter = 0;
};

/// Finds what a press in the close-up view lands on, through the player's dialogue camera.
class AssemblingInputManager : public Component {
public:
    static void Describe(Type<AssemblingInputManager>& type);

    bool EnableInput = false;

private:
    void OnFrame() override;

    LayerMask raycastMask = kQueryLayers;
};

/// Panels that come and go together; a request never waits for one that is still moving.
class AssemblingSystemUI : public Component {
public:
    static void Describe(Type<AssemblingSystemUI>& type);

    void TryShowUI();
    void TryHideUI();
    void ShowUI();
    void HideUI();

private:
    void Play(bool open);

    std::vector<Handle<AnimationOpenClose>> listOfUI;
    bool _IsFinishAnimating = false;
};

/// What an assembling station is made of.
template <class T>
class BaseAssemblingSystem : public Component {
public:
    static void Describe(Type<BaseAssemblingSystem>& type);

    void ShowIndicatorUI();
    void HideIndicatorUI();
    /// The first of that kind, or null.
    AssemblingIngredient<T>* GetIngredient(T kind);
    const AssemblingIngredient<T>* GetIngredient(T kind) const;
    /// Whether it holds that kind and has room for more of it than it holds with `coming` on the way.
    bool HasRoomFor(T kind, int coming = 0) const {
        const AssemblingIngredient<T>* stock = GetIngredient(kind);
        return stock && stock->currentStock + coming < stock->maxStock;
    }

protected:
    std::vector<AssemblingIngredient<T>> ingredients;
    Handle<Object> assemblingCamera;
    Handle<Object> assemblingInteraction;
    Handle<Object> takeInteraction;
    Handle<Object> restockInteraction;
    Handle<AssemblingInputManager> inputManager;
    Handle<AssemblingSystemUI> indicatorUI;
};

}  // namespace varuk
