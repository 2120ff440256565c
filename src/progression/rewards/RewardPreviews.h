#pragma once

#include <functional>

#include "core/pools/PooledComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace varuk {

class AnimationOpenClose;
class BuildItem;
class ImageBox;
class Sprite;
class UICarouselScroll;

/// One icon of a reward preview, pooled.
class RewardIconTemplate : public Component {
public:
    static void Describe(Type<RewardIconTemplate>& type);

    void SetEntry(const Sprite* icon);
    void ResetEntry() { isSetted = false; }
    bool IsSetted() const { return isSetted; }

private:
    Handle<ImageBox> itemIcon;
    bool isSetted = false;
};

/// What the two previews of rewards share: a pool of icons, laid on an endless carousel when opened.
class RewardPreviewBase : public Component {
public:
    static void Describe(Type<RewardPreviewBase>& type);

    void Initialize();
    void AnimClose();
    /// Frees every icon and puts them all back in the pool, hidden.
    void ResetAllEntry();
    void DeactivatePool();
    /// The first icon of the pool that is not in use.
    Handle<RewardIconTemplate> GetRewardIcon() const;

    bool IsUIShowed() const { return isUIShowed; }
    int ShownIcons() const;
    UICarouselScroll& Carousel() const { return *carouselScroll; }

protected:
    virtual int PoolSize() const { return 30; }
    virtual void OnClosed() {}
    void OnStart() override { Initialize(); }
    void Place(const Sprite* icon);
    void Finish(const std::function<void()>& onFinishSet);
    void Open();

    Handle<Object> rewardListRoot;
    Handle<Object> poolList;
    Handle<AnimationOpenClose> anim;
    TemplateOf<RewardIconTemplate> rewardIconTemplate;
    Handle<UICarouselScroll> carouselScroll;
    bool isUIShowed = false;
    PooledComponent<RewardIconTemplate> _rewardIconPool;
};

/// A board in the world that faces the camera and shows the pictures of rewards. Nothing opens it yet.
class UIMinigameRewardCanvas : public RewardPreviewBase {
public:
    static void Describe(Type<UIMinigameRewardCanvas>& type);

    /// A list of exactly seven is laid twice, so that the loop has icons enough to wrap.
    void SetRewardList(const std::vector<const Sprite*>& rewards,
                       const std::function<void()>& onFinishSet = {});
    /// Under seven rewards the row stands a little to the right; from seven it scrolls by itself.
    void AnimOpen(const std::vector<const Sprite*>& rewards, bool clearChacheOnClose = false);

private:
    int PoolSize() const override { return 45; }
    void OnStart() override;
    void OnClosed() override;

    std::vector<const Sprite*> _rewardListChace;
    bool _clearChacheOnClose = false;
};

/// A panel of the HUD that shows the icons of items to be won. Nothing opens it yet.
class UIMinigameRewardInfo : public RewardPreviewBase {
public:
    static void Describe(Type<UIMinigameRewardInfo>& type);

    void SetRewardList(const std::vector<const BuildItem*>& rewards,
                       const std::function<void()>& onFinishSet = {});
    /// From seven rewards it scrolls by itself.
    void AnimOpen(const std::vector<const BuildItem*>& rewards);
    int RewardCount() const { return _rewardCount; }

private:
    int PoolSize() const override { return 30; }

    int _rewardCount = 0;
    std::vector<const BuildItem*> _rewardListChace;
};

}  // namespace varuk
