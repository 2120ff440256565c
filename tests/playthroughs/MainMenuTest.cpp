/*
 * Plays through the title screen as a player would and checks what is on show: the first run, the
 * reset, pop-ups, news, leaving, saves from newer versions and page layout. A test first prepares
 * a save, or leaves it out to get a first run, then reaches the menu and works it by button labels
 * or object paths. Restart is used where a choice has to outlive the running game. The version
 * test is the exception and calls the parser without any playthrough.
 */
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/platform/Display.h"
#include "engine/platform/Host.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScreenReport.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/menu/MainMenuManager.h"
#include "ui/menu/VersionChecker.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

class MainMenu : public Playthrough {
protected:
    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }

    // Neither opens the language page nor confirms the choice: the page must already be up, and a
    // caller taps Confirm Language afterwards.
    void Choose(std::string_view language) {
        Tap("Language Choice");
        Tap(language);
    }
};

TEST_F(MainMenu, AFirstRunOffersTheSystemsLanguage) {
    // The locale has to be in place before the first step, because the Indonesian text expected
    // below follows from it.
    options.locale = "id_ID.UTF-8";
    Do("wait 1");
    EXPECT_EQ(The<Scenes>().ActiveName(), "Splash");
    ReachMenu();
    EXPECT_FALSE(The<Display>().IsCursorLocked());
    EXPECT_TRUE(Sees("Mau masak"));
    EXPECT_FALSE(Sees("Terjemahan"));
    // Try hands back the reply with its error, so a refused tap can be expected here: Play is out
    // of reach while the language page is up.
    EXPECT_TRUE(Try("tap Buttons/Play").Find("error"));

    Choose("Bahasa Melayu");
    EXPECT_TRUE(Sees("Terjemahan"));
    Tap("Confirm Language");
    Restart();
    ReachMenu();
    // Malay text without the welcome shows that the confirmed choice was saved and that this no
    // longer counts as a first run.
    EXPECT_TRUE(Sees("Tetapan") && !Sees("Selamat datang"));
}

TEST_F(MainMenu, AResetTakesTheExactWordAndLeadsBackToTheFirstRun) {
    PrepareSave([](LiveData& save) {
        save.languageUsed = Language::Indonesia;
        // The marker stands in for progress: it must outlast the wrong word and be gone after the
        // right one.
        save.SetMarker("progress");
    });
    ReachMenu();
    const auto resetWith = [&](std::string_view word) {
        Tap("Corner/Reset");
        Do(fmt::format("type {}", word));
        Tap("Hapus semua");
        Do("wait 2.5");
    };
    // Differs from the accepted word only in case, so a comparison that ignored case would fail
    // here.
    resetWith("Reset");
    EXPECT_TRUE(Sees("Belum pas") && Save().HasMarker("progress"));
    // resetWith starts from the corner button, so the dialog left open by the refused word has to
    // go first.
    Tap("Tidak jadi");

    resetWith("RESET");
    // The save was Indonesian, yet the question comes in English: the language was wiped along
    // with the rest.
    EXPECT_TRUE(Sees("Which language"));
    // The marker is looked for after a restart, so clearing it in memory while the stored save
    // kept it would not pass.
    Restart();
    EXPECT_FALSE(Save().HasMarker("progress"));
}

TEST_F(MainMenu, EscapeClosesThePopUpsAsTheirButtonsDo) {
    PrepareSave();
    ReachMenu();
    // The reset's field has the keys when it opens, and gives them up to close it.
    Tap("Corner/Reset");
    ASSERT_TRUE(Sees("Start over?"));
    Do("key escape");
    Do("wait 0.6");
    EXPECT_FALSE(Sees("Start over?"));

    Tap("Sign in");
    Do("wait 1");
    ASSERT_TRUE(Sees("Not signed in"));
    Do("key escape");
    Do("wait 0.6");
    EXPECT_FALSE(Sees("Not signed in"));
    // The menu is still there, so Escape closed the pop-up and went no further.
    EXPECT_TRUE(Sees("Play"));
}

