#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "ui/screens/IUIScreen.h"

namespace varuk {

class GameHud;
class GameScreen;

/// How long the view takes between the player and a screen's camera.
enum class UICamTweenDurEnum { Tween0_25s, Tween0_5s, Tween0_75s, Tween1s, Tween0_3s, Instant };

struct OpenScreenOptions {
    /// Runs once the opening is certain, just before the screen's `OpenMenu`.
    std::function<void()> prepare = {};
    /// A hidden camera object that takes over the view while the screen is open.
    Handle<Object> camera = {};
    UICamTweenDurEnum blend = UICamTweenDurEnum::Tween0_25s;
};

/// Holds the one screen that is open in a game scene, and the HUD. It knows the screens only from the
/// `GameScreen` entries of the content; see docs/screens.md.
class GameUIScreensManager : public SingletonSceneSpecific<GameUIScreensManager> {
public:
    static void Describe(Type<GameUIScreensManager>& type);

    /// Opens the screen of that key unless another is open or its rules refuse, and tells whether it did.
    bool OpenScreen(std::string_view key, const OpenScreenOptions& options = {});
    void Open(std::string_view key) { OpenScreen(key); }
    void OpenPauseScreen();
    /// Closes what is open, and lets the player take pictures.
    void OpenPhotoMode();
    /// Does nothing when none is open.
    void CloseCurrOpenedScreen();
    /// Also closes the screen that the open one would return to.
    void CloseAllScreens();
    /// Closes the screens over that one, or all of them when it is not open.
    void CloseAbove(std::string_view key);
    /// Hides every screen, or shows them again, leaving open what is open: for a scene played over them.
    void SetScreensShown(bool shown);

    Handle<IUIScreen> CurrOpenScreen() const;
    /// The screen of that key, open or not; empty when there is none.
    Handle<IUIScreen> ScreenOf(std::string_view key) const;
    bool IsAnyOpen() const { return !openScreens.empty(); }
    bool IsOpen(std::string_view key) const;
    /// Whether an open screen has stopped the clock.
    bool IsPaused() const;
    /// Whether a dialog, the loader or a claim lies over the screens and the HUD. Keys must not reach where a
    /// finger could not.
    static bool IsCovered();

    /// The screen or HUD element of that class, shown or not. The first call of each class searches; later
    /// ones give what it found while that lives.
    template <class T>
    static Handle<T> Find() {
        const auto screens = Instance();
        if (!screens) return nullptr;
        Found& found = screens->found[typeid(T)];
        if (found.key.IsAlive()) return static_cast<T*>(found.target);
        const Handle<T> searched = screens->GetInChildren<T>(Search::IncludeInactive);
        if (const auto* lifetime = dynamic_cast<const Lifetime*>(searched.Get()))
            found = {searched.Get(), lifetime->LifetimeKey()};
        return searched;
    }

    GameHud& Hud() const;
    /// The HUD shows while no source hides it. Showing it frees every entry of that source.
    void SetHUD(bool hudEnabled, const std::string& sourceID);
    bool IsHudDisabled() const;
    void SetTopRightButtons(bool active);

    // Saving and leaving; in GameUIScreensManagerExits.cpp.

    void ManualSaveBtn();
    /// Asks first when something would be lost.
    void MainMenu();
    void GoToMainMenu();
    void OnClickSecretBtnSkipTutorial();
    void OnClickOKSkipTutorial();
    void OnClickOKSkipAllQuests();

    Event<> OnPaused;
    /// Also after a screen that did not pause.
    Event<> OnUnpaused;
    /// With the screen's key, once the player has the view and the controls back.
    Event<const std::string&> OnScreenClosed;

private:
    struct Entry {
        const GameScreen* rules = nullptr;
        Handle<IUIScreen> screen;
    };
    struct Found {
        void* target = nullptr;
        Lifetime::Key key;
    };

    void InitializeAwake() override;
    void OnStart() override;
    void OnFrame() override;

    const Entry& EntryOf(std::string_view key) const;
    bool MakeWayFor(const GameScreen& rules);
    void PressAction(const GameScreen& rules);
    Routine SwitchCamera();
    void RestoreView(const std::string& key);
    void ReturnControl(const std::string& key);
    void LeaveAfterLoader();
    /// Shuts the sheets that screens left open: what they show and ask is about the scene that filled them.
    void ShutSheets();

    Handle<GameHud> hud;
    Handle<Object> screensParent;
    /// What the "Menu" action opens.
    const GameScreen* pauseScreen = nullptr;
    Color alertTitleColor;

    std::vector<Entry> entries;
    /// What `Find` found, by class: saves look up the same screens each time.
    std::unordered_map<std::type_index, Found> found;
    /// The last is the open one; it returns to the one before.
    std::vector<Entry> openScreens;
    Handle<Object> screenCamera;
    UICamTweenDurEnum screenCameraBlend = UICamTweenDurEnum::Instant;
    RoutineId cameraSwitch;
    Tween blendBack;
};

}  // namespace varuk
