/*
 * Runs the main menu: play, settings, exit, the wiping of the save and the choice of language.
 * Init brings the menu in line with the stored data, both on start and again after a reset. Until
 * a language has been confirmed it asks for one and holds back the update popup, which
 * ConfirmLanguage then starts. Play and reset both finish later, through PlaySequenceEvent and
 * FinishReset, with the player's input held off meanwhile.
 */
#include "ui/menu/MainMenuManager.h"

#include "core/audio/AudioManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/animation/Sequence.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Host.h"
#include "engine/render/Environment.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextField.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/controls/NewUpdatePopupManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/PanelScreen.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

// An upper limit for the blocker, in seconds of game time. PlaySequenceEvent normally lifts it
// sooner; if that never comes, the pointer works again after this long.
constexpr float kLongestPlaySequence = 10;
constexpr float kResetSeconds = 2;

}  // namespace

void MainMenuManager::Describe(Type<MainMenuManager>& type) {
    using Self = MainMenuManager;
    type.Field("settingsMenu", &Self::settingsMenu).Required();
    type.Field("popUpExit", &Self::popUpExit).Required();
    type.Field("popUpResetAccount", &Self::popUpResetAccount).Required();
    type.Field("popUpSelectLanguage", &Self::popUpSelectLanguage).Required();
    type.Field("closedByCancel", &Self::closedByCancel);
    type.Field("resetAccConfirmationInput", &Self::resetAccConfirmationInput).Required();
    type.Field("resetAccWrongKeywordNotice", &Self::resetAccWrongKeywordNotice).Required();
    type.Field("resetAccWrongKeyword", &Self::resetAccWrongKeyword).Required();
    type.Field("languageDropdown", &Self::languageDropdown).Required();
    type.Field("langWipNotif", &Self::langWipNotif).Required();
    type.Field("newUpdatePopup", &Self::newUpdatePopup).Required();
    type.Field("bgmAudioID", &Self::bgmAudioID).Names(AssetIds<Sound>());
    type.Field("playSequence", &Self::playSequence);
    type.Field("canvasAnim", &Self::canvasAnim);
    type.Field("daySkyboxStarts", &Self::daySkyboxStarts);
    type.Field("daySkyboxEnds", &Self::daySkyboxEnds);
    type.Field("nightSkyboxStarts", &Self::nightSkyboxStarts);
    type.Field("nightSkyboxEnds", &Self::nightSkyboxEnds);
    type.Operation("OnButtonPlay", &Self::OnButtonPlay);
    type.Operation("OpenSettings", &Self::OpenSettings);
    type.Operation("OpenExitPopUp", &Self::OpenExitPopUp);
    type.Operation("CloseExitPopUp", &Self::CloseExitPopUp);
    type.Operation("ExitGame", &Self::ExitGame);
    type.Operation("OpenResetAccountPopUp", &Self::OpenResetAccountPopUp);
    type.Operation("CloseResetAccountPopUp", &Self::CloseResetAccountPopUp);
    type.Operation("ResetSaveFile", &Self::ResetSaveFile);
    type.Operation("OpenLanguagePopUp", &Self::OpenLanguagePopUp);
    type.Operation("CheckLanguage", &Self::CheckLanguage);
    type.Operation("ConfirmLanguage", &Self::ConfirmLanguage);
}
VARUK_REGISTER(MainMenuManager);

void MainMenuManager::OnStart() {
    // A scene left while paused or with the cursor locked would otherwise pass that on to the
    // menu, whose buttons need the pointer and whose timers need game time.
    Time::SetScale(1);
    The<Display>().SetCursorLocked(false);
    Init();
    AudioManager::Instance()->PlayBGM(bgmAudioID, {.startNextBGMFromBeginning = true});
}

void MainMenuManager::OnFrame() {
    // While a window, loader, fade or blocker is up, the key is not for the screens beneath it.
    // Otherwise one press closes every open screen in the list, not just the topmost.
    if (!The<Input>().Action("Cancel").WasPressed() || UIUtilityManager::Instance()->IsBlocking()) return;
    for (const auto& screen : closedByCancel) {
        if (screen->IsOpen()) screen->CloseUI();
    }
}

// Must be able to run more than once, since FinishReset calls it to show the settings, language
// and sky of the data after the reset.
void MainMenuManager::Init() {
    const bool hasChosenLanguage = OfflineDataManager::Instance()->HasMarker(kLanguageChosenMarker);
    languageDropdown->SetOptions(LanguageNames());
    settingsMenu->LoadSetting();
    settingsMenu->Initialize();
    if (hasChosenLanguage) {
        popUpSelectLanguage->GetObject().SetActive(false);
        newUpdatePopup->Initialize();
    } else {
        AskForFirstLanguage();
    }
    if (const auto sky = Environment::Active()) sky->GetLighting().skyBlend = DayNightSkyboxMatValue();
}

