/*
 * Plays the crate shop, its reveal, the replay reel, the reward videos and the exclusive store
 * through the interface, and compares what the player saw with what the game granted. A typical
 * purchase test writes a save, opens an app on the phone, notes Holdings, buys, and follows the
 * reveal with WatchReveal. The names shown, the growth of Holdings and the money are then checked
 * against the controller's SelectedItems, which holds the latest purchase and so must be read
 * before the next one. Tests on Loot run twice, by touch and by keyboard and mouse, with
 * options.touch choosing the input; the layout test on LootPlay runs once.
 */
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "progression/loot/CaseKit.h"
#include "progression/loot/LootboxController.h"
#include "progression/loot/LootboxSequenceScript.h"
#include "progression/loot/LootboxShop.h"
#include "quests/events/GameEventManager.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// What the player holds of each item: in the bag, and on its way or waiting at the drop area.
std::map<std::string, int> Holdings() {
    // Items with no stock get no entry, which keeps the maps comparable with ones built by
    // counting. Orders add one each: two in the bag and one on its way give 3.
    std::map<std::string, int> held;
    const ItemSlots& bag = InventoryManager::Instance()->ListGlobalBagItem;
    for (const std::string_view id : World::Current().GetContent().Ids(TypeOf<BuildItem>())) {
        if (const int count = bag.GetItemStock(DataManager::GetBuildItemData(id)))
            held[std::string(id)] += count;
    }
    for (const auto& order : DeliverySystem::Instance()->Orders()) ++held[std::string(order->item->ItemID())];
    return held;
}

// What grew between two calls of Holdings, without unchanged items. From {a: 2} to {a: 5, b: 1} it
// gives {a: 3, b: 1}. A count that shrank appears as a negative number, but an id absent from
// `after` is not visited.
std::map<std::string, int> Gained(const std::map<std::string, int>& before,
                                  const std::map<std::string, int>& after) {
    std::map<std::string, int> gained;
    for (const auto& [id, count] : after) {
        const auto had = before.find(id);
        const int more = count - (had == before.end() ? 0 : had->second);
        if (more != 0) gained[id] = more;
    }
    return gained;
}

// Empties the bag and gives it 30 slots, so that room is not what refuses a purchase. The longest
// fixed run of purchases, 1 + 10 + 10 crates, wins 21 items at most one slot each.
void RoomyBagAndMoney(LiveData& save, float money) {
    save.money = money;
    save.maxBagSlot = 30;
    save.globalBagItemsList.clear();
}

/// The crates, played by keyboard and mouse unless a test says otherwise.
class LootPlay : public Playthrough {
protected:
    // Searches inactive objects as well, so the stage can be asked whether it runs even while it
    // is switched off.
    static LootboxSequenceScript& Stage() {
        return *World::Current().FindFirst<LootboxSequenceScript>(Search::IncludeInactive);
    }
    // The controller of the shop that has a screen of its own. The crate shop inside the exclusive
    // store has another, which its test finds by object name.
    static LootboxController& Controller() { return *GenericShopLootboxScript::OfScreen()->Controller(); }
    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    /// What the exclusive store's wallet says of the Kp.
    std::string Wallet() {
        return GetDriver().Find("Exclusive Store/Window/Wallet/Kp/Label").Get<TextLabel>()->Text();
    }

