/*
 * Plays a minibus trip between two scenes and checks that what the player owns, has ordered or has
 * changed comes through it. Most tests share one shape: a save is prepared, StartInTown loads it,
 * the ride helpers switch scenes, and the phone, the HUD or the world is looked at on either side.
 * Lookups by path go to the current scene, so they are repeated after a ride. Money and belongings
 * are compared with what the player had before leaving. Some tests also restart, which shows that
 * a change reached the save and not just memory.
 */
#include "business/delivery/DeliverySystem.h"
#include "business/rank/BusinessTierSystem.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "player/hub/PlayerScript.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "progression/customize/StickerManager.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/manager/QuestManager.h"
#include "quests/npc/Pedestrians.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/LayoutAudit.h"
#include "support/StallPlaythrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/map/MapScreenScript.h"
#include "world/map/Minimap.h"

namespace varuk {
namespace {

// Looks in the scene that is current when it is called, so call it again after a ride rather than
// keep the reference. The path has to exist, because the result is dereferenced at once.
Object& Named(std::string_view path) {
    return *World::Current().FindObject(path);
}

// The amounts in these tests are whole numbers that a float holds exactly, which is why they are
// compared without a tolerance.
float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Kp);
}

/// What the hands and the bag hold, slot by slot, with each item's state.
std::vector<std::string> Belongings() {
    std::vector<std::string> held;
    // Hands first, then the bag, in one flat list. The entries are strings of their own, so a list
    // taken in one scene can be compared with one taken in the next.
    for (ItemSlots* slots :
         {&InventoryManager::Existing()->ListHandItem, &InventoryManager::Existing()->ListGlobalBagItem}) {
        for (int slot = 0; slot < slots->Count(); ++slot) {
            const ItemDataRuntime& item = *slots->GetItemRuntime(slot);
            // An empty slot still adds an entry, so an item that moves to another slot changes the
            // list even if nothing is lost. A filled slot gives ID, colon and state, which makes a
            // changed state differ as well.
            held.push_back(
                item.ItemData ? fmt::format("{}:{}", item.ItemData->ItemID(), item.CurrentProperties()) : "");
        }
    }
    return held;
}

/// Whether the money and the belongings are still those the player set out with.
testing::AssertionResult Kept(float money, const std::vector<std::string>& belongings) {
    // The first difference returns at once, so if both have changed the message tells of the money
    // alone.
    if (Money() != money)
        return testing::AssertionFailure() << "the money is " << Money() << ", not " << money;
    if (Belongings() != belongings)
        return testing::AssertionFailure() << "the belongings are " << testing::PrintToString(Belongings());
    return testing::AssertionSuccess();
}

/// Whether the HUD's minimap is drawn by this scene's map camera.
bool MinimapDraws() {
    const Handle<Camera> camera = MapStuffSceneInstance::Existing()->minimapCamera->Get<Camera>();
    const auto minimaps = World::Current().FindAll<RenderTextureRescaler>();
    // Exactly one rescaler may be about; one left over from the scene before would make two and
    // fail. The link is tested from both ends: the rescaler names this camera, and the camera
    // draws into the rescaler's own texture.
    return minimaps.size() == 1 && minimaps.front()->cameraToUpdate == camera && camera->IsEnabled() &&
           camera->target == minimaps.front()->CurrentTexture();
}

