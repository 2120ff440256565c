/*
 * Plays the phone's business apps, the open sign and the tip boost through the real screens and
 * managers, then checks what is shown, what was bought and how the money moved. BeginReal has to
 * come before the other helpers, since they look things up in the scene it enters. Apps are worked
 * by touch events through Tap and ScrollDown, while the sign and the challenge claims are called
 * directly. The roles object of the fixture is shared state: tests set conditions such as isOpen
 * on it and read back what the shift was asked to do.
 */
#include "business/BusinessTest.h"
#include "business/shift/OpenCloseBusinessInteractScript.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "progression/ads/BrevantAdsManager.h"
#include "progression/challenges/ChallengeAppSmartphoneUiScreen.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "quests/cards/QuestCardGroup.h"
#include "support/LayoutAudit.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

/// The real rank, premises and screens in a bare game scene.
class BusinessScreens : public BusinessTest {
protected:
    // Ranks count from 1 but the saved index counts from 0, so rank 2 is stored as 1. The record
    // is taken by value, so the caller's own copy keeps its index.
    void BeginReal(PlayerData_Storage stored, int rank) {
        stored.laundryCurrTierIdx = rank - 1;
        Store(stored);
        Launch("", R"(
    - {from: Managers/BusinessTierSystem}
    - {from: Managers/BusinessUpgradeManager}
    - {from: Managers/GameUIScreensManager}
    - {from: Managers/DayNightManager}
    - {from: Managers/DailyChallengeManager}
    - {name: Sign, from: stall/open-sign}
)");
        // Both orders are set after Launch and before Enter, so that they are in place when the
        // scene starts and the stored rank, rooms and money are loaded.
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Instance(); }
    // InScreen("Blueprint", "No Money") looks up Screens/Phone/Handset/Screen/Blueprint
    // App/Body/No Money, so the path starts below the app's Body.
    Object& InScreen(std::string_view app, std::string_view path) {
        return Find(fmt::format("Screens/Phone/Handset/Screen/{} App/Body/{}", app, path));
    }
    /// Takes out the phone and taps the app's icon.
    void OpenApp(std::string_view app) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later lines still run and may fail as well.
        ASSERT_TRUE(Screens().OpenScreen("phone"));
        RunSeconds(1);
        Tap(Find(fmt::format("Screens/Phone/Handset/Screen/Home/Icons/{}", app)));
    }
    // The events carry a position and not the object, so the target must really be on the screen
    // and uncovered for its own tap to count. A tap on a list entry that is still out of view
    // needs ScrollDown first.
    void Tap(Object& object) {
        // The wait comes before the rectangle is read, because a point taken while a screen is
        // still moving in would miss the button.
        RunSeconds(0.5f);
        const Rect rect = Widget::Of(object).ScreenRect();
        const Vec2 point = rect.min + rect.Size() * 0.5f;
        The<Input>().Push(FingerEvent{0, PointerPhase::Began, point});
        RunFrames();
        // The finger lifts where it went down and a few frames later, which makes it a tap and not
        // a drag.
        The<Input>().Push(FingerEvent{0, PointerPhase::Ended, point});
        RunFrames();
        RunSeconds(0.5f);
    }
    /// Scrolls a list to its end with a finger.
    void ScrollDown(Object& list) {
        const Rect rect = Widget::Of(list).ScreenRect();
        // Starts in the middle of the width and a fifth along the height, inside the list, so that
        // the list is what the finger takes hold of.
        const Vec2 from = rect.min + rect.Size() * Vec2(0.5f, 0.2f);
        The<Input>().Push(FingerEvent{0, PointerPhase::Began, from});
        RunFrames();
        // Ten moves of 100, each with frames of its own, reach the list as one steady drag of
        // 1000. The finger then lifts at that same last point, so the release adds no jump.
        for (int step = 1; step <= 10; ++step) {
            The<Input>().Push(FingerEvent{0, PointerPhase::Moved, from + Vec2(0, 100.0f * step)});
            RunFrames();
        }
        The<Input>().Push(FingerEvent{0, PointerPhase::Ended, from + Vec2(0, 1000)});
        // Gives the list a second to come to rest, since entries are tapped by position
        // afterwards.
        RunSeconds(1);
    }
};

