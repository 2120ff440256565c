#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/IUIScreen.h"

namespace varuk {

class AnimationOpenClose;

/// A screen whose pieces animate in and out together. Derive from it, call `type.Base<PanelScreen>()`, and
/// fill the screen in `OnOpen`.
class PanelScreen : public Component, public IUIScreen {
public:
    static void Describe(Type<PanelScreen>& type);

    /// Shows the screen and plays every open animation.
    void OpenMenu() override;
    /// Plays every close animation, and hides the screen when the first has ended. Its buttons rest
    /// meanwhile.
    void CloseMenu() override;
    /// For the close button. Has the screen manager close it; one that was opened directly closes itself.
    virtual void CloseUI();

    /// From `OpenMenu` until `CloseMenu`.
    bool IsOpen() const { return isOpen; }

protected:
    /// The screen is active, and its animations have been asked for.
    virtual void OnOpen() {}
    /// Before the close animations.
    virtual void OnClose() {}
    /// After the screen has been hidden. Not when it was opened again on its way out.
    virtual void OnClosed() {}

    /// Unless content lists them: the screen's own animation, and those of its children that start active.
    const std::vector<Handle<AnimationOpenClose>>& Anims();

private:
    void SetIsOpen(bool value);
    void Hide();

    std::vector<Handle<AnimationOpenClose>> anims;
    bool isOpen = false;
};

/// A panel that needs no code of its own.
class OpenClosePopUp : public PanelScreen {
protected:
    void OnClosed() override;
};

}  // namespace varuk