// Gives 0 for the day sky and 1 for the night sky. Suppose day starts at 6 and ends at 17, and
// night starts at 19 and ends at 4. Hour 18 takes the first branch and gives (18 - 17) / (19 - 17)
// = 0.5. Hour 5 is before daySkyboxStarts, so it gives 1 - (5 - 4) / (6 - 4) = 0.5, on the way
// back to day.
float MainMenuManager::DayNightSkyboxMatValue() const {
    const float hour = OfflineDataManager::Instance()->currTime;
    return hour >= daySkyboxStarts ? InverseLerp(daySkyboxEnds, nightSkyboxStarts, hour)
                                   : 1 - InverseLerp(nightSkyboxEnds, daySkyboxStarts, hour);
}

// Play, settings and exit

void MainMenuManager::OnButtonPlay() {
    // Without a sequence the game loads at once. With one, the load waits for PlaySequenceEvent,
    // and the blocker keeps a second click from starting it again.
    if (!playSequence) return SceneLoadManager::Instance()->MainMenuPlayBtn();
    UIUtilityManager::Instance()->InvisibleBlocker(kLongestPlaySequence);
    playSequence->Play();
    if (canvasAnim) canvasAnim->AnimationClose();
}

// The load is started before the blocker is lifted, so there is no moment between the two in which
// the menu can be clicked.
void MainMenuManager::PlaySequenceEvent() {
    SceneLoadManager::Instance()->MainMenuPlayBtn();
    UIUtilityManager::Instance()->DisableInvisibleBlocker();
}

void MainMenuManager::OpenSettings() {
    settingsMenu->OpenMenu();
}

void MainMenuManager::OpenExitPopUp() {
    popUpExit->OpenMenu();
}

void MainMenuManager::CloseExitPopUp() {
    popUpExit->CloseMenu();
}

void MainMenuManager::ExitGame() {
    The<Host>().Quit();
}

// Reset

void MainMenuManager::OpenResetAccountPopUp() {
    // Clears what an earlier opening left behind, so an old confirmation cannot be reused and the
    // notice does not greet the player.
    resetAccConfirmationInput->SetText("");
    resetAccWrongKeywordNotice->SetActive(false);
    popUpResetAccount->OpenMenu();
    resetAccConfirmationInput->Focus();
}

void MainMenuManager::CloseResetAccountPopUp() {
    popUpResetAccount->CloseMenu();
}

// Despite its name, resetAccWrongKeyword holds the text that must be typed. The comparison is
// exact, so a difference in case or a stray space shows the notice and leaves the data alone.
void MainMenuManager::ResetSaveFile() {
    const bool isConfirmed = resetAccConfirmationInput->Text() == resetAccWrongKeyword;
    resetAccWrongKeywordNotice->SetActive(!isConfirmed);
    if (!isConfirmed) return;
    // The action runs only when the loader ends, so it holds a handle and checks it, in case the
    // menu is gone by then. The data is untouched until that point.
    const auto finish = [menu = Handle<MainMenuManager>(this)] {
        if (menu) menu->FinishReset();
    };
    UIUtilityManager::Instance()->StartLoaderScreen(kResetSeconds, {.onFullDuration = finish});
}

void MainMenuManager::FinishReset() {
    // The data has to be reset before Init, which reads the language marker, the settings and the
    // hour from it.
    OfflineDataManager::Instance()->ResetAllData({.includeSave = true});
    CloseResetAccountPopUp();
    Init();
}

// Language

void MainMenuManager::AskForFirstLanguage() {
    // Any host language other than "id" starts in English. This is set before the popup opens,
    // because OpenLanguagePopUp selects the entry of the language then shown.
    const bool isIndonesian = The<Host>().Language() == "id";
    OfflineDataManager::Instance()->SetLanguageUsed(isIndonesian ? Language::Indonesia : Language::English);
    OpenLanguagePopUp();
}

void MainMenuManager::OpenLanguagePopUp() {
    // The dropdown index is used directly as the Language value, here and in CheckLanguage, so
    // LanguageNames has to list the names in the order of the enum. Nobody is notified, as
    // CheckLanguage is called right after.
    languageDropdown->Set(static_cast<int>(The<ShownLanguage>().Get()), Notify::Nobody);
    CheckLanguage();
    popUpSelectLanguage->OpenMenu();
}

// Applies the selected language immediately, before it is confirmed, so the player can see it. The
// notice appears for every language after Indonesia in the enum, so the place of a new entry there
// decides whether it shows.
void MainMenuManager::CheckLanguage() {
    const auto language = static_cast<Language>(languageDropdown->Value());
    OfflineDataManager::Instance()->SetLanguageUsed(language);
    langWipNotif->SetActive(language > Language::Indonesia);
}

void MainMenuManager::ConfirmLanguage() {
    // Taken once more from the dropdown, so the language confirmed is the one selected there.
    CheckLanguage();
    popUpSelectLanguage->CloseMenu();
    // The marker is set before the save, so that it is stored with it and the question is not
    // asked at the next start.
    OfflineDataManager::Instance()->SetMarker(kLanguageChosenMarker);
    // Leaving the menu saves nothing, and neither does the tutorial.
    OfflineDataManager::Instance()->SaveAllData();
    newUpdatePopup->Initialize();
}

}  // namespace varuk
