#pragma once

#include "core/texts/SubstituteText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/notices/NoticeSlide.h"

namespace varuk {

class ImageBox;
class LanguageText;
class Sprite;

/// One queued text. What is left clear, null or below zero is up to the element that shows it.
struct PopupTextData {
    std::string stringID;
    Substitutes listSubtituteText = {};
    Color textColor = kClear;
    const Sprite* iconSprite = nullptr;
    float durationHold = -1;
    const Sprite* backgroundSprite = nullptr;
    std::string sfxPopup = {};
};

/// An animated element that shows the texts of one of the `PopupTextManager`'s queues.
class BasePopupTextItem : public Component {
public:
    using PopupTextItemPredicate = std::function<bool(BasePopupTextItem&)>;

    static void Describe(Type<BasePopupTextItem>& type);

    virtual void SetData(const PopupTextData& data);
    const PopupTextData& CurrData() const { return currData; }
    bool IsPopupStillAnimating() const { return isPopupStillAnimating; }

    /// Each is asked, in order, whether the element may leave when its hold is over.
    void AddOnAnimationHoldComplete(PopupTextItemPredicate vote) { holdVotes.push_back(std::move(vote)); }
    void RemoveAllOnAnimationHoldComplete() { holdVotes.clear(); }
    /// False as soon as one of them says so.
    bool InvokeOnAnimationHoldComplete();

    /// After it has left.
    Event<BasePopupTextItem&> onAnimateComplete;

protected:
    /// Comes in, holds, and leaves.
    virtual void AnimateIn() = 0;
    /// Holds again, with new data, while it is shown.
    virtual void AnimateHold() = 0;

    Handle<LanguageText> popupText;
    Handle<ImageBox> popupIcon;
    std::string defaultSFXPopup;
    bool isPopupStillAnimating = false;
    float durationHoldUsed = 0;

private:
    Handle<ImageBox> popupBackground;
    Color defaultTextColor;
    const Sprite* defaultBackgroundSprite = nullptr;
    float defaultDurationHold = 2;
    bool isAbleToChangeOnHold = true;
    float durationSameTextMultiplier = 0.5f;

    PopupTextData currData;
    std::vector<PopupTextItemPredicate> holdVotes;
};

/// Slides in and out, in real time.
class SlidingPopupTextItem : public BasePopupTextItem {
public:
    static void Describe(Type<SlidingPopupTextItem>& type);

    void SetData(const PopupTextData& data) override;

private:
    void AnimateIn() override;
    void AnimateHold() override { holdLeft = durationHoldUsed; }
    Routine Play();

    NoticeSlide slide;
    float holdLeft = 0;
};

}  // namespace varuk