/// The minibus between the town and the old town, played by touch when the parameter is true.
class OldTown : public StallPlaythrough {
protected:
    // Fills both places that Belongings reads, two items in the hands and one in the bag. As a
    // static function it can be handed to StartInTown as it is, or called first from a longer
    // setup, as the mid-shift test does.
    static void Pack(LiveData& save) {
        save.money = 480;
        save.handItemsList = {{"fish-pack", 0, ""}, {"rice-sack", 2, ""}};
        save.globalBagItemsList = {{"vegetable-crate", 1, ""}};
    }
    /// Reads the conversation to its end.
    void Listen() {
        const auto talking = [] { return DialogueSceneInstance::Existing()->IsDialogueActive(); };
        // The conversation may take a moment to begin. Without this wait the loop could find
        // nobody talking and end before the first line.
        WaitUntil(talking, 8);
        // At most eight lines, so a conversation that never ends cannot hang the test. Talking is
        // checked again after the pause, because it may have ended by then and the key or tap
        // would go elsewhere.
        for (int line = 0; line < 8 && talking(); ++line) {
            Do("wait 2");
            if (talking()) Do(GetParam() ? "tap Dialogue/Window" : "key space");
        }
        Do("wait 2");
    }
    /// After a restart the money and the belongings are as they were: the rides saved them.
    void ExpectKeptAcrossRestart(float money, const std::vector<std::string>& belongings) {
        Restart();
        ReachTown();
        EXPECT_TRUE(Kept(money, belongings));
    }
    void RideToTheOldTown() {
        // The offer to ride shows near the minibus, so the player walks up and turns to it first.
        // These coordinates belong to the town, and RideBack has its own for the old town, so each
        // helper must start in the right scene.
        Do("walk 15.4 0 -4.7");
        Do("face 17 1 -2.5");
        Use("Ride to the old town");
        WaitForScene("Old Town");
        EXPECT_TRUE(MinimapDraws());
        // Both names are looked up after the new scene has loaded. The player's position lies 0.9
        // above the marker: with a marker at height 0, anything within 0.1 of 0.9 passes.
        EXPECT_THAT(Named("Player").Position(),
                    IsNear(Named("Minibus Arrival").Position() + kUp * 0.9f, 0.1f));
    }
    void RideBack() {
        Do("walk 5 0 -22.8");
        Do("face 5 1 -25");
        Use("Ride back to the stall");
        WaitForScene("Town");
        EXPECT_TRUE(MinimapDraws());
        EXPECT_THAT(Named("Player").Position(),
                    IsNear(Named("Minibus Arrival").Position() + kUp * 0.9f, 0.1f));
    }
};

TEST_P(OldTown, TheMinibusGoesThereAndBackWithTheMoneyAndTheBag) {
    StartInTown(Pack);
    const std::vector<std::string> packed = Belongings();
    // The three packed and the bat, which every player holds.
    ASSERT_EQ(std::ranges::count(packed, ""), std::ssize(packed) - 4);
    RideToTheOldTown();
    EXPECT_TRUE(Kept(480, packed));
    ExpectFitsEverywhere("the old town");
    ExpectControlsApartEverywhere("the old town");
    // Away from the minibus the offer must be gone, so it is tied to where the player stands.
    Do("walk 0 0 -5");
    EXPECT_FALSE(Sees("Ride"));
    RideBack();
    EXPECT_TRUE(Kept(480, packed));

    // Both rides saved on the way.
    ExpectKeptAcrossRestart(480, packed);
}

TEST_P(OldTown, ADefeatThereCostsOnlyTheFineAndWakesAtTheClinic) {
    StartInTown(Pack);
    const std::vector<std::string> packed = Belongings();
    RideToTheOldTown();
    Do("walk 0 0 0");
    // A blow of 1000 brings on the defeat without a fight. The pause after it gives the clinic
    // button time to appear.
    PlayerScript::Instance()->playerHealth->ReduceHealth(1000);
    Do("wait 1.5");
    Tap("To the clinic!");
    WaitForScene("Town");
    Do("wait 1");
    EXPECT_THAT(Named("Player").Position(), IsNear(Named("Clinic Spawn").Position() + kUp * 0.9f, 0.1f));
    // 480 less a fine of 48 leaves 432, and the belongings are still the ones packed.
    EXPECT_TRUE(Kept(432, packed));

    // The way back to the old town still works, and the clinic is not where the minibus leaves the player.
    RideToTheOldTown();
    RideBack();
    ExpectKeptAcrossRestart(432, packed);
}

TEST_P(OldTown, ARideMidShiftLeavesOnlyTheCookingBehind) {
    // Adds cooked food to Pack's money and items, so that plates can be made as soon as the stall
    // opens.
    StartInTown([](LiveData& save) {
        Pack(save);
        save.cookingSystemData = {.currentNasi = 10, .currentTombi = 3, .currentLalap = 10};
    });
    OpenStall();
    MakePlate({.nasi = true});
    MakePlate({.lalap = true, .nasi = true});
    // The plates in the hands go along; the stall shuts behind the player.
    const std::vector<std::string> packed = Belongings();
    RideToTheOldTown();
    EXPECT_FALSE(Named("HUD Clock/Plate/Texts/Upper/Shift").IsActive()) << "the clock tells no shift there";
    EXPECT_TRUE(Kept(480, packed));
    RideBack();
    // The shift was still running when the player left, so a closed stall here means that the ride
    // ended it.
    EXPECT_FALSE(RestoVarukTombiManager::Existing()->IsRestoOpen());
    EXPECT_TRUE(Kept(480, packed));
    ExpectKeptAcrossRestart(480, packed);
}

