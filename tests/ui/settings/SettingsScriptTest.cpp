/*
 * Works the settings menu as a player would and checks that the choices reach the saved data, the
 * display, the render quality, the input bindings or a player object. A test changes something by
 * a tap or a setter, often calls LoadSetting again, and reads the result. LoadSetting both sets up
 * the first run and applies stored values later. Where a test clears the target first, a right
 * result can only come from the stored data.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/widgets/OnScreenControls.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/WidgetTest.h"
#include "support/FakePlayer.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

class SettingsScriptTest : public WidgetTest {
protected:
    SettingsScriptTest() {
        StartWithRealContent();
        settings = Spawn("screens/settings").Get<SettingsScript>();
        data = OfflineDataManager::Instance();
    }

    // Settings are loaded before the menu is set up and opened, and the tab is tapped a second
    // later, when the menu has had time to open.
    void Open(const char* tab) {
        settings->LoadSetting();
        settings->Initialize();
        settings->OpenMenu();
        RunSeconds(1);
        Tap(tab);
    }
    std::string TextOf(std::string_view path) { return Find<TextLabel>(path).ShownText(); }

    Handle<SettingsScript> settings;
    Handle<OfflineDataManager> data;
};

TEST_F(SettingsScriptTest, TheFirstRunGetsItsDefaultsOnlyOnce) {
    The<Display>().SetSize({2000, 900});
    data->graphicQuality = 2;
    data->SetBGMVol(0);
    // The first load replaces even values that are already there: quality 2 becomes 0 and volume 0
    // becomes 0.9.
    settings->LoadSetting();
    EXPECT_EQ(data->BGMVol(), 0.9f);
    EXPECT_EQ(data->camSensitivity, 0.5f);
    EXPECT_EQ(data->graphicQuality, 0);
    EXPECT_NEAR(data->fov, 52, 0.01f);

    The<Display>().SetSize({1280, 720});
    settings->SetBGMVol(0.2f);
    // From now on stored values win. The volume stays at the chosen 0.2, and the field of view
    // stays 52 although the display has changed shape.
    settings->LoadSetting();
    EXPECT_EQ(data->BGMVol(), 0.2f);
    EXPECT_NEAR(data->fov, 52, 0.01f);
}

TEST_F(SettingsScriptTest, GeneralOptionsAreStoredAndSavedOnClosing) {
    Open("General Tab");
    // More taps than the way from 0.9 needs, so the volume has to stop at 100% and be saved as 1.
    for (int i = 0; i < 7; ++i) Tap("Music/More");
    Tap("Field of View/Less");
    // The tapped part names the present state: tapping Off turns the option on, and tapping On
    // below turns it off.
    Tap("Invert Look/Off");
    Tap("Head Bob/On");
    Tap("Language/Next");
    EXPECT_EQ(TextOf("Music/Figures"), "100%");
    EXPECT_EQ(TextOf("Quality/Choice"), "Rendah");
    Tap("Close");

    // Emptying the data first means the values checked below can only come from the save made on
    // closing.
    data->ResetAllData();
    data->LoadLocalSaveOffline();
    EXPECT_EQ(data->BGMVol(), 1);
    EXPECT_NEAR(data->fov, 64, 0.01f);
    EXPECT_TRUE(data->invertYLook && !data->headBob);
    EXPECT_EQ(data->LanguageUsed(), Language::Indonesia);
}

TEST_F(SettingsScriptTest, WhatWasChosenInTheMenuReachesThePlayerWhoComesLater) {
    Open("General Tab");
    for (const char* button : {"Sensitivity/More", "Field of View/More", "Invert Look/Off"}) Tap(button);
    // The player is created after the choices were made, so LoadSetting has to hand them over. One
    // tap took the sensitivity from 0.5 to 0.55.
    FakePlayer player;
    settings->LoadSetting();
    EXPECT_NEAR(player.sensitivity, 0.55f, 0.001f);
    EXPECT_NEAR(player.fov, 66, 0.01f);
    EXPECT_TRUE(player.isLookInverted);
    EXPECT_EQ(player.farClip, The<Quality>().viewDistance);
}

TEST_F(SettingsScriptTest, EachPresetSetsThePictureAndItsOwnFrameRate) {
    struct Case {
        int frameRate;
        int textureReduction;
        bool hasShadows;
        bool hasExtras;
    };
    Open("Graphics Tab");
    float lastView = 0;
    for (const Case& preset :
         {Case{30, 1, false, false}, Case{45, 0, true, false}, Case{60, 0, true, true}}) {
        // The same stored limit goes in before each load, yet the cap must come out as the
        // preset's own 30, 45 or 60.
        data->fpsLimit = 2;
        settings->LoadSetting();
        const Quality quality = The<Quality>();
        EXPECT_EQ(The<Display>().FrameRateCap(), preset.frameRate);
        EXPECT_EQ(TextOf("Frame Rate/Choice"), std::to_string(preset.frameRate));
        EXPECT_EQ(quality.textureReduction, preset.textureReduction);
        EXPECT_EQ(quality.shadowDistance > 0, preset.hasShadows);
        EXPECT_EQ(quality.pointLights, preset.hasExtras);
        EXPECT_EQ(quality.postProcessing, preset.hasExtras);
        // The exchange returns the previous preset's distance while storing this one, so the view
        // must grow from preset to preset, starting above 0.
        EXPECT_GT(quality.viewDistance, std::exchange(lastView, quality.viewDistance));
        Tap("Quality/Next");
    }
}

TEST_F(SettingsScriptTest, AChangedOptionMakesTheLevelCustomAndOutlastsALoad) {
    Open("Graphics Tab");
    for (const char* button : {"Quality/Next", "Quality/Next", "Shadows/Previous", "Shadows/Previous"})
        Tap(button);
    EXPECT_EQ(TextOf("Quality/Choice"), "Custom");
    for (const char* button : {"Smooth Edges/Next", "Smooth Edges/Next", "Lamps/On"}) Tap(button);
    // Wiping the live quality leaves the stored options as the only source for the checks after
    // the load.
    The<Quality>() = {};
    settings->LoadSetting();
    const Quality quality = The<Quality>();
    EXPECT_EQ(quality.shadowDistance, 0);
    EXPECT_TRUE(quality.edgeSmoothing && quality.multisamples == 2);
    EXPECT_TRUE(quality.postProcessing && !quality.pointLights);

    // The lowest preset caps at 30. One step up gives 60, and the next load must not bring 30
    // back.
    settings->SetGraphicsQuality(0);
    Tap("Frame Rate/Next");
    settings->LoadSetting();
    EXPECT_EQ(The<Display>().FrameRateCap(), 60);
}

TEST_F(SettingsScriptTest, IndexesFromANewerSaveCountAsTheNearest) {
    // This load uses up the first-run defaults, which would otherwise overwrite the out-of-range
    // indexes set below.
    settings->LoadSetting();
    data->graphicQuality = data->viewDistance = data->fpsLimit = 9;
    data->shadow = -4;
    settings->LoadSetting();
    EXPECT_EQ(TextOf("View Distance/Choice"), "High");
    EXPECT_EQ(The<Quality>().shadowDistance, 0);
    EXPECT_LE(The<Display>().FrameRateCap(), 0);
}

TEST_F(SettingsScriptTest, AKeyIsReboundKeptAndReset) {
    Open("Keys Tab");
    Tap("Interact/Key");
    EXPECT_THAT(TextOf("Request"), testing::HasSubstr("Use or talk"));
    Press("key/escape");
    EXPECT_FALSE(Find("Key Prompt").IsActive());
    EXPECT_EQ(TextOf("Interact/Key/Label"), "E");

    Tap("Back/Key");
    Press("key/p");
    The<Input>().LoadOverrides("");
    settings->LoadSetting();
    EXPECT_EQ(TextOf("Back/Key/Label"), "P");
    // Only the press is sent, so the key is still down when Movement is read; backwards is -1 on
    // the second axis.
    Send(ControlEvent{"key/p", {1, 0}});
    EXPECT_EQ(The<Input>().Action("Movement").Value(), Vec2(0, -1));

    EXPECT_FALSE(Find("Back/Clash").IsActive() || Find("Punch/Clash").IsActive());
    Tap("Interact/Key");
    Press("key/p");
    EXPECT_TRUE(Find("Back/Clash").IsActive() && Find("Interact/Clash").IsActive());

    Tap("Reset Keys");
    EXPECT_EQ(TextOf("Back/Key/Label"), "S");
    settings->LoadSetting();
    EXPECT_EQ(The<Input>().Action("Movement").BindingLabel(), "W/A/S/D");
}

TEST_F(SettingsScriptTest, KeysWithWordsInTheirNamesFollowTheLanguage) {
    Open("Keys Tab");
    Tap("Jump/Key");
    Press("mouse/right");
    EXPECT_EQ(TextOf("Jump/Key/Label"), "Right click");
    EXPECT_EQ(TextOf("Sprint/Key/Label"), "Left Shift");
    settings->LanguageOptionChanged(static_cast<int>(Language::Indonesia));
    RunFrames();
    EXPECT_EQ(TextOf("Jump/Key/Label"), "Klik kanan");
    EXPECT_EQ(TextOf("Sprint/Key/Label"), "Shift kiri");
    EXPECT_EQ(TextOf("Back/Key/Label"), "S");
}

TEST_F(SettingsScriptTest, AKeyCapNamesKeysInTheLanguageAndKeepsTheMouseShort) {
    const auto cap = [&](std::string_view action) {
        KeyHint& hint = *Spawn("ui/key-cap").Get<KeyHint>();
        hint.SetAction(action);
        return hint.GetObject().Find("Cap/Label")->Get<TextLabel>();
    };
    // Both caps are made before the language changes, so they have to update themselves.
    const Handle<TextLabel> jump = cap("Jump");
    const Handle<TextLabel> punch = cap("Fire");
    settings->LanguageOptionChanged(static_cast<int>(Language::Indonesia));
    RunFrames();
    EXPECT_EQ(jump->Text(), "Spasi");
    EXPECT_EQ(punch->Text(), "LMB");
    settings->LanguageOptionChanged(static_cast<int>(Language::English));
    RunFrames();
    EXPECT_EQ(jump->Text(), "Space");
}

TEST_F(SettingsScriptTest, EveryPageHoldsInEveryLanguageAndShape) {
    Open("General Tab");
    // At a height of 720 these widths give 4:3, 16:9 and 21:9 screens.
    for (const int width : {960, 1280, 1680}) {
        The<Display>().SetSize({width, 720});
        for (int language = 0; language < kLanguageCount; ++language) {
            settings->LanguageOptionChanged(language);
            for (int page = 0; page < 3; ++page) {
                settings->SelectSettingPanel(page);
                RunFrames();
                EXPECT_THAT(AuditLayout(), testing::IsEmpty()) << width << " " << language << " " << page;
            }
        }
    }
}

}  // namespace
}  // namespace varuk
