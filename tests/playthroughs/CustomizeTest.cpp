/*
 * Plays through the window that renames the stall and changes its sign, checking the stall in the
 * world as well as the save and the money. The tests enter the window through the phone and leave
 * it the same way, so the helpers come in pairs: OpenCustomize expects the phone put away, and
 * CloseCustomize puts it away again. Restarts in between show what is kept, in the menu's scene
 * and in the town's.
 */
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Canvas.h"
#include "player/hub/PlayerScript.h"
#include "progression/customize/CustomizeSystem.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// Renaming the stall and changing its sign, by touch or by keyboard and mouse.
class Customize : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Customize() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    // Reads the text drawn on the stall's mesh and not the saved name, so a rename that is stored
    // but never drawn fails the test. The scene must hold the stall.
    static std::string ShownName() {
        const auto name = World::Current().FindObject("Stall/Tent/Stall Name")->Get<MeshRenderer>();
        return name->Variant().texts["name"];
    }
    /// Whether the phone is drawn, even where a screen's see-through backdrop lies over it.
    static bool PhoneDrawn() {
        // The phone's object can stay active while its canvas is switched off, so both are asked;
        // a missing phone counts as not drawn.
        const Object* phone = World::Current().FindObject("Screens/Phone");
        return phone && phone->IsActive() && phone->Get<Canvas>()->IsEnabled();
    }
    // A path that finds no object counts as not shown.
    static bool Shown(std::string_view path) {
        const Object* object = World::Current().FindObject(path);
        return object && object->IsActive();
    }
    void OpenCustomize(std::string_view tab) {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/My Stall");
        Tap(fmt::format("Customize/Window/Tabs/{}", tab));
    }
    void CloseCustomize() {
        Tap("Customize/Window/Close");
        Do(GetParam() ? "tap Phone/Put Away" : "key tab");
        Do("wait 0.8");
    }
    void Rename(std::string_view name) {
        Tap("Customize/Window/Name/Field");
        Do(fmt::format("type {}", name));
        Tap("Customize/Window/Name/Buttons/Rename");
    }
};

TEST_P(Customize, RenamingNeedsMoreThanItsPriceAndTheNameIsShownAsTypedInBothScenes) {
    // A rename needs a balance above its price: exactly 500 is refused and left whole, while the
    // 501 set further down passes and leaves 1.
    StartInTown([](LiveData& save) { save.money = 500; });
    EXPECT_EQ(ShownName(), "VARUK TOMBI");
    OpenCustomize("Name Tab");
    EXPECT_TRUE(Sees("Rename for [Uang]500")) << "the price shows its coin";
    Rename("[star] Warung Bu Tini");
    EXPECT_TRUE(Sees("Not enough Kp"));
    Tap("No Money/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 500);
    CloseCustomize();

    Restart();
    // The balance is changed in the save before the town is entered, so that the town starts with
    // it.
    PrepareTownSave([](LiveData& save) { save.money = 501; });
    ReachTown();
    OpenCustomize("Name Tab");
    Rename("[star] Warung Bu Tini");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(Save().warungName, "[star] Warung Bu Tini");
    EXPECT_EQ(ShownName(), "[star] Warung Bu Tini");
    CloseCustomize();

    // Nothing is saved by hand before this restart, so the rename has to be stored without the
    // pause menu.
    Restart();
    ReachMenu();
    EXPECT_EQ(ShownName(), "[star] Warung Bu Tini") << "the menu's stall carries the name";
    ReachTown();
    EXPECT_EQ(ShownName(), "[star] Warung Bu Tini");
}

TEST_P(Customize, ASignForExactlyItsPriceIsPutUpAndOutlastsARestartAndAPreviewEndsOnTheEquippedOne) {
    // Unlike a rename, a sign may take the last coin: 800 buys it and leaves 0.
    StartInTown([](LiveData& save) { save.money = 800; });
    ASSERT_TRUE(Shown("Stall/Sign Place/Default Sign"));
    OpenCustomize("Sign Tab");
    Tap("Sign/Content/neon-sign");
    EXPECT_FALSE(Shown("Stall/Sign Place/Default Sign")) << "tapping a sign tries it";
    Tap("Sign/Content/neon-sign/Face/Buy");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 0);
    // Buying only unlocks the sign; equipping it is a step of its own, and the Equipped mark shows
    // only after that.
    Tap("Sign/Content/neon-sign/Face/Equip");
    EXPECT_TRUE(Shown("Sign/Content/neon-sign/Face/Equipped"));
    // Tries on a second sign without buying it. Closing the window must drop this preview and
    // leave the neon sign equipped.
    Tap("Sign/Content/carved-sign");
    CloseCustomize();
    EXPECT_FALSE(Shown("Stall/Sign Place/Default Sign"));
    EXPECT_EQ(CustomizeSystem::Instance()->EquippedSignID(), "neon-sign");
    Pause();
    Tap("Pause/Save");

    Restart();
    ReachMenu();
    EXPECT_FALSE(Shown("Stall/Sign Place/Default Sign")) << "the menu's stall carries the sign";
    ReachTown();
    EXPECT_FALSE(Shown("Stall/Sign Place/Default Sign"));
    EXPECT_EQ(CustomizeSystem::Instance()->EquippedSignID(), "neon-sign");
    // Exactly one entry: the carved sign was tried, and trying unlocks nothing.
    EXPECT_EQ(Save().unlockedSignId, std::vector<std::string>{"neon-sign"});
}

TEST_P(Customize, TheStallsWindowShowsAloneAndGoingBackBringsThePhoneBack) {
    StartInTown();
    Do(GetParam() ? "tap Phone Button" : "key tab");
    Do("wait 0.8");
    ASSERT_TRUE(PhoneDrawn() && Sees("Groceries"));
    Tap("Icons/My Stall");
    // The wait lets the phone go before it is checked; the same holds for its return below.
    Do("wait 0.5");
    EXPECT_TRUE(Sees("Make It Yours"));
    EXPECT_FALSE(PhoneDrawn()) << "the phone shows through the stall's window";
    Tap("Customize/Window/Close");
    Do("wait 0.5");
    EXPECT_TRUE(PhoneDrawn() && Sees("Groceries"));
    Tap("Icons/My Stall");
    // The second way back, used in the touch run too; it must lead to the phone and not out of it.
    Do("key escape");
    Do("wait 0.5");
    EXPECT_TRUE(PhoneDrawn() && Sees("Groceries")) << "escape goes back to the phone";
}

TEST_P(Customize, TheWindowLooksAtTheStallWherePlayerStandsAndGivesTheViewBack) {
    StartInTown();
    Do("walk 2 0 6");
    // Fixes where the player stands and looks, so the view has to travel from there to the stall's
    // own view point, ending within 0.05 of it.
    Do("face 2 1.5 20");
    OpenCustomize("Name Tab");
    Do("wait 1");
    // The handle is kept past the closing, so that the very camera that was running is seen to
    // stop before the player's own is checked.
    const Handle<Camera> view = PlayerScript::Existing()->dialogueCameraComponent;
    ASSERT_TRUE(view && view->IsRunning()) << "the view leaves the player's eyes";
    EXPECT_THAT(view->GetObject().Position(),
                IsNear(World::Current().FindObject("Stall/Views/Stall View")->Position(), 0.05f));
    CloseCustomize();
    EXPECT_FALSE(view->IsRunning());
    EXPECT_TRUE(PlayerScript::Existing()->playerCamera->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(, Customize, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