TEST_F(BusinessScreens, TheBlueprintSellsWhatTheRankAllowsAfterAskingAndFitsEverywhere) {
    // 1500 is the exact price of Area2 in the real premises, which is why the balance is 0 after
    // the purchase and the Sambel station can't be paid for later.
    BeginReal(Going(1500), 2);
    OpenApp("Blueprint");
    RunSeconds(0.5f);
    ExpectFitsEverywhere("the blueprint's areas");
    EXPECT_TRUE(InScreen("Blueprint", "Areas List/Content/Default/Face/Layout/Texts/Owned").IsActive());
    // Area3 can't be bought yet, and its Rooms label says that another room has to come first.
    EXPECT_FALSE(InScreen("Blueprint", "Areas List/Content/Area3/Face/Layout/Texts/Buy")
                     .Get<Button>()
                     ->IsInteractable());
    EXPECT_TRUE(InScreen("Blueprint", "Areas List/Content/Area3/Face/Layout/Texts/Locked/Rooms").IsActive());

    Tap(InScreen("Blueprint", "Areas List/Content/Area2/Face/Layout/Texts/Buy"));
    EXPECT_TRUE(ShowsText("general_ok"));
    ExpectFitsEverywhere("the blueprint's question");
    // The first tap only raises the question; the purchase happens on Yes, which also closes the
    // phone.
    Tap(InScreen("Blueprint", "Confirm/Card/Body/Buttons/Yes"));
    EXPECT_TRUE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area2));
    EXPECT_EQ(Kp(), 0);
    EXPECT_FALSE(Screens().IsAnyOpen());

    RunSeconds(4);
    OpenApp("Blueprint");
    Tap(InScreen("Blueprint", "Tabs/Stations"));
    ExpectFitsEverywhere("the blueprint's stations");
    // With no money left the buy button still reacts, but it shows the No Money panel and the
    // station stays locked.
    Tap(InScreen("Blueprint", "Stations List/Content/Sambel/Face/Layout/Texts/Buy"));
    EXPECT_TRUE(InScreen("Blueprint", "No Money").IsActive());
    EXPECT_FALSE(Upgrades().IsFeatureUnlocked(BusinessFeatureIDEnum::Sambel));
}

TEST_F(BusinessScreens, ARankAboveTheCapIsComingSoon) {
    BeginReal(Going(0), 1);
    // The cap is lowered after loading and before the app opens, so the list is built with it.
    // Area4 lies above a cap of 4 and reads Coming Soon in place of a rank to reach, while Area3
    // lies within it.
    Rank().maxTier = 4;
    OpenApp("Blueprint");
    RunSeconds(0.5f);
    EXPECT_TRUE(InScreen("Blueprint", "Areas List/Content/Area4/Face/Layout/Texts/Coming Soon").IsActive());
    EXPECT_FALSE(InScreen("Blueprint", "Areas List/Content/Area4/Face/Layout/Texts/Locked/Rank").IsActive());
    EXPECT_FALSE(InScreen("Blueprint", "Areas List/Content/Area3/Face/Layout/Texts/Coming Soon").IsActive());
}

