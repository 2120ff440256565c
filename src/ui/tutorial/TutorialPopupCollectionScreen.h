#pragma once

#include "engine/scene/Template.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class LanguageText;
class PopUpWindowPageScript;
struct OneTimePopUpContent;

/// One line of the collection's list.
class TutorialPopupCollectionGrid : public Component {
public:
    static void Describe(Type<TutorialPopupCollectionGrid>& type);

    /// Hides itself for a pop-up that the player has not met. Tells whether it shows as unread.
    bool Show(const OneTimePopUpContent& popup, bool isSelected);
    void OnClickBtnOpen();

private:
    Handle<LanguageText> nameText;
    Handle<Object> selectedObject;
    std::vector<Handle<Object>> notReadPanel;
    std::vector<Handle<Object>> hasReadPanel;
    float readOpacity = 0.4f;

    const OneTimePopUpContent* content = nullptr;
};

/// Lists the pop-ups met so far, the unread ones first, and shows the chosen one.
class TutorialPopupCollectionScreen : public PanelScreen {
public:
    static void Describe(Type<TutorialPopupCollectionScreen>& type);

    /// Also marks it as read.
    void Select(const OneTimePopUpContent& popup);

private:
    void OnOpen() override;
    void Refresh();

    TemplateOf<TutorialPopupCollectionGrid> entryTemplate;
    Handle<Object> gridParent;
    Handle<Object> listPanel;
    Handle<Object> emptyPanel;
    Handle<Object> noSelecetedPanel;
    Handle<PopUpWindowPageScript> rightPanel;
    Handle<LanguageText> titleTutorial;

    /// One for each of the manager's pop-ups, in its order.
    std::vector<Handle<TutorialPopupCollectionGrid>> initializedGrids;
    const OneTimePopUpContent* selected = nullptr;
};

}  // namespace varuk
