// The graphics page of SettingsScript.

#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/platform/Display.h"
#include "engine/widgets/Dropdown.h"
#include "ui/controls/Selectors.h"
#include "ui/notices/Notices.h"
#include "ui/settings/GraphicsOptions.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

constexpr IVec2 kSmallestResolution{1280, 720};
constexpr int kFullNpcComplexity = 1;

/// Each is a text's ID, or a plain number.
std::vector<std::string> Texts(std::initializer_list<std::string_view> entries) {
    std::vector<std::string> texts;
    for (const std::string_view entry : entries) {
        // An entry of digits only, such as 30, is shown as it stands, while no_limit_fps goes
        // through Translate.
        const bool isNumber = entry.find_first_not_of("0123456789") == entry.npos;
        texts.push_back(isNumber ? std::string(entry) : Translate(entry));
    }
    return texts;
}

/// The chosen entry tells the rate in force, since a preset's may lie between two entries.
std::vector<std::string> FrameRateTexts(int chosen) {
    auto texts = Texts({"30", "60", "120", "no_limit_fps"});
    const int rate = The<Display>().FrameRateCap();
    // With a cap of 45 and entry 0 chosen, the list reads 45 where 30 stood. Without a positive
    // cap the entry keeps its own text, and an index outside the list changes nothing.
    if (rate > 0 && chosen >= 0 && chosen < std::ssize(texts)) texts[chosen] = std::to_string(rate);
    return texts;
}

}  // namespace

void SettingsScript::LoadGraphics() {
    const auto data = OfflineDataManager::Instance();
    data->npcComplexity = kFullNpcComplexity;
    SetVSync(data->vsync);
    // Matters for the custom level, where ChooseLevel returns before it sets a rate.
    graphics->ApplyFrameRate(data->fpsLimit);
    // Last, because a preset brings a frame rate of its own.
    SetGraphicsQuality(data->graphicQuality);
}

void SettingsScript::SetGraphicsQuality(int level) {
    graphics->ChooseLevel(*OfflineDataManager::Instance(), level);
    ApplyGraphics();
}

void SettingsScript::SetCustomOption(int LiveData::*option, int index) {
    (*OfflineDataManager::Instance()).*option = index;
    // ChooseLevel returns early for custom, so the new index survives. Changing the shadows under
    // Medium keeps Medium's other options, which were copied into the data when that level was
    // chosen.
    SetGraphicsQuality(GraphicsOptions::kCustom);
}

void SettingsScript::ApplyGraphics() {
    graphics->Apply(*OfflineDataManager::Instance());
    ShowGraphics();
    // Raised whenever graphics are applied, even if the view distance is unchanged. It comes last,
    // so a listener that asks FarClip gets the value now in force.
    OnViewDistanceChanged.Raise();
}

void SettingsScript::SetManualTextureQuality(int index) {
    SetCustomOption(&LiveData::textureQuality, index);
}

void SettingsScript::SetManualAntialiasing(int index) {
    SetCustomOption(&LiveData::antiAliasing, index);
}

void SettingsScript::SetManualShadowQuality(int index) {
    SetCustomOption(&LiveData::shadow, index);
}

void SettingsScript::SetManualViewDistance(int index) {
    SetCustomOption(&LiveData::viewDistance, index);
}

void SettingsScript::SetManualLighting(int on) {
    SetCustomOption(&LiveData::lighting, on);
}

void SettingsScript::SetManualPostProcess(int on) {
    SetCustomOption(&LiveData::postProcess, on);
}

void SettingsScript::SetFPSLimit(int index) {
    // Has to come before SetCustomOption, which ends in ShowGraphics, where FrameRateTexts reads
    // the cap in force. The other way round, the newly chosen entry would be labelled with the old
    // rate.
    graphics->ApplyFrameRate(index);
    // Under a preset, the next scene would put the preset's rate back.
    SetCustomOption(&LiveData::fpsLimit, index);
}

