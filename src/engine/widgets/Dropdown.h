#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/Toggle.h"

namespace varuk {

class ScrollView;
class TextLabel;

/// Shows one of its options, and on a click a list to choose another from.
class Dropdown : public WidgetElement, public IPressable {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value where it can, and raises nothing.
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Kept within the options. A change raises `onChanged`.
    void SetValue(int index) { Set(index, Notify::Listeners); }
    void Set(int index, Notify notify);

    bool IsOpen() const { return popup->IsActiveSelf(); }
    void Open();
    void Close();

    Event<int> onChanged;

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Hangs the list below, or above where the screen has more room there.
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    Handle<TextLabel> caption;
    /// Shown while it is open. It holds the list, and something behind that which closes it.
    Handle<Object> popup;
    Handle<ScrollView> list;
    /// An entry of the list: a button with a label.
    TemplateOf<Toggle> entry;
};

}  // namespace varuk