TEST_F(MainMenu, NewsAreReadAndTheGameIsLeftOnlyAfterAQuestion) {
    PrepareSave();
    ReachMenu();
    EXPECT_TRUE(Sees("v" + Host::Version()) && GetDriver().Find("News/Dot").IsActive());
    Tap("News");
    EXPECT_TRUE(Sees("Grand opening") && !Sees("Fewer bugs"));
    Tap("Upcoming Tab");
    EXPECT_TRUE(!Sees("Grand opening") && Sees("Fewer bugs"));
    Do("key escape");
    Do("wait 0.5");
    // The dot marks unread news. It goes once the news have been opened, and the check after the
    // restart shows that this is remembered.
    EXPECT_FALSE(GetDriver().Find("News/Dot").IsActive());

    Tap("Exit");
    Tap("Stay");
    Tap("Exit");
    EXPECT_FALSE(The<Host>().IsQuitting());
    // The object named Refuse is the one that quits; Stay keeps the game running.
    Do("tap Refuse");
    EXPECT_TRUE(The<Host>().IsQuitting());

    Restart();
    ReachMenu();
    EXPECT_FALSE(GetDriver().Find("News/Dot").IsActive());
}

TEST_F(MainMenu, ASaveFromANewerVersionBarsThePlay) {
    PrepareSave([](LiveData& save) { save.lastSavedVersion = "99.0.0"; });
    ReachMenu();
    EXPECT_TRUE(Sees("newer version"));
    EXPECT_TRUE(Try("tap Buttons/Play").Find("error"));
    Do("tap OK");
    WaitUntil([] { return The<Host>().IsQuitting(); }, 1);
}

TEST_F(MainMenu, NoWindowFollowsThePlayerOutOfTheTown) {
    PrepareTownSave();
    ReachTown();
    Do("key escape");
    Do("wait 0.5");
    Tap("Window/Main Menu");
    // Raised after the tap that leaves the town, and twice, so that clearing a single window would
    // not be enough. The callback fails the test if leaving counts as pressing OK.
    for (int i = 0; i < 2; ++i) {
        UIUtilityManager::Instance()->ShowMessage(
            PopUpWindowTypeEnum::Notice, "pause-note",
            {.onOk = [] { ADD_FAILURE(); }, .lockInputAndPauseGame = true});
    }
    ReachMenu();
    EXPECT_FALSE(UIUtilityManager::Instance()->IsBlocking());
}

TEST(VersionNumber, ComparesEachNumberAndRefusesWhatIsNone) {
    // Compared as text, "1.10.2" would come before "1.9.9", since the character 1 sorts below 9.
    EXPECT_GT(VersionChecker::VersionNumber("1.10.2"), VersionChecker::VersionNumber("1.9.9"));
    // Each part takes three decimal digits: 1 * 1000000 + 2 * 1000 + 10 = 1002010.
    EXPECT_EQ(VersionChecker::VersionNumber("1.2.10"), 1002010);
    for (const char* version : {"1.2b.0", "v1.0", "100.100.100.100"}) {
        EXPECT_FALSE(VersionChecker::VersionNumber(version)) << version;
    }
}

TEST_F(MainMenu, TheSkyFollowsTheSavedHour) {
    ReachMenu();
    // The blend is 1 at night and 0 by day, and passes through one half at 5.25 and 18.25. No
    // frame runs between setting the hour and asking, so the value has to come from the save at
    // the call.
    for (const auto& [hour, blend] :
         {std::pair{2.0f, 1.0f}, {5.25f, 0.5f}, {6, 0}, {17, 0}, {18.25f, 0.5f}, {23, 1}}) {
        Save().currTime = hour;
        EXPECT_FLOAT_EQ(MainMenuManager::Instance()->DayNightSkyboxMatValue(), blend) << hour;
    }
}