void SettingsScript::SetVSync(int on) {
    OfflineDataManager::Instance()->vsync = on;
    The<Display>().SetVSync(on != 0);
}

void SettingsScript::WindowedOptionChanged(int index) {
    OfflineDataManager::Instance()->fullScreen = index;
    The<Display>().SetMode(index == 0   ? ScreenMode::FullScreen
                           : index == 1 ? ScreenMode::Borderless
                                        : ScreenMode::Windowed);
}

void SettingsScript::SetManualNPCComplexity() {
    // The exchange returns the old flag and sets it: the first press in a game opens the pop-up,
    // and later ones show the notice until the screen is opened again. The main menu gets the
    // notice each time.
    if (!std::exchange(hasChangedNPCComplexity, true) && !IsInMainMenu()) {
        npcComplexityPopup->OpenMenu();
    } else {
        ShowRefusalInScreen("settings-people-fixed");
    }
    // Puts the selector back to full complexity, whatever the player picked.
    ShowGraphics();
}

void SettingsScript::SetQualityDropdownValue(Dropdown& dropdown, bool includeCustom) {
    // The order runs against the stored levels: position 0 is level 2 and position 2 is level 0,
    // while custom is 3 in both. A position has to be converted before it can serve as a level for
    // SetGraphicsQuality.
    auto texts = Texts({"quality_high", "quality_medium", "quality_low"});
    if (includeCustom) texts.push_back(Translate("quality_custom"));
    dropdown.SetOptions(std::move(texts));
}

std::optional<float> SettingsScript::FarClip() const {
    return graphics->FarClip(OfflineDataManager::Instance()->viewDistance);
}

void SettingsScript::ShowGraphics() {
    const auto data = OfflineDataManager::Instance();
    // The position of a text is the stored index, so these lists must keep the order of the
    // levels, views, shadows and frame rates in GraphicsOptions.
    graphicQualityOption->Setup(Texts({"quality_low", "quality_medium", "quality_high", "quality_custom"}),
                                data->graphicQuality);
    textureQualityOption->Setup(Texts({"quality_low", "quality_high"}), data->textureQuality);
    fpsLimitOption->Setup(FrameRateTexts(data->fpsLimit), data->fpsLimit);
    antialiasingOption->Setup(Texts({"quality_disable", "2x", "4x", "8x"}), data->antiAliasing);
    shadowOption->Setup(Texts({"quality_disable", "quality_low", "quality_medium", "quality_high"}),
                        data->shadow);
    viewDistanceOption->Setup(Texts({"quality_low", "quality_medium", "quality_high"}), data->viewDistance);
    npcComplexityOption->Setup(Texts({"quality_low", "quality_high"}), kFullNpcComplexity);
    windowedOption->Setup(Texts({"full_screen", "borderless_windowed", "windowed"}),
                          data->fullScreen < 3 ? data->fullScreen : 0);
    lightingSwitch->Show(data->lighting != 0);
    effectSwitch->Show(data->postProcess != 0);
    vsyncSwitch->Show(data->vsync != 0);
    SetupResolution();
}

void SettingsScript::SetupResolution() {
    std::vector<std::string> sizes;
    for (const IVec2& size : The<Display>().Resolutions()) {
        // Both sides must reach the minimum: 1920x600 is left out because of its height. The
        // stored index counts within this shortened list.
        if (size.x < kSmallestResolution.x || size.y < kSmallestResolution.y) continue;
        sizes.push_back(fmt::format("{}x{}", size.x, size.y));
    }
    const int stored = OfflineDataManager::Instance()->resolution;
    // Counted before the list is moved away below. With four sizes, a negative stored index
    // selects entry 3, the last.
    const int last = std::ssize(sizes) - 1;
    resolutionOption->Setup(std::move(sizes), stored < 0 ? last : stored);
}

}  // namespace varuk
