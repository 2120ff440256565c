/*
 * Gives mini games their common frame: a score counter, a countdown, and a run that goes from
 * START through GAME to END. Call resets the run and shows the object, StartState opens play after
 * a short delay, and EndState closes it. InitTime sets the countdown, and TimeDeplete has to be
 * called each frame to move it; at zero it calls EndGame. The outcome is kept in miniGameResult,
 * and ExitMiniGame uses it to pick which of the callbacks given to SetEvent to run.
 */
#include "combat/minigames/BaseMiniGame.h"

#include <cmath>

#include "core/game/GameInputManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "player/hub/PlayerScript.h"
#include "progression/achievements/AchievementManager.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/Notices.h"

namespace varuk {

void ScoreCounterMiniGame::Describe(Type<ScoreCounterMiniGame>& type) {
    type.Field("currentText", &ScoreCounterMiniGame::currentText);
    type.Field("currentMoveText", &ScoreCounterMiniGame::currentMoveText);
    type.Field("currentSlider", &ScoreCounterMiniGame::currentSlider);
    type.State("current", &ScoreCounterMiniGame::current);
    type.State("currentMove", &ScoreCounterMiniGame::currentMove);
}
VARUK_REGISTER(ScoreCounterMiniGame);

void ScoreCounterMiniGame::Refresh() {
    if (currentText) currentText->SetText(fmt::format("{}", current));
    if (currentMoveText) currentMoveText->SetText(fmt::format("{}", currentMove));
    // Set can store a negative score. The label shows it as it is, while the slider stops at zero.
    if (currentSlider) currentSlider->SetValue(std::max(0.f, current));
}

void ScoreCounterMiniGame::Add(float value) {
    // The score never drops below zero: 3 with -5 added gives 0.
    current = std::max(0.f, current + value);
    Refresh();
}

void ScoreCounterMiniGame::AddMove(int value) {
    currentMove += value;
    Refresh();
}

// The argument's type matters: an int sets both the score and the moves, while the float overload
// leaves the moves alone.
void ScoreCounterMiniGame::Set(int value) {
    current = static_cast<float>(value);
    currentMove = value;
    Refresh();
}

void ScoreCounterMiniGame::Set(float value) {
    current = value;
    Refresh();
}

void ScoreCounterMiniGame::Init() {
    current = 0;
    currentMove = 0;
    Refresh();
}

void ScoreCounterMiniGame::SetSliderMaxValue(float value) {
    if (currentSlider) currentSlider->SetRange(currentSlider->Min(), value);
}

// Without a slider this and SliderValue give 0, so a caller that divides by the result has to
// check it first.
float ScoreCounterMiniGame::SliderMaxValue() const {
    return currentSlider ? currentSlider->Max() : 0;
}

float ScoreCounterMiniGame::SliderValue() const {
    return currentSlider ? currentSlider->Value() : 0;
}

void ScoreCounterMiniGame::SetActive(bool active) {
    GetObject().SetActive(active);
}

void BaseMiniGame::Describe(Type<BaseMiniGame>& type) {
    type.Field("miniGameType", &BaseMiniGame::miniGameType).Required();
    type.Field("group", &BaseMiniGame::group);
    type.Field("scoreCounter", &BaseMiniGame::scoreCounter);
    type.Field("timerTxt", &BaseMiniGame::timerTxt);
    type.Field("timerSlider", &BaseMiniGame::timerSlider);
    type.Field("timerColor", &BaseMiniGame::timerColor);
    type.Field("timerUpColor", &BaseMiniGame::timerUpColor);
    type.Field("uiObject", &BaseMiniGame::uiObject);
    type.State("miniGameState", &BaseMiniGame::miniGameState);
    type.State("miniGameResult", &BaseMiniGame::miniGameResult);
    type.State("isActive", &BaseMiniGame::isActive);
    type.State("timer", &BaseMiniGame::timer);
    type.State("timeEnd", &BaseMiniGame::timeEnd);
    type.Operation("Call", &BaseMiniGame::Call);
    type.Operation("ExitMiniGame", &BaseMiniGame::ExitMiniGame);
}
VARUK_REGISTER(BaseMiniGame);

// Runs its body once. The parts in uiObject are switched on while the whole is hidden, so they
// appear together when Call activates the object.
void BaseMiniGame::Init() {
    if (initialised) return;
    initialised = true;
    GetObject().SetActive(false);
    for (const auto& object : uiObject) {
        if (object) object->SetActive(true);
    }
}

void BaseMiniGame::Call() {
    if (const auto quests = QuestManager::Existing(); quests && quests->IsInTutorial()) {
        ShowRefusal("finish-tutorial-first");
        return;
    }
    // Must come before SetActive(true) below, because the first Init hides the object.
    Init();
    miniGameState = MiniGameState::START;
    // Until a result is set, ExitMiniGame calls nothing.
    miniGameResult = MiniGameResult::NONE;
    isActive = true;
    if (scoreCounter) {
        scoreCounter->current = 0;
        scoreCounter->currentMove = 0;
        scoreCounter->Refresh();
    }
    GetObject().SetActive(true);
}

// An empty callback keeps the one stored earlier, so a handler from a previous run stays in force
// until it is replaced.
void BaseMiniGame::SetEvent(Callback onPerfect, Callback onSuccess, Callback onFailed, Callback onCancelled) {
    if (onPerfect) OnPerfect = std::move(onPerfect);
    if (onSuccess) OnSuccess = std::move(onSuccess);
    if (onFailed) OnFailed = std::move(onFailed);
    if (onCancelled) OnCancelled = std::move(onCancelled);
}

// True frees the cursor and takes look, movement, hands and HUD away; false reverses each of them.
// Every hold therefore needs its release, or the player stays locked.
void BaseMiniGame::HoldPlayer(bool isPlayerOnMiniGame) {
    if (const auto player = PlayerScript::Existing()) {
        player->SetCursor(isPlayerOnMiniGame, kDefaultLockSource);
        player->SetLook(!isPlayerOnMiniGame, kDefaultLockSource);
        player->SetPlayerCanMove(!isPlayerOnMiniGame, kDefaultLockSource);
        player->SetPlayerHandVisible(!isPlayerOnMiniGame);
        player->SetDialogueCam(isPlayerOnMiniGame);
    }
    GameInputManager::Instance()->SetIsHUDDisabled(isPlayerOnMiniGame);
}

// Also ends the previous countdown: the colour goes back to normal, the slider starts full at the
// new length, and timeEnd is cleared so that EndGame can come again.
void BaseMiniGame::InitTime(float seconds) {
    timer = seconds;
    timeEnd = false;
    if (timerTxt) {
        timerTxt->SetColor(timerColor);
        timerTxt->SetText(FloatToTime(seconds, "00.00"));
    }
    if (timerSlider) {
        timerSlider->SetRange(timerSlider->Min(), seconds);
        timerSlider->SetValue(seconds);
    }
}

void BaseMiniGame::TimeDeplete() {
    // The label switches the countdown on: without it no time passes here, even if there is a
    // slider.
    if (!timerTxt) return;
    timer -= Time::Delta();
    if (timerSlider) timerSlider->SetValue(timer);
    UpdateTimer();
}

void BaseMiniGame::UpdateTimer() {
    if (timer < 5 && timerTxt) timerTxt->SetColor(timerUpColor);
    if (timer <= 0) {
        timer = 0;
        // TimeDeplete may go on calling after zero, so timeEnd lets EndGame through once for each
        // InitTime. It is set before the call, so an EndGame that gets back here does not start
        // another.
        if (!timeEnd) {
            timeEnd = true;
            EndGame();
        }
    }
    if (timerTxt) timerTxt->SetText(FloatToTime(timer, "00.00"));
}

// Minutes are dropped, as the seconds wrap at 60. With "00.00", 9.25 gives "09:25", seconds and
// hundredths, and 75.5 gives "15:50"; with "00.10", 9.25 gives "00:09". Other formats give
// "error".
std::string BaseMiniGame::FloatToTime(float toConvert, std::string_view format) {
    const int seconds = static_cast<int>(std::floor(toConvert)) % 60;
    if (format == "00.00") {
        const int hundredths = static_cast<int>(std::floor(std::fmod(toConvert * 100, 100.f)));
        return fmt::format("{:02}:{:02}", seconds, hundredths);
    }
    if (format == "00.10") return fmt::format("00:{:02}", seconds);
    return "error";
}

void BaseMiniGame::IncreaseScore(float value) {
    if (!scoreCounter) return;
    scoreCounter->Add(value);
}

void BaseMiniGame::AddAchievement() {
    if (const auto achievements = AchievementManager::Existing())
        achievements->AddAchievementProgress(group, 1);
    // The save is asked for even when there is no achievement manager.
    if (const auto saves = OfflineDataManager::Existing()) saves->SaveAllData({.getAllData = true});
}

void BaseMiniGame::StartState() {
    // The tween changes nothing and serves as a delay of 0.2 seconds before the counter appears
    // and play begins.
    Tween::Value(this, 0.f, 1.f, 0.2f, [](float) {}).OnComplete([this] {
        if (scoreCounter) scoreCounter->SetActive(true);
        miniGameState = MiniGameState::GAME;
    });
}

// Only marks the run as over. The object stays visible and no callback runs until ExitMiniGame is
// called.
void BaseMiniGame::EndState() {
    isActive = false;
    miniGameState = MiniGameState::END;
}

void BaseMiniGame::ExitMiniGame() {
    // Points at the stored callback and stays null for NONE. The result is not cleared here, so a
    // second exit before the next Call would run the same callback again.
    const Callback* callback = nullptr;
    switch (miniGameResult) {
        case MiniGameResult::PERFECT:
            callback = &OnPerfect;
            break;
        case MiniGameResult::SUCCESS:
            callback = &OnSuccess;
            break;
        case MiniGameResult::FAILED:
            callback = &OnFailed;
            break;
        case MiniGameResult::CANCELLED:
            callback = &OnCancelled;
            break;
        case MiniGameResult::NONE:
            break;
    }
    if (callback && *callback) (*callback)();
}

}  // namespace varuk
