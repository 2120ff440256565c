#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// Raises `onClick`. It and all below it brighten under the pointer, sink when pressed and grey when
/// unusable.
class Button : public WidgetElement, public IPressable, public IHoverable {
public:
    static void Describe(Type<Button>& type);

    /// Whether a click of that button would do anything on an object: no button of its own forbids it.
    static bool Allows(const Object& object, const PointerEvent& event);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// As if it were clicked.
    void Click();

    Event<> onClick;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Affect(Look& look) const override;

    bool interactable = true;
    /// Off for a button that is a whole backdrop or a picture.
    bool feedback = true;
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace varuk
