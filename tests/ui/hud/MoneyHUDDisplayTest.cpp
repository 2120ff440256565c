/*
 * A saved game with known balances is launched, and the wallet rows are checked to follow changes
 * from Init on and to open with the requested currencies.
 */
#include "support/SavedGameTest.h"
#include "ui/hud/MoneyHUDDisplayScript.h"

namespace varuk {
namespace {

using Wallets = SavedGameTest;

TEST_F(Wallets, FollowTheBalancesAndOpenWithTheRowsAskedFor) {
    PlayerData_Storage stored = GameWith(1500);
    stored.moneyMp = 12;
    Store(stored);
    Launch("Game", "    - {name: Wallets, from: hud/wallets}");
    MoneyHUDDisplayScript& wallets = Find<MoneyHUDDisplayScript>("Wallets");
    // 12 stored and 3 added make 15, which must not show yet.
    Game().AddCurrency(MoneyType::Crystal, 3);
    EXPECT_FALSE(Shows("15")) << "nothing is followed before Init";
    wallets.Init();
    EXPECT_TRUE(Shows("1,500"));
    Game().AddCurrency(MoneyType::Kp, 25);
    EXPECT_TRUE(Shows("1,525"));

    const MoneyType crystal[] = {MoneyType::Crystal};
    // The Kp row was followed until now, yet it is hidden because the list does not name it.
    wallets.AnimOpen(crystal);
    EXPECT_FALSE(Find("Wallets/Kp").IsActiveSelf());
    EXPECT_TRUE(Find("Wallets/Crystal").IsActiveSelf());
    EXPECT_EQ(Find<LanguageText>("Wallets/Crystal/Label").Text(), "15");
}

}  // namespace
}  // namespace varuk
