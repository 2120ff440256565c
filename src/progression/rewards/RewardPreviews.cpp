/*
 * Lays reward pictures on a carousel, borrowing icons from a pool of set size. `SetRewardList`
 * places an icon for each entry, then `Finish` shows the row and lays out the carousel;
 * `AnimClose` hides it once its animation has ended. A placed icon sits in the reward row with
 * `isSetted` true, a free one in the pool list with it false. Both derived classes remember the
 * last list, so that opening an equal one skips the placing.
 */
#include "progression/rewards/RewardPreviews.h"

#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Widget.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/controls/UICarouselScroll.h"
#include "world/items/BuildItem.h"

namespace varuk {

void RewardIconTemplate::Describe(Type<RewardIconTemplate>& type) {
    type.Field("itemIcon", &RewardIconTemplate::itemIcon).Required();
    type.State("isSetted", &RewardIconTemplate::isSetted);
}
VARUK_REGISTER(RewardIconTemplate);

void RewardIconTemplate::SetEntry(const Sprite* icon) {
    // Taken even when the picture is null, so such an entry still keeps its place in the row.
    isSetted = true;
    itemIcon->SetSprite(icon);
}

void RewardPreviewBase::Describe(Type<RewardPreviewBase>& type) {
    type.Field("rewardListRoot", &RewardPreviewBase::rewardListRoot).Required();
    type.Field("poolList", &RewardPreviewBase::poolList).Required();
    type.Field("anim", &RewardPreviewBase::anim).Required();
    type.Field("rewardIconTemplate", &RewardPreviewBase::rewardIconTemplate).Required();
    type.Field("carouselScroll", &RewardPreviewBase::carouselScroll).Required();
    type.State("isUIShowed", &RewardPreviewBase::isUIShowed);
    type.Operation("AnimClose", &RewardPreviewBase::AnimClose);
}
VARUK_REGISTER(RewardPreviewBase);

void RewardPreviewBase::Initialize() {
    _rewardIconPool.InitializePooled(
        PoolSize(), rewardIconTemplate, poolList.Get(),
        [](int, RewardIconTemplate& icon) { icon.GetObject().SetActive(false); });
    // Needs the pool built above, since it runs through it to park the icons.
    ResetAllEntry();
    isUIShowed = false;
}

// Does not reserve the icon: until `SetEntry` is called on it, the next call returns the same one.
Handle<RewardIconTemplate> RewardPreviewBase::GetRewardIcon() const {
    for (int index = 0; index < _rewardIconPool.Count(); ++index) {
        const Handle<RewardIconTemplate> icon = _rewardIconPool[index];
        if (icon && !icon->IsSetted()) return icon;
    }
    return nullptr;
}

int RewardPreviewBase::ShownIcons() const {
    int shown = 0;
    for (const Object* child : rewardListRoot->Children()) shown += child->IsActiveSelf();
    return shown;
}

void RewardPreviewBase::Place(const Sprite* icon) {
    const Handle<RewardIconTemplate> entry = GetRewardIcon();
    // Once the pool is used up, further pictures are left out: a pool of 45 shows the first 45 of
    // 50.
    if (!entry) return;
    entry->GetObject().SetActive(true);
    entry->GetObject().SetParent(rewardListRoot.Get(), Keep::LocalPose);
    Widget::Of(entry->GetObject()).SetAnchoredPosition({0, 0});
    entry->SetEntry(icon);
}

void RewardPreviewBase::Finish(const std::function<void()>& onFinishSet) {
    // A hidden row has no size to lay out by: what shows it goes first.
    if (onFinishSet) onFinishSet();
    carouselScroll->Content().Initialize();
    // Scrolling is off after every `Finish`, so an opener has to turn it on after `SetRewardList`,
    // not before.
    carouselScroll->autoScroll = false;
}

void RewardPreviewBase::Open() {
    anim->ButtonAnimationOpen();
    isUIShowed = true;
}

// `isUIShowed` stays true until the animation is done, so `AnimOpen` is refused while the closing
// still runs. `OnClosed` comes last, when the object is already inactive, so emptying the row
// there is not seen.
void RewardPreviewBase::AnimClose() {
    carouselScroll->autoScroll = false;
    anim->AnimationClose({.onDoneAnimating = [this] {
        anim->GetObject().SetActive(false);
        isUIShowed = false;
        carouselScroll->ResetCarousel();
        OnClosed();
    }});
}

void RewardPreviewBase::ResetAllEntry() {
    // The flags are cleared while the icons are still children of the row. `DeactivatePool` moves
    // them away, and after it this loop would no longer find them.
    if (!rewardListRoot->Children().empty()) {
        for (const Object* child : rewardListRoot->Children())
            if (const auto icon = child->Get<RewardIconTemplate>()) icon->ResetEntry();
    }
    DeactivatePool();
}

// Leaves `isSetted` alone: called by itself it hides the icons, but `GetRewardIcon` still passes
// over those that were in use.
void RewardPreviewBase::DeactivatePool() {
    for (int index = 0; index < _rewardIconPool.Count(); ++index) {
        const Handle<RewardIconTemplate> icon = _rewardIconPool[index];
        if (!icon) continue;
        icon->GetObject().SetActive(false);
        icon->GetObject().SetParent(poolList.Get(), Keep::LocalPose);
        Widget::Of(icon->GetObject()).SetAnchoredPosition({0, 0});
    }
}

// The board

void UIMinigameRewardCanvas::Describe(Type<UIMinigameRewardCanvas>& type) {
    type.Base<RewardPreviewBase>();
}
VARUK_REGISTER(UIMinigameRewardCanvas);

void UIMinigameRewardCanvas::OnStart() {
    RewardPreviewBase::OnStart();
    _rewardListChace.clear();
    AnimClose();
}

void UIMinigameRewardCanvas::SetRewardList(const std::vector<const Sprite*>& rewards,
                                           const std::function<void()>& onFinishSet) {
    // Compares the pointers in order, so the same pictures in another order are laid anew.
    if (rewards != _rewardListChace) {
        ResetAllEntry();
        _rewardListChace = rewards;
        // Seven rewards thus take 14 icons from the pool, while six take 6 and eight take 8.
        const int rounds = rewards.size() == 7 ? 2 : 1;
        for (int round = 0; round < rounds; ++round)
            for (const Sprite* icon : rewards) Place(icon);
    }
    Finish(onFinishSet);
}

void UIMinigameRewardCanvas::AnimOpen(const std::vector<const Sprite*>& rewards, bool clearChacheOnClose) {
    if (isUIShowed) return;
    _clearChacheOnClose = clearChacheOnClose;
    SetRewardList(rewards, [this] { Open(); });
    if (rewards.size() < 7) {
        carouselScroll->AdjustContent({40, 0});
    } else {
        carouselScroll->autoScroll = true;
    }
}

void UIMinigameRewardCanvas::OnClosed() {
    if (!_clearChacheOnClose) return;
    // Row and remembered list are emptied together. If only the row were, the next equal list
    // would count as already laid and the board would open empty.
    ResetAllEntry();
    _rewardListChace.clear();
}

// The panel

void UIMinigameRewardInfo::Describe(Type<UIMinigameRewardInfo>& type) {
    type.Base<RewardPreviewBase>();
    type.State("_rewardCount", &UIMinigameRewardInfo::_rewardCount);
}
VARUK_REGISTER(UIMinigameRewardInfo);

void UIMinigameRewardInfo::SetRewardList(const std::vector<const BuildItem*>& rewards,
                                         const std::function<void()>& onFinishSet) {
    // The panel does not override `OnClosed`, so its icons and this list outlast a closing, and
    // opening it again with the same items places nothing.
    if (rewards != _rewardListChace) {
        ResetAllEntry();
        _rewardListChace = rewards;
        // A null item still takes an icon, without a picture, and is counted in `_rewardCount`.
        for (const BuildItem* item : rewards) Place(item ? item->ItemSprite() : nullptr);
        _rewardCount = static_cast<int>(rewards.size());
    }
    Finish(onFinishSet);
}

void UIMinigameRewardInfo::AnimOpen(const std::vector<const BuildItem*>& rewards) {
    if (isUIShowed) return;
    SetRewardList(rewards, [this] { Open(); });
    if (rewards.size() > 6) carouselScroll->autoScroll = true;
}

}  // namespace varuk
