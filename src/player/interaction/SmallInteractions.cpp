// Interactions that only content names.

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

/// Something to read: pauses the game and opens a window.
class OnTriggerInteractPopUp : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractPopUp>& type) {
        type.Field("popUpContent", &OnTriggerInteractPopUp::popUpContent).Required();
        type.Field("popupType", &OnTriggerInteractPopUp::popupType);
    }

private:
    void OnInteract() override {
        // Whether all pages must be seen before closing is a setting of the content, not of the
        // trigger.
        UIUtilityManager::Instance()->ShowPopUpWindow(
            popupType, popUpContent.PopUpContent(),
            {.lockInputAndPauseGame = true,
             .allPagesNeedToBeSeen = popUpContent.allPagesNeedToBeSeenToClose});
    }

    PopUpWindowContentPerPlatform popUpContent;
    // Applies when content leaves popupType out, which it may, unlike popUpContent.
    PopUpWindowTypeEnum popupType = PopUpWindowTypeEnum::Notice;
};

/// A save point.
class OnTriggerSave : public TriggerEventBaseClass {
private:
    // The loader is started with ignoreTimeScale, so a paused or slowed game does not stretch this
    // time.
    static constexpr float kLoaderSeconds = 2;

    void OnInteract() override {
        // The save is called before the loader starts. The loader's length is fixed at
        // kLoaderSeconds and does not depend on how long the save takes.
        OfflineDataManager::Instance()->SaveAllData({.showAutoSaveIcon = true});
        UIUtilityManager::Instance()->StartLoaderScreen(kLoaderSeconds, {.ignoreTimeScale = true});
    }
};

/// For trying out a collider while building a scene.
class OnTriggerTesting : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerTesting>& type) {
        type.Base<TriggerEventBaseClass>();
        // The text records why this type is kept although no scene places it.
        type.KeptUnplaced("only writes to the log, to try out a collider while a scene is built");
    }

private:
    void OnInteract() override { Log::Info("TESTING ON TRIGGER INTERACTION"); }
};

}  // namespace

// The classes sit in an unnamed namespace, so no other source file can name them; registration is
// what lets content use them.
VARUK_REGISTER(OnTriggerInteractPopUp);
VARUK_REGISTER(OnTriggerSave);
VARUK_REGISTER(OnTriggerTesting);

}  // namespace varuk
