#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

namespace varuk {

class Button;
class Slider;
class TextLabel;

/// Marks one bar of a `UISelectionOption`. The object's image carries the colour.
class UISelectionOptionBar : public Component {};

/// One of a few texts, chosen with two arrows, over a row of bars that shows which.
class UISelectionOption : public Component {
public:
    static void Describe(Type<UISelectionOption>& type);

    /// Raises nothing. Every index is brought within the options.
    void Setup(std::vector<std::string> values, int selected);
    /// The player's step to the next or previous option. It stops at the ends.
    void ChangeOption(bool increase);
    /// Both select on the game's behalf.
    void SetCustomValue(int selected);
    void ResetData(int value) { SetCustomValue(value); }
    int Selected() const { return selectionIndex; }

    /// With the index, and whether the player chose it.
    Event<int, bool> OnValueChanged;

private:
    void Select(int index);

    Handle<TextLabel> label;
    TemplateOf<UISelectionOptionBar> optionBar;
    Handle<Object> optionBarContainer;
    Color selectColor;
    Color deselectColor;

    std::vector<std::string> options;
    std::vector<Handle<Object>> optionBarList;
    int selectionIndex = 0;
};

/// An on/off switch made of two buttons, of which it shows the one for its state.
class UISelectionSwitch : public Component {
public:
    static void Describe(Type<UISelectionSwitch>& type);

    /// Raises nothing.
    void Show(bool on);
    void Setup(bool on, bool pressedByUser);
    void OnClickBtn(bool on) { Setup(on, true); }

    /// With 1 or 0, and whether the player chose it.
    Event<int, bool> OnValueChanged;

private:
    Handle<Button> onButton;
    Handle<Button> offButton;
};

/// A slider between a minus and a plus button, with its value in figures.
class SteppedSlider : public Component {
public:
    static void Describe(Type<SteppedSlider>& type);

    /// Raises nothing.
    void Show(float value);
    /// Moves the slider by one step, which raises its event.
    void Step(bool isAdd);

private:
    void OnCreate() override;
    void ShowFigures();

    Handle<Slider> slider;
    Handle<TextLabel> figures;
    float step = 1;
    /// The figures are the value times `factor`, rounded, and then `unit`.
    float factor = 1;
    std::string unit;
};

}  // namespace varuk
