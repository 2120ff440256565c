/*
 * Gives an assembling station its working parts: counted stock with visuals that follow it,
 * indicators for what is on the plate, and taps in the close-up view. A press travels from
 * AssemblingInputManager through a raycast to an IInteractable3DObject, and what that object does
 * with it is up to the station. Changes of stock go through AddStock and TakeStock, which redraw
 * the visuals themselves, so code that writes currentStock directly has to call UpdateVisual. The
 * ingredient kind is a template parameter, and the bodies live here, instantiated at the end for
 * Ingredient.
 */
#include "restaurant/assembling/AssemblingComponents.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/widgets/TextLabel.h"
#include "player/hub/PlayerScript.h"
#include "restaurant/kitchen/Ingredient.h"
#include "ui/animation/AnimationOpenClose.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

// Many visuals are optional in content, so an empty handle is skipped.
void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

template <class T>
void AssemblingIngredientObject<T>::Describe(Type<AssemblingIngredientObject>& type) {
    type.Field("ingredient", &AssemblingIngredientObject::ingredient);
    type.Field("outline", &AssemblingIngredientObject::outline);
    type.Field("halfFullVisual", &AssemblingIngredientObject::halfFullVisual);
    type.Field("fullVisual", &AssemblingIngredientObject::fullVisual);
    type.Field("canvas", &AssemblingIngredientObject::canvas);
    type.State("interactionEnable", &AssemblingIngredientObject::_interactionEnable);
}

// The flag is set even without an outline, because code that handles taps reads the flag and the
// outline only shows it.
template <class T>
void AssemblingIngredientObject<T>::EnableInteraction(bool enable) {
    _interactionEnable = enable;
    if (outline) enable ? outline->FadeIn() : outline->FadeOut();
}

// Closes the object to further taps until EnableInteraction(true) is called again, so one enabling
// allows one take.
template <class T>
void AssemblingIngredientObject<T>::TakeIngredient() {
    EnableInteraction(false);
    if (canvas) canvas->ShowCanvas(false);
}

template <class T>
void AssemblingIngredient<T>::Describe(Type<AssemblingIngredient>& type) {
    type.Field("ingredient", &AssemblingIngredient::ingredient);
    type.Field("alwaysAvailable", &AssemblingIngredient::alwaysAvailable);
    type.Field("interaction", &AssemblingIngredient::interaction);
    type.Field("hasPercetageVisual", &AssemblingIngredient::hasPercetageVisual);
    type.Field("maxStock", &AssemblingIngredient::maxStock);
    type.Field("currentStock", &AssemblingIngredient::currentStock);
}

// An always available ingredient keeps its count, here and in TakeStock, so taking one and giving
// it back cancel out. The sum is not capped: 9 plus 5 gives 14 with a maximum of 10.
template <class T>
void AssemblingIngredient<T>::AddStock(int n) {
    if (n == 0 || alwaysAvailable) return;
    currentStock += n;
    UpdateVisual();
}

template <class T>
void AssemblingIngredient<T>::TakeStock(int n) {
    if (alwaysAvailable) return;
    // Asking for more than there is empties the station: 2 minus 5 is stored as 0, and the caller
    // is not told of the shortfall.
    currentStock = std::max(currentStock - n, 0);
    UpdateVisual();
}

template <class T>
void AssemblingIngredient<T>::UpdateVisual() const {
    if (!interaction) return;
    const auto& shown = *interaction;
    // Exactly half does not count as over half. With a maximum of 10, a stock of 5 shows the half
    // visual (10 > 10 is false) and 6 shows the full one (12 > 10).
    const bool overHalf = 2 * currentStock > maxStock;
    if (hasPercetageVisual) {
        Show(shown.halfFullVisual, currentStock > 0 && !overHalf);
        // A station without a half visual shows the full one from the first unit on; otherwise
        // stocks from 1 up to half would show nothing.
        Show(shown.fullVisual, shown.halfFullVisual ? overHalf : currentStock > 0);
    } else {
        Show(shown.fullVisual, currentStock > 0);
    }
    // The counter gets the raw numbers, so it can be handed 14 of 10 after a refill past the
    // maximum.
    if (shown.canvas) shown.canvas->UpdateCounter(currentStock, maxStock);
}

template <class T>
void AssemblingIngredientIndicator<T>::Describe(Type<AssemblingIngredientIndicator>& type) {
    type.Field("ingredient", &AssemblingIngredientIndicator::ingredient);
    type.Field("canAddMultiple", &AssemblingIngredientIndicator::canAddMultiple);
    type.Field("activeIcon", &AssemblingIngredientIndicator::activeIcon).Required();
    type.Field("inactiveIcon", &AssemblingIngredientIndicator::inactiveIcon).Required();
    type.Field("counter", &AssemblingIngredientIndicator::counter);
    type.State("IngredientCounter", &AssemblingIngredientIndicator::ingredientCounter);
}

// The count is stored before the label is tested, so IngredientCounter is right for an indicator
// without a label. At 0 the label is hidden rather than showing "0".
template <class T>
void AssemblingIngredientIndicator<T>::SetIngredientCounter(int value) {
    ingredientCounter = value;
    if (!counter) return;
    counter->GetObject().SetActive(value > 0);
    counter->SetText(std::to_string(value));
}

template <class T>
void AssemblingIngredientIndicator<T>::SetActive(bool active) {
    Show(activeIcon, active);
    Show(inactiveIcon, !active);
}

