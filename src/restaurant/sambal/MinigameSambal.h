#pragma once

#include <functional>
#include <vector>

#include "core/foundation/SimpleFSM.h"
#include "restaurant/sambal/SwipingMinigame.h"

namespace varuk {

class AnimationOpenClose;
class MejaUlekSambal;
class Bar;
class TextLabel;

enum class MinigameState { Idle, Ongoing, Finish };

/// How many swipes a batch takes at a table of a tier.
struct UlekSambelDifficulty {
    static void Describe(Type<UlekSambelDifficulty>& type);

    int tier = 0;
    int requireSwipe = 7;
};

/// The screen over the mortar: an arrow to swipe along, a counter, a bar and a way out.
class MinigameSambalUIScreen : public Component {
public:
    static void Describe(Type<MinigameSambalUIScreen>& type);

    /// Blends the view to `camera` and opens; `onUIShowed` runs once it has.
    void ShowUI(Handle<Object> camera, std::function<void()> onUIShowed);
    /// Closes, after `deactiveDelay` seconds if that is above 0, and blends the view back.
    void CloseUI(Handle<Object> camera, float deactiveDelay);
    void UpdateSwipeProgress(int current, int required);
    /// Points the arrow that many degrees counter-clockwise from up.
    void SetDirectionVisual(float angle);
    void ShowThumbsUp(float duration);
    void ShowDirecionArrow(bool enable);
    void DisableExitButton(bool value);

    /// From showing until the view has come back.
    bool IsMinigameCameraActive = false;

private:
    Handle<Object> uiObject;
    Handle<Object> exitButton;
    Handle<Object> thumbVisual;
    Handle<Object> directionVisual;
    Handle<Bar> progressSlider;
    Handle<TextLabel> swipeCountText;
    Handle<AnimationOpenClose> directionAnim;
    Handle<AnimationOpenClose> thumbsUpAnim;
    Handle<AnimationOpenClose> uiCanvas;
    Handle<AnimationOpenClose> hud;
};

/// Grinding a batch of sambal: each swipe along the arrow, within a few degrees, grinds once. There is no
/// time limit, and a wrong swipe costs nothing.
class MinigameSambal : public SwipingMinigame {
public:
    static void Describe(Type<MinigameSambal>& type);

    /// Starts a batch at that table.
    void SetupMinigame(Handle<MejaUlekSambal> table);
    void InitMinigame() override;
    void StartMinigame() override;
    void ResetMinigame() override;
    void ExitMinigame() override;
    /// Abandons the batch, once, while it is being ground.
    void CancelMinigame() override;

    MinigameState CurrentState() const { return fsm.CurrentState(); }
    /// From the screen's opening until the view is back with the player.
    bool IsCameraActive() const;
    int RequiredSwipes() const { return requriedSwipe; }
    int CurrentSwipes() const { return currentSwipe; }

private:
    void OnCreate() override { InitMinigame(); }
    void OnFrame() override { fsm.Update(); }
    void OnSwipe() override;

    void EnterOngoing();
    void EnterFinish();
    void UpdateFinish();
    void SetSwipeDirection();
    void ShowProgressVisual();

    std::vector<UlekSambelDifficulty> difficulties;
    Handle<MinigameSambalUIScreen> ui;
    simpleFSM<MinigameState> fsm;
    int requriedSwipe = 7;
    int currentSwipe = 0;
    float finishDelayTimer = 0;
    bool isCancelButtonPressed = false;
    Handle<MejaUlekSambal> mejaUlek;
};

}  // namespace varuk
