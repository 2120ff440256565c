#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

class InteractionButtonScript;
class TriggerEventBaseClass;

/// A button in use, and the interaction that it stands for.
struct InteractionButton {
    Handle<InteractionButtonScript> optionButton;
    Handle<TriggerEventBaseClass> triggerEvent;
};

struct ButtonRemoval {
    /// Takes the trigger off the player's list as well.
    bool removeInteractionTrigger = false;
    bool useCloseAnim = false;
};

/// The HUD's buttons for the interactions on offer. Each is worked by a tap, or by the key of its place in
/// the column.
class InteractionButtonManager : public SceneInstance<InteractionButtonManager> {
public:
    static void Describe(Type<InteractionButtonManager>& type);

    /// With no button free, the trigger goes without.
    void SetInterationButton(TriggerEventBaseClass& trigger);
    void RemoveInterationButton(TriggerEventBaseClass& trigger, ButtonRemoval how = {});
    void ResetInteractionButton();
    /// Brings labels, prices and keys up to date.
    void Refresh();

    /// From the top down.
    const std::vector<InteractionButton>& ShowInteractButtons() const { return showInteractButtons; }

private:
    void InitializeAwake() override;
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    void Press(Handle<TriggerEventBaseClass> trigger);

    /// A hidden one is free.
    std::vector<Handle<InteractionButtonScript>> buttons;
    /// The input action of each place.
    std::vector<std::string> actions;

    std::vector<InteractionButton> showInteractButtons;
};

}  // namespace varuk
