/*
 * Checks pop-ups that show once per type: which pages appear, which callback runs and how the
 * tutorial collection lists them afterwards. TryShowPopUp is the way in, and the types already
 * shown are kept in OfflineDataManager. The fixture's own list holds a pop-up with separate mobile
 * and PC pages, one with a mobile page only, and a notification with two pages.
 */
#include "core/save/OfflineDataManager.h"
#include "ui/ScreensTest.h"
#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {
namespace {

using enum OneTimePopUpTypeEnum;

class OneTimePopUpsTest : public ScreensTest {
protected:
    OneTimePopUpsTest() {
        StartWithRealContent(R"(
- Template: popups
  from: Managers/OneTimePopUpManagers
  OneTimePopUpManagers:
    popupsList:
      - type: TutorialIntro
        popupContent: {mobilePopUpContent: {contentStringID: hint-throw}, pcPopUpContent: {contentStringID: hint-place}}
      - {type: TutorialRestock, popupContent: {mobilePopUpContent: {contentStringID: hint-throw}}}
      - type: TutorialCooking
        popupType: Notification
        popupContent: {mobilePopUpContent: [{contentStringID: hint-throw}, {contentStringID: hint-place}]}
)");
        Spawn("popups");
        GameManager::Instance();
        Screens();
    }

    static OneTimePopUpManagers& PopUps() { return *OneTimePopUpManagers::Instance(); }
};

TEST_F(OneTimePopUpsTest, AForcedPopUpOpensOnceWithThisDevicesPages) {
    std::string calls;
    const OneTimePopUpOptions options{.onPopupClosed = [&] { calls += "closed "; },
                                      .onNoPopup = [&] { calls += "none "; }};
    PopUps().TryShowPopUp(TutorialTablet, options);
    PopUps().TryShowPopUp(TutorialIntro, options);
    Settle();
    EXPECT_TRUE(Sees("Put down"));
    Click("Pop-up/OK");
    PopUps().TryShowPopUp(TutorialIntro, options);
    // TutorialTablet is not in the fixture's list and leaves no mark, neither closed nor none. The
    // OK click adds closed, and the second try at TutorialIntro adds none.
    EXPECT_EQ(calls, "closed none ");

    The<Display>().SetMobile(true);
    PopUps().TryShowPopUp(TutorialIntro, {.bypassOneTimeChecking = true});
    Settle();
    EXPECT_TRUE(Sees("Throw"));
}

TEST_F(OneTimePopUpsTest, SkippingTheTutorialSilencesAllAndDoesNotGrowTheSave) {
    PopUps().SkipTutorialSetPopupShown();
    PopUps().SkipTutorialSetPopupShown();
    PopUps().TryShowPopUp(TutorialRestock);
    EXPECT_FALSE(Windows().IsBlocking());
    // A second skip must not add the same types again, so the count stays at 10.
    EXPECT_EQ(OfflineDataManager::Instance()->oneTimePopUpShown.size(), 10);
}

TEST_F(OneTimePopUpsTest, TheCollectionListsWhatWasMetWithTheUnreadFirst) {
    Screens().Open("tutorial-collection");
    Settle();
    EXPECT_TRUE(Sees("Nothing here yet"));
    Screens().CloseAllScreens();

    PopUps().TryShowPopUp(TutorialIntro);
    Click("Pop-up/OK");
    PopUps().TryShowPopUp(TutorialCooking);
    EXPECT_TRUE(Find("Pause Button/Dot").IsActive());

    Press("key/u");
    Settle();
    EXPECT_FALSE(Sees("Restocking"));
    // Cooking is unread because its notification was never opened, so it stands before Intro,
    // which was read and closed with OK.
    Object& first = *Find("Tutorial Collection/Content").Children().front();
    Tap(*TapTargetOf(first).position);
    Click("Reader/Next");
    EXPECT_TRUE(Sees("2 / 2") && Sees("Put down"));
    EXPECT_EQ(first.SiblingIndex(), 2);
    // The dot's own flag is read, since an open screen may hide the button above it and make
    // IsActive false either way.
    EXPECT_FALSE(Find("Pause Button/Dot").IsActiveSelf());
}

}  // namespace
}  // namespace varuk
