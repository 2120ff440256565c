/*
 * Types codes into the phone's code screen and judges them by the money paid and the message
 * shown. One scenario runs twice, by touch and on the desktop: a fixed code pays once, near misses
 * are refused, and the code read off the player's flyer pays after a restart.
 */
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/widgets/TextLabel.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

class Codes : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Codes() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static std::string FlyerCode() {
        return World::Current().FindObject("Code Flyer/Code/Text")->Get<TextLabel>()->Text();
    }
    void OpenCodes() {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Codes");
    }
    void Redeem(std::string_view code) {
        Tap("Body/Code");
        Do(fmt::format("type {}", code));
        Tap("Redeem");
        Do("wait 0.5");
    }
    // Taps until no OK is left, so stacked sheets all go; with none open it does nothing.
    void CloseSheets() {
        while (Sees("OK")) Tap("OK");
    }
};

TEST_P(Codes, ACodePaysOnceAndAFriendsCodeIsEachPlayersOwn) {
    StartInTown([](LiveData& save) { save.money = 10; });
    const std::string ownCode = FlyerCode();
    EXPECT_THAT(ownCode, testing::MatchesRegex("WARUNG-[A-Z0-9]{5}"));

    OpenCodes();
    Redeem("TOMBIGORENG");
    // The starting 10 and the code's 150 make 160, and the refused tries below must leave it
    // there.
    EXPECT_FLOAT_EQ(Money(), 160);
    CloseSheets();
    Redeem("TOMBIGORENG");
    EXPECT_TRUE(Sees("already used"));
    CloseSheets();
    Redeem("tombigoreng");
    EXPECT_TRUE(Sees("doesn't exist")) << "codes are told apart by letter case";
    CloseSheets();
    Redeem("friend-code");
    EXPECT_TRUE(Sees("doesn't exist")) << "the template's own name is no code";
    CloseSheets();
    EXPECT_FLOAT_EQ(Money(), 160);

    // Saved before the restart, since the later checks rest on the stored codes and money.
    Do(GetParam() ? "tap Phone/Put Away" : "key tab");
    Do("wait 0.8");
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    EXPECT_EQ(FlyerCode(), ownCode) << "the player's own code is kept";
    OpenCodes();
    Redeem(ownCode);
    // The kept 160 and 100 for the player's own code.
    EXPECT_FLOAT_EQ(Money(), 260);
    CloseSheets();
    Redeem("TOMBIGORENG");
    EXPECT_TRUE(Sees("already used")) << "a restart forgets no code";
}

INSTANTIATE_TEST_SUITE_P(, Codes, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
