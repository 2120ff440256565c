#pragma once

#include <array>

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace varuk {

struct LookOptions {
    bool useInvert = false;
    bool bypassDisableMouseLook = false;
};

/// The rig's view of the named input actions. They are bound before any manager on the rig is created.
class InputManager : public Component {
public:
    static void Describe(Type<InputManager>& type);
    /// The rig's; empty outside the game scenes.
    static Handle<InputManager> Instance();
    /// Whether the device that was used last is a controller.
    static bool IsGamepad();

    /// x is to the right and y forward.
    Vec2 GetMovementInput() const { return ValueOf(movementInputAction); }
    virtual Vec2 GetMouseLookInput() const { return ValueOf(mouseLookInputAction); }
    virtual Vec2 GetControllerLookInput() const { return ValueOf(controllerLookInputAction); }
    /// The mouse or finger, else the stick; nothing while `disableMouseLook` holds, unless bypassed.
    virtual Vec2 GetLookInput(LookOptions options) const;
    virtual bool LookIsGamepad() const { return GetControllerLookInput() != Vec2(0); }
    virtual Vec2 GetInvestigateRotationInput(bool useInvert) const;
    virtual float GetInvestigateZoomInput() const { return ValueOf(investigateZoomAction).x; }
    float GetItemChangeInput() const { return ValueOf(itemChangeAction).x; }
    /// The lowest of the hotbar keys 1 to 6 that was pressed in this frame, or -1.
    int GetSelectItemInput() const;

    void SetActiveAllControls(bool value);

    bool invertVerticalLook = false;
    bool disableMouseLook = false;

    // Null only when content lacks the action.
    InputAction* movementInputAction = nullptr;
    InputAction* mouseLookInputAction = nullptr;
    InputAction* controllerLookInputAction = nullptr;
    InputAction* sprintInputAction = nullptr;
    InputAction* dashInputAction = nullptr;
    InputAction* jumpInputAction = nullptr;
    InputAction* crouchInputAction = nullptr;
    InputAction* interactInputAction = nullptr;
    InputAction* menuInputAction = nullptr;
    InputAction* leanLeftInputAction = nullptr;
    InputAction* leanRightInputAction = nullptr;
    InputAction* slowInputAction = nullptr;
    InputAction* dropInputAction = nullptr;
    InputAction* fireInputAction = nullptr;
    InputAction* itemChangeAction = nullptr;
    InputAction* investigateRotationAction = nullptr;
    InputAction* investigateZoomAction = nullptr;
    InputAction* pickupAction = nullptr;
    InputAction* rotatePickupAction = nullptr;
    InputAction* rotatePositiveAction = nullptr;
    InputAction* rotateNegativeAction = nullptr;
    InputAction* tutorialCollectionAction = nullptr;
    InputAction* f1Action = nullptr;
    InputAction* tabletAction = nullptr;
    /// Held, it frees the mouse's cursor for the HUD.
    InputAction* freeCursorAction = nullptr;

private:
    static Vec2 ValueOf(const InputAction* action) { return action ? action->Value() : Vec2(0); }

    void OnCreate() override;
    void OnStart() override { SetActiveAllControls(true); }

    InputAction* Bind(std::string_view name);
    Vec2 Inverted(Vec2 value, bool useInvert) const;

    /// "Item 1 Select" to "Item 9 Select".
    std::array<InputAction*, 9> itemSelectActions{};
    std::vector<InputAction*> allActions;
};

}  // namespace varuk
