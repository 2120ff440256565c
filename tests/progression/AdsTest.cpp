/*
 * Checks that a request for a rewarded spot gets the right answer, whether the spot is watched,
 * closed, replaced or absent. The callbacks write into one shared list, so comparing the list
 * shows which answers came, in what order and how often. Time passes only through the run calls,
 * which place each action before or after the end of a spot.
 */
#include "engine/platform/RewardedVideo.h"
#include "progression/ads/BrevantAdsManager.h"
#include "progression/ads/RewardedSpotScreen.h"
#include "ui/ScreensTest.h"
#include "ui/notices/TopPopupNotifier.h"

namespace varuk {
namespace {

class AdsTest : public ScreensTest {
protected:
    AdsTest() { Begin(); }

    static BrevantAdsManager& Ads() { return *BrevantAdsManager::Instance(); }
    static RewardedSpotScreen& Spot() { return *World::Current().FindFirst<RewardedSpotScreen>(); }
    static std::string Notice() {
        return World::Current().FindFirst<TopPopupNotifier>(Search::IncludeInactive)->ShownID();
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, OnlyASpotWatchedToItsEndGrantsAndAnyOtherEndSaysSoOverAnOpenScreen) {
    Screens().OpenScreen("settings");
    Ads().ShowRewarded(Note("granted"), Note("refused"));
    RunFrames(2);
    ASSERT_TRUE(Spot().IsPlaying());
    // Nothing is heard after 3 seconds and the grant is there after 6.5, so the spot must end in
    // between.
    RunSeconds(3);
    EXPECT_TRUE(heard.empty());
    RunSeconds(3.5f);
    EXPECT_THAT(heard, testing::ElementsAre("granted"));
    EXPECT_FALSE(Spot().IsPlaying());

    // No refusal callback is given here, so closing the spot early has to show the failure notice.
    // The list still holds just the first grant.
    Ads().ShowRewarded(Note("granted"), {});
    RunSeconds(1);
    Spot().CloseSpot();
    RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("granted"));
    EXPECT_EQ(Notice(), BrevantAdsManager::TEXT_ADS_FAIL);
}

TEST_F(AdsTest, ASecondRequestTakesOverTheSpotAndItsAnswer) {
    Ads().ShowRewarded(Note("first"), Note("first refused"));
    RunSeconds(1);
    // Arrives a second into the first spot. Neither callback of the first request may run after
    // that, not even its refusal.
    Ads().ShowRewarded(Note("second"), Note("second refused"));
    RunSeconds(6);
    EXPECT_THAT(heard, testing::ElementsAre("second"));
}

TEST_F(AdsTest, WithoutASpotTheRequestFailsAtOnceAndInterstitialsOnlyGoOn) {
    Ads();
    Spot().GetObject().Destroy();
    RunFrames(1);
    Ads().ShowRewarded(Note("granted"), Note("refused"));
    EXPECT_THAT(heard, testing::ElementsAre("refused"));
    for (AdType type :
         {AdType::InterstitialNextDay, AdType::InterstitialCloseShift, AdType::InterstitialGeneral}) {
        Ads().ShowInterstitial(type, Note("on"));
    }
    // Without a callback the call must still pass, and it adds nothing to the list.
    Ads().ShowInterstitial(AdType::InterstitialGeneral);
    EXPECT_THAT(heard, testing::ElementsAre("refused", "on", "on", "on"));
}

}  // namespace
}  // namespace varuk
