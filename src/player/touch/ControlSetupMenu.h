#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "player/touch/ControlButtonEntry.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Slider;

/// The screen on which the player moves and resizes the touch controls. It makes a copy of every
/// `ControlButtonEntry` of the HUD, and takes the HUD as content has it for the default layout.
class ControlSetupMenu : public PanelScreen {
public:
    using Layout = std::vector<ControlButtonSaveData>;

    static void Describe(Type<ControlSetupMenu>& type);

    /// Only the first call counts.
    void LoadControl(const Layout& saved);
    Layout SaveControl();

    /// Null selects none.
    void SetCurrentSelectedControlButton(ControlButtonEditEntry* entry);
    void OnSliderValueChanged(float value);
    void ResetControlSetup_BtnClicked();
    /// Moves the copies; the HUD follows when the screen closes.
    void SetPresetControlSetup(const Layout& layout);

    Event<const Layout&> onControlButtonEntryChanged;

private:
    void OnOpen() override;
    void OnClose() override;

    /// Once.
    void MakeCopies();
    void Publish(Layout layout);

    TemplateOf<ControlButtonEditEntry> copyTemplate;
    Handle<Object> copiesParent;
    Handle<Widget> boundingBox;
    /// The slider's row shows while a copy is selected, and the hint while none is.
    Handle<Object> sliderParent;
    Handle<Object> hint;
    Handle<Slider> sizeSlider;

    std::vector<Handle<ControlButtonEntry>> controls;
    std::vector<Handle<ControlButtonEditEntry>> copies;
    Layout defaultLayout;
    Layout currentLayout;
    Handle<ControlButtonEditEntry> selected;
    bool hasLoaded = false;
};

}  // namespace varuk
