/*
 * Plays the banner editor through its own screens, by touch and by mouse and keys, and checks
 * purchases, the stall's name and sticker positions. Sticker edits gather on a preview until Apply
 * carries them to the banner; saving from the pause menu then lets a restart show what was kept.
 * The fixture's helpers work the screens, while the tests read the sticker manager, the save data
 * and the stall to compare the two sides.
 */
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "progression/customize/StickerManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The banner screen's stickers, by touch or by keyboard and mouse.
class Stickers : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    // The parameter is already set when googletest constructs the fixture, so the input method is
    // settled before a test body runs.
    Stickers() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    // Looks at the applied stickers only; one that is merely on the preview does not count.
    static bool OnBanner(int id) { return StickerManager::Instance()->PlacedStickers().contains(id); }
    void OpenBanner() {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/My Stall");
        Tap("Customize/Window/Name/Buttons/Stickers");
    }
    /// Drags the sticker on the preview by that many pixels, with a finger or the mouse.
    void Drag(Object& sticker, Vec2 by) {
        const Vec2 from = Widget::Of(sticker).ScreenRect().Center();
        const Vec2 to = from + by;
        if (GetParam()) {
            Do(fmt::format("finger 1 down {} {}", from.x, from.y));
            // The finger passes through the midpoint on its way. From (400, 300) by (60, -30) it
            // moves to (430, 285) and then to (460, 270).
            Do(fmt::format("finger 1 move {} {}", (from.x + to.x) / 2, (from.y + to.y) / 2));
            Do(fmt::format("finger 1 move {} {}", to.x, to.y));
            Do(fmt::format("finger 1 up {} {}", to.x, to.y));
        } else {
            Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        }
        Do("wait 0.3");
    }
    void CloseBanner() {
        Tap("Banner/Window/Close");
        // The banner window has to go before the phone. Tab both opens and closes the phone, but
        // touch has a separate control for each.
        Do(GetParam() ? "tap Phone/Put Away" : "key tab");
        Do("wait 0.8");
    }
};

TEST_P(Stickers, OnlyAConfirmedPurchaseChargesOnceAndAnAppliedStickerStaysOnTheBannerInBothScenes) {
    // 59 is one short of the price of 60, the nearest amount that must still be refused.
    StartInTown([](LiveData& save) { save.money = 59; });
    EXPECT_TRUE(OnBanner(1)) << "a new game's stickers are on the banner";
    EXPECT_TRUE(OnBanner(2));
    OpenBanner();
    Tap("Stickers/Content/sticker-rice/Buy");
    EXPECT_TRUE(Sees("Not enough Kp"));
    Tap("No Money/Window/Buttons/Confirm");
    CloseBanner();

    Restart();
    // Exactly the price, so a purchase leaves 0 and a second charge could not go unnoticed.
    PrepareTownSave([](LiveData& save) { save.money = 60; });
    ReachTown();
    OpenBanner();
    Tap("Stickers/Content/sticker-rice/Buy");
    Tap("Confirm/Window/Buttons/Refuse");
    Tap("Banner/Window/Buttons/Apply");
    EXPECT_EQ(Money(), 60) << "cancelling buys nothing, and applying buys nothing either";
    Tap("Stickers/Content/sticker-rice/Buy");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 0);
    Tap("Stickers/Content/sticker-rice/Place");
    EXPECT_FALSE(OnBanner(3)) << "a placed sticker waits on the preview";
    Tap("Banner/Window/Buttons/Apply");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(OnBanner(3));
    // Tapping a sticker that is already placed takes it off the preview; the next Apply removes
    // it, number 1, from the banner.
    Tap("Stickers/Content/sticker-fish/Placed");
    Tap("Banner/Window/Buttons/Apply");
    EXPECT_FALSE(OnBanner(1));
    CloseBanner();
    Pause();
    Tap("Pause/Save");

    Restart();
    // The menu is checked before the town is entered, so its stall must have read the stickers
    // from the save by itself.
    ReachMenu();
    EXPECT_TRUE(OnBanner(3)) << "the menu's stall shows the banner's stickers";
    EXPECT_FALSE(OnBanner(1));
    ReachTown();
    EXPECT_TRUE(OnBanner(3));
    EXPECT_TRUE(OnBanner(2));
    EXPECT_FALSE(OnBanner(1));
}

TEST_P(Stickers, TheBannerPreviewReadsTheNameAsTypedAndATriedNameReachesTheStallUnsaved) {
    StartInTown([](LiveData& save) { save.warungName = "<b>Mbok</b>"; });
    // Both lookups run anew at each call, which lets them be defined before the banner is opened
    // and still see the text of the moment.
    const auto preview = [this] { return GetDriver().Find("Banner/Window/Preview/Name").Get<TextLabel>(); };
    const auto stall = [] {
        return World::Current()
            .FindObject("Stall/Tent/Stall Name")
            ->Get<MeshRenderer>()
            ->Variant()
            .texts["name"];
    };
    OpenBanner();
    EXPECT_EQ(preview()->Text(), "<b>Mbok</b>");
    Tap("Banner/Window/Top/Field");
    Do("type Sri");
    Tap("Banner/Window/Top/Try Name");
    // Typing adds to the name already in the field, and the angle brackets stay plain characters
    // instead of turning into bold text.
    EXPECT_EQ(preview()->Text(), "<b>Mbok</b>Sri");
    EXPECT_EQ(stall(), "<b>Mbok</b>Sri");
    EXPECT_EQ(OfflineDataManager::Instance()->warungName, "<b>Mbok</b>") << "trying saves nothing";
}

TEST_P(Stickers, ADraggedStickerStaysOnThePreviewAndGoesWhereItWasLeftOnceApplied) {
    StartInTown();
    OpenBanner();
    const auto preview = [] { return StickerManager::Instance()->PreviewStickers().at(1); };
    const auto banner = [] { return StickerManager::Instance()->PlacedStickers().at(1); };
    const auto at = [](const Handle<Object>& sticker) { return Widget::Of(*sticker).AnchoredPosition(); };
    const Vec2 was = at(banner());
    ASSERT_EQ(at(preview()), was) << "the preview starts as the banner is";

    // A short drag moves it along; the banner waits for Apply.
    Drag(*preview(), {60, -30});
    const Vec2 moved = at(preview());
    // The bounds are a third of the 60 and 30 pixels dragged, since screen pixels and the widget's
    // own units need not match.
    EXPECT_GT(moved.x, was.x + 20);
    EXPECT_LT(moved.y, was.y - 10);
    EXPECT_EQ(at(banner()), was);
    Tap("Banner/Window/Buttons/Apply");
    EXPECT_EQ(at(banner()), moved);

    // Dragged far past the edge, it stops at the edge of the preview.
    Drag(*preview(), {900, 0});
    // Positions count from the middle of the parent, so the limit is half its width: 200 for a
    // parent 400 wide.
    const float edge = Widget::Of(*preview()->Parent()).LocalRect().Size().x / 2;
    EXPECT_NEAR(at(preview()).x, edge, 0.01f);
    Tap("Banner/Window/Buttons/Apply");
    const Vec2 left = at(banner());
    CloseBanner();
    Pause();
    Tap("Pause/Save");

    Restart();
    // The position was copied before the restart, and the sticker is looked up again here because
    // the old objects belong to the earlier run.
    ReachTown();
    EXPECT_EQ(at(banner()), left) << "kept after a restart";
}

INSTANTIATE_TEST_SUITE_P(, Stickers, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
