/*
 * Launches the game from prepared saves and checks the manager that holds wallets, music, input
 * modes and loading. Most tests store a save, launch a scene and then act through the manager,
 * comparing its state with events, texts on screen or the save written back. The order counts,
 * since a save is read when the game scene loads and later changes to it would not be seen. Some
 * launch without a scene, so as to put load and save steps in place before loading begins.
 */
#include "app/SaveTables.h"
#include "core/game/CooldownManager.h"
#include "core/game/GameInputManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "support/FakePlayer.h"
#include "support/SavedGameTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;

using GameScene = SavedGameTest;

TEST_F(GameScene, LoadsWalletsThenManagersAndThenTellsThoseWhoWait) {
    PlayerData_Storage stored = GameWith(-5);
    stored.moneyMp = -3;
    Store(stored);
    Launch("");
    std::vector<std::string> order;
    // Each entry records whether loading had finished at that moment. Taking any arguments lets
    // one note serve both as a load step and as a waiter.
    const auto note = [&](const char* what) {
        return [&order, what](auto&...) {
            order.push_back(fmt::format("{} {}", what, Game().IsFinishLoading()));
        };
    };
    The<LoadOrder>() = {.steps = {note("step")}, .onceLoaded = {note("late step")}};
    The<Scenes>().LoadNow("Game");
    GameManager::WaitUntilInitialize(&roles, note("waiter"));
    {
        // The owner dies before the frames run, so its callback must never be called.
        const Lifetime gone;
        GameManager::WaitUntilInitialize(&gone, note("gone"));
    }
    RunFrames(2);
    // No frame follows, so a waiter that comes after loading has to be answered at once.
    GameManager::WaitUntilInitialize(&roles, note("latecomer"));

    EXPECT_THAT(order, ElementsAre("step false", "late step true", "waiter true", "latecomer true"));
    // The wallets differ: a stored -5 of Kp comes up as 0, while -3 crystals stay owed. Neither
    // may leave the save marked as needing to be written.
    EXPECT_EQ(Kp(), 0);
    EXPECT_EQ(Game().GetCurrency(MoneyType::Crystal), -3);
    EXPECT_FALSE(Save().IsSaveRequired());
}

TEST_F(GameScene, ASceneWithoutAGameManagerGetsNoneFromThoseWhoWaitForTheSave) {
    Store(GameWith(40));
    Launch("Lobby");
    bool called = false;
    GameManager::WaitUntilInitialize(&roles, [&] { called = true; });
    RunFrames(3);
    // Waiting must not bring a manager into being, though asking for an instance elsewhere can.
    EXPECT_FALSE(GameManager::Existing()) << "one made here would load the save and save over it";
    EXPECT_FALSE(called);

    Enter("Game");
    bool calledInGame = false;
    GameManager::WaitUntilInitialize(&roles, [&] { calledInGame = true; });
    RunFrames(2);
    EXPECT_TRUE(calledInGame);
    EXPECT_EQ(Kp(), 40);
}

TEST_F(GameScene, PaysWhatTheWalletHolds) {
    Store(GameWith(106));
    Launch("Game");
    std::vector<int> spent;
    Game().onMoneySpent.Add(&roles, [&](int amount) { spent.push_back(amount); });

    // More than the 106 held, so it changes nothing and reports nothing.
    Game().AddCurrency(MoneyType::Kp, -107);
    // Halves are reported to the even number: 2.5 as 2 and the 3.5 below as 4. Together they take
    // 6 and leave 100. The 100.5 is then refused although it would round to 100.
    Game().AddCurrency(MoneyType::Kp, -2.5f);
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Kp, 3.5f));
    EXPECT_FALSE(Game().ReduceCurrency(MoneyType::Kp, 100.5f));
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Kp, 100));
    // Goes to -6 because the option allows it. Crystals do not reach the event, which is why the
    // list of amounts ends with 100.
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Crystal, 6, {.canGoNegative = true}));

    EXPECT_THAT(spent, ElementsAre(2, 4, 100));
    EXPECT_EQ(Kp(), 0);
    EXPECT_EQ(Game().GetCurrency(MoneyType::Crystal), -6);
}

TEST_F(GameScene, APurchaseSaysWhatIsLacking) {
    // The first case lacks everything and must name the level, the second has the level and must
    // name the rank, and the third lacks money alone. The order of the checks thus shows in the
    // text.
    const std::pair<Cost, const char*> cases[] = {
        {{.buyPrice = 1, .levelRequiredToBuy = 2, .businessRankReqToBuy = 2}, "popup-level-not-enough"},
        {{.buyPrice = 1, .levelRequiredToBuy = 1, .businessRankReqToBuy = 2},
         "popup-business-rank-not-enough"},
        {{.buyPrice = 1, .levelRequiredToBuy = 1, .businessRankReqToBuy = 1}, "popup-no-money"},
    };
    for (const auto& [cost, textID] : cases) {
        // A new launch for each case keeps an earlier popup from answering for a later one.
        Launch("Game", "    - {from: Managers/PopupTextManager}");
        EXPECT_FALSE(
            Game().ReduceCurrency(cost, {.usePopupLevelNotEnough = true, .usePopupIfNotEnoughMoney = true}));
        RunSeconds(1);
        EXPECT_TRUE(ShowsText(textID)) << textID;
    }
}

TEST_F(GameScene, AGainShowsTheAmountAndNotTheBalance) {
    Store(GameWith(100));
    Launch("Game", "    - {from: Managers/PopupTextManager}");
    // The balance becomes 137, so the two texts tell the gain from the total.
    Game().AddCurrency(MoneyType::Kp, 37, {.usePopup = true});
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("37"));
    EXPECT_FALSE(Shows("137"));
}