    // `app` is whatever Tap can find, a label such as "Crates" or a path such as "Icons/Store".
    // The phone must be closed beforehand, because Tab toggles it.
    void OpenPhoneApp(std::string_view app) {
        Do(options.touch ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap(app);
        Do("wait 0.6");
    }
    // Any count but 1 means ten. Returns right after the confirmation, with the reveal still to be
    // followed or skipped by the caller.
    void Buy(int count) {
        Tap(count == 1 ? "Open 1" : "Open 10");
        Do("wait 0.4");
        Tap(count == 1 ? "Confirm One/Window/Buttons/Confirm" : "Confirm Ten/Window/Buttons/Confirm");
    }
    /// A purchase that would be refused is refused at its button, without a question about paying.
    void ExpectRefusedUnasked(int count, std::string_view refusal) {
        Tap(count == 1 ? "Open 1" : "Open 10");
        Do("wait 0.5");
        EXPECT_FALSE(GetDriver().Find(count == 1 ? "Confirm One" : "Confirm Ten").IsActive())
            << "asked to pay for what is refused";
        EXPECT_TRUE(Sees(refusal));
        EXPECT_FALSE(Stage().IsRunning());
        Do("wait 3.5");
    }
    /// Follows the reveal until it ends, or until it has shown `skipAfter` wins and is skipped, and gives
    /// the names it showed, one for each crate.
    std::vector<std::string> WatchReveal(int skipAfter = 1000) {
        std::vector<std::string> shown;
        const TextLabel& name = *World::Current().FindObject("Loot Stage/Banner/Card/Name")->Get<TextLabel>();
        const Object& card = *World::Current().FindObject("Loot Stage/Banner/Card");
        // The phone that opened the shop, like every other screen, keeps out of the stage's view.
        const Object& phone = *World::Current().FindObject("Screens and HUD/Screens/Phone");
        // Looked up once: a search of the whole scene in every frame would cost more than the frame.
        const LootboxSequenceScript& stage = Stage();
        bool isPhoneShown = false;
        const auto follow = [&] {
            // Takes a name once per crate, however many frames its card stays up. With no names
            // yet and Index() 0 the first is added; the size is then 1, so nothing more is added
            // until Index() reaches 1.
            if (card.IsActive() && std::ssize(shown) == stage.Index()) shown.push_back(name.Text());
            // Once set it stays set, so a phone seen for a single frame still fails the check
            // after the wait.
            isPhoneShown |= stage.IsRunning() && phone.IsActive();
            // The default of 1000 lies far above the ten crates of the largest purchase, so
            // without an argument the reveal runs to its own end.
            return !stage.IsRunning() || std::ssize(shown) >= skipAfter;
        };
        WaitUntil(follow, 60);
        EXPECT_FALSE(isPhoneShown) << "the phone stood over the reveal";
        // Still running here means that `skipAfter` was reached or the wait ran out. The check
        // follows the input directly, with no wait between, because a skip must take effect at
        // once.
        if (Stage().IsRunning()) {
            Do(options.touch ? "tap Skip" : "key escape");
            EXPECT_FALSE(Stage().IsRunning()) << "a skip ends it at once";
        }
        Do("wait 2");
        return shown;
    }
    // Keeps the order of the crates and any repeats, so that it can be compared directly with what
    // WatchReveal returns.
    static std::vector<std::string> Names(const std::vector<RewardData>& rewards) {
        std::vector<std::string> names;
        for (const RewardData& reward : rewards) names.push_back(reward.nameFinal());
        return names;
    }
    // Counts by RewardID, which has to match the item ids that Holdings uses as keys. Two wins of
    // one item become a single entry of 2.
    static std::map<std::string, int> Counted(const std::vector<RewardData>& rewards) {
        std::map<std::string, int> counted;
        for (const RewardData& reward : rewards) ++counted[reward.RewardID];
        return counted;
    }
};

/// By touch, and by keyboard and mouse.
class Loot : public LootPlay, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, so the input is chosen before the test body starts the game.
    Loot() { options.touch = GetParam(); }
};

// The money runs 1500, 1380 after one Decor crate at 120, then 780 and 180 after two lots of ten
// Kitchen crates at 600 each.
TEST_P(Loot, OneAndTenSpinsWatchedOrSkippedGiveExactlyWhatTheRevealShows) {
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 1500); });
    OpenPhoneApp("Crates");
    EXPECT_TRUE(Sees("Decor Crate"));

    // Taken anew before each purchase, so that the difference holds the wins of that purchase
    // alone.
    auto before = Holdings();
    Buy(1);
    const std::vector<std::string> one = WatchReveal();
    ASSERT_EQ(Controller().SelectedItems().size(), 1u);
    EXPECT_EQ(one, Names(Controller().SelectedItems())) << "the crate showed the win";
    EXPECT_EQ(Gained(before, Holdings()), Counted(Controller().SelectedItems()));
    EXPECT_FLOAT_EQ(Money(), 1500 - 120);
    EXPECT_TRUE(Sees("Lucky Crates")) << "back in the shop";
    EXPECT_EQ(Time::Scale(), 0) << "which pauses the game";

    Tap("Kitchen");
    Do("wait 0.3");
    before = Holdings();
    Buy(10);
    const std::vector<std::string> skipped = WatchReveal(3);
    // An ASSERT, since taking the first three names below needs a list at least that long.
    ASSERT_EQ(Controller().SelectedItems().size(), 10u);
    const std::vector<std::string> drawn = Names(Controller().SelectedItems());
    // All ten wins are drawn before the reveal shows them. The skip cuts short the showing, so the
    // three names seen must be the first three drawn.
    EXPECT_EQ(skipped, std::vector(drawn.begin(), drawn.begin() + 3)) << "each crate showed its own win";
    EXPECT_EQ(Gained(before, Holdings()), Counted(Controller().SelectedItems())) << "a skip keeps every win";
    EXPECT_FLOAT_EQ(Money(), 1500 - 120 - 600);
    EXPECT_FALSE(Stage().SpawnedItem()) << "no copy is left on the stage";

    before = Holdings();
    Buy(10);
    const std::vector<std::string> ten = WatchReveal();
    EXPECT_EQ(ten, Names(Controller().SelectedItems()));
    EXPECT_EQ(Gained(before, Holdings()), Counted(Controller().SelectedItems()));
    EXPECT_FLOAT_EQ(Money(), 180);

    // Ten Kitchen crates cost 600, so the remaining 180 must be refused before the confirmation
    // opens.
    ExpectRefusedUnasked(10, "Not enough money");
    EXPECT_FLOAT_EQ(Money(), 180) << "180 Kp do not buy ten";

    // Closed, the shop goes back to the phone that opened it.
    Do(options.touch ? "tap Lootbox Shop/Window/Close" : "key escape");
    Do("wait 0.6");
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("phone"));
}

