#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

class AnimationOpenClose;
class Dropdown;
class NewUpdatePopupManager;
class OpenClosePopUp;
class PanelScreen;
class Sequence;
class SettingsScript;
class TextField;

/// The main menu's buttons, its first-run choice of language, and the reset of the save.
class MainMenuManager : public SceneInstance<MainMenuManager> {
public:
    /// Marks a save whose player has chosen a language.
    static constexpr const char* kLanguageChosenMarker = "HasSetLanguageFirstTime";

    static void Describe(Type<MainMenuManager>& type);

    /// Brings the menu in line with the save.
    void Init();

    void OnButtonPlay();
    /// For the signal of `playSequence`.
    void PlaySequenceEvent();
    void OpenSettings();

    void OpenExitPopUp();
    void CloseExitPopUp();
    void ExitGame();

    void OpenResetAccountPopUp();
    void CloseResetAccountPopUp();
    /// Only when the confirmation word has been typed exactly.
    void ResetSaveFile();

    void OpenLanguagePopUp();
    /// Tries the drop-down's language on.
    void CheckLanguage();
    void ConfirmLanguage();

    /// For the saved hour: 0 by day, 1 by night, and between at dusk and dawn.
    float DayNightSkyboxMatValue() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void AskForFirstLanguage();
    void FinishReset();

    Handle<SettingsScript> settingsMenu;
    Handle<OpenClosePopUp> popUpExit;
    Handle<OpenClosePopUp> popUpResetAccount;
    Handle<OpenClosePopUp> popUpSelectLanguage;
    /// The screens that the "Cancel" action closes.
    std::vector<Handle<PanelScreen>> closedByCancel;

    Handle<TextField> resetAccConfirmationInput;
    Handle<Object> resetAccWrongKeywordNotice;
    /// The word that confirms a reset.
    std::string resetAccWrongKeyword;

    Handle<Dropdown> languageDropdown;
    Handle<Object> langWipNotif;

    Handle<NewUpdatePopupManager> newUpdatePopup;
    std::string bgmAudioID;
    Handle<Sequence> playSequence;
    Handle<AnimationOpenClose> canvasAnim;

    float daySkyboxStarts = 0;
    float daySkyboxEnds = 0;
    float nightSkyboxStarts = 0;
    float nightSkyboxEnds = 0;
};

}  // namespace varuk
