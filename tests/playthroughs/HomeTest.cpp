/*
 * Plays with the newspaper, the television and the jukebox in the house, by touch and by keys. The
 * paper and the jukebox are used, the game is saved through the diary and restarted, and their
 * state must come back; the television is only watched while it runs. The tests open the front
 * door first, since all three stand behind it.
 */
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/decor/DailyNewspaper.h"
#include "world/decor/InteractableTvScript.h"
#include "world/decor/JukeboxScript.h"

namespace varuk {
namespace {

// Indexed by the page number, so the order must match that of the pages.
constexpr std::array<std::string_view, 4> kHeadlines = {"Rain all week", "Biggest tombi", "Field team wins",
                                                        "New speed bumps"};

class Home : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    // Always presses E on the keyboard, so it suits only interactions offered on that key. The
    // text is checked first, which keeps the key from setting off something else.
    void Use(std::string_view from, std::string_view target, std::string_view text) {
        Do(fmt::format("walk {}", from));
        Do(fmt::format("face {}", target));
        Do("wait 0.4");
        ASSERT_TRUE(Sees(text)) << text;
        Do(options.touch ? fmt::format("tap {}", text) : "key e");
        Do("wait 0.6");
    }
    void Read() {
        Use("-3.25 0 19.5", "-2.67 0.45 19.42", "Read the paper");
        ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("newspaper"));
    }
    void Close() {
        Tap("Sheet/Close");
        Do("wait 0.6");
        ASSERT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());
    }
    static int Page() { return GameUIScreensManager::Find<DailyNewspaperUIScreen>()->ShownPage(); }
    // Only the paper's own marks, since the list is shared with other daily events.
    static std::vector<std::string> Marks() {
        std::vector<std::string> marks;
        for (const auto& mark : OfflineDataManager::Instance()->dailyStringList) {
            if (mark.starts_with("dailyNewspaper")) marks.push_back(mark);
        }
        return marks;
    }
};

TEST_P(Home, TheDaysPageStaysTheSameThroughARestart) {
    options.touch = GetParam();
    // A mark left by a paper that had more pages is replaced by a fresh choice.
    StartInTown([](LiveData& save) { save.dailyStringList = {"cat-fed", "dailyNewspaper-7"}; });
    Use("0.8 0 14.8", "0.8 1.3 17.5", "Open the door");
    Read();
    const int page = Page();
    // Guards the use of the page as an index into the headlines below.
    ASSERT_GE(page, 0);
    EXPECT_THAT(Marks(), testing::ElementsAre(fmt::format("dailyNewspaper-{}", page)));
    EXPECT_TRUE(Sees(kHeadlines[page])) << page;
    Close();

    Read();
    EXPECT_EQ(Page(), page);
    Close();
    // Writes the save that the restart loads; without it the chosen page would be lost.
    Use("2.6 0 20.6", "Diary", "Save in your diary");

    Restart();
    ReachTown();
    Read();
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(Marks().size(), 1U);
    // The foreign mark is still in front, so replacing the stale page 7 left the rest of the list
    // alone.
    EXPECT_EQ(OfflineDataManager::Instance()->dailyStringList.front(), "cat-fed");
}

TEST_P(Home, TheTelevisionFlicksThroughChannelsWhileOn) {
    options.touch = GetParam();
    StartInTown();
    Use("0.8 0 14.8", "0.8 1.3 17.5", "Open the door");
    auto& tv = GetDriver().Find("House/TV");
    // The picture is told by the model's id, read anew at each call because switching and flicking
    // change it.
    const auto screen = [&] {
        return GetDriver().Find("House/TV/Screen").Get<MeshRenderer>()->Models().front()->Id();
    };
    EXPECT_EQ(screen(), "home/tv-off");

    Use("-3.1 0 21.35", "-4.12 0.9 21.35", "Turn on the TV");
    EXPECT_TRUE(tv.Get<InteractableTvScript>()->IsOn());
    EXPECT_NE(screen(), "home/tv-off");
    std::set<std::string> seen;
    // Twelve looks six seconds apart cover 72 seconds. Two different pictures are enough, as the
    // order of channels is not fixed here.
    for (int i = 0; i < 12; ++i) {
        seen.insert(screen());
        Do("wait 6");
    }
    EXPECT_GE(seen.size(), 2U);

    ASSERT_TRUE(Sees("Turn off the TV"));
    Do(options.touch ? "tap Turn off the TV" : "key e");
    Do("wait 0.5");
    EXPECT_FALSE(tv.Get<InteractableTvScript>()->IsOn());
    EXPECT_EQ(screen(), "home/tv-off");
    EXPECT_TRUE(Sees("Turn on the TV"));
}

TEST_P(Home, TheJukeboxKeepsPlayingThroughARestart) {
    options.touch = GetParam();
    StartInTown();
    // Finds the jukebox again at each call, because the restart replaces the world. With none
    // there, at(0) throws instead of reading past the end.
    const auto jukebox = [] {
        const auto all = World::Current().FindAll<JukeboxScript>();
        EXPECT_EQ(all.size(), 1U);
        return all.at(0);
    };
    Use("0.8 0 14.8", "0.8 1.3 17.5", "Open the door");
    EXPECT_FALSE(jukebox()->IsOn());
    Use("0.8 0 23.2", "0.8 0.8 24.1", "Play or stop the jukebox");
    EXPECT_TRUE(jukebox()->IsOn());
    EXPECT_EQ(jukebox()->GetItemProperties(), "ON");
    Use("2.6 0 20.6", "Diary", "Save in your diary");

    Restart();
    ReachTown();
    EXPECT_TRUE(jukebox()->IsOn());
    // The sound is checked besides the switch, since a loaded "on" need not mean that the music
    // was started again.
    EXPECT_TRUE(jukebox()->Get<AudioSource>()->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(, Home, testing::Bool(), [](auto run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
