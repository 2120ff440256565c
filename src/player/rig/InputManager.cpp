/*
 * Looks up the input actions by name once, at creation, and answers questions about their values
 * from then on. Bind feeds both the named fields and one common list, and SetActiveAllControls
 * switches that whole list, first of all when the component starts. An action that is not found
 * stays null and off the list, and the getters read it as no input. Look values pass through one
 * shared inversion step.
 */
#include "player/rig/InputManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace varuk {
namespace {

// Lower orders come first: this one lies after GameInit at -200 and before Player at -140, which
// fetches this component as it is created.
constexpr int kBeforeManagers = -150;

/// These are switched on and off with the rest, and read elsewhere or not at all.
constexpr const char* kOtherActions[] = {"Reload",     "Fire Alternative", "Zoom",          "Holster",
                                         "Tool Wheel", "Item 7 Select",    "Item 8 Select", "Item 9 Select",
                                         "Submit",     "Cancel",           "Achievement",   "Quest Journal",
                                         "Inventory",  "Map Screen"};

struct CurrentHub {
    Handle<InputManager> instance;
};

}  // namespace

void InputManager::Describe(Type<InputManager>& type) {
    type.Order(kBeforeManagers);
    type.Field("invertVerticalLook", &InputManager::invertVerticalLook);
    type.State("disableMouseLook", &InputManager::disableMouseLook);
    type.Operation("SetActiveAllControls", &InputManager::SetActiveAllControls);
}
VARUK_REGISTER(InputManager);

Handle<InputManager> InputManager::Instance() {
    return The<CurrentHub>().instance;
}

bool InputManager::IsGamepad() {
    return The<Input>().LastDevice() == Device::Gamepad;
}

void InputManager::OnCreate() {
    // The hub created last takes over the handle that Instance returns.
    The<CurrentHub>().instance = this;

    movementInputAction = Bind("Movement");
    mouseLookInputAction = Bind("Mouse Look");
    controllerLookInputAction = Bind("Controller Look");
    sprintInputAction = Bind("Sprint");
    dashInputAction = Bind("Dash");
    jumpInputAction = Bind("Jump");
    crouchInputAction = Bind("Crouch");
    interactInputAction = Bind("Interact");
    menuInputAction = Bind("Menu");
    leanLeftInputAction = Bind("Lean Left");
    leanRightInputAction = Bind("Lean Right");
    slowInputAction = Bind("Slow");
    dropInputAction = Bind("Drop");
    fireInputAction = Bind("Fire");
    itemChangeAction = Bind("Item Change");
    investigateRotationAction = Bind("Investigate Rotation");
    investigateZoomAction = Bind("Investigate Zoom");
    pickupAction = Bind("Pickup");
    rotatePickupAction = Bind("Rotate Pickup");
    rotatePositiveAction = Bind("Rotate Positive");
    rotateNegativeAction = Bind("Rotate Negative");
    tutorialCollectionAction = Bind("Tutorial Collection");
    f1Action = Bind("F1");
    tabletAction = Bind("Tablet");
    freeCursorAction = Bind("Free Cursor");
    int key = 0;
    for (InputAction*& action : itemSelectActions) action = Bind(fmt::format("Item {} Select", ++key));
    for (const char* name : kOtherActions) Bind(name);
}

InputAction* InputManager::Bind(std::string_view name) {
    InputAction* action = The<Input>().FindAction(name);
    // Keeping null out of the list lets SetActiveAllControls go through it without a check.
    if (action) allActions.push_back(action);
    return action;
}

void InputManager::SetActiveAllControls(bool value) {
    for (InputAction* action : allActions) action->SetEnabled(value);
}

// The vertical axis flips only if the caller asks for it and the setting is on: (2, 3) then
// becomes (2, -3).
Vec2 InputManager::Inverted(Vec2 value, bool useInvert) const {
    return useInvert && invertVerticalLook ? Vec2(value.x, -value.y) : value;
}

Vec2 InputManager::GetLookInput(LookOptions options) const {
    // A lock holds for every device, or a pad would turn the view behind a window.
    if (disableMouseLook && !options.bypassDisableMouseLook) return Vec2(0);
    const Vec2 pointer = GetMouseLookInput();
    // The two sources are not added up. A pointer that moves on either axis wins outright, and the
    // stick counts only while the pointer rests. Both are read through virtual getters, so an
    // override of either takes effect here.
    return Inverted(pointer != Vec2(0) ? pointer : GetControllerLookInput(), options.useInvert);
}

// The look lock is not consulted, so an object can still be turned while disableMouseLook holds
// the view.
Vec2 InputManager::GetInvestigateRotationInput(bool useInvert) const {
    return Inverted(ValueOf(investigateRotationAction), useInvert);
}

int InputManager::GetSelectItemInput() const {
    int key = 0;
    for (const InputAction* action : itemSelectActions) {
        // A missing action is counted as well, so a gap does not shift the keys after it: without
        // the second action, the third still gives 3. If 3 and 5 are pressed in the same frame,
        // the result is 3.
        ++key;
        if (action && action->WasPressed()) return key;
    }
    return -1;
}

}  // namespace varuk
