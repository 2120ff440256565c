/*
 * The phone is taken through the game's real input: keys bring it out and put it away, and clicks
 * move between its home screen, apps and overlays. Faked roles decide whether the tutorial runs,
 * which rank the player has and which lessons are claimed, and a test may change them midway.
 * Slides take time, so most steps settle before the next press. What the player sees is then read
 * from the screen objects, and the cart or lock state from the components behind them.
 */
#include "business/shop/ShopApps.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/ScreenReport.h"
#include "support/FakeRoles.h"
#include "ui/ScreensTest.h"
#include "ui/notices/Notices.h"
#include "ui/notices/TopPopupNotifier.h"
#include "ui/phone/SmartphoneChatScreen.h"
#include "ui/phone/SmartphoneClaimRewardScreen.h"
#include "ui/phone/SmartphoneSystem.h"
#include "ui/phone/SmartphoneUIScript.h"

namespace varuk {
namespace {

class PhoneTest : public ScreensTest {
protected:
    // The roles are taken over once the game has begun, so the tests start from a running game
    // with the faked answers in place.
    PhoneTest() {
        Begin();
        roles.TakeRoles();
    }

    static SmartphoneUIScript& Phone() { return *GameUIScreensManager::Find<SmartphoneUIScript>(); }
    static UIGroceries& Groceries() { return *GameUIScreensManager::Find<UIGroceries>(); }
    // Waits out the slide, because a key press during it would be ignored.
    void TakeOut() {
        Press("key/tab");
        Settle();
    }
    /// The products of the page's entries, in their order, as "item" or "item (locked)".
    static std::vector<std::string> Page(std::string_view page) {
        std::vector<std::string> shown;
        const Object& content =
            *World::Current().FindObject(fmt::format("Groceries App/Body/Pages/{}/Content", page));
        // Every child must carry a product entry. The lock is asked for now, so a change of rank
        // shows without rebuilding the page.
        for (const Object* child : content.Children()) {
            const auto entry = child->Get<UIZidareProductEntry>();
            const std::string& id = entry->ProductData()->productData->ItemID();
            shown.push_back(entry->ProductData()->isProductUnlocked() ? id : id + " (locked)");
        }
        return shown;
    }

