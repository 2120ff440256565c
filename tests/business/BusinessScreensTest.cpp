#include "business/BusinessTest.h"
#include "business/shift/OpenCloseBusinessInteractScript.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "support/LayoutAudit.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

/// The real rank, premises and screens in a bare game scene.
class BusinessScreens : public BusinessTest {
protected:
    void BeginReal(PlayerData_Storage stored, int rank) {
        stored.laundryCurrTierIdx = rank - 1;
        Store(stored);
        Launch("", R"(
    - {from: Managers/BusinessTierSystem}
    - {from: Managers/BusinessUpgradeManager}
    - {from: Managers/GameUIScreensManager}
    - {from: Managers/DayNightManager}
    - {name: Sign, from: stall/open-sign}
)");
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Instance(); }
    Object& InScreen(std::string_view key, std::string_view path) {
        return Find(fmt::format("Screens/{}/Phone/Display/Body/{}", key, path));
    }
    void Tap(Object& object) {
        RunSeconds(0.5f);
        const Rect rect = Widget::Of(object).ScreenRect();
        const Vec2 point = rect.min + rect.Size() * 0.5f;
        The<Input>().Push(FingerEvent{0, PointerPhase::Began, point});
        RunFrames();
        The<Input>().Push(FingerEvent{0, PointerPhase::Ended, point});
        RunFrames();
        RunSeconds(0.5f);
    }
    /// Scrolls a list to its end with a finger.
    void ScrollDown(Object& list) {
        const Rect rect = Widget::Of(list).ScreenRect();
        const Vec2 from = rect.min + rect.Size() * Vec2(0.5f, 0.2f);
        The<Input>().Push(FingerEvent{0, PointerPhase::Began, from});
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            The<Input>().Push(FingerEvent{0, PointerPhase::Moved, from + Vec2(0, 100.0f * step)});
            RunFrames();
        }
        The<Input>().Push(FingerEvent{0, PointerPhase::Ended, from + Vec2(0, 1000)});
        RunSeconds(1);
    }
};

TEST_F(BusinessScreens, TheBlueprintSellsWhatTheRankAllowsAfterAskingAndFitsEverywhere) {
    BeginReal(Going(1500), 2);
    ASSERT_TRUE(Screens().OpenScreen("blueprint"));
    RunSeconds(0.5f);
    ExpectFitsEverywhere("the blueprint's areas");
    EXPECT_TRUE(InScreen("blueprint", "Areas List/Content/Default/Layout/Texts/Owned").IsActive());
    EXPECT_FALSE(
        InScreen("blueprint", "Areas List/Content/Area3/Layout/Texts/Buy").Get<Button>()->IsInteractable());
    EXPECT_TRUE(InScreen("blueprint", "Areas List/Content/Area3/Layout/Texts/Locked/Rooms").IsActive());

    Tap(InScreen("blueprint", "Areas List/Content/Area2/Layout/Texts/Buy"));
    EXPECT_TRUE(ShowsText("general_ok"));
    Tap(InScreen("blueprint", "Confirm/Window/Buttons/Confirm"));
    EXPECT_TRUE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area2));
    EXPECT_EQ(Kp(), 0);
    EXPECT_FALSE(Screens().IsAnyOpen());

    RunSeconds(4);
    ASSERT_TRUE(Screens().OpenScreen("blueprint"));
    Tap(InScreen("blueprint", "Tabs/Stations"));
    ExpectFitsEverywhere("the blueprint's stations");
    Tap(InScreen("blueprint", "Stations List/Content/Sambel/Layout/Texts/Buy"));
    EXPECT_TRUE(InScreen("blueprint", "No Money").IsActive());
    EXPECT_FALSE(Upgrades().IsFeatureUnlocked(BusinessFeatureIDEnum::Sambel));
}