TEST_P(Loot, WinningsThatComeByDeliveryAreSavedBeforeTheRevealEnds) {
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 20000); });
    OpenPhoneApp("Crates");
    // Big pieces are rare: buy until some are on the way.
    std::map<std::string, int> ordered;
    // Drawing is random, so the number of rounds is bounded. Ten Decor crates cost 1200, and eight
    // rounds come to 9600, which the 20000 in the save covers.
    for (int round = 0; round < 8 && ordered.empty(); ++round) {
        Buy(10);
        Do("wait 1");
        ASSERT_TRUE(Stage().IsRunning());
        for (const RewardData& reward : Controller().SelectedItems())
            if (reward.RewardType == RewardTypeEnum::SiLambat) ++ordered[reward.RewardID];
        // Skips to the end of a round without deliveries so that the shop is free for the next
        // purchase. A round that has some leaves the loop with its reveal still running, which is
        // the state the restart needs.
        if (ordered.empty()) WatchReveal(1);
    }
    ASSERT_FALSE(ordered.empty());
    // Restarts in the middle of the reveal and without the pause menu's save. Whatever comes back
    // must have been saved by the purchase itself.
    Restart();
    ReachTown();
    std::map<std::string, int> waiting;
    for (const auto& order : DeliverySystem::Instance()->Orders())
        if (order->deliveryTime == 99) ++waiting[std::string(order->item->ItemID())];
    EXPECT_EQ(waiting, ordered);
}

TEST_P(Loot, TenCratesNeedTenFreeSlotsInTheBag) {
    StartInTown([](LiveData& save) {
        RoomyBagAndMoney(save, 5000);
        // Three of twelve slots are taken, which leaves nine: one too few for ten crates, but
        // enough for one.
        save.maxBagSlot = 12;
        for (int slot = 0; slot < 3; ++slot)
            save.globalBagItemsList.push_back({.ItemID = "gas-bottle", .ItemSlot = slot});
    });
    OpenPhoneApp("Crates");
    // The 5000 Kp would pay for ten, so the refusal can come from the bag alone.
    ExpectRefusedUnasked(10, "Your bag is full");
    EXPECT_FLOAT_EQ(Money(), 5000);
    Buy(1);
    Do("wait 0.5");
    EXPECT_TRUE(Stage().IsRunning());
    WatchReveal();
    EXPECT_FLOAT_EQ(Money(), 5000 - 120);
}

TEST_P(Loot, AVideoOpensTheChosenCrateForFree) {
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 200); });
    OpenPhoneApp("Crates");
    // The shop opens on the Decor crate. Choosing another one first shows that the video follows
    // the choice and not the default.
    Tap("Kitchen");
    Do("wait 0.3");
    const auto before = Holdings();
    Tap("Free crate for a video");
    // Long enough for the video to play out. The reveal then starts without a confirmation, so Buy
    // is not used here.
    Do("wait 6.5");
    ASSERT_TRUE(Stage().IsRunning());
    EXPECT_EQ(Controller().caseConfig->Id(), "pantry-crate") << "the case chosen when the video ends";
    const std::vector<std::string> shown = WatchReveal();
    EXPECT_EQ(shown, Names(Controller().SelectedItems()));
    EXPECT_EQ(Gained(before, Holdings()), Counted(Controller().SelectedItems()));
    EXPECT_FLOAT_EQ(Money(), 200) << "the free spin costs nothing, though the money would cover it";
}

