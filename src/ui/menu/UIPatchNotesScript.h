#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class ForceLayoutRebuild;
class UITabButton;

/// The two tabs of the patch notes: what is new, and what lies ahead.
class UIPatchNotesScript : public Component {
public:
    static void Describe(Type<UIPatchNotesScript>& type);

    /// For the tab buttons.
    void SwitchTab(int index);
    /// Shows that tab's panel, whatever the buttons say.
    void ChangeTab(int tab);

private:
    void OnStart() override;

    std::vector<Handle<UITabButton>> tabButtons;
    int tabSelected = 1;
    Handle<Object> currentPanel;
    Handle<Object> upcomingPanel;
    Handle<ForceLayoutRebuild> upcomingPanelLayout;
};

}  // namespace varuk
