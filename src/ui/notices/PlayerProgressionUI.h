#pragma once

#include "core/game/Currency.h"
#include "engine/scene/Component.h"

namespace varuk {

class ImageBox;
class LanguageText;
class OpenClosePopUp;
class WidgetGroup;

enum class ShowStatus { LevelUp, RankUp, NONE };

/// What reaching a level paid.
struct LevelUpReward {
    float amount = 0;
    MoneyType currency = MoneyType::Kp;
};

/// The pop-ups for a new level and a new rank: one at a time, for a while of game time. What comes while one
/// shows or closes is dropped.
class PlayerProgressionUI : public Component {
public:
    static void Describe(Type<PlayerProgressionUI>& type);

    /// Shows the reward beside it when it is above 0.
    void ShowLevelUp(int level, LevelUpReward reward = {});
    void ShowRankUp(int rank);
    ShowStatus Status() const { return _showStatus; }

private:
    void OnFrame() override;
    Routine WaitForClosed(Handle<OpenClosePopUp> watched);

    float dipslayDuration = 3;
    Handle<LanguageText> levelDisplayText;
    Handle<LanguageText> rankDisplayText;
    Handle<LanguageText> rewardDisplayText;
    Handle<ImageBox> rewardIcon;
    /// Hidden while the game is stopped.
    Handle<WidgetGroup> group;
    Handle<OpenClosePopUp> rankUpAnim;
    Handle<OpenClosePopUp> levelUpAnim;
    Handle<OpenClosePopUp> rewardAnim;

    ShowStatus _showStatus = ShowStatus::NONE;
    float _timer = 0;
    bool _isRewardShown = false;
};

}  // namespace varuk
