#pragma once

#include "engine/widgets/Button.h"

namespace varuk {

/// A button that plays a sound when the player clicks it. Every `ui/pressable` is one.
class ButtonWithSound : public Button {
public:
    static void Describe(Type<ButtonWithSound>& type);

    bool IsInteractableAndAnimated() const { return IsInteractable(); }
    /// Switches its press animation as well.
    void SetIsInteractableAndAnimated(bool value);

    /// Empty for none.
    std::string AudioName;

protected:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace varuk
