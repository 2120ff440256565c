/*
 * Goes through the exclusive store's tabs, unlocks, delivered items and stall themes, by touch and
 * on the desktop. A purchase is followed from the store's window to its effect, which is an object
 * in the town for an unlock and a delivery order for an item. Restarts then show what the save
 * keeps. OpenStore starts with the phone put away and CloseStore leaves it so, which lets the
 * tests chain them.
 */
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/platform/Preferences.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "support/Playthrough.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

/// The exclusive store of the phone, by touch or by keyboard and mouse.
class ExclusiveStore : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ExclusiveStore() { options.touch = GetParam(); }

    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    // A path that finds no object counts as not shown.
    static bool Shown(std::string_view path) {
        const Object* object = World::Current().FindObject(path);
        return object && object->IsActive();
    }
    // Counts one for each delivered piece; orders without an item are passed over before the id is
    // read.
    static int Ordered(std::string_view itemID) {
        const auto& orders = DeliverySystem::Instance()->Orders();
        return static_cast<int>(std::ranges::count_if(
            orders, [itemID](const auto& order) { return order->item && order->item->ItemID() == itemID; }));
    }
    void OpenStore(std::string_view tab) {
        Do(GetParam() ? "tap Phone Button" : "key tab");
        Do("wait 0.8");
        Tap("Icons/Store");
        Tap(fmt::format("Exclusive Store/Window/Tabs/{}", tab));
    }
    void CloseStore() {
        Tap("Exclusive Store/Window/Close");
        Do(GetParam() ? "tap Phone/Put Away" : "key tab");
        Do("wait 0.8");
    }
};

TEST_P(ExclusiveStore, ItsTabsShowOnePanelEachClosingSavesAndItOpensAgainOnTheTabItWasLeftOn) {
    StartInTown();
    // Lists every open panel and every lit tab in one string, so that a single comparison also
    // proves the others closed. With Themes chosen it gives "Themes Themes-lit "; a showcase left
    // open would put "Showcase " in front.
    const auto shownTabs = [] {
        std::string shown;
        for (const char* tab : {"Showcase", "Unlocks", "Themes", "Crates"}) {
            if (Shown(fmt::format("Exclusive Store/Window/{}", tab))) shown += fmt::format("{} ", tab);
            if (Shown(fmt::format("Exclusive Store/Window/Tabs/{}/Selected", tab)))
                shown += fmt::format("{}-lit ", tab);
        }
        return shown;
    };
    OpenStore("Showcase");
    EXPECT_EQ(shownTabs(), "Showcase Showcase-lit ");
    Tap("Exclusive Store/Window/Tabs/Themes");
    EXPECT_EQ(shownTabs(), "Themes Themes-lit ");
    Tap("Exclusive Store/Window/Tabs/Themes");
    EXPECT_EQ(shownTabs(), "Themes Themes-lit ") << "the shown tab chosen again stays";

    // Makes a save due, so that closing the store has something to write. The preferences are
    // finished before the flag is read, so that a write still under way does not blur the result.
    Save().MarkSaveIsRequired();
    Tap("Exclusive Store/Window/Close");
    The<Preferences>().Finish();
    EXPECT_FALSE(Save().IsSaveRequired());
    // Only the store was closed and the phone is still out, so its icon can be tapped at once.
    Tap("Icons/Store");
    EXPECT_EQ(shownTabs(), "Themes Themes-lit ");
}