TEST_P(OldTown, OpaHanOpensTheFirstEncounterForGood) {
    StartInTown();
    RideToTheOldTown();
    // Closed before the talk, so the later check shows that the talk opened it and that it was not
    // open from the start.
    EXPECT_FALSE(Named("Encounters/Picture House").IsActive());
    Do("walk 6.9 0 4.6");
    Do("face Opa Han/Eyes");
    Use("Talk");
    Listen();
    EXPECT_TRUE(QuestManager::Existing()->IsQuestStarted("old-town-1"));
    EXPECT_TRUE(Named("Encounters/Picture House").IsActive());
    EXPECT_FALSE(Named("Encounters/Coffee House").IsActive());

    RideBack();
    // Nothing is saved by hand here, so the quest must have been stored along the way. A restart
    // leads to the town, and it takes another ride to look at the encounter again.
    Restart();
    ReachTown();
    RideToTheOldTown();
    EXPECT_TRUE(Named("Encounters/Picture House").IsActive());
}

TEST_P(OldTown, AHawkerCallsOutWhileThePlayerPassesClose) {
    StartInTown();
    RideToTheOldTown();
    Do("walk 0 0 -2");
    Do("wait 1");
    const auto calling = [] { return Named("Sari").Get<Animator>()->GetBool("talking"); };
    const auto heading = [] { return Named("Sari").Euler().y; };
    EXPECT_FALSE(calling());
    EXPECT_NEAR(heading(), 74, 1) << "she faces her cart";
    Do("walk -7 0 7.5");
    Do("face Sari");
    Do("wait 1");
    EXPECT_TRUE(calling());
    EXPECT_NEAR(heading(), 122, 1) << "and turns to the square to call out";
    Do("walk 0 0 -2");
    // The flag is read right after the walk but the heading a second later, because turning back
    // from 122 to 74 degrees takes time.
    EXPECT_FALSE(calling());
    Do("wait 1");
    EXPECT_NEAR(heading(), 74, 1);
}

TEST_P(OldTown, StrollersGoRoundTheLanesAndComeOutOfSight) {
    StartInTown();
    RideToTheOldTown();
    const auto& strollers = *World::Current().FindObject("Strollers")->Get<PedestrianSystemManager>();
    ExpectWalkable(strollers);
    Do("walk 0 0 -2");
    // These were about from the start, so the check for popping up in sight does not apply to
    // them, only to walkers first met in the loop.
    std::vector<Handle<Pedestrian>> known = strollers.Spawned();
    EXPECT_GE(known.size(), 2u) << "nobody about at the start";
    float farthest = 0;
    // Eighty steps of half a second watch the lanes for at least 40 seconds. The view swings round
    // every ten steps, so newcomers are tested against two directions.
    for (int step = 0; step < 80; ++step) {
        Do(step % 20 < 10 ? "face -20 1.5 1.5" : "face 0 1.5 -20");
        Do("wait 0.5");
        const std::vector<Handle<Pedestrian>> now = strollers.Spawned();
        EXPECT_LE(now.size(), 3u);
        // Runs before newcomers are added, so known holds walkers seen in earlier rounds, and each
        // of them must still be there.
        for (const auto& walker : known)
            EXPECT_TRUE(std::ranges::find(now, walker) != now.end()) << "one vanished";
        for (const auto& walker : now) {
            farthest = std::max(farthest, glm::length(Flat(walker->Position())));
            if (std::ranges::find(known, walker) != known.end()) continue;
            known.push_back(walker);
            // Tested 1.5 above the walker's position, since a point on the ground can be hidden
            // while the rest of the body is in view.
            EXPECT_FALSE(InSight(walker->Position() + Vec3(0, 1.5f, 0))) << "one popped up in sight";
        }
    }
    EXPECT_EQ(known.size(), 3u) << "a third comes to join the first two";
    EXPECT_GT(farthest, 18) << "they walk out to the lanes' far ends";
}

