#pragma once

#include <functional>

#include "core/foundation/Singleton.h"

namespace varuk {

/// The kind of break in play at which another game would show an advertisement. This one shows none.
enum class AdType {
    Rewarded,
    InterstitialNextDay,
    InterstitialExitPC,
    InterstitialCloseShift,
    InterstitialOpenShift,
    InterstitialGeneral
};

/// The one way to a rewarded video. The bonus is granted in the success callback only, after the video has
/// been watched to its end; on any other outcome the player is told "ad-fail". The music waits meanwhile.
class BrevantAdsManager : public Singleton<BrevantAdsManager> {
public:
    static void Describe(Type<BrevantAdsManager>& type);

    static constexpr const char* TEXT_ADS_FAIL = "ad-fail";

    /// Either callback may be empty. A second request before the first has ended takes over its answer.
    void ShowRewarded(std::function<void()> actionSuccess, std::function<void()> actionFail = {});
    /// The video's answer: watched to the end, or not.
    void RewardedCompleteMethod(bool completed);
    /// Shows nothing, and runs `onClose` at once.
    void ShowInterstitial(AdType type, const std::function<void()>& onClose = {});
    void ShowBanner() {}
    void HideBanner() {}

private:
    std::function<void()> _currentActionSuccess;
    std::function<void()> _currentActionFail;
};

}  // namespace varuk
