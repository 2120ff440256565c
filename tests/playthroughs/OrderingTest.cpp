/*
 * Plays through shopping on the phone and the arrival of the goods, from cart and payment to
 * crates on the ground. Ordering holds the steps that the tests share, and the suites derived from
 * it add long waits and the tracker on the home PC, with parameters of their own. Orders are
 * followed through the number on delivery, the number ready and the crates in the world, so a lost
 * or doubled item shows up as a mismatch.
 */
#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Widget.h"
#include "progression/ads/RewardedSpotScreen.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"
#include "ui/notices/TopPopupNotifier.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// Shopping on the phone, by touch or by keyboard and mouse, and what the delivery brings.
class Ordering : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, because the game is started later, from the test's body, and the
    // choice must be made by then.
    Ordering() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static std::vector<Handle<DeliveryCrate>> Crates() { return World::Current().FindAll<DeliveryCrate>(); }
    // Counts items lying loose, not those still packed in crates. Opening a crate therefore takes
    // one from Crates and adds one here.
    static int Lying(std::string_view itemID) {
        const auto items = World::Current().FindAll<PickablesScript>();
        return static_cast<int>(std::ranges::count_if(items, [itemID](const auto& item) {
            return item->itemToPlace && item->itemToPlace->ItemID() == itemID;
        }));
    }
    static int PausedSources() {
        // Inactive objects are searched too, so a source that is paused and also switched off
        // still counts.
        const auto sources = World::Current().FindAll<AudioSource>(Search::IncludeInactive);
        return static_cast<int>(
            std::ranges::count_if(sources, [](const auto& source) { return source->IsPaused(); }));
    }

    void Press(std::string_view key, std::string_view button) { Playthrough::Press(key, button, 0.8f); }
    void TakeOutPhone() { Press("tab", "Phone Button"); }
    void PutAwayPhone() { Press("tab", "Phone/Put Away"); }
    // Needs the phone to be out, and stops at the question that Pay brings up, which is a
    // confirmation or a refusal for the caller to answer. The stepper is tapped once per unit, and
    // without a tab the app stays on the one it opens with.
    void Buy(std::string_view app, std::string_view itemID, int units, std::string_view tab = {}) {
        Tap(app);
        if (!tab.empty()) Tap(tab);
        for (int unit = 0; unit < units; ++unit) Do(fmt::format("tap {}/Stepper/Buttons/More", itemID));
        Tap("Header/Right/Cart");
        Tap("Pay");
    }
};

TEST_P(Ordering, ThreeUnitsForExactlyTheirPriceComeAsThreeCratesAndOneOpenedStaysAfterARestart) {
    StartInTown([](LiveData& save) { save.money = 150; });
    // Such packs may already lie about in the town, so later counts are measured against this one.
    const int before = Lying("fish-pack");
    TakeOutPhone();
    Buy("Groceries", "fish-pack", 3);
    // Three packs at 50 cost exactly 150, so having just the price must be enough.
    ASSERT_TRUE(Sees("Buy all this for"));
    Tap("Buy it");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Sees("Your cart is empty"));
    PutAwayPhone();
    ASSERT_EQ(Crates().size(), 3u);

    Do(fmt::format("walk {}", Crates()[0]->GetObject().Path()));
    Do("wait 0.5");
    ASSERT_TRUE(Sees("Pack of Fresh Tombi"));
    Press("e", "Pack of Fresh Tombi");
    Do("wait 1.5");
    EXPECT_EQ(Crates().size(), 2u);
    EXPECT_EQ(Lying("fish-pack"), before + 1);

    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    Do("wait 1");
    // Two unopened crates come back, and the opened one returns as its loose pack and not as a
    // crate again.
    EXPECT_EQ(Crates().size(), 2u);
    EXPECT_EQ(Lying("fish-pack"), before + 1);
    EXPECT_EQ(DeliverySystem::Instance()->ItemReadyToPickup(), 2);
}

