#pragma once

#include <vector>

#include "ui/screens/PanelScreen.h"

namespace varuk {

class Bar;
class GenericShopLootboxScript;
class LanguageText;
class TextLabel;

/// Money for a watched video. The offer grows by 4 Kp with each advertisement level, and six videos raise
/// the level by one, up to 100.
class AdsUIScreen : public PanelScreen {
public:
    static void Describe(Type<AdsUIScreen>& type);

    static constexpr float BASE_REWARD = 156;
    static constexpr float INCREASE_REWARD = 4;
    static constexpr int MAX_LEVEL = 100;
    static constexpr int MAX_PROGRESS = 6;

    /// Refused during the tutorial.
    void OpenMenu() override;
    /// The watch button.
    void ShowRewardedMoney();
    float GetRewardedMoney() const;
    /// Counts one watched video.
    void CalculateAdLevel();
    void VisualSlider();

private:
    void OnStart() override;
    void OnOpen() override;

    Handle<TextLabel> _textMoneyRewardAds;
    Handle<Bar> _sliderAd;
    Handle<LanguageText> _textSlider;
};

/// A video for a quiet day: no incidents until the next day change, with an indicator that says so.
class ObstacleProtectionUIScreen : public PanelScreen {
public:
    static void Describe(Type<ObstacleProtectionUIScreen>& type);

    void SetStateProtection(bool state);
    /// The watch button.
    void OnClickWatchAdLaundryProtection();
    bool IsProtectionActive() const { return isActive; }

private:
    void OnStart() override;
    void OnEnable() override;

    std::vector<Handle<Object>> protectionActive;
    std::vector<Handle<Object>> protectionInactive;
    bool isActive = false;
};

/// A video for one spin of the case chosen in the loot-box shop. The spin costs nothing.
class AdsLootboxScript : public Component {
public:
    static void Describe(Type<AdsLootboxScript>& type);

    /// The free-spin button.
    void ShowAds();
    /// Opens the loot-box shop on the store it showed last.
    void OpenLootbox();

private:
    GenericShopLootboxScript* Shop() const;

    Handle<GenericShopLootboxScript> _lootbox;
};

}  // namespace varuk
