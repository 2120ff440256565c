/*
 * Shows a pop-up for a new level or rank, counts its time down and closes it. _showStatus is the
 * gate: both Show methods do nothing unless it is NONE, and set it together with _timer. OnFrame
 * runs the timer and starts the closing, then WaitForClosed opens the gate again once the pop-up's
 * object is inactive.
 */
#include "ui/notices/PlayerProgressionUI.h"

#include "core/game/GameManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/WidgetElement.h"
#include "ui/screens/PanelScreen.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void PlayerProgressionUI::Describe(Type<PlayerProgressionUI>& type) {
    using Self = PlayerProgressionUI;
    type.Field("dipslayDuration", &Self::dipslayDuration);
    type.Field("levelDisplayText", &Self::levelDisplayText).Required();
    type.Field("rankDisplayText", &Self::rankDisplayText).Required();
    type.Field("rewardDisplayText", &Self::rewardDisplayText).Required();
    type.Field("rewardIcon", &Self::rewardIcon);
    type.Field("group", &Self::group);
    type.Field("rankUpAnim", &Self::rankUpAnim).Required();
    type.Field("levelUpAnim", &Self::levelUpAnim).Required();
    type.Field("rewardAnim", &Self::rewardAnim).Required();
    type.State("_showStatus", &Self::_showStatus);
    type.State("_timer", &Self::_timer);
}
VARUK_REGISTER(PlayerProgressionUI);

void PlayerProgressionUI::ShowLevelUp(int level, LevelUpReward reward) {
    if (_showStatus != ShowStatus::NONE) return;
    _showStatus = ShowStatus::LevelUp;
    _timer = dipslayDuration;
    levelDisplayText->SetPlainText(std::to_string(level));
    levelUpAnim->OpenMenu();
    // Remembered so that OnFrame closes the reward pop-up only if it was opened here.
    _isRewardShown = reward.amount > 0;
    if (!_isRewardShown) return;
    // The second argument tells whether the amount is whole: 50 equals its floor and gives true,
    // 2.5 floors to 2 and gives false.
    rewardDisplayText->SetPlainText(
        TextFormat::CurrencyDigit(reward.amount, std::floor(reward.amount) == reward.amount));
    // The icon is optional; without it, or without a running game manager, the text still shows.
    if (const auto game = GameManager::Existing(); game && rewardIcon)
        rewardIcon->SetSprite(game->GetSpriteCurrency(reward.currency));
    rewardAnim->OpenMenu();
}

void PlayerProgressionUI::ShowRankUp(int rank) {
    if (_showStatus != ShowStatus::NONE) return;
    _showStatus = ShowStatus::RankUp;
    _timer = dipslayDuration;
    rankDisplayText->SetPlainText(std::to_string(rank));
    rankUpAnim->OpenMenu();
}

void PlayerProgressionUI::OnFrame() {
    // Over a screen that has stopped the game it would hide the screen; it waits below, and shows on return.
    if (group) group->SetAlpha(Time::Scale() > 0 ? 1.0f : 0.0f);
    // Also the way out while a pop-up is closing: the timer is 0 by then, so the closing below
    // starts once per showing.
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    _timer = 0;
    if (_showStatus == ShowStatus::RankUp) {
        rankUpAnim->CloseMenu();
        // The status stays set until the routine ends, so a new call can't reopen the pop-up
        // halfway through its closing.
        StartRoutine(WaitForClosed(rankUpAnim));
    } else if (_showStatus == ShowStatus::LevelUp) {
        levelUpAnim->CloseMenu();
        if (std::exchange(_isRewardShown, false)) rewardAnim->CloseMenu();
        StartRoutine(WaitForClosed(levelUpAnim));
    } else {
        _showStatus = ShowStatus::NONE;
    }
}

// Looks once a frame. The handle is tested on each pass too, so one that has become empty ends the
// wait instead of blocking later pop-ups.
Routine PlayerProgressionUI::WaitForClosed(Handle<OpenClosePopUp> watched) {
    while (watched && watched->GetObject().IsActiveSelf()) co_await NextFrame();
    _showStatus = ShowStatus::NONE;
}

}  // namespace varuk
