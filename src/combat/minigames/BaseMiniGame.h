#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementManager.h"

namespace varuk {

class Bar;
class TextLabel;

/// The kinds of minigame that starters ask for. Only the gym and the wrench have one.
enum class MiniGameType { Tap, Wrench, Gym, MatchCard, BlackJack, Casiyes, CutTheBomb, Mathertainment };

enum class MiniGameState { NONE, START, GAME, END };

enum class MiniGameResult { NONE, PERFECT, SUCCESS, FAILED, CANCELLED };

/// The score of a minigame, as a number, a move count and a bar whose maximum is the score to reach.
class ScoreCounterMiniGame : public Component {
public:
    static void Describe(Type<ScoreCounterMiniGame>& type);

    void Refresh();
    void Add(int value) { Add(static_cast<float>(value)); }
    /// Never below 0.
    void Add(float value);
    void AddMove(int value);
    void Set(int value);
    void Set(float value);
    void Init();
    void SetMaxScore(int value) { SetSliderMaxValue(static_cast<float>(value)); }
    void SetSliderMaxValue(float value);
    /// 0 without a bar.
    float SliderMaxValue() const;
    float SliderValue() const;
    float GetCurrent() const { return current; }
    void SetActive(bool active);

    float current = 0;
    int currentMove = 0;

private:
    Handle<TextLabel> currentText;
    Handle<TextLabel> currentMoveText;
    Handle<Bar> currentSlider;
};

/// A full-screen interlude in which the player, held in place, does one short task. It keeps a state, a
/// result, a countdown and a score, and ends by running the callback of its result; see docs/minigames.md.
class BaseMiniGame : public Component {
public:
    using ImpliedBase = BaseMiniGame;
    using Callback = std::function<void()>;

    static void Describe(Type<BaseMiniGame>& type);

    virtual void Init();
    /// Starts it, unless the tutorial runs. A subclass goes on only when `miniGameState` became `START`.
    virtual void Call();
    /// Takes the view, the controls, the hand and the HUD from the player (true) or gives them back.
    virtual void ResetState(bool isPlayerOnMiniGame) { HoldPlayer(isPlayerOnMiniGame); }
    /// What `ResetState` does, for starters that hold the player before the minigame does.
    static void HoldPlayer(bool isPlayerOnMiniGame);
    virtual void CheckScore() {}
    virtual void SetValueScore(float /*value*/) {}
    virtual void SetMaxScore(int /*value*/) {}
    virtual void SetSpeed(float /*speed*/) {}
    /// After a moment the score shows and play begins.
    virtual void StartState();
    virtual void EndState();
    virtual void StartGame() {}
    virtual void EndGame() {}
    /// Runs the callback of the result, if there is one.
    virtual void ExitMiniGame();
    virtual void BackToGame() {}

    /// An empty one keeps the callback that was stored before.
    void SetEvent(Callback onPerfect, Callback onSuccess, Callback onFailed, Callback onCancelled);
    void InitTime(float seconds);
    /// One frame of the countdown; nothing without a timer text.
    void TimeDeplete();
    void UpdateTimer();
    /// "00.00" gives seconds and hundredths, "00.10" whole seconds; any other format "error".
    static std::string FloatToTime(float toConvert, std::string_view format);
    void IncreaseScore(float value);
    void IncreaseScore(int value) { IncreaseScore(static_cast<float>(value)); }
    void AddAchievement();

    MiniGameType miniGameType = MiniGameType::Tap;
    MiniGameState miniGameState = MiniGameState::NONE;
    MiniGameResult miniGameResult = MiniGameResult::NONE;
    /// Its per-frame work runs only while this is set.
    bool isActive = false;
    AchievementGroup group{};
    Handle<ScoreCounterMiniGame> scoreCounter;
    Handle<TextLabel> timerTxt;
    Handle<Bar> timerSlider;
    Color timerColor = {0, 0, 0, 1};
    /// Under five seconds.
    Color timerUpColor = {1, 0, 0, 1};
    float timer = 0;
    bool timeEnd = false;
    std::vector<Handle<Object>> uiObject;
    Callback OnPerfect;
    Callback OnSuccess;
    Callback OnFailed;
    Callback OnCancelled;

protected:
    /// Content leaves the object active, so that this runs at load and hides it until it is called.
    void OnStart() override { Init(); }

private:
    bool initialised = false;
};

}  // namespace varuk