TEST_P(Ordering, OneKpShortKeepsTheCartAndOrdersNothing) {
    StartInTown([](LiveData& save) { save.money = 149; });
    TakeOutPhone();
    Buy("Groceries", "fish-pack", 3);
    // One short of 150: no money is taken and no order is made, while the cart keeps its total and
    // its badge for another try.
    EXPECT_TRUE(Sees("Not enough Kp"));
    Tap("No Money/Card/Body/OK");
    EXPECT_EQ(Money(), 149);
    EXPECT_TRUE(DeliverySystem::Instance()->Orders().empty());
    EXPECT_TRUE(Sees("150"));
    Tap("Keep looking");
    EXPECT_TRUE(World::Current().FindObject("Groceries App/Header/Right/Cart/Badge")->IsActive());
    EXPECT_THAT(Do("audit")["findings"].Items(), testing::IsEmpty());
}

TEST_P(Ordering, EveryAppAndEveryQuestionFitsInEachLanguageAndShape) {
    // A pack costs 50, so with 40 the purchases below end at the no-money question. The rice has 1
    // of its 3 days behind it, which the tracker shows as 2 to go; the fish, with 0 days, has no
    // wait left.
    StartInTown([](LiveData& save) {
        save.money = 40;
        save.deliveryOrderDataList = {{"rice-sack", "", 3, 1}, {"fish-pack", "", 0, 0}};
    });
    TakeOutPhone();
    ExpectFitsEverywhere("the home screen");
    Buy("Groceries", "fish-pack", 1);
    ExpectFitsEverywhere("the no-money question");
    Tap("No Money/Card/Body/OK");
    Tap("Keep looking");
    Tap("Body/Tools/Sort");
    ExpectFitsEverywhere("groceries, sorting");
    Tap("Groceries App/Header/Back");
    Buy("Icons/Tables", "dining-table-two", 1);
    ExpectFitsEverywhere("tables, their order");
    Tap("No Money/Card/Body/OK");
    Tap("Keep looking");
    Tap("Tables App/Header/Back");
    Tap("Icons/Tracker");
    EXPECT_TRUE(Sees("2 day(s) to go"));
    ExpectFitsEverywhere("the tracker");
    Tap("Tracker App/Header/Back");
    Tap("Icons/Chat");
    Tap("Chats/Content/General");
    ExpectFitsEverywhere("the chat");
}

INSTANTIATE_TEST_SUITE_P(, Ordering, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

// A type of its own gives these slow tests their own instantiation, so they run once, by keyboard
// and mouse, and not again by touch.
class OrderingLong : public Ordering {};

TEST_P(OrderingLong, FiftyCratesAtOnceSettleOnTheDeliverySpot) {
    StartInTown([](LiveData& save) { save.money = 5000; });
    TakeOutPhone();
    Buy("Groceries", "vegetable-crate", 50, "Veg");
    Tap("Buy it");
    PutAwayPhone();
    // A pile this high settles in its own time, which any change to the scene moves a little.
    Do("wait 10");
    WaitUntil(
        [] {
            // The crates are looked up anew at each poll. The word template is needed because
            // crate has a deduced type inside this lambda.
            return std::ranges::all_of(Crates(), [](const auto& crate) {
                return glm::length(crate->template Get<RigidBody>()->Velocity()) < 0.3f;
            });
        },
        10);
    const auto crates = Crates();
    // all_of is also true of an empty list, so it is this count that proves the crates are there.
    ASSERT_EQ(crates.size(), 50u);
    // A heap comes to rest in its own time; what counts is that it does, where it was put.
    WaitUntil([&] {
        return std::ranges::all_of(crates, [](const auto& crate) {
            return glm::length(crate->template Get<RigidBody>()->Velocity()) < 0.3f;
        });
    });
    const Vec3 spot = World::Current().FindObject("Delivery Spot")->Position();
    for (const auto& crate : crates) {
        // Distance is measured on the ground plan alone, so a crate high in the heap is not
        // counted as far away. The height check catches one that has fallen through the ground.
        const Vec3 at = crate->Position();
        EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(spot.x, spot.z)), 4.0f) << crate->GetObject().Path();
        EXPECT_GT(at.y, -0.1f);
        EXPECT_LT(glm::length(crate->Get<RigidBody>()->Velocity()), 0.3f);
    }
}