    FakeRoles roles;
};

TEST_F(PhoneTest, TheKeyTakesThePhoneOutWithoutPausingAndASecondPressWaitsForTheSlide) {
    Press("key/tab");
    // Two frames are enough for the screen to count as open while it is still sliding.
    RunFrames(2);
    EXPECT_TRUE(Screens().IsOpen(SmartphoneSystem::kScreen));
    EXPECT_TRUE(Phone().IsAnimating());
    Press("key/tab");
    EXPECT_TRUE(Screens().IsOpen(SmartphoneSystem::kScreen)) << "ignored while it slides up";
    Settle();
    // The player is held though time runs on, so this is not a pause.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(player->IsFree());
    Press("key/tab");
    Settle();
    EXPECT_FALSE(Screens().IsAnyOpen());
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PhoneTest, TheKeyDoesNotReachThePhoneUnderAQuestion) {
    Windows().ShowPopUpWindow2Btns({.contentStringID = "phone-home-note"});
    Settle();
    Press("key/tab");
    Settle();
    EXPECT_FALSE(Screens().IsAnyOpen());
}

TEST_F(PhoneTest, DuringTheTutorialThePhoneStaysInThePocket) {
    roles.inTutorial = true;
    Press("key/tab");
    RunFrames(2);
    EXPECT_FALSE(Screens().IsAnyOpen());
    // The notifier is looked up even if its object is inactive, and the ID shows that the player
    // was told why.
    EXPECT_EQ(World::Current().FindFirst<TopPopupNotifier>(Search::IncludeInactive)->ShownID(),
              "finish-tutorial-first");
    EXPECT_TRUE(player->IsFree());
}

TEST_F(PhoneTest, OnceOutInTheTutorialThePhoneStaysOutUntilItsLessonIsClaimed) {
    // The phone has to be out before the tutorial flag is set, since the key would not bring it
    // out afterwards.
    TakeOut();
    roles.inTutorial = true;
    // The key, escape and a direct call are three ways to put it away, and each has to be refused.
    Press("key/tab");
    Settle();
    Press("key/escape");
    Settle();
    SmartphoneSystem& hand = *GameUIScreensManager::Find<SmartphoneSystem>();
    hand.CloseSmartphone();
    Settle();
    EXPECT_TRUE(Screens().IsOpen(SmartphoneSystem::kScreen));
    // The tutorial is still running here, so it is the claimed lesson alone that lets the phone
    // go.
    roles.claimed.push_back(SmartphoneUIScript::kPhoneLesson);
    Press("key/tab");
    Settle();
    EXPECT_FALSE(Screens().IsAnyOpen());
    EXPECT_TRUE(player->IsFree());
}

TEST_F(PhoneTest, AnAppOpensOverTheHomeScreenAndItsBackButtonReturnsThere) {
    TakeOut();
    Click("Home/Icons/Groceries");
    EXPECT_TRUE(Groceries().IsOpen());
    EXPECT_EQ(Groceries().CurrentTab(), 0);
    // The app takes every press over the home screen, also where it shows nothing to press.
    for (const TapTarget& target : TapTargets()) {
        if (!target.object || target.object->Path().find("Home/Icons/") == std::string::npos) continue;
        // A target without a position cannot be pressed; the home icons must all be covered while
        // the app is open.
        EXPECT_FALSE(target.position) << target.object->Path() << " is pressed through the app";
    }
    Click("Groceries App/Header/Back");
    EXPECT_FALSE(Groceries().IsOpen());
    EXPECT_TRUE(Screens().IsOpen(SmartphoneSystem::kScreen));

    Click("Home/Icons/Groceries");
    // The phone is put away with the app still open, and the app must not be there when it comes
    // back.
    Press("key/tab");
    Settle();
    TakeOut();
    EXPECT_FALSE(Groceries().GetObject().IsActive()) << "the phone wakes on its home screen";
}

TEST_F(PhoneTest, ALockedProductCannotBeAddedAndSortsKeepLockedOnesLast) {
    TakeOut();
    Click("Home/Icons/Groceries");
    Click("Groceries App/Body/Tabs/Lalapan");
    EXPECT_THAT(Page("Lalapan"), testing::ElementsAre("vegetable-crate", "basil-crate (locked)"));
    // Basil is the dearer one, as the same sort shows after the unlock, yet it stays last while
    // locked.
    Groceries().SortItemFromHighPrizeToLowPrice();
    EXPECT_THAT(Page("Lalapan"), testing::ElementsAre("vegetable-crate", "basil-crate (locked)"));
    // Calls the entry's method directly, so the refusal must come from the entry and not just from
    // a disabled button.
    Find<UIZidareProductEntry>("Groceries App/Body/Pages/Lalapan/Content/basil-crate").AddButton();
    EXPECT_EQ(Groceries().Cart().TotalProductCount(), 0);

    // Unlocks basil, after which price alone decides the order.
    roles.rank = 2;
    Groceries().SortItemFromHighPrizeToLowPrice();
    EXPECT_THAT(Page("Lalapan"), testing::ElementsAre("basil-crate", "vegetable-crate"));
    // The order follows the displayed names. By item ID, basil-crate would come before
    // vegetable-crate.
    Groceries().SortItemFromAToZ();
    EXPECT_EQ(Page("Lalapan").front(), "vegetable-crate") << "Crate... before Lemon...";
    Groceries().SortItemFromZToA();
    EXPECT_EQ(Page("Lalapan").front(), "basil-crate");

    Click("Groceries App/Body/Tabs/Cabe");
    const std::vector<std::string> chili = Page("Cabe");
    Groceries().SortItemFromZToA();
    EXPECT_EQ(Page("Cabe"), chili) << "the chili page has nothing to sort";
    Groceries().ToggleFilter();
    EXPECT_FALSE(Find("Sort Options/A to Z").IsActiveSelf());
    EXPECT_FALSE(Find("Sort Options/Show All").IsActiveSelf());
    EXPECT_FALSE(Find("Sort Options").IsActiveSelf()) << "the chili page has no menu to open";
    Click("Groceries App/Body/Tools/Sort");
    EXPECT_FALSE(Find("Sort Options").IsActiveSelf());

    // The menu is opened on a page that has one, to show that changing to the chili page closes
    // it.
    Click("Groceries App/Body/Tabs/Tombi");
    Click("Groceries App/Body/Tools/Sort");
    EXPECT_TRUE(Find("Sort Options/Show All").IsActive());
    Click("Groceries App/Body/Tabs/Cabe");
    EXPECT_FALSE(Find("Sort Options").IsActiveSelf()) << "a new page closes the menu";
}

TEST_F(PhoneTest, ASummaryLineBroughtToNoneStaysUntilCancelled) {
    TakeOut();
    Click("Home/Icons/Groceries");
    // One pack is added and then taken off again in the summary, which brings the line to 0
    // without removing it. Only Cancel takes it away.
    Click("fish-pack/Stepper/Buttons/More");
    Click("Groceries App/Header/Right/Cart");
    Click("grocery-summary-row/Controls/Less");
    EXPECT_TRUE(Find("grocery-summary-row").IsActive());
    EXPECT_TRUE(Sees("0"));
    Click("grocery-summary-row/Controls/Cancel");
    EXPECT_FALSE(Find("grocery-summary-row").IsActive());
    EXPECT_EQ(Groceries().Cart().TotalProductCount(), 0);
}

TEST_F(PhoneTest, RewardsShowOneByOneWithNextAndThenOK) {
    TakeOut();
    auto& overlay = *GameUIScreensManager::Find<SmartphoneClaimRewardScreen>();
    Phone().OpenClaimRewardScreen({{nullptr, "50 Kp"}, {nullptr, "Rice Sack"}, {nullptr, "150 XP"}});
    // Covers the two rewards before the last. Each shows Next and no OK, so the overlay cannot be
    // left before the third has been seen.
    for (const char* shown : {"50 Kp", "Rice Sack"}) {
        Settle();
        EXPECT_TRUE(Sees(shown));
        EXPECT_TRUE(Find("Reward/Next").IsActive());
        EXPECT_FALSE(Find("Reward/OK").IsActive());
        Click("Reward/Next");
    }
    Settle();
    EXPECT_TRUE(Sees("150 XP"));
    EXPECT_TRUE(Find("Reward/OK").IsActive());
    Click("Reward/OK");
    EXPECT_FALSE(overlay.GetObject().IsActive());

    // With nothing to claim, the overlay must not open, as it would have no reward to show.
    Phone().OpenClaimRewardScreen({});
    Settle();
    EXPECT_FALSE(overlay.GetObject().IsActive());
}

TEST_F(PhoneTest, AChatMessageShowsItsSenderAndOnlyAPictureItHas) {
    TakeOut();
    auto& chat = *GameUIScreensManager::Find<SmartphoneChatScreen>();
    Click("Home/Icons/Chat");
    // The first message has no picture, the second borrows the chat icon's, so both cases are on
    // screen together.
    chat.CreateChat("phone-home-note", "07:30", nullptr, PopUpType::Warning);
    chat.CreateChat("phone-home-note", "08:00", Find<ImageBox>("Home/Icons/Chat/Tile").GetSprite(),
                    PopUpType::Default);
    Click("Chats/Content/General");
    const auto messages = World::Current().FindAll<UISmartphoneNotificationChat>();
    // Stops the test here if the count is off, since both messages are indexed next.
    ASSERT_EQ(messages.size(), 2u);
    const Object& warning = messages[0]->GetObject();
    const Object& plain = messages[1]->GetObject();
    EXPECT_FALSE(warning.Find("Bubble/Picture")->IsActiveSelf());
    EXPECT_TRUE(plain.Find("Bubble/Picture")->IsActiveSelf());
    // The two messages differ in popup type, and that has to give them different sender images.
    EXPECT_NE(warning.Find("Sender")->Get<ImageBox>()->GetSprite(),
              plain.Find("Sender")->Get<ImageBox>()->GetSprite());
    EXPECT_TRUE(Sees("07:30"));
    // The hint for an empty chat must be gone once there are messages.
    EXPECT_FALSE(Sees(Translate("phone-chat-empty")));
    EXPECT_TRUE(Sees(Translate("smartphone-chat-notif")));
}

}  // namespace
}  // namespace varuk