TEST_F(GameScene, FormatsEachCurrency) {
    Store(GameWith(1234.5f));
    Launch("Game");
    const auto named = [](MoneyType type, float amount) {
        return Game().GetFormattedCurrency(type, amount, {.includeCurrencyName = true});
    };
    // The special amount stands for what the wallet holds, here 1234.5. Kp keeps two decimals
    // unless told to round, crystals go to whole numbers, and a coin shows no name even when one
    // is asked for.
    EXPECT_EQ(named(MoneyType::Kp, GameManager::kBalance), "<sprite=\"Uang\" index=0>1,234.50");
    EXPECT_EQ(named(MoneyType::Crystal, 12.7f), "<sprite=\"Diamond\" index=0>13");
    EXPECT_EQ(named(MoneyType::Ticket, 2), "2 Tickets");
    EXPECT_EQ(named(MoneyType::Coin, 2), "2");
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::Kp, 9.2f, {.roundToNoDecimals = true}), "9");
}

TEST_F(GameScene, TheMusicFollowsTheAreaAndTheNightUnlessOverridden) {
    // Waits until a cross-fade is over and then strings together the names of all audible tunes.
    // Two at once would give a longer text and fail the comparison.
    const auto heard = [this] {
        RunSeconds(1.5f);
        std::string tunes;
        for (const Handle<AudioSource> source : world->FindAll<AudioSource>()) {
            if (source->Clip() && source->IsPlaying() && source->volume > 0) tunes += source->Clip()->Id();
        }
        return tunes;
    };
    // A yard without a clock has no music of its own.
    Launch("",
           "    - {from: Managers/DayNightManager}\n- Scene: Yard\n  objects:\n    - {from: "
           "Managers/GameManager}\n");
    The<LoadOrder>() = MakeLoadOrder();
    Enter("Yard");
    EXPECT_EQ(heard(), "");
    Enter("Game");
    EXPECT_EQ(heard(), "Day Theme");

    Game().EnterBGMArea(BGMAreaEnum::NoBGM);
    // Leaving an area that was not entered last must not end the silence. The night falls
    // meanwhile and is remembered, so its tune comes up when the silent area is left.
    Game().ExitBGMArea(BGMAreaEnum::Rumah);
    Game().SetNight(true);
    EXPECT_EQ(heard(), "");
    Game().ExitBGMArea(BGMAreaEnum::NoBGM);
    EXPECT_EQ(heard(), "Night Theme");

    // The override holds back only the choice of tune: the night tune that is already playing goes
    // on into the day.
    Game().overrideBGM = true;
    Game().SetNight(false);
    EXPECT_EQ(heard(), "Night Theme");
}

TEST_F(GameScene, InputModesShareOneHoldOnTheHudAndThePlayer) {
    Launch("Game", "    - {from: Managers/GameUIScreensManager}");
    GameInputManager& input = *GameInputManager::Instance();
    // Must exist before the first mode is set, so that it receives the locks.
    FakePlayer player;
    input.SetIsInUIPanel(true);
    input.SetIsInSequenceCutscene(true);
    EXPECT_TRUE(input.IsHUDDisabled());
    // The panel alone leaves the HUD visible but still holds the player with three locks, no
    // matter that two modes had asked for them.
    input.SetIsInSequenceCutscene(false);
    EXPECT_FALSE(input.IsHUDDisabled());
    EXPECT_EQ(player.locks.size(), 3u);
    // Ending a dialogue that was never begun still releases the shared hold, so the player is free
    // while the panel counts as open.
    input.SetIsInDialogueCutscene(false);
    EXPECT_TRUE(player.IsFree() && input.IsInUIPanel());
}

TEST_F(GameScene, CooldownsGoOnFromTheSaveAndRestWhilePausedOrLoading) {
    PlayerData_Storage stored = GameWith(0);
    // One of these has no definition in the scene, and the other has run 1 of its 3 seconds. The
    // third cooldown is defined but not stored, and so counts as done.
    stored.cooldownsList = {{"unknown", 1}, {"nap", 1}};
    Store(stored);
    Launch("", R"(    - CooldownManager:
        cooldowns: [{cooldownID: nap, cooldownDur: 3}, {cooldownID: wash, cooldownDur: 9}])");
    The<LoadOrder>() = MakeLoadOrder();
    The<SaveOrder>() = MakeSaveOrder();
    Enter("Game");
    CooldownManager& cooldowns = *CooldownManager::Existing();
    EXPECT_TRUE(cooldowns.IsCooldownDone("wash"));
    EXPECT_EQ(cooldowns.GetRemainingCooldown("unknown"), -1);

    // Two seconds in a pause and two behind the loading screen must not count. Nap had 2 left, and
    // a single tick of 0.5 brings it to 1.5.
    Time::SetScale(0);
    RunSeconds(2);
    Time::SetScale(1);
    SceneLoadManager::Instance()->TurnOnLoadingScreen({});
    RunSeconds(2);
    EXPECT_EQ(cooldowns.GetRemainingCooldown("nap"), 1.5f) << "only the first tick came";

    SceneLoadManager::Instance()->TurnOffLoadingScreen({});
    RunSeconds(1.7f);
    EXPECT_TRUE(cooldowns.IsCooldownDone("nap"));
    cooldowns.StartCooldown("wash");
    Save().SaveAllData();
    // Saving writes the defined cooldowns in their order and drops the unknown one. Index 1 is
    // wash, whose time is 0 because it has just been started.
    EXPECT_EQ(ToLocalJson(*Stored()).find("unknown"), std::string::npos);
    EXPECT_EQ(Stored()->cooldownsList.at(1).timer, 0);
}

}  // namespace
}  // namespace varuk
