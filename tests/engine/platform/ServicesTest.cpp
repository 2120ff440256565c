/*
 * Tries the smaller platform services one by one: rewarded videos, analytics, the picture gallery
 * and opening links. Videos and pictures answer through callbacks that must wait for a later
 * frame, so the tests first check that nothing has arrived and then run frames. Analytics and
 * links are checked directly after the call.
 */
#include "engine/platform/Analytics.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Host.h"
#include "engine/platform/RewardedVideo.h"
#include "support/FaultyFolder.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ServicesTest : public WorldTest {
protected:
    std::shared_ptr<FaultyFolder> folder = std::make_shared<FaultyFolder>();
    // Stands for the object that asks, and owns the callbacks handed over with it.
    Lifetime caller;
};

TEST_F(ServicesTest, EachRewardedVideoIsAnsweredOnceInALaterFrame) {
    RewardedVideo& video = The<RewardedVideo>();
    std::vector<VideoResult> results;
    const auto show = [&] { video.Show(&caller, [&](VideoResult result) { results.push_back(result); }); };
    // No presenter is set yet, so the answer is Unavailable, but still not within the call.
    show();
    EXPECT_TRUE(results.empty());
    RunFrames(2);

    auto screen = std::make_unique<Lifetime>();
    int plays = 0;
    video.SetPresenter(*screen, [&] { ++plays; });
    show();
    // Asks while a video is running: it starts no second play and gets no answer of its own, hence
    // 2 plays and 3 results in the end.
    show();
    video.Finish(VideoResult::Watched);
    // The running video has been answered already, so this second ending must change nothing.
    video.Finish(VideoResult::Closed);
    RunFrames(2);

    show();
    // The presenter goes away in the middle of a video; the one who asked must still hear Closed.
    screen.reset();
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(VideoResult::Unavailable, VideoResult::Watched, VideoResult::Closed));
    EXPECT_EQ(plays, 2);
}

TEST_F(ServicesTest, AnalyticsStayBoundedAndKeepTheNewest) {
    Analytics analytics(folder);
    // About a million characters in total, so old records have to be dropped.
    for (int i = 0; i < 1000; ++i) analytics.Record(std::string(1000, 'x'));
    analytics.Record("Skill:\"odd\"\n:Unlock");
    EXPECT_EQ(analytics.Recorded().back(), "Skill:\"odd\"\n:Unlock");
    EXPECT_EQ(folder->files.size(), 2u);
    // A file may pass the limit by the one record that fills it: 1000 characters and less than 100
    // around them.
    for (const auto& [name, bytes] : folder->files) EXPECT_LT(bytes.size(), Analytics::kFileLimit + 1100);
}

TEST_F(ServicesTest, TheGalleryNeverOverwritesEscapesOrLeavesHalfAPicture) {
    Gallery gallery(folder);
    std::vector<bool> answers;
    const auto save = [&](const Gallery::Picture& picture) {
        gallery.Save(&caller, picture,
                     [&](const Gallery::Result& result) { answers.push_back(result.isSaved); });
    };
    save({"Album", "Fish", "first"});
    save({"Album", "Fish", "second"});
    // This name and the next would lead out of the album, and both are refused.
    save({"..", "Fish", "outside"});
    save({"Album", "a/../../Fish", "outside"});
    folder->Arm(FaultyFolder::Trouble::FullDisk);
    save({"Album", "Rice", "too big"});
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true, true, false, false, false));
    // Sorted by name, where "-" comes before ".", so the second picture is listed first. The
    // failed one has left no file.
    EXPECT_THAT(folder->files,
                ElementsAre(Pair("Album/Fish-2.png", "second"), Pair("Album/Fish.png", "first")));
}

TEST_F(ServicesTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // The comma notes the address and then returns true, as if the browser had opened it.
    The<Host>().SetBrowser([&](const std::string& address) { return opened.push_back(address), true; });
    for (const char* address :
         {"file:///etc/passwd", "--help", "", "https://a.example/ b", "https://a.example/?q"}) {
        The<Host>().OpenLink(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/?q"));
}

}  // namespace
}  // namespace varuk