TEST_F(BusinessScreens, AnUpgradeWaitsForAClosedStallAndAnIdleKitchenAndKeepsItsQuestion) {
    PlayerData_Storage stored = Going(5000);
    // Each pair is a feature's number and its tier. {2, 2} puts the cooler box at its last tier
    // and {1, -1} is Takeaway, bought but without a tier. The frying pan is not listed and starts
    // at tier 0.
    stored.laundryFeatureUnlockedList = {{2, 2}, {1, -1}, {4, 2}};
    BeginReal(stored, 2);
    OpenApp("Upgrades");
    RunSeconds(0.5f);
    ExpectFitsEverywhere("the upgrades");
    Tap(InScreen("Upgrades", "Stations/Content/CoolerBox/Look"));
    EXPECT_TRUE(InScreen("Upgrades", "Detail/Card/Body/Maxed").IsActive())
        << "the cooler box is at its last tier";
    EXPECT_FALSE(InScreen("Upgrades", "Detail/Card/Body/Tiers/Next").IsActive());
    EXPECT_FALSE(InScreen("Upgrades", "Detail/Card/Body/Upgrade").IsActive());
    Tap(InScreen("Upgrades", "Detail/Card/Body/Close"));

    // A station bought without a tier has neither side to show, and nothing left from the last one.
    Tap(InScreen("Upgrades", "Stations/Content/Takeaway/Look"));
    // Takeaway is looked at right after the maxed cooler box on the same detail card, so a part
    // that was not switched off again would show up here.
    for (const char* part : {"Tiers/Now", "Tiers/Arrow", "Tiers/Next", "Maxed", "Upgrade"}) {
        EXPECT_FALSE(InScreen("Upgrades", fmt::format("Detail/Card/Body/{}", part)).IsActive()) << part;
    }
    Tap(InScreen("Upgrades", "Detail/Card/Body/Close"));

    ScrollDown(InScreen("Upgrades", "Stations"));
    Tap(InScreen("Upgrades", "Stations/Content/AssemblingDesk/Look"));
    ExpectFitsEverywhere("the desk's last tier, which says what else it brings");
    Tap(InScreen("Upgrades", "Detail/Card/Body/Close"));
    // The taller list of a 4:3 screen scrolled less far.
    ScrollDown(InScreen("Upgrades", "Stations"));
    Tap(InScreen("Upgrades", "Stations/Content/FryingPan/Look"));
    EXPECT_TRUE(InScreen("Upgrades", "Detail/Card/Body/Every Pan").IsActive());
    ExpectFitsEverywhere("the pan's upgrade");
    Tap(InScreen("Upgrades", "Detail/Card/Body/Upgrade"));
    // The stall opens while the question is already on the screen, so the check has to be made at
    // Yes and not just when the question is raised.
    roles.isOpen = true;
    Tap(InScreen("Upgrades", "Confirm/Card/Body/Buttons/Yes"));
    EXPECT_TRUE(ShowsText("popup-cant-upgrade-business-open"));
    RunSeconds(4);
    roles.isOpen = false;
    roles.isCooking = true;
    // The question stayed open after the first refusal, so the same Yes can be tapped again, this
    // time with a closed stall and a busy kitchen.
    Tap(InScreen("Upgrades", "Confirm/Card/Body/Buttons/Yes"));
    EXPECT_TRUE(ShowsText("popup-cant-upgrade-while-utensil-used"));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::FryingPan)->currTier, 0);

    roles.isCooking = false;
    Tap(InScreen("Upgrades", "Confirm/Card/Body/Buttons/Yes"));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::FryingPan)->currTier, 1);
    // 5000 - 900 = 4100: the upgrade was charged once and the two refusals cost nothing.
    EXPECT_EQ(Kp(), 4100);
    EXPECT_FALSE(Screens().IsAnyOpen());

    // The next tier asks for rank 4.
    RunSeconds(4);
    OpenApp("Upgrades");
    RunSeconds(0.5f);
    ScrollDown(InScreen("Upgrades", "Stations"));
    Tap(InScreen("Upgrades", "Stations/Content/FryingPan/Look"));
    EXPECT_TRUE(InScreen("Upgrades", "Detail/Card/Body/Locked").IsActive());
    EXPECT_FALSE(InScreen("Upgrades", "Detail/Card/Body/Upgrade").IsActive());
}