template <class T>
void AssemblingIngredientIndicator<T>::IngredientAdded() {
    SetActive(true);
    // Without canAddMultiple the count stays where it was, so after a reset the label remains
    // hidden and only the icon changes.
    if (canAddMultiple) SetIngredientCounter(ingredientCounter + 1);
}

template <class T>
void AssemblingIngredientIndicator<T>::ResetIndicator() {
    SetActive(false);
    SetIngredientCounter(0);
}

void AssemblingInputManager::Describe(Type<AssemblingInputManager>& type) {
    type.Field("raycastMask", &AssemblingInputManager::raycastMask);
    type.Field("EnableInput", &AssemblingInputManager::EnableInput);
}
VARUK_REGISTER(AssemblingInputManager);

void AssemblingInputManager::OnFrame() {
    if (!EnableInput) return;
    const Pointer* pointer = The<Input>().PrimaryPointer();
    // Only the frame in which the press begins counts, so holding or dragging a finger does not
    // take an ingredient again.
    if (!pointer || pointer->phase != PointerPhase::Began) return;
    const auto player = PlayerScript::Existing();
    Handle<Camera> camera = player ? player->dialogueCameraComponent : nullptr;
    // The dialogue camera is used only while it runs. Otherwise the ray starts from the main
    // camera, so that it matches the view on the screen.
    if (!camera || !camera->IsRunning()) camera = Camera::Main();
    if (!camera) return;
    // Trigger volumes are ignored, so one that lies between the camera and an ingredient does not
    // swallow the tap. The nearest collider in the mask decides, and if its object is not
    // interactable the press does nothing.
    const RayHit hit = Physics::Raycast(camera->ScreenRay(pointer->position), kInfinity,
                                        {.layers = raycastMask, .triggers = Triggers::Ignore});
    if (!hit) return;
    if (const Handle<IInteractable3DObject> tapped = hit.collider->GetObject().Get<IInteractable3DObject>())
        tapped->OnInteract();
}

void AssemblingSystemUI::Describe(Type<AssemblingSystemUI>& type) {
    type.Field("listOfUI", &AssemblingSystemUI::listOfUI);
}
VARUK_REGISTER(AssemblingSystemUI);

// Starts all panels within one call, none waiting for the one before it. Empty entries are
// skipped.
void AssemblingSystemUI::Play(bool open) {
    _IsFinishAnimating = false;
    for (std::size_t i = 0; i < listOfUI.size(); ++i) {
        if (!listOfUI[i]) continue;
        AnimationEvents events;
        if (i + 1 == listOfUI.size()) events.onDoneAnimating = [this] { _IsFinishAnimating = true; };
        open ? listOfUI[i]->AnimationOpen(events) : listOfUI[i]->AnimationClose(events);
    }
}

void AssemblingSystemUI::ShowUI() {
    Play(true);
}

void AssemblingSystemUI::HideUI() {
    Play(false);
}

// A new animation takes over a panel, so a request never needs to wait for the last one to end.
void AssemblingSystemUI::TryShowUI() {
    _IsFinishAnimating = true;
    ShowUI();
}

void AssemblingSystemUI::TryHideUI() {
    _IsFinishAnimating = true;
    HideUI();
}

template <class T>
void BaseAssemblingSystem<T>::Describe(Type<BaseAssemblingSystem>& type) {
    type.Field("ingredients", &BaseAssemblingSystem::ingredients);
    type.Field("assemblingCamera", &BaseAssemblingSystem::assemblingCamera).Required();
    type.Field("assemblingInteraction", &BaseAssemblingSystem::assemblingInteraction).Required();
    type.Field("takeInteraction", &BaseAssemblingSystem::takeInteraction);
    type.Field("restockInteraction", &BaseAssemblingSystem::restockInteraction);
    type.Field("inputManager", &BaseAssemblingSystem::inputManager).Required();
    type.Field("indicatorUI", &BaseAssemblingSystem::indicatorUI);
    type.Operation("ShowIndicatorUI", &BaseAssemblingSystem::ShowIndicatorUI);
    type.Operation("HideIndicatorUI", &BaseAssemblingSystem::HideIndicatorUI);
}

template <class T>
void BaseAssemblingSystem<T>::ShowIndicatorUI() {
    if (indicatorUI) indicatorUI->TryShowUI();
}

template <class T>
void BaseAssemblingSystem<T>::HideIndicatorUI() {
    if (indicatorUI) indicatorUI->TryHideUI();
}

// Returns a pointer into the `ingredients` vector, so it must not be kept across anything that
// adds or removes entries. Content that lists a kind twice gets the first entry.
template <class T>
AssemblingIngredient<T>* BaseAssemblingSystem<T>::GetIngredient(T kind) {
    for (AssemblingIngredient<T>& each : ingredients)
        if (each.ingredient == kind) return &each;
    return nullptr;
}

template <class T>
const AssemblingIngredient<T>* BaseAssemblingSystem<T>::GetIngredient(T kind) const {
    for (const AssemblingIngredient<T>& each : ingredients)
        if (each.ingredient == kind) return &each;
    return nullptr;
}

// Member bodies of these templates are visible only in this source, so these instantiations are
// what other sources link against. Another ingredient type needs its own four lines here.
template class AssemblingIngredientObject<Ingredient>;
template struct AssemblingIngredient<Ingredient>;
template class AssemblingIngredientIndicator<Ingredient>;
template class BaseAssemblingSystem<Ingredient>;

}  // namespace varuk
