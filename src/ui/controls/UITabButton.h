/*
 * Declares a tab that is told from outside when it is selected or not, and answers with a change
 * of look and an event.
 */
#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;

/// The look of a tab whose screen decides which one is selected.
class UITabButton : public Component {
public:
    static void Describe(Type<UITabButton>& type);

    // An override that does not call this version loses the colours, the switched objects and the
    // event, since ShowSelected is private.
    virtual void TabSelected();
    virtual void TabUnSelected();

    Event<> onTabSelected;
    Event<> onTabUnselected;

protected:
    Handle<ImageBox> icon;
    Handle<LanguageText> text;

private:
    void ShowSelected(bool isSelected);

    Handle<Button> button;
    ObjectsToActivateDeactivate activateOnSelected;
    Color tabSelectedColor;
    Color tabUnselectedColor;
    Color textSelectedColor;
    Color textUnselectedColor;
};

}  // namespace varuk