TEST_P(Loot, APlayerWithNothingEarnsMoneyAndAQuietDayFromVideos) {
    StartInTown([](LiveData& save) {
        save.money = 0;
        // One short of the six videos that raise the level, so a single video shows both the
        // payment and the step up.
        save.adProgress = 5;
    });
    OpenPhoneApp("Videos");
    EXPECT_TRUE(Sees("152")) << "the first video pays 152 Kp";
    Tap("Money/Body/Watch");
    Do("wait 6.5");
    EXPECT_FLOAT_EQ(Money(), 152) << "the offer made before the video is paid";
    EXPECT_TRUE(Sees("152")) << "on the reward screen";
    // The button of the reward screen does not have to be there as soon as the money is, so it is
    // waited for before the tap.
    WaitUntil([this] { return Sees("Nice!"); }, 5);
    Tap("Nice!");
    Do("wait 0.5");
    EXPECT_EQ(OfflineDataManager::Instance()->adLevel, 1) << "the sixth video raises the level";
    // The offer rises with the level: 152 was paid at the old level, and the next video is offered
    // at 156.
    EXPECT_TRUE(Sees("156"));

    Tap("Money/Body/Watch");
    Do("wait 1");
    // Closes the video after about a second, well before the 6.5 the other videos are given, so
    // the money must stay at 152.
    Tap("Spot/Close");
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(Money(), 152) << "a video closed early pays nothing";

    GameEventManager& incidents = *GameEventManager::Instance();
    // Checked before the video as well; otherwise a day that was quiet from the start would pass
    // for a reward.
    EXPECT_FALSE(incidents.IsEventCurrentlyDisable());
    Tap("Quiet Day/Body/Watch");
    Do("wait 6.5");
    EXPECT_TRUE(incidents.IsEventCurrentlyDisable());
    EXPECT_TRUE(Sees("Quiet until tomorrow"));
}

/// The reel replays the last purchase of the shown crate: it stops on each win in turn under the cursor, the
/// claim panel names it, and the last waits for its button. It grants nothing more.
TEST_P(Loot, TheReelReplaysTheLastWinsOneByOneAndGivesNothingMore) {
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 1500); });
    OpenPhoneApp("Crates");
    const Object& shop = Controller().GetObject();
    const Button& replay = *shop.Find("Window/Body/Main/Buttons/Extras/Replay")->Get<Button>();
    EXPECT_FALSE(replay.IsInteractable()) << "nothing bought yet, nothing to replay";

    Buy(10);
    // One name is enough here. The skip leaves all ten wins in SelectedItems for the reel to
    // replay.
    WatchReveal(1);
    ASSERT_TRUE(replay.IsInteractable());
    // Taken after the purchase has been granted, so anything gained from here on could only come
    // from the replay.
    const auto before = Holdings();
    Tap("Replay wins");
    EXPECT_FALSE(Sees("Open 1")) << "no buying while the reel spins";

    const Object& panel = *shop.Find("Claim");
    const ClaimPanel& claim = *panel.Get<ClaimPanel>();
    const Object& claimButton = *shop.Find("Claim/Card/Claim");
    const TextLabel& name = *shop.Find("Claim/Card/Name")->Get<TextLabel>();
    Widget& reel = *shop.Find("Window/Body/Main/Preview/Reel")->Get<Widget>();
    const Object& strip = *shop.Find("Window/Body/Main/Preview/Reel/Strip");
    // The name on the card under the middle of the reel.
    const auto underCursor = [&] {
        const Vec2 middle = reel.ScreenRect().Center();
        for (Object* card : strip.Children())
            if (Widget::Of(*card).ScreenRect().Contains(middle))
                return card->Get<CaseItemBase>()->GetObject().Find("Name")->Get<TextLabel>()->Text();
        return std::string();
    };
    std::vector<std::string> shown;
    std::vector<std::string> stoppedOn;
    bool wasOpen = false;
    // The next spin starts from the beginning as the panel opens: what stood under the cursor a frame before.
    std::string lastUnderCursor;
    // Runs on each poll and records a win only when the panel turns from closed to open. A panel
    // that stays open for many frames therefore counts once.
    WaitUntil(
        [&] {
            if (claim.IsOpen() && !wasOpen) {
                std::string text = name.Text();
                // The panel may show the name in bold. The opening tag is three characters long
                // and is cut off, since the names from SelectedItems are plain.
                if (text.starts_with("<b>")) text.erase(0, 3);
                shown.push_back(text);
                stoppedOn.push_back(lastUnderCursor);
            }
            wasOpen = claim.IsOpen();
            // Updated after the check above, so that on the frame the panel opens it still holds
            // the card of the frame before.
            lastUnderCursor = underCursor();
            // The claim button is active only at the last win, which makes it the sign that the
            // replay is over. The panel alone would end the wait at the first win.
            return claimButton.IsActive() && claim.IsOpen();
        },
        40);
    const std::vector<std::string> won = Names(Controller().SelectedItems());
    EXPECT_EQ(shown, won) << "each win in the order of the crates";
    EXPECT_EQ(stoppedOn, won) << "the reel stopped on each";
    EXPECT_EQ(Gained(before, Holdings()), (std::map<std::string, int>{}));
    // Ten Decor crates cost 1200, which leaves 300. The replay must not charge again.
    EXPECT_FLOAT_EQ(Money(), 1500 - 1200);

    Do("wait 0.5");
    // The shapes and the languages are the same by touch.
    if (!options.touch) ExpectFitsEverywhere("the reel's claim panel");
    Tap("Nice!");
    EXPECT_FALSE(panel.IsActive());
    EXPECT_TRUE(Sees("Open 1"));
    // During the replay the strip carries the reel's cards; after the claim it must be back to one
    // card for each filler item of the crate.
    EXPECT_EQ(strip.Children().size(), Controller().caseConfig->fillerItems.size())
        << "the preview row again";
    Do("key escape");
    Do("wait 0.6");
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsOpen("lootbox-shop")) << "escape closes the shop again";

    Tap("Crates");
    Do("wait 0.6");
    // The same button is asked after closing and reopening the shop: the wins can still be
    // replayed while their own crate is shown.
    EXPECT_TRUE(replay.IsInteractable());
    Tap("Kitchen");
    EXPECT_FALSE(replay.IsInteractable()) << "the wins were of the other crate";
}

