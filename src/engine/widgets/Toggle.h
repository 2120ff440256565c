#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// Switches on a click, unless a button on its object is not interactable. It belongs to the nearest
/// `ToggleGroup` above it, if there is one.
class Toggle : public WidgetElement, public IPressable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Set(value, Notify::Listeners); }
    void Set(bool value, Notify notify);

    Event<bool> onChanged;

protected:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();

    bool isOn = false;
    /// Its two looks, and for a tab what it opens.
    Handle<Object> whenOn;
    Handle<Object> whenOff;
    Handle<Object> page;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// The place among them of the one that is on, or -1.
    int Selected() const;
    void Select(int index);

    Event<int> onSelected;

private:
    friend class Toggle;

    void OnStart() override;
    std::vector<Handle<Toggle>> Toggles() const { return GetAllInChildren<Toggle>(Search::IncludeInactive); }

    /// Without it the first is on at the start, and a click does not switch one off.
    bool allowsNone = false;
};

}  // namespace varuk