TEST_P(OrderingLong, AnOrderOfOneDayComesWithTheMorning) {
    StartInTown([](LiveData& save) {
        save.currTime = 6.75f;
        save.deliveryOrderDataList = {{"rice-sack", "", 1, 0}, {"fish-pack", "", 2, 0}};
    });
    EXPECT_EQ(DeliverySystem::Instance()->ItemOnDelivery(), 2);
    // The rice takes 1 day and the fish 2, so one new day makes the rice ready and leaves the fish
    // with 1 day counted. The short wait afterwards gives the crate time to appear.
    WaitUntil([] { return DeliverySystem::Instance()->ItemReadyToPickup() == 1; }, 120);
    Do("wait 0.5");
    ASSERT_EQ(Crates().size(), 1u);
    EXPECT_EQ(Crates()[0]->Content()->ItemID(), "rice-sack");
    EXPECT_EQ(DeliverySystem::Instance()->Orders()[1]->currentDuration, 1);
}

INSTANTIATE_TEST_SUITE_P(, OrderingLong, testing::Values(false), [](const auto&) { return "Desktop"; });

/// The tracker's video on the home PC.
class TrackerVideo : public Ordering {
protected:
    void OrderATableAndSitAtThePC() {
        StartInTown([](LiveData& save) { save.money = 500; });
        TakeOutPhone();
        Tap("Icons/Tables");
        Do("tap dining-table-two/Stepper/Buttons/More");
        Tap("Header/Right/Cart");
        Tap("Pay");
        Tap("Buy it");
        PutAwayPhone();
        ASSERT_EQ(DeliverySystem::Instance()->ItemOnDelivery(), 1);
        Do("walk 3.1 0 20.1");
        Do("face PC");
        Do("wait 0.5");
        Press("e", "Use PC");
        Tap("Icons/Tracker");
        ASSERT_TRUE(Sees("1 day(s) to go"));
        // Taken just before the video starts, so that the tests can tell whether the sources it
        // paused are running again afterwards.
        musicPaused = PausedSources();
        Tap("Desktop/Tracker/Page/Lists/Content/On Its Way/Video");
        Do("wait 1");
        ASSERT_TRUE(World::Current().FindFirst<RewardedSpotScreen>()->IsPlaying());
        EXPECT_GT(PausedSources(), musicPaused);
    }
    int musicPaused = 0;
};

TEST_P(TrackerVideo, WatchedToItsEndItBringsTheOrder) {
    OrderATableAndSitAtThePC();
    // With the second already spent in the helper this makes seven, enough for the video to
    // finish.
    Do("wait 6");
    EXPECT_EQ(DeliverySystem::Instance()->ItemOnDelivery(), 0);
    EXPECT_EQ(DeliverySystem::Instance()->ItemReadyToPickup(), 1);
    EXPECT_TRUE(Sees("Waiting at the delivery spot"));
    EXPECT_TRUE(Sees("Table for Two"));
    EXPECT_FALSE(Sees("Watch a video: bring it all now")) << "offered with nothing on its way";
    EXPECT_EQ(PausedSources(), musicPaused);
    Do("wait 0.5");
    EXPECT_EQ(Crates().size(), 1u);
}

TEST_P(TrackerVideo, ClosedEarlyItSaysSoAndGrantsNothing) {
    OrderATableAndSitAtThePC();
    // About a second into the video, so there must be no reward: the order stays on its way with
    // its day still to go.
    Tap("Spot/Panel/Close");
    EXPECT_EQ(World::Current().FindFirst<TopPopupNotifier>(Search::IncludeInactive)->ShownID(), "ad-fail");
    EXPECT_EQ(PausedSources(), musicPaused);
    EXPECT_EQ(DeliverySystem::Instance()->ItemOnDelivery(), 1);
    EXPECT_TRUE(Sees("1 day(s) to go"));
}

TEST_P(TrackerVideo, ThePCsCameraLeavesTheDeskForPhotoMode) {
    StartInTown();
    Do("walk 3.1 0 20.1");
    Do("face PC");
    Do("wait 0.5");
    Press("e", "Use PC");
    Tap("Icons/Photo");
    Do("wait 1");
    const GameUIScreensManager& screens = *GameUIScreensManager::Instance();
    // The two screens must not be open together, so starting photo mode from the desktop has to
    // close the PC.
    EXPECT_TRUE(screens.IsOpen("photo-mode"));
    EXPECT_FALSE(screens.IsOpen("pc"));
}

INSTANTIATE_TEST_SUITE_P(, TrackerVideo, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
