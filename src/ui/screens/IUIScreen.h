#pragma once

namespace varuk {

/// All that the screen manager knows of a screen. Most derive from `PanelScreen`.
class IUIScreen {
public:
    virtual void OpenMenu() = 0;
    virtual void CloseMenu() = 0;
    /// Once, when the game scene has its saved state. Comes although the screen is hidden and has had no
    /// hook.
    virtual void OnGameLoaded() {}
    /// Whether the screen may be closed now; a screen that says no stays open, whatever asks.
    virtual bool MayClose() const { return true; }

protected:
    virtual ~IUIScreen() = default;
};

}  // namespace varuk