// The shapes and the languages are the same by touch.
TEST_F(LootPlay, TheScreensAndTheRevealFitEveryLanguageAndShape) {
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 500); });
    OpenPhoneApp("Crates");
    ExpectFitsEverywhere("the crate shop");
    Tap("Contents");
    Do("wait 0.5");
    ExpectFitsEverywhere("the contents");
    // Every reward of the crate has a card of its own in the list, none on top of another.
    const auto cards = World::Current().FindObject("Contents/Window/List")->GetAllInChildren<CaseItemBase>();
    // A set keeps equal corners once, so overlapping cards make it smaller than the list.
    // Positions are cut to whole numbers: cards at (10.2, 40.7) and (10.9, 40.1) both count as
    // (10, 40).
    std::set<std::pair<int, int>> corners;
    for (const auto& card : cards) {
        const Rect at = card->Get<Widget>()->ScreenRect();
        corners.insert({static_cast<int>(at.min.x), static_cast<int>(at.min.y)});
    }
    // The rewards are spread over the probability groups, so the expected number of cards is the
    // sum of the group sizes.
    std::size_t rewards = 0;
    for (const ProbabilityGroup& group : Controller().caseConfig->probabilityGroups)
        rewards += group.items.size();
    EXPECT_EQ(cards.size(), rewards);
    EXPECT_EQ(corners.size(), cards.size()) << "cards lie on top of each other";
    Tap("Contents/Window/Close");
    Do("wait 0.5");
    Tap("Open 1");
    Do("wait 0.4");
    ExpectFitsEverywhere("the confirmation");
    Tap("Confirm One/Window/Buttons/Confirm");
    // Waits for the first card, since the layout check would otherwise measure a stage that has no
    // name or banner on it yet.
    WaitUntil([] { return World::Current().FindObject("Loot Stage/Banner/Card")->IsActive(); }, 10);
    ExpectFitsEverywhere("the reveal");
    // Lets the reveal finish, so that the escape below closes the shop and leads back to the
    // phone, where the videos are opened.
    WatchReveal();
    Do("key escape");
    Do("wait 0.6");
    Tap("Videos");
    Do("wait 0.6");
    ExpectFitsEverywhere("the videos");
}