TEST_P(ExclusiveStore, AnUnlockForExactlyItsPricePutsUpItsLightsAtOnceAndOneKpShortBuysNothing) {
    // The price is 1500: 1499 buys nothing and stays whole, and the second try with 1500 leaves 0.
    StartInTown([](LiveData& save) { save.money = 1499; });
    // The lights must be off at first, or their showing later would prove nothing.
    ASSERT_FALSE(Shown("Fairy Lights/Lights"));
    OpenStore("Unlocks");
    Tap("Fairy Lights/Buy");
    EXPECT_EQ(Money(), 1499);
    EXPECT_TRUE(Save().buyableUnlockedList.empty());
    CloseStore();

    Restart();
    PrepareTownSave([](LiveData& save) { save.money = 1500; });
    ReachTown();
    OpenStore("Unlocks");
    Tap("Fairy Lights/Buy");
    EXPECT_EQ(Money(), 0);
    // The purchase is presented first, and its Claim button has to be there before it can be
    // tapped.
    Do("wait 1.5");
    EXPECT_TRUE(Sees("Fairy Lights"));
    Tap("Claim");
    EXPECT_TRUE(Shown("Exclusive Store/Window/Unlocks/Content/Fairy Lights/Sold Out"));
    CloseStore();
    EXPECT_TRUE(Shown("Fairy Lights/Lights")) << "the switch follows the purchase at once";

    // No save is made by hand, so the unlock has to be stored by the purchase or by closing the
    // store.
    Restart();
    ReachTown();
    EXPECT_TRUE(Shown("Fairy Lights/Lights"));
    EXPECT_FALSE(Shown("Fish Statue/Statue"));
    // The fairy lights are kept under the id "0", and nothing else may be unlocked with them.
    EXPECT_EQ(Save().buyableUnlockedList, std::vector<std::string>{"0"});
}

TEST_P(ExclusiveStore, TheLuckyCatIsDeliveredEachTimeAndUnlocksNothing) {
    // Enough for exactly two cats at 200 each.
    StartInTown([](LiveData& save) { save.money = 400; });
    OpenStore("Unlocks");
    // Scrolls the list, as the cat stands further along than the fairy lights.
    Do("drag 640 150 640 600");
    Do("wait 0.5");
    // The second round shows that the cat does not sell out as an unlock does. Each purchase is
    // claimed before the next one is tapped.
    for (int purchase = 0; purchase < 2; ++purchase) {
        Tap("Lucky Cat/Buy");
        Do("wait 1.5");
        Tap("Claim");
    }
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Ordered("cat-statue"), 2);
    EXPECT_TRUE(Save().buyableUnlockedList.empty());
    EXPECT_FALSE(Shown("Fairy Lights/Lights")) << "an item is no unlock, not even the first";
}

TEST_P(ExclusiveStore, EachThemeDressesTheStallAndTheChoiceOutlastsARestart) {
    StartInTown();
    // The name of the canopy's last child stands for the look the tent wears; it is empty when
    // there is no canopy or nothing on it.
    const auto canopyModel = [] {
        const Object* canopy = World::Current().FindObject("Tent/Canopy");
        return canopy && !canopy->Children().empty() ? canopy->Children().back()->Name() : std::string{};
    };
    OpenStore("Themes");
    EXPECT_TRUE(Shown("Exclusive Store/Window/Themes/Content/Default/In Use"));
    Tap("Themes/Content/Padang/Use");
    EXPECT_TRUE(Shown("Exclusive Store/Window/Themes/Content/Padang/In Use"));
    EXPECT_FALSE(Shown("Exclusive Store/Window/Themes/Content/Default/In Use"));
    EXPECT_EQ(CosmeticSystem::Instance()->CurrentUsedTheme, CosmeticTheme::Padang);
    // Kept as a copy, to be compared with the look after the change back.
    const std::string padang = canopyModel();
    Tap("Themes/Content/Default/Use");
    EXPECT_NE(canopyModel(), padang) << "going back to the classic look dresses the tent again";
    // Ends on a theme other than the default, so that the restart below cannot pass by falling
    // back to it.
    Tap("Themes/Content/Jepang/Use");
    CloseStore();
    EXPECT_TRUE(Shown("Tent/Canopy/Ornament"));
    Pause();
    Tap("Pause/Save");

    Restart();
    ReachTown();
    EXPECT_EQ(CosmeticSystem::Instance()->CurrentUsedTheme, CosmeticTheme::Jepang);
    // The ornament is looked for in the town before the store is opened, so the stall must be
    // dressed on loading and not by the window.
    EXPECT_TRUE(Shown("Tent/Canopy/Ornament"));
    OpenStore("Themes");
    EXPECT_TRUE(Shown("Exclusive Store/Window/Themes/Content/Jepang/In Use"));
}

INSTANTIATE_TEST_SUITE_P(, ExclusiveStore, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
