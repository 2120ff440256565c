#pragma once

#include "core/pools/PooledComponent.h"
#include "progression/rewards/RewardData.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class AnimationOpenClose;
class ImageBox;
class LanguageText;
class ScrollView;

/// One card of the claim screen: the reward's picture, its kind or name, and its amount.
class UIClaimRewardCard : public Component {
public:
    static void Describe(Type<UIClaimRewardCard>& type);

    void Show(const RewardData& reward);
    /// An empty text leaves it as it is.
    void SetText(const std::string& value);
    void SetNameText(const std::string& text);

private:
    void SetRewardType(RewardTypeEnum type);
    static void SetParticles(const std::vector<Handle<Object>>& objects, bool state);

    Handle<ImageBox> itemImage;
    Handle<LanguageText> itemText;
    Handle<LanguageText> valueText;
    Handle<ImageBox> background;
    const Sprite* xpIcon = nullptr;
    std::vector<Handle<Object>> particleItem;
    std::vector<Handle<Object>> particleKP;
    std::vector<Handle<Object>> particleCrystal;
    std::vector<Handle<Object>> particleXP;
    Color kpBgColor;
    Color crystalBgColor;
    Color xpBgColor;
    Color itemBgColor;
};

/// Shows rewards that their payer has granted already: the cards pop in one by one, and the claim button only
/// closes. It lies over any screen, and pauses the game until then.
class ClaimRewardScript : public PanelScreen {
public:
    static void Describe(Type<ClaimRewardScript>& type);

    /// Ignored while it shows; those rewards are granted all the same.
    static void OpenRewardScreen(std::vector<RewardData> data, std::vector<RewardData> dataAds = {});

    void SetReward(const std::vector<RewardData>* data = nullptr);
    /// For the claim button.
    void Claim();
    bool IsRewardScreenCalled() const { return isRewardScreenCalled; }

private:
    void OnCreate() override;
    void Reset();
    Routine PopIn();

    Handle<AnimationOpenClose> _container;
    std::vector<RewardData> rewardData;
    std::vector<RewardData> rewardAdsData;
    Handle<Object> _spawnList;
    TemplateOf<UIClaimRewardCard> _itemTemplate;
    Handle<AnimationOpenClose> _buttonClaim;
    Handle<ScrollView> _rect;

    PooledComponent<UIClaimRewardCard> _pooledClaimRewardCards;
    std::vector<RewardData> _totalRewardData;
    bool isRewardScreenCalled = false;
    bool _isClaimed = false;
    bool isPrevInUIPanel = false;
};

}  // namespace varuk