TEST_P(Loot, APlayerWithNoMoneyAndNoStockEarnsEnoughFromAVideoToStockUpAgain) {
    // Clears every source of stock, the table, the cooler, the hands and the bag, so that the
    // video is the only way to go on.
    StartInTown([](LiveData& save) {
        RoomyBagAndMoney(save, 0);
        save.cookingSystemData = {.currentNasi = 0, .currentTombi = 0, .currentLalap = 0};
        save.storageUpgradeData.currentStorageBoxCapacity = 0;
        save.handItemsList.clear();
    });
    OpenPhoneApp("Videos");
    Tap("Money/Body/Watch");
    Do("wait 6.5");
    WaitUntil([this] { return Sees("Nice!"); }, 5);
    Tap("Nice!");
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(Money(), 152);

    // Fish and rice for a day's first plates, on the phone.
    Tap("Videos/Window/Close");
    Do("wait 0.5");
    Tap("Groceries");
    Do("tap fish-pack/Stepper/Buttons/More");
    Tap("Groceries App/Tabs/Beras");
    Do("tap rice-sack/Stepper/Buttons/More");
    Tap("Header/Right/Cart");
    Tap("Pay");
    Tap("Buy it");
    // One pack of fish and one sack of rice cost 90 together, which leaves 62 of the 152 Kp
    // earned.
    EXPECT_FLOAT_EQ(Money(), 152 - 50 - 40);
    std::map<std::string, int> ordered;
    for (const auto& order : DeliverySystem::Instance()->Orders())
        ++ordered[std::string(order->item->ItemID())];
    // Compares the whole map, so an extra order or a doubled one fails as surely as a lacking one.
    EXPECT_EQ(ordered, (std::map<std::string, int>{{"fish-pack", 1}, {"rice-sack", 1}}));
}

TEST_P(Loot, TheExclusiveStoreOpensTheCrateShopInsideItAndGetsItBackAfterTheReveal) {
    // A single Decor crate costs 120, so 119 is the largest whole amount that must still be
    // refused.
    StartInTown([](LiveData& save) { RoomyBagAndMoney(save, 119); });
    OpenPhoneApp("Icons/Store");
    Tap("Exclusive Store/Window/Tabs/Crates");
    Tap("Open the crate shop");
    Do("wait 0.6");
    EXPECT_TRUE(Sees("Decor Crate"));
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("exclusive")) << "it opened in a screen of its own";

    // One Kp short buys nothing.
    ExpectRefusedUnasked(1, "Not enough money");
    EXPECT_FLOAT_EQ(Money(), 119);
    EXPECT_EQ(Wallet(), "119");
    Tap("Crate Shop/Window/Close");
    Do("wait 0.6");
    EXPECT_FALSE(Sees("Decor Crate"));
    EXPECT_TRUE(Sees("Open the crate shop")) << "closing the crates leaves the store open";
    Tap("Exclusive Store/Window/Close");
    Do(options.touch ? "tap Phone/Put Away" : "key tab");
    Do("wait 0.8");

    Restart();
    // The second half needs a new balance. The save is changed after the restart and before
    // ReachTown, so that the town loads with exactly 120 Kp.
    PrepareTownSave([](LiveData& save) { RoomyBagAndMoney(save, 120); });
    ReachTown();
    OpenPhoneApp("Icons/Store");
    Tap("Exclusive Store/Window/Tabs/Crates");
    Tap("Open the crate shop");
    Do("wait 0.6");
    const auto before = Holdings();
    Buy(1);
    // This shop lives inside the store, so its controller is taken from the "Crate Shop" object
    // and not from Controller().
    const auto& controller = *World::Current().FindObject("Crate Shop")->Get<LootboxController>();
    const std::vector<std::string> shown = WatchReveal();
    ASSERT_EQ(controller.SelectedItems().size(), 1u);
    EXPECT_EQ(shown, Names(controller.SelectedItems()));
    EXPECT_EQ(Gained(before, Holdings()), Counted(controller.SelectedItems()));
    EXPECT_FLOAT_EQ(Money(), 0);
    EXPECT_EQ(Wallet(), "0") << "the wallet follows the payment";
    EXPECT_TRUE(Sees("Decor Crate")) << "back in the crate shop, inside the store";
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("exclusive"));
}

// Bool() supplies false and true, so each TEST_P above runs once as "Desktop" and once as "Touch".
INSTANTIATE_TEST_SUITE_P(, Loot, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