TEST_P(OldTown, ThePhonesChallengesShowAndClaimTheRanksOfTheSceneItIsIn) {
    // The saved progress is enough for the first rank's claim, which is made at the very end,
    // after two rides.
    StartInTown([](LiveData& save) {
        save.laundryTierCurrXp = 700;
        save.laundryTierChallengeProgress = {{{}}, {{5, 15}}};
    });
    // Opened once in the town, so that its cards are made there.
    TakeOutPhone();
    Tap("Icons/Challenges");
    Tap("Header/Back");
    PutAwayPhone();

    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/Challenges");
    // The list was first opened in the town, so this shows that it does not go on using objects of
    // a scene that is gone.
    Tap("Rank 1");
    EXPECT_TRUE(Sees("Fry 5 perfect fish"));
    Tap("Header/Back");
    PutAwayPhone();

    RideBack();
    TakeOutPhone();
    Tap("Icons/Challenges");
    Tap("Rank 1");
    Tap("Claim");
    Do("wait 1");
    EXPECT_TRUE(Sees("Rank up!"));
    EXPECT_EQ(BusinessTierSystem::Existing()->CurrRank(), 2);
}

TEST_P(OldTown, EveryScreenAndPhoneAppOpensThereAndBackAgain) {
    StartInTown([](LiveData& save) {
        save.money = 1000;
        save.laundryCurrTierIdx = 1;
        save.staffDataList = {{.staffID = "staff-cook", .isUnlocked = true, .remainingDur = 3}};
    });
    const bool touch = GetParam();
    // The same step for both ways of playing: a tap on the button by touch, the key otherwise. The
    // pause lets the screen finish opening or closing before the next step.
    const auto byKeyOrButton = [&](std::string_view key, std::string_view button) {
        Do(touch ? fmt::format("tap {}", button) : fmt::format("key {}", key));
        Do("wait 0.8");
    };
    // Each screen once in every scene: the first visit in the town makes what each caches.
    const auto openEverything = [&](std::string_view where) {
        // What is tested here is that the taps and keys get through, not a value. The traces name
        // the place and the app or button, since the same few lines run for many of them.
        SCOPED_TRACE(where);
        TakeOutPhone();
        for (const char* app : {"Phone", "Groceries", "Tables", "Decor", "Tracker", "Chat", "Blueprint",
                                "Upgrades", "Tools", "Staff", "Codes", "Challenges"}) {
            SCOPED_TRACE(app);
            Tap(fmt::format("Icons/{}", app));
            Tap("Header/Back");
        }
        // These are left by a Window/Close button, while the apps above go back by their header.
        // Each has to be shut before the next icon is tapped.
        for (const char* app : {"My Stall", "Store", "Skills", "Videos"}) {
            SCOPED_TRACE(app);
            Tap(fmt::format("Icons/{}", app));
            Tap("Window/Close");
        }
        PutAwayPhone();
        struct Screen {
            const char* key;
            const char* button;
            const char* close;
        };
        // By keys, escape shuts each of these screens and the close path goes unused; by touch
        // that path is tapped.
        for (const Screen& screen :
             {Screen{"j", "Journal Button", "Window/Close"}, Screen{"i", "Bag Button", "Window/Close"},
              Screen{"k", "Achievements Button", "Window/Close"},
              Screen{"q", "Tool Wheel Button", "Tool Wheel/Close"},
              Screen{"p", "Photo Button", "Controls/Close"}}) {
            SCOPED_TRACE(screen.button);
            byKeyOrButton(screen.key, screen.button);
            byKeyOrButton("escape", screen.close);
        }
        // Settings and tutorials close back to the pause window, so Resume comes last; without it
        // the next ride would begin with the game paused.
        Pause();
        Tap("Window/Settings");
        Tap("Window/Close");
        Tap("Window/Tutorials");
        Tap("Window/Close");
        Tap("Window/Resume");
    };
    openEverything("the town");
    RideToTheOldTown();
    openEverything("the old town");
    RideBack();
    // Coming back loads the town again, so whatever was cached on the first pass must not be tied
    // to the scene as it was then.
    openEverything("the town again");
}

