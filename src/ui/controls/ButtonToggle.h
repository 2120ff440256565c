#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// The two states of a button, whose click is bound to `OnToggle`.
class ButtonToggle : public Component {
public:
    static void Describe(Type<ButtonToggle>& type);

    bool IsToggle() const { return isToggle; }
    void OnToggle();
    void ForceToggleOn(Notify notify) { Force(true, notify); }
    void ForceToggleOff(Notify notify) { Force(false, notify); }

    Event<> onToggleON;
    Event<> onToggleOFF;

private:
    void Force(bool on, Notify notify);

    /// Its two looks.
    Handle<Object> ToggleON;
    Handle<Object> ToggleOFF;
    /// A click never switches it off.
    bool alwaysToggle = false;
    bool isToggle = false;
};

/// Keeps at most one of its toggles on. Content binds each one's `onToggleON` to it.
class SelectionToggleHandler : public Component {
public:
    static void Describe(Type<SelectionToggleHandler>& type);

    void Initialize();
    /// Only while none has been chosen.
    void UntoggleAll();
    void UntoggleOtherButton(Handle<ButtonToggle> toggle) { Choose(toggle, Notify::Nobody); }
    void UntoggleOtherButtonAndCallEvent(Handle<ButtonToggle> toggle) { Choose(toggle, Notify::Listeners); }

private:
    void Choose(Handle<ButtonToggle> toggle, Notify notify);

    std::vector<Handle<ButtonToggle>> toggleButtons;
    Handle<ButtonToggle> currentToggle;
};

}  // namespace varuk
