#pragma once

#include <optional>

#include "core/texts/Language.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Dropdown;
class GraphicsOptions;
class SteppedSlider;
class ToggleGroup;
class UISelectionOption;
class UISelectionSwitch;
struct LiveData;

/// The settings screen, of the main menu and of the game. Every value lives in the save manager, takes effect
/// at once, and is saved when the screen closes.
class SettingsScript : public PanelScreen {
public:
    static void Describe(Type<SettingsScript>& type);
    /// The scene's screen, shown or not. This searches: keep the result.
    static Handle<SettingsScript> Existing();

    /// Shows the first tab, and only what suits the scene and the device.
    void Initialize();
    /// Applies every stored setting to the running game; on the first run, the defaults.
    void LoadSetting();
    /// Applies the defaults of the first run.
    void ResetData();
    void SelectSettingPanel(int index);

    void SetBGMVol(float volume);
    void SetSFXVol(float volume);
    void SetSens(float sensitivity);
    void SetFov(float degrees);
    void SetInvertYLook(int on);
    void SetHeadBob(int on);
    /// With the index of the language, from a selector or a drop-down.
    void LanguageOptionChanged(int selected);

    // Graphics, by the index of each option; in SettingsScriptGraphics.cpp. Changing one that a preset sets
    // makes the level custom.

    void SetGraphicsQuality(int level);
    void SetManualTextureQuality(int index);
    void SetManualAntialiasing(int index);
    void SetManualShadowQuality(int index);
    void SetManualViewDistance(int index);
    void SetManualLighting(int on);
    void SetManualPostProcess(int on);
    void SetFPSLimit(int index);
    void SetVSync(int on);
    void WindowedOptionChanged(int index);
    /// People are always drawn in full: this only says so.
    void SetManualNPCComplexity();
    /// Lists the levels from the highest down, for a screen that would rather have a drop-down.
    static void SetQualityDropdownValue(Dropdown& dropdown, bool includeCustom);
    /// How far a camera should see with the stored view distance, in metres; none for a choice not on offer.
    std::optional<float> FarClip() const;

    Event<Language> OnLanguageChanged;
    /// When the screen closes.
    Event<> OnSettingsChanged;
    Event<> OnViewDistanceChanged;

private:
    void OnOpen() override;
    void OnClose() override;
    void OnClosed() override;
    void OnGameLoaded() override { Initialize(); }

    static bool IsInMainMenu();
    void LoadFov();
    void SetSettingsDisplay();

    void LoadGraphics();
    void ApplyGraphics();
    void SetCustomOption(int LiveData::*option, int index);
    void ShowGraphics();
    void SetupResolution();

    const GraphicsOptions* graphics = nullptr;
    float bgmDefault = 0.5f;
    float sfxDefault = 0.5f;
    float sensitiyDefault = 0.5f;
    Language languageDefault = Language::English;

    Handle<ToggleGroup> tabs;
    /// Only where there are keys.
    Handle<Object> keysTab;
    /// Opens the editor of the touch controls; only in a game scene.
    Handle<Object> customizeControlBtn;
    /// Hidden while it is open in a game scene.
    std::vector<Handle<Object>> objectDeactive;
    Handle<OpenClosePopUp> npcComplexityPopup;

    Handle<SteppedSlider> bgmSlider;
    Handle<SteppedSlider> sfxSlider;
    Handle<SteppedSlider> sensSlider;
    Handle<SteppedSlider> fovSlider;
    Handle<UISelectionOption> languageOption;
    Handle<UISelectionOption> graphicQualityOption;
    Handle<UISelectionOption> textureQualityOption;
    Handle<UISelectionOption> fpsLimitOption;
    Handle<UISelectionOption> antialiasingOption;
    Handle<UISelectionOption> shadowOption;
    Handle<UISelectionOption> viewDistanceOption;
    Handle<UISelectionOption> npcComplexityOption;
    Handle<UISelectionOption> windowedOption;
    Handle<UISelectionOption> resolutionOption;
    Handle<UISelectionSwitch> lightingSwitch;
    Handle<UISelectionSwitch> effectSwitch;
    Handle<UISelectionSwitch> vsyncSwitch;
    Handle<UISelectionSwitch> invertYLookSwitch;
    Handle<UISelectionSwitch> headBobSwitch;

    bool hasChangedNPCComplexity = false;
};

}  // namespace varuk