TEST_P(OldTown, ThePhonesStaffAppPaysTheCookOfTheSceneItIsIn) {
    StartInTown([](LiveData& save) {
        save.money = 1000;
        save.laundryCurrTierIdx = 1;
        save.staffDataList = {{.staffID = "staff-cook", .isUnlocked = true, .remainingDur = 3}};
    });
    // The cook's page is left open in the town.
    TakeOutPhone();
    Tap("Icons/Staff");
    Tap("Pak Wayan");
    ASSERT_TRUE(Sees("Days ahead: 1"));
    PutAwayPhone();

    // The old town has no staff of its own.
    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/Staff");
    EXPECT_FALSE(Sees("Pak Wayan"));
    EXPECT_FALSE(Sees("Days ahead"));
    Tap("Header/Back");
    PutAwayPhone();

    RideBack();
    TakeOutPhone();
    Tap("Icons/Staff");
    EXPECT_FALSE(Sees("Days ahead")) << "the page of the gone town's cook is shut";
    Tap("Pak Wayan");
    // One day ahead costs 25, so 1000 becomes 975. That day joins the 3 the save starts with, and
    // the list then reads 4.
    Tap("Wage/Pay/Go");
    EXPECT_EQ(Money(), 975);
    Tap("Detail/Card/Close");
    EXPECT_TRUE(Sees("Paid for 4 more days"));
}

TEST_P(OldTown, AQuestionThatThePhoneLeftOpenInTheTownIsShutOnTheWay) {
    StartInTown([](LiveData& save) {
        save.money = 2000;
        save.laundryCurrTierIdx = 1;
    });
    // Stops with the question open and unanswered, which is the state that the ride has to clear
    // away.
    const auto askForTheAwning = [&] {
        TakeOutPhone();
        Tap("Icons/Blueprint");
        Tap("Area2/Face/Layout/Texts/Buy");
    };
    askForTheAwning();
    ASSERT_TRUE(Sees("Build the Striped Awning for"));
    PutAwayPhone();

    // The old town has no stall to build on.
    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/Blueprint");
    EXPECT_FALSE(Sees("Build the Striped Awning for"));
    EXPECT_FALSE(Sees("Striped Awning"));
    PutAwayPhone();
    EXPECT_EQ(Money(), 2000);

    RideBack();
    askForTheAwning();
    Tap("Confirm/Card/Body/Buttons/Yes");
    Do("wait 3");
    // The awning costs 1500, so 2000 becomes 500. The 2000 seen in the old town showed that the
    // dropped question had charged nothing.
    EXPECT_EQ(Money(), 500);
    EXPECT_TRUE(Named("Stall/Area 2").IsActive());
}

TEST_P(OldTown, GroceriesOrderedThereComeToTheStallWithThoseOnTheirWay) {
    // One order is under way from the start and another is placed during the trip, so the town has
    // to bring the two together when it loads.
    StartInTown([](LiveData& save) {
        save.money = 500;
        save.deliveryOrderDataList = {{.itemID = "fish-pack", .deliveryTime = 2}};
    });
    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/Groceries");
    Tap("Buttons/More");
    Tap("Right/Cart");
    Tap("Buttons/Checkout");
    Tap("Confirm/Card/Body/Buttons/Yes");
    // One unit at 50: 500 becomes 450, charged in the old town when the order is confirmed.
    EXPECT_EQ(Money(), 450);
    PutAwayPhone();

    RideBack();
    const auto expectBoth = [&] {
        TakeOutPhone();
        Tap("Icons/Tracker");
        EXPECT_TRUE(Sees("2 day(s) to go")) << "the order that was on its way";
        EXPECT_TRUE(Sees("Here!")) << "the one from the old town, which comes at once";
        PutAwayPhone();
    };
    // Checked before and after a restart, so the joined list must be right in the running game and
    // in the save.
    expectBoth();
    Restart();
    ReachTown();
    expectBoth();
}

