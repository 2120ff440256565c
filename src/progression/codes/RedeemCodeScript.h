#pragma once

#include <string>
#include <vector>

#include "core/save/SaveRecords.h"
#include "progression/rewards/RewardData.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class LanguageText;
class ImageBox;
class TextField;
class TextLabel;
class Sprite;

/// What one code pays. A fixed code is its ID itself; a code of the player's own is made once from a
/// template.
struct CouponCodeRewards {
    static void Describe(Type<CouponCodeRewards>& type);

    std::string codeRewardId;
    bool isRedeemCodeRandomized = false;
    /// "%random%" stands for the drawn characters.
    std::string randomRedeemCodeTemplate;
    int randomCodeLength = 6;
    bool randomIncludeUpperCase = true;
    bool randomIncludeLowerCase = false;
    bool randomIncludeNumber = false;
    std::string randomizedCode;
    std::vector<RewardData> rewards;
};

/// The phone's app for codes: each pays its rewards once a save.
class RedeemCodeScript : public PanelScreen {
public:
    static void Describe(Type<RedeemCodeScript>& type);

    void OpenMenu() override;
    void OnClickSubmitCode();
    void ShowFailResult(const std::string& errorStringID);
    void ShowSuccessResult(const std::string& stringID, const Sprite* icon);
    /// Empty when there is no code of the player's own of that ID yet.
    std::string GetRandomizedRedeemCode(const std::string& redeemCodeID) const;
    void RandomizeCode(CouponCodeRewards& reward);

    std::vector<RandomizedRedeemCodeSaveData> Save() const;
    /// Takes the saved codes, and makes the missing ones.
    void Load(const std::vector<RandomizedRedeemCodeSaveData>& saveData);

private:
    void OnOpen() override;
    void GetReward(const CouponCodeRewards& reward);

    Handle<TextField> inputCode;
    std::vector<CouponCodeRewards> rewards;
    Handle<PanelScreen> resultPanel;
    Handle<LanguageText> resultDesc;
    Handle<PanelScreen> successResultPanel;
    Handle<LanguageText> successText;
    Handle<ImageBox> successIcon;
};

/// A text in the town that shows one of the player's own codes.
class DisplayRedeemCodeScript : public Component {
public:
    static void Describe(Type<DisplayRedeemCodeScript>& type);

private:
    void OnStart() override;

    std::string redeemCodeID;
    Handle<TextLabel> text;
};

}  // namespace varuk
