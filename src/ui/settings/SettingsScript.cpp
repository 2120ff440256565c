/*
 * Runs the settings screen in the main menu and in a game. The setters write to the save manager
 * and, where a player exists, pass camera values on to it straight away; the widgets are filled
 * from the stored data. LoadSetting brings stored values into a scene, and on the first run has
 * ResetData supply them. Initialize picks the tab and the buttons that suit the place. Closing
 * tells the listeners and then saves.
 */
#include "ui/settings/SettingsScript.h"

#include "core/roles/PlayerRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/platform/Display.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/Toggle.h"
#include "ui/controls/Selectors.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/settings/GraphicsOptions.h"
#include "ui/settings/KeyBindings.h"

namespace varuk {
namespace {

constexpr const char* kDefaultsAppliedKey = "SettingData";
constexpr const char* kFovMarker = "has-set-fov";
/// The first field of view is this over the screen's aspect: 65 degrees at 16:9.
constexpr float kFovTimesAspect = 115.55556f;

}  // namespace

void SettingsScript::Describe(Type<SettingsScript>& type) {
    using Self = SettingsScript;
    type.Base<PanelScreen>();
    type.Field("graphics", &Self::graphics).Required();
    type.Field("bgmDefault", &Self::bgmDefault);
    type.Field("sfxDefault", &Self::sfxDefault);
    type.Field("sensitiyDefault", &Self::sensitiyDefault);
    type.Field("languageDefault", &Self::languageDefault);
    type.Field("tabs", &Self::tabs).Required();
    type.Field("keysTab", &Self::keysTab).Required();
    type.Field("customizeControlBtn", &Self::customizeControlBtn);
    type.Field("objectDeactive", &Self::objectDeactive);
    type.Field("npcComplexityPopup", &Self::npcComplexityPopup).Required();

    type.Field("bgmSlider", &Self::bgmSlider).Required();
    type.Field("sfxSlider", &Self::sfxSlider).Required();
    type.Field("sensSlider", &Self::sensSlider).Required();
    type.Field("fovSlider", &Self::fovSlider).Required();
    type.Field("languageOption", &Self::languageOption).Required();
    type.Field("graphicQualityOption", &Self::graphicQualityOption).Required();
    type.Field("textureQualityOption", &Self::textureQualityOption).Required();
    type.Field("fpsLimitOption", &Self::fpsLimitOption).Required();
    type.Field("antialiasingOption", &Self::antialiasingOption).Required();
    type.Field("shadowOption", &Self::shadowOption).Required();
    type.Field("viewDistanceOption", &Self::viewDistanceOption).Required();
    type.Field("npcComplexityOption", &Self::npcComplexityOption).Required();
    type.Field("windowedOption", &Self::windowedOption).Required();
    type.Field("resolutionOption", &Self::resolutionOption).Required();
    type.Field("lightingSwitch", &Self::lightingSwitch).Required();
    type.Field("effectSwitch", &Self::effectSwitch).Required();
    type.Field("vsyncSwitch", &Self::vsyncSwitch).Required();
    type.Field("invertYLookSwitch", &Self::invertYLookSwitch).Required();
    type.Field("headBobSwitch", &Self::headBobSwitch).Required();

    type.Operation("SelectSettingPanel", &Self::SelectSettingPanel);
    type.Operation("ResetData", &Self::ResetData);
    type.Operation("SetBGMVol", &Self::SetBGMVol);
    type.Operation("SetSFXVol", &Self::SetSFXVol);
    type.Operation("SetSens", &Self::SetSens);
    type.Operation("SetFov", &Self::SetFov);
    type.Operation("SetInvertYLook", &Self::SetInvertYLook);
    type.Operation("SetHeadBob", &Self::SetHeadBob);
    type.Operation("LanguageOptionChanged", &Self::LanguageOptionChanged);
    type.Operation("SetGraphicsQuality", &Self::SetGraphicsQuality);
    type.Operation("SetManualTextureQuality", &Self::SetManualTextureQuality);
    type.Operation("SetManualAntialiasing", &Self::SetManualAntialiasing);
    type.Operation("SetManualShadowQuality", &Self::SetManualShadowQuality);
    type.Operation("SetManualViewDistance", &Self::SetManualViewDistance);
    type.Operation("SetManualLighting", &Self::SetManualLighting);
    type.Operation("SetManualPostProcess", &Self::SetManualPostProcess);
    type.Operation("SetManualNPCComplexity", &Self::SetManualNPCComplexity);
    type.Operation("SetFPSLimit", &Self::SetFPSLimit);
    type.Operation("SetVSync", &Self::SetVSync);
    type.Operation("WindowedOptionChanged", &Self::WindowedOptionChanged);
}
VARUK_REGISTER(SettingsScript);

Handle<SettingsScript> SettingsScript::Existing() {
    // Every save asks, and a game scene keeps its screen among the others.
    if (const auto screen = GameUIScreensManager::Find<SettingsScript>()) return screen;
    // Reached when the screen manager has no such screen, as in the main menu. Inactive objects
    // are included because a closed settings screen is inactive.
    return World::Current().FindFirst<SettingsScript>(Search::IncludeInactive);
}

bool SettingsScript::IsInMainMenu() {
    return !GameUIScreensManager::HasInstance();
}

void SettingsScript::Initialize() {
    SelectSettingPanel(0);
    keysTab->SetActive(!The<Display>().IsMobile());
    if (customizeControlBtn) customizeControlBtn->SetActive(!IsInMainMenu());
}

void SettingsScript::LoadSetting() {
    Preferences& preferences = The<Preferences>();
    // Only the presence of the key is tested, not its number. It is written after ResetData, so a
    // run that ends before that point applies the defaults again.
    if (!preferences.Has(kDefaultsAppliedKey)) {
        ResetData();
        preferences.SetInt(kDefaultsAppliedKey, 1);
        preferences.Save();
    }
    // What follows is needed after ResetData too, since the defaults leave the field of view, the
    // inverted look and the keys alone.
    const auto data = OfflineDataManager::Instance();
    SetSens(data->camSensitivity);
    LoadGraphics();
    LoadFov();
    SetInvertYLook(data->invertYLook);
    LoadKeyBindings();
    // Last, so the widgets show what the calls above settled on, such as a field of view just
    // worked out from the aspect.
    SetSettingsDisplay();
}

void SettingsScript::ResetData() {
    SetBGMVol(bgmDefault);
    SetSFXVol(sfxDefault);
    SetSens(sensitiyDefault);
    LanguageOptionChanged(static_cast<int>(languageDefault));
    // Level 0 is the lowest preset. Choosing it also replaces the single graphics options and the
    // frame rate.
    SetGraphicsQuality(0);
}

void SettingsScript::LoadFov() {
    const auto data = OfflineDataManager::Instance();
    // The marker tells a stored angle from one that was never set. An angle of zero or less is not
    // used even when the marker is there.
    const bool isSet = data->HasMarker(kFovMarker) && data->fov > 0;
    // The wider the screen, the smaller the first angle: 115.55556 / 1.7778 is 65 degrees at 16:9,
    // while 115.55556 / 1.3333 is about 86.7 at 4:3.
    SetFov(isSet ? data->fov : kFovTimesAspect / The<Display>().Aspect());
    data->SetMarker(kFovMarker);
}

void SettingsScript::SelectSettingPanel(int index) {
    tabs->Select(index);
}

void SettingsScript::OnOpen() {
    SetSettingsDisplay();
    // Cleared on each opening, so the pop-up about people can appear once per visit to the screen.
    hasChangedNPCComplexity = false;
    if (!IsInMainMenu()) SetAllActive(objectDeactive, false);
}

void SettingsScript::OnClose() {
    // Listeners run before the save, so data that they change in the save manager is written with
    // it.
    OnSettingsChanged.Raise();
    OfflineDataManager::Instance()->SaveAllData();
}

void SettingsScript::OnClosed() {
    // Waits until the screen is hidden, so the objects stay away during the close animations.
    if (!IsInMainMenu()) SetAllActive(objectDeactive, true);
}

void SettingsScript::SetSettingsDisplay() {
    const auto data = OfflineDataManager::Instance();
    bgmSlider->Show(data->BGMVol());
    sfxSlider->Show(data->SFXVol());
    sensSlider->Show(data->camSensitivity);
    fovSlider->Show(data->fov);
    // Unlike the other widgets here, this one follows ShownLanguage rather than the save data.
    languageOption->Setup(LanguageNames(), static_cast<int>(The<ShownLanguage>().Get()));
    invertYLookSwitch->Show(data->invertYLook);
    headBobSwitch->Show(data->headBob);
    ShowGraphics();
}

void SettingsScript::SetBGMVol(float volume) {
    OfflineDataManager::Instance()->SetBGMVol(volume);
}

void SettingsScript::SetSFXVol(float volume) {
    OfflineDataManager::Instance()->SetSFXVol(volume);
}

void SettingsScript::SetSens(float sensitivity) {
    OfflineDataManager::Instance()->camSensitivity = sensitivity;
    // Without a player the value is only stored; it reaches one when LoadSetting next runs in a
    // scene that has a player.
    if (const auto player = PlayerRole::Holder()) player->SetLookSensitivity(sensitivity);
}

void SettingsScript::SetFov(float degrees) {
    OfflineDataManager::Instance()->fov = degrees;
    if (const auto player = PlayerRole::Holder()) player->SetMainCamFov(degrees);
}

void SettingsScript::SetInvertYLook(int on) {
    OfflineDataManager::Instance()->invertYLook = on != 0;
    if (const auto player = PlayerRole::Holder()) player->SetInvertYLook(on != 0);
}

void SettingsScript::SetHeadBob(int on) {
    OfflineDataManager::Instance()->headBob = on != 0;
}

void SettingsScript::LanguageOptionChanged(int selected) {
    const auto language = static_cast<Language>(selected);
    OfflineDataManager::Instance()->SetLanguageUsed(language);
    // Refilled after the language is set, because the option texts are translated when they are
    // built. Doing it earlier would leave the selectors in the old language.
    SetSettingsDisplay();
    OnLanguageChanged.Raise(language);
}

}  // namespace varuk
