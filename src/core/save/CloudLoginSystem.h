#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

class LanguageText;
class OpenClosePopUp;
class TextLabel;
struct PlayerData_Storage;

enum class LoggingInState { NotLoggingIn, TryLoggingIn, WaitingUserConfirmation };

/// Shows the button to sign in or the mark of being signed in, as `CloudLoginSystem` tells it.
struct SignInButton : Component {
    static void Describe(Type<SignInButton>& type);

    Handle<Object> loginBtn;
    Handle<Object> loggedInIndicator;
};

/// The main menu's side of signing in, with its pop-ups. `OfflineDataManager` does the work.
class CloudLoginSystem : public SceneInstance<CloudLoginSystem> {
public:
    static void Describe(Type<CloudLoginSystem>& type);

    void RefreshLoginBtn();
    void OnClickLogin();
    void OnClickChooseCloudData();
    void OnClickChooseLocalData();

    void ShowLoginSuccessPopup();
    void ShowAccountChangesDetectedPopup();
    void ShowLoginFailedPopup(std::string_view reasonID);
    /// Shows the two games side by side, for the player to choose.
    void ShowDataExistsConfirmPopup(const PlayerData_Storage& cloudData, const PlayerData_Storage& localData);

    LoggingInState logInState = LoggingInState::NotLoggingIn;

private:
    /// The labels of one side of the choice.
    struct Summary {
        static void Describe(Type<Summary>& type);
        void Show(const PlayerData_Storage& data) const;

        Handle<TextLabel> timestampText;
        Handle<TextLabel> moneyText;
        Handle<TextLabel> diamondText;
        Handle<LanguageText> rankText;
    };

    void OnStart() override;

    Handle<OpenClosePopUp> loginSuccessPopup;
    Handle<OpenClosePopUp> accountChangesDetectedPopup;
    Handle<OpenClosePopUp> loginDataExistsConfirmPopup;
    Handle<OpenClosePopUp> loginFailedPopup;
    Handle<LanguageText> loginFailedText;
    Summary cloud;
    Summary local;
};

}  // namespace varuk
