/*
 * Fills a pop-up element with a text and runs it through coming in, holding and leaving. SetData
 * resolves the defaults, then either starts the whole run or, when the element is already up and
 * allows it, only renews the hold. In the sliding kind, Play is the routine behind the run, and
 * holdLeft is how SetData reaches it while it runs. When the hold is over the votes decide whether
 * it leaves, and onAnimateComplete tells the owner that it has.
 */
#include "ui/notices/PopupTextItem.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/audio/Sound.h"
#include "engine/time/Time.h"
#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void BasePopupTextItem::Describe(Type<BasePopupTextItem>& type) {
    type.Field("popupText", &BasePopupTextItem::popupText).Required();
    type.Field("popupIcon", &BasePopupTextItem::popupIcon).Required();
    type.Field("popupBackground", &BasePopupTextItem::popupBackground).Required();
    type.Field("defaultTextColor", &BasePopupTextItem::defaultTextColor);
    type.Field("defaultBackgroundSprite", &BasePopupTextItem::defaultBackgroundSprite);
    type.Field("defaultDurationHold", &BasePopupTextItem::defaultDurationHold);
    type.Field("defaultSFXPopup", &BasePopupTextItem::defaultSFXPopup).Names(AssetIds<Sound>());
    type.Field("isAbleToChangeOnHold", &BasePopupTextItem::isAbleToChangeOnHold);
    type.Field("durationSameTextMultiplier", &BasePopupTextItem::durationSameTextMultiplier);
}

void BasePopupTextItem::SetData(const PopupTextData& data) {
    const bool changesOnHold = isAbleToChangeOnHold && isPopupStillAnimating;
    // Compared before currData is replaced below; afterwards the two would always match.
    const bool isSameText = data.stringID == currData.stringID;
    currData = data;

    popupText->SetStringID(data.stringID);
    // A fully transparent colour counts as not set.
    popupText->SetColor(data.textColor.a != 0 ? data.textColor : defaultTextColor);
    popupIcon->SetSprite(data.iconSprite);
    popupBackground->SetSprite(data.backgroundSprite ? data.backgroundSprite : defaultBackgroundSprite);
    durationHoldUsed = data.durationHold > 0 ? data.durationHold : defaultDurationHold;
    if (!changesOnHold) return AnimateIn();
    // A repeat during the hold stays for a shorter time: with the default 2 seconds and a
    // multiplier of 0.5, it holds for 1 more second.
    if (isSameText) durationHoldUsed *= durationSameTextMultiplier;
    AnimateHold();
}

bool BasePopupTextItem::InvokeOnAnimationHoldComplete() {
    // A copy, because a vote may replace the list.
    const auto votes = holdVotes;
    // Stops at the first refusal, so later votes aren't asked. With no votes the answer is true
    // and the element leaves.
    return std::ranges::all_of(votes, [this](const PopupTextItemPredicate& vote) { return vote(*this); });
}

void SlidingPopupTextItem::Describe(Type<SlidingPopupTextItem>& type) {
    type.Base<BasePopupTextItem>();
    type.Field("slide", &SlidingPopupTextItem::slide).Required();
}
VARUK_REGISTER(SlidingPopupTextItem);

void SlidingPopupTextItem::SetData(const PopupTextData& data) {
    BasePopupTextItem::SetData(data);
    popupText->SetListSubText(data.listSubtituteText);
    popupIcon->GetObject().SetActive(data.iconSprite != nullptr);
    // The text's own sound wins over the element's default; if both are empty, it comes in
    // silently.
    const std::string& sound = data.sfxPopup.empty() ? defaultSFXPopup : data.sfxPopup;
    if (!sound.empty()) PlaySFX(sound);
}

void SlidingPopupTextItem::AnimateIn() {
    isPopupStillAnimating = true;
    holdLeft = durationHoldUsed;
    GetObject().SetActive(true);
    // Ends a run that is still going, so that two routines never move the same slide.
    StopAllRoutines();
    StartRoutine(Play());
}

Routine SlidingPopupTextItem::Play() {
    slide.BeginIn();
    while (!slide.Advance()) co_await NextFrame();
    // The votes are asked only once holdLeft has run out, and again each frame while one refuses.
    // A vote may call SetData, which refills holdLeft and so prolongs this same loop.
    while (holdLeft > 0 || !InvokeOnAnimationHoldComplete()) {
        co_await NextFrame();
        holdLeft -= Time::RealDelta();
    }
    slide.BeginOut();
    while (!slide.Advance()) co_await NextFrame();
    isPopupStillAnimating = false;
    GetObject().SetActive(false);
    // Raised last, because a listener may call SetData at once and start the next run; clearing
    // the flag or hiding the object after that would undo it.
    onAnimateComplete.Raise(*this);
}

}  // namespace varuk