TEST_F(BusinessScreens, TheOpenSignRefusesAtNightAndOffersTheBoostOutsideTheTutorial) {
    BeginReal(Going(0), 1);
    // Two boost tokens; one is spent further down, so the choice shows 2 and the game keeps 1.
    Game().boostTip = 2;
    auto& sign = Find<OpenCloseBusinessInteractScript>("Sign/Board/Turn");
    sign.Execute();
    EXPECT_TRUE(ShowsText("finish-tutorial-first"));
    RunSeconds(4);

    // Claiming this quest ends the tutorial's hold on the sign. The hour is then the next thing to
    // refuse it.
    roles.claimed = {OpenCloseBusinessInteractScript::kFirstQuest};
    DayNightManager::Existing()->timeOfDay = 20;
    // The hour is written straight into the clock, so frames are run for the scene to take it up
    // before the sign is turned.
    RunFrames(2);
    sign.Execute();
    EXPECT_TRUE(ShowsText("cant-open-varuk-night"));
    EXPECT_FALSE(Screens().IsAnyOpen());

    DayNightManager::Existing()->timeOfDay = 9;
    RunFrames(2);
    sign.Execute();
    ASSERT_TRUE(Screens().IsOpen("boost-tip"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("2"));
    Tap(Find("Screens/boost-tip/Window/Choices/Use"));
    EXPECT_EQ(Game().boostTip, 1);
    // Using a token does both things in one tap: it sets the boost and starts the shift.
    EXPECT_TRUE(roles.isBoostTipOn && roles.shiftsStarted == 1);
    EXPECT_TRUE(Find("Sign/Board/Open").IsActive());
    EXPECT_FALSE(Find("Sign/Board/Closed").IsActive());

    // Turning the sign of an open stall asks for the end of the shift and doesn't offer the boost
    // again.
    sign.Execute();
    EXPECT_EQ(roles.endsAsked, 1);
}

TEST_F(BusinessScreens, AVideoWatchedToItsEndBoostsTheShiftAndOneClosedEarlyLeavesTheChoice) {
    BeginReal(Going(0), 1);
    roles.claimed = {OpenCloseBusinessInteractScript::kFirstQuest};
    Find<OpenCloseBusinessInteractScript>("Sign/Board/Turn").Execute();
    ASSERT_TRUE(Screens().IsOpen("boost-tip"));
    EXPECT_FALSE(Find("Screens/boost-tip/Window/Choices/Use").Get<Button>()->IsInteractable()) << "no tokens";

    RunSeconds(0.5f);
    ExpectFitsEverywhere("the tip boost");
    Tap(Find("Screens/boost-tip/Window/Choices/Video"));
    // False stands for a video closed early: the choice stays open and no shift starts, so the
    // player can still pick again.
    BrevantAdsManager::Instance()->RewardedCompleteMethod(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(Screens().IsOpen("boost-tip"));
    EXPECT_EQ(roles.shiftsStarted, 0);

    Tap(Find("Screens/boost-tip/Window/Choices/Video"));
    // True stands for a video watched to its end, which leads to the same result as a token: boost
    // on, screen closed, one shift started.
    BrevantAdsManager::Instance()->RewardedCompleteMethod(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(Screens().IsOpen("boost-tip"));
    EXPECT_TRUE(roles.isBoostTipOn);
    EXPECT_EQ(roles.shiftsStarted, 1);
}

TEST_F(BusinessScreens, TrackedChallengesComeBackToTheHudAfterALoadAndFollowTheirProgress) {
    PlayerData_Storage stored = Going(0);
    // The marked quest decides whether the challenges are tracked on the HUD, and it is put in the
    // save so that the load has to bring them back.
    stored.playerMarkedQuestID = BusinessTierSystem::kMarkedChallengeID;
    // Challenges take progress only with a full xp bar, so the saved xp has to fill the real bar
    // of rank 1; otherwise the 4 added below would be lost.
    stored.laundryTierCurrXp = 700;
    BeginReal(stored, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Challenges for rank 1"));
    EXPECT_TRUE(Shows("0/15"));
    Rank().AddChallengesProgress(LaundryTierObjTypeEnum::CookTombiPerfect, 4);
    EXPECT_TRUE(Shows("4/5"));
}

/// The levels of the rank groups in the list, from the top, with 0 for the divider.
std::vector<int> ListedRanks(Object& list) {
    std::vector<int> levels;
    for (const Object* child : list.Children()) {
        // Hidden children are skipped, so the result holds what the player sees, in the order of
        // the list. A list at rank 3 gives {3, 0, 2, 1}.
        if (!child->IsActive()) continue;
        if (const auto group = child->Get<QuestCardGroup>()) levels.push_back(group->Header().LaundryLevel());
        if (child->Name() == "Done Ranks") levels.push_back(0);
    }
    return levels;
}

TEST_F(BusinessScreens, TheChallengeAppListsTheCurrentRankThenTheRanksDoneAndTheDailyOnesFromRankTwo) {
    // The current rank comes first, then the divider, then the finished ranks from the highest
    // down. Rank 1 has none finished, so it has no divider either, and no daily challenges.
    const struct {
        int rank;
        std::vector<int> listed;
        bool hasDaily;
    } cases[] = {{1, {1}, false}, {3, {3, 0, 2, 1}, true}, {7, {7, 0, 6, 5, 4, 3, 2, 1}, true}};
    for (const auto& each : cases) {
        BeginReal(Going(0), each.rank);
        OpenApp("Challenges");
        Object& list = InScreen("Challenges", "Cards/Content");
        EXPECT_EQ(ListedRanks(list), each.listed) << each.rank;
        EXPECT_EQ(InScreen("Challenges", "Cards/Content/Daily").IsActive(), each.hasDaily) << each.rank;
        // At these ranks nothing else is ready, so the dot follows the daily challenges: off at
        // rank 1, on at 3 and 7.
        EXPECT_EQ(ChallengeAppSmartphoneUiScreen::IsAnythingToClaim(), each.hasDaily)
            << "the dot at " << each.rank;
        ExpectFitsEverywhere("the challenges");
    }
}

TEST_F(BusinessScreens, AClaimThatIsNotReadyOnlySortsAndADailyRewardPaysOnce) {
    BeginReal(Going(0), 2);
    OpenApp("Challenges");
    auto& app = *world->FindFirst<ChallengeAppSmartphoneUiScreen>(Search::IncludeInactive);
    EXPECT_TRUE(ChallengeAppSmartphoneUiScreen::IsAnythingToClaim()) << "the day's challenges wait";
    // Nothing has been earned at rank 2 yet, so the claim opens no Rank Up panel and pays nothing.
    app.ClaimRank();
    EXPECT_FALSE(InScreen("Challenges", "Rank Up").IsActive());
    EXPECT_EQ(Kp(), 0);

    DailyChallengeManager& daily = *DailyChallengeManager::Existing();
    ASSERT_FALSE(daily.activeChallengesList.empty());
    // A reference into the manager's own list, so the progress written here is what the claim
    // reads, and isClaimed below is the manager's own record.
    DailyChallengeInProgressClass& first = daily.activeChallengesList[0];
    first.currProg = first.maxProg;
    app.SortDailyCard();
    app.ClaimRewardDailyChallenge(first.objective);
    EXPECT_EQ(Kp(), static_cast<float>(first.reward));
    // The second claim finds the challenge already claimed, so the balance stays at one reward.
    app.ClaimRewardDailyChallenge(first.objective);
    EXPECT_EQ(Kp(), static_cast<float>(first.reward));
    EXPECT_TRUE(first.isClaimed);
}

}  // namespace
}  // namespace varuk
