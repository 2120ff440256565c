/*
 * Wraps the caller's two callbacks, keeps them as the one pending pair and passes the request to
 * RewardedVideo, whose answer returns through RewardedCompleteMethod. The music is paused before
 * the video, and whichever wrapper runs resumes it after the caller's own callback.
 */
#include "progression/ads/BrevantAdsManager.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/platform/RewardedVideo.h"
#include "ui/notices/Notices.h"

namespace varuk {

void BrevantAdsManager::Describe(Type<BrevantAdsManager>&) {}
VARUK_REGISTER(BrevantAdsManager);

void BrevantAdsManager::ShowRewarded(std::function<void()> actionSuccess, std::function<void()> actionFail) {
    _currentActionSuccess = {};
    _currentActionFail = {};
    AudioManager::Instance()->PauseBGM();
    _currentActionSuccess = [success = std::move(actionSuccess)] {
        if (success) success();
        AudioManager::Instance()->ResumeBGM();
    };
    _currentActionFail = [fail = std::move(actionFail)] {
        if (fail) fail();
        AudioManager::Instance()->ResumeBGM();
        ShowNotice(TEXT_ADS_FAIL, {.bypassStopNotify = true});
    };
    RewardedVideo& video = The<RewardedVideo>();
    // With no video ready, the failure runs before ShowRewarded returns, so a caller must be
    // prepared for its fail callback during the call itself.
    if (!video.IsReady()) return _currentActionFail();
    video.Show(this, [this](VideoResult result) { RewardedCompleteMethod(result == VideoResult::Watched); });
}

void BrevantAdsManager::RewardedCompleteMethod(bool completed) {
    // A copy: the callback may ask for another video, which replaces the pending ones.
    const auto action = completed ? _currentActionSuccess : _currentActionFail;
    if (action) Guarded(this, action);
}

void BrevantAdsManager::ShowInterstitial(AdType, const std::function<void()>& onClose) {
    if (onClose) onClose();
}

}  // namespace varuk
