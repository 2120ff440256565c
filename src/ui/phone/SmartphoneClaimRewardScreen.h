#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class ImageBox;
class LanguageText;
class Sprite;

/// A reward as the phone shows it: a picture and its name, already in the player's language.
struct ShownReward {
    const Sprite* picture = nullptr;
    std::string name;
};

/// Shows rewards over the phone one card at a time, with a next button between them and OK after the last.
/// It grants nothing.
class SmartphoneClaimRewardScreen : public PanelScreen {
public:
    static void Describe(Type<SmartphoneClaimRewardScreen>& type);

    /// Closes at once when there are none.
    void ShowReward(const std::vector<ShownReward>& rewards);
    void OnClickNextBtn();
    void OnClickOkBtn();

    const std::vector<ShownReward>& RewardsLeft() const { return rewardsList; }

private:
    void ShowNext();

    Handle<AnimationOpenClose> rewardAnim;
    Handle<ImageBox> rewardImg;
    Handle<LanguageText> rewardText;
    Handle<Object> nextBtn;
    Handle<Object> okBtn;
    std::vector<ShownReward> rewardsList;
};

}  // namespace varuk