TEST_F(MainMenu, EverySceneRestrictedManagerIsBarredFromTheSplashAndTheMenu) {
    // The splash comes before the menu, so one start of the game serves both scenes in this order.
    for (const char* scene : {"Splash", "Main Menu"}) {
        WaitForScene(scene);
        for (const Template* source : RealContent()->All<Template>()) {
            if (!source->Id().starts_with("Managers/")) continue;
            // The copy is inactive so that it can be questioned without going to work in the
            // scene, and is destroyed before the next one. Managers without the restricted
            // component pass.
            Object& copy = source->Spawn({.active = false});
            const auto manager = copy.Get<SceneRestrictedManager>();
            EXPECT_FALSE(manager && manager->IsSingletonAllowed()) << source->Id() << " in " << scene;
            copy.Destroy();
        }
    }
}

TEST_F(MainMenu, ChangingTheLanguageRedrawsEveryLabel) {
    // Notes the visible texts, makes the change, then asks the same labels again, so the change
    // must leave those objects alive. The minimum of ten keeps a nearly empty screen from passing.
    const auto expectRedrawnBy = [&](const std::function<void()>& change) {
        const std::vector<SeenText> before = VisibleTexts();
        EXPECT_GT(before.size(), 10u);
        change();
        for (const SeenText& seen : before) {
            // A code or a name written in the world as it is has nothing to translate.
            const auto label = seen.object->Get<LanguageText>();
            if (label && label->StringID().empty() && seen.object->GetInParent<Canvas>()->IsInWorld())
                continue;
            // Text without two letters in a row, such as "12:30", may read the same in both
            // languages.
            const bool hasWords = testing::Value(seen.text, testing::ContainsRegex("[A-Za-z]{2}"));
            EXPECT_TRUE(!hasWords || seen.object->Get<TextLabel>()->ShownText() != seen.text) << seen.text;
        }
    };
    PrepareTownSave();
    ReachMenu();
    Tap("Corner/Language");
    expectRedrawnBy([&] { Choose("Bahasa Indonesia"); });
    Tap("Confirm Language");

    ReachTown();
    Pause();
    Tap("Pengaturan");
    expectRedrawnBy([&] { Tap("Language/Selector/Previous"); });
    EXPECT_TRUE(Sees("Settings"));
}

TEST_F(MainMenu, EveryPageFitsInEveryLanguageAndShape) {
    PrepareSave();
    ReachMenu();
    // The order is a path: a tap relies on the page left by the one before. The last Confirm
    // answers the exit question by staying, as Play is tapped next.
    const std::vector<const char*> taps{"Corner/Language", "Confirm Language", "News",   "Upcoming Tab",
                                        "Close",           "Corner/Reset",     "Refuse", "Confirm",
                                        "Corner/Exit",     "Confirm"};
    for (const char* what : taps) {
        Tap(what);
        ExpectFitsEverywhere(what);
    }

    Tap("Buttons/Play");
    Do("wait 0.7");
    // The loader's own list is walked so that every tip gets measured, not just the one on show.
    // This must happen before the town replaces the loading screen.
    const Node loader = SceneLoadManager::Instance()->Inspect();
    for (const Node& tip : loader["loadingTipsStringIds"].Items()) {
        GetDriver().Find("Tip").Get<LanguageText>()->SetStringID(tip.Text());
        ExpectFitsEverywhere(tip.Text());
    }

    WaitForScene("Town");
    Do("key escape");
    const auto expectFitsOnceOpen = [&](std::string_view what) {
        Do("wait 0.5");
        ExpectFitsEverywhere(what);
    };
    expectFitsOnceOpen("pause");
    UIUtilityManager& windows = *UIUtilityManager::Instance();
    const std::string longText = "popup-in-shift-main-menu-warning-desc";
    windows.ShowPopUpWindowTextBox({.titleStringID = "general-alert", .contentStringID = longText});
    expectFitsOnceOpen("text box");
    windows.ShowPopUpWindow2Btns({.contentStringID = longText});
    expectFitsOnceOpen("question");
    // The same page is passed twice, which gives the window a second page to turn to.
    const PopUpWindowContent page{
        .pageType = PopUpWindowPageType::TextandImage, .contentStringID = longText, .spritePath = "Uang"};
    windows.ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial, {page, page}, {.allPagesNeedToBeSeen = true});
    expectFitsOnceOpen("pages");
}

}  // namespace
}  // namespace varuk
