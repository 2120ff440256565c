/*
 * Switches a tab between its selected and unselected look and tells listeners about it.
 * TabSelected and TabUnSelected both go through ShowSelected, which sets the colours and the
 * objects tied to the selection, and then raise their own event. Whether the tab is selected is
 * not stored, so a repeated call applies the look and raises the event again.
 */
#include "ui/controls/UITabButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void UITabButton::Describe(Type<UITabButton>& type) {
    type.Field("button", &UITabButton::button);
    type.Field("icon", &UITabButton::icon);
    type.Field("text", &UITabButton::text);
    type.Field("activateOnSelected", &UITabButton::activateOnSelected);
    type.Field("tabSelectedColor", &UITabButton::tabSelectedColor);
    type.Field("tabUnselectedColor", &UITabButton::tabUnselectedColor);
    type.Field("textSelectedColor", &UITabButton::textSelectedColor);
    type.Field("textUnselectedColor", &UITabButton::textUnselectedColor);
    type.Field("onTabSelected", &UITabButton::onTabSelected);
    type.Field("onTabUnselected", &UITabButton::onTabUnselected);
    type.Operation("TabSelected", &UITabButton::TabSelected);
    type.Operation("TabUnSelected", &UITabButton::TabUnSelected);
}
VARUK_REGISTER(UITabButton);

void UITabButton::TabSelected() {
    // The look changes before the event, so listeners find the tab already in its new state.
    ShowSelected(true);
    onTabSelected.Raise();
}

void UITabButton::TabUnSelected() {
    ShowSelected(false);
    onTabUnselected.Raise();
}

void UITabButton::ShowSelected(bool isSelected) {
    // Icon and text are both optional; a tab without one still switches the rest.
    if (icon) icon->SetColor(isSelected ? tabSelectedColor : tabUnselectedColor);
    if (text) text->SetColor(isSelected ? textSelectedColor : textUnselectedColor);
    activateOnSelected.ActivateDeactivateObjects(isSelected);
}

}  // namespace varuk
