#pragma once

#include <functional>
#include <optional>

#include "core/foundation/Singleton.h"

namespace varuk {

class AnimationOpenClose;
class Bar;
class LanguageText;
class SceneChanger;

/// Why a scene is loaded, which decides where the player arrives.
struct SceneArrival {
    bool isDead = false;
    bool isDeadOfPolice = false;
    bool isTeleport = false;
    bool isEnteringFromMainMenu = false;
};

struct ScenePlayerScale {
    static void Describe(Type<ScenePlayerScale>& type);

    std::string sceneName;
    float playerScale = 1;
};

/// Every change of scene goes through here: it saves, holds the player behind the loading screen, loads, and
/// places the player.
class SceneLoadManager : public Singleton<SceneLoadManager> {
public:
    struct ScreenOn {
        bool pauseTime = false;
        bool showTips = true;
        std::function<void()> onStartAnimating = {};
        std::function<void()> onDoneAnimating = {};
    };
    struct ScreenOff {
        bool resumeTime = false;
        std::function<void()> onStartAnimating = {};
        std::function<void()> onDoneAnimating = {};
    };

    static void Describe(Type<SceneLoadManager>& type);

    void LoadScene(std::string_view sceneName, SceneArrival how = {});
    void MainMenuPlayBtn() { LoadScene(mainSceneName, {.isEnteringFromMainMenu = true}); }
    void GoToMainMenu() { LoadScene(mainMenuSceneName); }
    /// The next arrival in that scene by a teleporter is there. `rotation` is in Euler angles.
    void ForcedReturnPos(std::string_view sceneName, Vec3 position, Vec3 rotation);

    const std::string& MainSceneName() const { return mainSceneName; }
    const std::string& MainMenuSceneName() const { return mainMenuSceneName; }
    bool IsCurrentSceneMainMenu() const;
    /// From when the loading screen comes until it starts to go.
    bool IsInLoading() const { return isInLoading; }
    /// The same, without making a loader when there is none.
    static bool IsLoading() { return Existing() && Existing()->isInLoading; }

    void TurnOnLoadingScreen(ScreenOn how);
    /// A stopped clock is started again in any case.
    void TurnOffLoadingScreen(ScreenOff how);
    /// Hears the scene changer's progress.
    void CheckLoadAsync(float progress);

    void TeleportPlayerToTeleporter();
    void TeleportPlayerToSpawnPos();
    float GetCurrScenePlayerScale() const;

private:
    struct ReturnPoint {
        std::string sceneName;
        Vec3 position;
        Vec3 rotation;
    };

    Routine PlaceAtHome();

    Handle<SceneChanger> sceneChanger;
    Handle<Object> canvasObject;
    /// The first one's end drives the sequence.
    std::vector<Handle<AnimationOpenClose>> anims;
    Handle<Bar> loadingBar;
    Handle<LanguageText> loadingTipsText;
    std::vector<std::string> loadingTipsStringIds;
    std::vector<std::string> demoLoadingTipsStringIds;
    float delayAfterFinishedLoading = 1;
    std::string mainMenuSceneName;
    std::string mainSceneName;
    float defaultPlayerScale = 1;
    std::vector<ScenePlayerScale> scenePlayerScales;

    std::string prevSceneName;
    std::optional<ReturnPoint> returnPoint;
    SceneArrival arrival;
    bool isInLoading = false;
    Tween pendingClose;
};

}  // namespace varuk
