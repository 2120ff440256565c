/*
 * Opens and closes a screen whose animated pieces move together. Opening marks the screen open,
 * activates it, starts the animations and then calls the hook for derived classes. Closing calls
 * its own hook first, and hides the object when the first animation reports its end. Both
 * directions work from one cached list of animations.
 */
#include "ui/screens/PanelScreen.h"

#include "engine/widgets/WidgetElement.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

void PanelScreen::Describe(Type<PanelScreen>& type) {
    type.Field("anims", &PanelScreen::anims);
    type.State("isOpen", &PanelScreen::isOpen);
    type.Operation("OpenMenu", &PanelScreen::OpenMenu);
    type.Operation("CloseMenu", &PanelScreen::CloseMenu);
    type.Operation("CloseUI", &PanelScreen::CloseUI);
}
VARUK_REGISTER(PanelScreen);
VARUK_REGISTER(OpenClosePopUp);

void PanelScreen::OpenMenu() {
    SetIsOpen(true);
    GetObject().SetActive(true);
    for (const auto& anim : Anims()) anim->ButtonAnimationOpen();
    OnOpen();
}

void PanelScreen::CloseMenu() {
    SetIsOpen(false);
    OnClose();
    // Calling Anims() here also fills the list that front() reads below. Without animations there
    // is no end to wait for, so the screen hides at once.
    if (Anims().empty()) return Hide();
    anims.front()->AnimationClose({.onDoneAnimating = [this] { Hide(); }});
    for (const auto& anim : anims) {
        if (anim != anims.front()) anim->AnimationClose();
    }
}

void PanelScreen::CloseUI() {
    const auto screens = GameUIScreensManager::Existing();
    if (screens && screens->CurrOpenScreen() == this) return screens->CloseCurrOpenedScreen();
    CloseMenu();
}

const std::vector<Handle<AnimationOpenClose>>& PanelScreen::Anims() {
    // Once found, the list is kept: OpenClosePopUp deactivates its animated objects after closing,
    // and a new search would pass over such children.
    if (!anims.empty()) return anims;
    anims = GetObject().GetAll<AnimationOpenClose>();
    for (const Object* child : GetObject().Children()) {
        const auto anim = child->Get<AnimationOpenClose>();
        if (anim && child->IsActiveSelf()) anims.push_back(anim);
    }
    return anims;
}

void PanelScreen::SetIsOpen(bool value) {
    isOpen = value;
    if (const auto group = Get<WidgetGroup>()) group->SetInteractable(value);
}

void PanelScreen::Hide() {
    GetObject().SetActive(false);
    OnClosed();
}

void OpenClosePopUp::OnClosed() {
    for (const auto& anim : Anims()) anim->GetObject().SetActive(false);
}

}  // namespace varuk