TEST_F(BusinessScreens, ARankAboveTheCapIsComingSoon) {
    BeginReal(Going(0), 1);
    Rank().maxTier = 4;
    ASSERT_TRUE(Screens().OpenScreen("blueprint"));
    RunSeconds(0.5f);
    EXPECT_TRUE(InScreen("blueprint", "Areas List/Content/Area4/Layout/Texts/Coming Soon").IsActive());
    EXPECT_FALSE(InScreen("blueprint", "Areas List/Content/Area4/Layout/Texts/Locked/Rank").IsActive());
    EXPECT_FALSE(InScreen("blueprint", "Areas List/Content/Area3/Layout/Texts/Coming Soon").IsActive());
}

TEST_F(BusinessScreens, AnUpgradeWaitsForAClosedStallAndAnIdleKitchenAndKeepsItsQuestion) {
    PlayerData_Storage stored = Going(5000);
    stored.laundryFeatureUnlockedList = {{2, 2}};
    BeginReal(stored, 2);
    ASSERT_TRUE(Screens().OpenScreen("upgrades"));
    RunSeconds(0.5f);
    ExpectFitsEverywhere("the upgrades");
    Tap(InScreen("upgrades", "Stations/Content/CoolerBox/Look"));
    EXPECT_TRUE(InScreen("upgrades", "Detail/Window/Maxed").IsActive())
        << "the cooler box is at its last tier";
    EXPECT_FALSE(InScreen("upgrades", "Detail/Window/Tiers/Next").IsActive());
    EXPECT_FALSE(InScreen("upgrades", "Detail/Window/Upgrade").IsActive());
    Tap(InScreen("upgrades", "Detail/Window/Close"));

    ScrollDown(InScreen("upgrades", "Stations"));
    Tap(InScreen("upgrades", "Stations/Content/FryingPan/Look"));
    EXPECT_TRUE(InScreen("upgrades", "Detail/Window/Every Pan").IsActive());
    ExpectFitsEverywhere("the pan's upgrade");
    Tap(InScreen("upgrades", "Detail/Window/Upgrade"));
    roles.isOpen = true;
    Tap(InScreen("upgrades", "Confirm/Window/Buttons/Confirm"));
    EXPECT_TRUE(ShowsText("popup-cant-upgrade-business-open"));
    RunSeconds(4);
    roles.isOpen = false;
    roles.isCooking = true;
    Tap(InScreen("upgrades", "Confirm/Window/Buttons/Confirm"));
    EXPECT_TRUE(ShowsText("popup-cant-upgrade-while-utensil-used"));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::FryingPan)->currTier, 0);

    roles.isCooking = false;
    Tap(InScreen("upgrades", "Confirm/Window/Buttons/Confirm"));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::FryingPan)->currTier, 1);
    EXPECT_EQ(Kp(), 4100);
    EXPECT_FALSE(Screens().IsAnyOpen());

    // The next tier asks for rank 4.
    RunSeconds(4);
    ASSERT_TRUE(Screens().OpenScreen("upgrades"));
    RunSeconds(0.5f);
    ScrollDown(InScreen("upgrades", "Stations"));
    Tap(InScreen("upgrades", "Stations/Content/FryingPan/Look"));
    EXPECT_TRUE(InScreen("upgrades", "Detail/Window/Locked").IsActive());
    EXPECT_FALSE(InScreen("upgrades", "Detail/Window/Upgrade").IsActive());
}

TEST_F(BusinessScreens, TheOpenSignRefusesAtNightAndOffersTheBoostOutsideTheTutorial) {
    BeginReal(Going(0), 1);
    Game().boostTip = 2;
    auto& sign = Find<OpenCloseBusinessInteractScript>("Sign/Board/Turn");
    sign.Execute();
    EXPECT_TRUE(ShowsText("finish-tutorial-first"));
    RunSeconds(4);

    roles.claimed = {OpenCloseBusinessInteractScript::kFirstQuest};
    DayNightManager::Existing()->timeOfDay = 20;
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
    EXPECT_TRUE(roles.isBoostTipOn && roles.shiftsStarted == 1);
    EXPECT_TRUE(Find("Sign/Board/Open").IsActive());
    EXPECT_FALSE(Find("Sign/Board/Closed").IsActive());

    sign.Execute();
    EXPECT_EQ(roles.endsAsked, 1);
}

}  // namespace
}  // namespace varuk
