#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "progression/customize/StickerManager.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The banner screen's stickers, by touch or by keyboard and mouse.
class Stickers : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Stickers() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static bool OnBanner(int id) { return StickerManager::Instance()->PlacedStickers().contains(id); }
    void OpenBanner() {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/My Stall");
        Tap("Customize/Window/Name/Buttons/Stickers");
    }
    void CloseBanner() {
        Tap("Banner/Window/Close");
        Do(GetParam() ? "tap Phone/Put Away" : "key tab");
        Do("wait 0.8");
    }
};

TEST_P(Stickers, OnlyAConfirmedPurchaseChargesOnceAndAnAppliedStickerStaysOnTheBannerInBothScenes) {
    StartInTown([](LiveData& save) { save.money = 59; });
    EXPECT_TRUE(OnBanner(1)) << "a new game's stickers are on the banner";
    EXPECT_TRUE(OnBanner(2));
    OpenBanner();
    Tap("Stickers/Content/sticker-rice/Buy");
    EXPECT_TRUE(Sees("Not enough Kp"));
    Tap("No Money/Window/Buttons/Confirm");
    CloseBanner();

    Restart();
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
    Tap("Stickers/Content/sticker-fish/Placed");
    Tap("Banner/Window/Buttons/Apply");
    EXPECT_FALSE(OnBanner(1));
    CloseBanner();
    Pause();
    Tap("Pause/Save");

    Restart();
    ReachMenu();
    EXPECT_TRUE(OnBanner(3)) << "the menu's stall shows the banner's stickers";
    EXPECT_FALSE(OnBanner(1));
    ReachTown();
    EXPECT_TRUE(OnBanner(3));
    EXPECT_TRUE(OnBanner(2));
    EXPECT_FALSE(OnBanner(1));
}

INSTANTIATE_TEST_SUITE_P(, Stickers, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
