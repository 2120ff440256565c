/*
 * On start, takes the pending recovery result from the save manager and, unless it is None, picks
 * one of two text IDs and opens the pop-up with it.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "ui/screens/PanelScreen.h"
#include "ui/text/LanguageText.h"

namespace varuk {

/// Tells the player, once, that the saved game was damaged and what took its place.
class SaveRecoveryNotice : public Component {
public:
    static void Describe(Type<SaveRecoveryNotice>& type) {
        type.Field("popUp", &SaveRecoveryNotice::popUp).Required();
        type.Field("message", &SaveRecoveryNotice::message).Required();
    }

private:
    void OnStart() override {
        const Recovery recovery = OfflineDataManager::Instance()->TakeRecovery();
        if (recovery == Recovery::None) return;
        // Set before the menu opens, so the pop-up comes up with the right message. Any result
        // other than None and UsedLastGoodCopy gets the new-game text.
        message->SetStringID(recovery == Recovery::UsedLastGoodCopy ? "save-damaged-restored"
                                                                    : "save-damaged-new-game");
        popUp->OpenMenu();
    }

    Handle<OpenClosePopUp> popUp;
    Handle<LanguageText> message;
};
VARUK_REGISTER(SaveRecoveryNotice);

}  // namespace varuk
