/*
 * Walks through the phone's apps, the stall's screens and the milestone board, and has
 * ExpectFitsEverywhere check the layout at each stop. The order of taps matters, since each one
 * starts from the screen the last one left open. The text passed along names the stop being
 * checked.
 */
#include "core/save/LiveData.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The store, the stall's screens and the milestone board fit in each language and shape.
class StallScreensLayout : public Playthrough {};

TEST_F(StallScreensLayout, EveryTabAndQuestionFits) {
    // The amount picks the dialogs: 100 is too little for the neon sign, which brings up the no
    // money window.
    StartInTown([](LiveData& save) { save.money = 100; });
    Do("key tab");
    Do("wait 0.8");
    ExpectFitsEverywhere("the phone with its new apps");
    Tap("Icons/Decor");
    ExpectFitsEverywhere("the decor app");
    Tap("Decor App/Header/Back");
    Tap("Icons/Store");
    ExpectFitsEverywhere("the showcase");
    Tap("Exclusive Store/Window/Tabs/Unlocks");
    ExpectFitsEverywhere("the unlocks");
    Tap("Exclusive Store/Window/Tabs/Themes");
    ExpectFitsEverywhere("the themes");
    Tap("Exclusive Store/Window/Close");
    Tap("Icons/My Stall");
    ExpectFitsEverywhere("the name tab");
    Tap("Customize/Window/Tabs/Sign Tab");
    ExpectFitsEverywhere("the sign tab");
    Tap("Sign/Content/neon-sign/Face/Buy");
    ExpectFitsEverywhere("no money for a sign");
    Tap("No Money/Window/Buttons/Confirm");
    Tap("Customize/Window/Close");
    // Opening the app afresh returns to the name tab, which holds the Stickers button.
    Tap("Icons/My Stall");
    Tap("Customize/Window/Name/Buttons/Stickers");
    ExpectFitsEverywhere("the banner screen");
    Tap("Stickers/Content/sticker-rice/Buy");
    ExpectFitsEverywhere("a sticker's question");
}

TEST_F(StallScreensLayout, TheMilestoneBoardFits) {
    StartInTown();
    Do("walk Milestone Board");
    // Turns the player to the board before the key press meant to open it.
    Do("face Milestone Board");
    Do("key e");
    Do("wait 0.8");
    ExpectFitsEverywhere("the board");
    Tap("Buttons/Statistics");
    ExpectFitsEverywhere("the statistics");
    // Closed first to get back to the board's own buttons.
    Tap("Stall Statistics/Window/Close");
    Tap("Buttons/Memories");
    ExpectFitsEverywhere("the memories");
}

}  // namespace
}  // namespace varuk