TEST_P(OldTown, TheStallIsRenamedAndGivenASignFromThereAndTheScreenFollowsItBack) {
    StartInTown([](LiveData& save) { save.money = 3000; });
    // Unlike Named, this accepts a path that is not there, so false means either hidden or absent.
    const auto shown = [](std::string_view path) {
        const Object* object = World::Current().FindObject(path);
        return object && object->IsActive();
    };
    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/My Stall");
    Tap("Customize/Window/Name/Field");
    Do("type Warung Opa");
    Tap("Customize/Window/Name/Buttons/Rename");
    Tap("Confirm/Window/Buttons/Confirm");
    // Renaming costs 500, the neon sign 800 and the carved sign 1500: 3000 goes to 2500, then 1700
    // and, back in the town, 200.
    EXPECT_EQ(Money(), 2500);
    EXPECT_EQ(OfflineDataManager::Instance()->warungName, "Warung Opa");
    Tap("Customize/Window/Tabs/Sign Tab");
    Tap("Sign/Content/neon-sign/Face/Buy");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 1700);
    Tap("Sign/Content/neon-sign/Face/Equip");
    EXPECT_TRUE(shown("Sign/Content/neon-sign/Face/Equipped"));
    Tap("Customize/Window/Close");
    PutAwayPhone();

    RideBack();
    EXPECT_EQ(Named("Stall/Tent/Stall Name").Get<MeshRenderer>()->Variant().texts["name"], "Warung Opa");
    EXPECT_FALSE(shown("Stall/Sign Place/Default Sign")) << "the sign bought away is up at the stall";
    TakeOutPhone();
    Tap("Icons/My Stall");
    Tap("Customize/Window/Tabs/Sign Tab");
    Tap("Sign/Content/carved-sign/Face/Buy");
    Tap("Confirm/Window/Buttons/Confirm");
    EXPECT_EQ(Money(), 200);
    EXPECT_TRUE(shown("Sign/Content/carved-sign/Face/Equip"))
        << "the list hears of a sign bought after the ride";
    EXPECT_TRUE(shown("Sign/Content/neon-sign/Face/Equipped"));
}

TEST_P(OldTown, TheBannersPreviewHoldsEachStickerOnceAfterARideAndBuysOnlyWhereTheBannerIs) {
    StartInTown([](LiveData& save) { save.money = 200; });
    // Counts the preview canvas's children, so a sticker added a second time shows up as a higher
    // number.
    const auto previewCount = [] {
        const auto banner = GameUIScreensManager::Find<UICustomizeBanner>();
        return banner->GetObject().Find("Window/Preview/Preview Canvas")->Children().size();
    };
    const auto openBanner = [&] {
        TakeOutPhone();
        Tap("Icons/My Stall");
        Tap("Customize/Window/Name/Buttons/Stickers");
    };
    const auto closeBanner = [&] {
        Tap("Banner/Window/Close");
        PutAwayPhone();
    };
    openBanner();
    const size_t placed = previewCount();
    // With no sticker placed, the check after the ride would compare zero with zero and could not
    // show a doubling.
    ASSERT_GT(placed, 0u);
    closeBanner();
    RideToTheOldTown();
    openBanner();
    Tap("Stickers/Content/sticker-rice/Buy");
    EXPECT_TRUE(Sees("The banner hangs at the stall. Stick them on there!"));
    EXPECT_EQ(Money(), 200) << "away from the banner a sticker is not sold";
    closeBanner();
    RideBack();
    openBanner();
    EXPECT_EQ(previewCount(), placed);
    Tap("Stickers/Content/sticker-rice/Buy");
    Tap("Confirm/Window/Buttons/Confirm");
    // The sticker costs 60, so 200 becomes 140. Placing it is a step of its own, and that adds
    // exactly one child.
    EXPECT_EQ(Money(), 140);
    Tap("Stickers/Content/sticker-rice/Place");
    EXPECT_EQ(previewCount(), placed + 1);
}

TEST_P(OldTown, AThemeChosenThereDressesTheStallOnTheWayBack) {
    StartInTown();
    const auto shown = [](std::string_view path) {
        const Object* object = World::Current().FindObject(path);
        return object && object->IsActive();
    };
    const auto openThemes = [&] {
        TakeOutPhone();
        Tap("Icons/Store");
        Tap("Exclusive Store/Window/Tabs/Themes");
    };
    RideToTheOldTown();
    openThemes();
    Tap("Themes/Content/Jepang/Use");
    EXPECT_TRUE(shown("Exclusive Store/Window/Themes/Content/Jepang/In Use"));
    Tap("Exclusive Store/Window/Close");
    PutAwayPhone();

    RideBack();
    // The choice is checked in three places: the cosmetic system, the ornament on the tent and the
    // store's list, where the default theme must not be marked as well.
    EXPECT_EQ(CosmeticSystem::Existing()->CurrentUsedTheme, CosmeticTheme::Jepang);
    EXPECT_TRUE(shown("Tent/Canopy/Ornament"));
    openThemes();
    EXPECT_TRUE(shown("Exclusive Store/Window/Themes/Content/Jepang/In Use"));
    EXPECT_FALSE(shown("Exclusive Store/Window/Themes/Content/Default/In Use"));
}

TEST_P(OldTown, AQuietDayBoughtBeforeARideEndsWithTheNextDayAndCanBeBoughtAgain) {
    StartInTown([](LiveData& save) { save.currTime = 20; });
    const auto openVideos = [&] {
        TakeOutPhone();
        Tap("Icons/Videos");
    };
    const auto closeVideos = [&] {
        Tap("Window/Close");
        PutAwayPhone();
    };
    openVideos();
    Tap("Quiet Day/Body/Watch");
    // Long enough for the video to end and its reward to be in place.
    Do("wait 7.5");
    ASSERT_TRUE(Sees("Quiet until tomorrow"));
    closeVideos();
    RideToTheOldTown();
    RideBack();
    openVideos();
    EXPECT_TRUE(Sees("Quiet until tomorrow")) << "the quiet lasts until the next day";
    closeVideos();

    Do("walk Report Table");
    Do("face Report Table");
    Use("Read the report");
    // Ends the day, and the wait leaves time for the next to begin. The ride alone did not end the
    // quiet, so the last check depends on this step.
    Tap("Window/Buttons/Next Day");
    Do("wait 4");
    openVideos();
    EXPECT_FALSE(Sees("Quiet until tomorrow")) << "a new day may be bought quiet again";
}

TEST_P(OldTown, CratesOpenedThereGiveEveryWinAndTheBigOnesComeToTheStall) {
    StartInTown([](LiveData& save) {
        save.money = 2600;
        save.bagUpgradeTier = 4;
    });
    auto& bag = InventoryManager::Existing()->ListGlobalBagItem;
    // Counts the filled slots. What was there before the crates is subtracted later, so the sum
    // covers the wins alone.
    const auto inBag = [&] {
        int held = 0;
        for (int slot = 0; slot < bag.Count(); ++slot) held += bag.GetItemRuntime(slot)->ItemData ? 1 : 0;
        return held;
    };
    const int packed = inBag();
    RideToTheOldTown();
    TakeOutPhone();
    Tap("Icons/Crates");
    // Two rounds of ten at 1200 each: 2600 less 2400 leaves 200, which is just what the cat costs
    // later.
    for (int buy = 0; buy < 2; ++buy) {
        Tap("Open 10");
        Do("wait 0.4");
        Tap("Confirm Ten/Window/Buttons/Confirm");
        Do("wait 1");
    }
    EXPECT_EQ(Money(), 200);
    // Wins go two ways, into the bag or onto the delivery list. With 14 more items in the bag, for
    // instance, 6 orders would have to be listed to make 20.
    int sent = static_cast<int>(OfflineDataManager::Instance()->deliveryOrderDataList.size());
    // Depends on what the seed draws. With no furniture among the wins the test stops here, since
    // there would be no delivered win to follow home.
    ASSERT_GT(sent, 0) << "this seed's crates hold a piece of furniture";
    EXPECT_EQ(inBag() - packed + sent, 20) << "each crate gives its win";
    Tap("Window/Close");
    // An item bought in the store comes the same way, on the phone that the crates went back to.
    Tap("Icons/Store");
    Tap("Exclusive Store/Window/Tabs/Unlocks");
    Do("drag 640 150 640 600");
    Do("wait 0.5");
    Tap("Lucky Cat/Buy");
    Do("wait 1.5");
    Tap("Claim");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(OfflineDataManager::Instance()->deliveryOrderDataList.back().itemID, "cat-statue");
    ++sent;
    Tap("Exclusive Store/Window/Close");
    PutAwayPhone();

    RideBack();
    // In the old town the orders were read from the saved data. Here they are read from
    // DeliverySystem, which must hold the same number.
    const auto& orders = DeliverySystem::Instance()->Orders();
    ASSERT_EQ(static_cast<int>(orders.size()), sent);
    for (const auto& order : orders) EXPECT_TRUE(order->isReady) << order->item->ItemID() << " waits no days";
}

// Runs each test twice, with false and with true, and names the runs ByKeys and ByTouch.
INSTANTIATE_TEST_SUITE_P(, OldTown, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
