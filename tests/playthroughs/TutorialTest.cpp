#include "business/delivery/DeliveryCrate.h"
#include "core/game/GameInputManager.h"
#include "engine/widgets/OffScreenIndicator.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "quests/manager/QuestManager.h"
#include "quests/markers/QuestMarkableScript.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/items/BuildItem.h"
#include "world/map/MapScreenScript.h"
#include "world/pickables/PickablesScript.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

QuestManager& Quests() {
    return *QuestManager::Existing();
}

bool Claimed(std::string_view id) {
    return Quests().IsCompletedQuestClaimed(id);
}

std::string Where(Vec3 at) {
    return fmt::format("{} {} {}", at.x, at.y, at.z);
}

/// A new game played from the main menu through the whole tutorial, by touch or by keyboard and mouse. The
/// test only reads the world to know where to walk and look.
class Tutorial : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Tutorial() { options.touch = GetParam(); }

    /// What is tappable now, by name.
    bool Offers(std::string_view name) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            if (target["name"].Text().ends_with(name)) return true;
        }
        return false;
    }
    /// Reads and closes every tip and reward that is up.
    void Settle() {
        for (int round = 0; round < 8; ++round) {
            Do("wait 1");
            if (Offers("Panel/Claim")) {
                Tap("Panel/Claim");
            } else if (Offers("Buttons/OK")) {
                Tap("Buttons/OK");
            } else {
                return;
            }
        }
        ADD_FAILURE() << "the tips keep coming";
    }
    void Walk(Vec3 at) { Do("walk " + Where(at)); }
    void Face(Vec3 at) {
        Do("face " + Where(at));
        Do("wait 0.5");
    }
    /// The first interaction button that offers this label.
    void Use(std::string_view label) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            const std::string& name = target["name"].Text();
            if (target["text"].Text().find(label) == std::string::npos ||
                !name.starts_with("Interactions/Interaction "))
                continue;
            Do(GetParam() ? "tap " + name
                          : std::string("key ") + "ethy"[std::stoi(name.substr(name.size() - 1)) - 1]);
            Do("wait 0.6");
            return;
        }
        FAIL() << "nothing offers " << label;
    }
    /// Walks up to an item that lies loose and picks it up.
    void TakeFromTheGround(std::string_view itemID) {
        Handle<PickablesScript> item;
        for (const auto& found : World::Current().FindAll<PickablesScript>()) {
            if (found->itemToPlace->ItemID() == itemID && !found->IsPlaced()) item = found;
        }
        ASSERT_TRUE(item) << itemID << " is not on the ground";
        Walk(item->Position() + Vec3(1.2f, 0, 0));
        Take(itemID);
    }
    /// Every screen that the HUD offers, tried and put away again: in the tutorial most refuse, and none may
    /// keep the player from the next step.
    void OpenEveryScreen() {
        const std::pair<const char*, const char*> screens[] = {{"tab", "Top Buttons/Phone Button"},
                                                               {"j", "Top Buttons/Journal Button"},
                                                               {"k", "Top Buttons/Achievements Button"},
                                                               {"i", "Top Buttons/Bag Button"},
                                                               {"escape", "Top Buttons/Pause Button"},
                                                               {"", "Top Buttons/Tool Wheel Button"},
                                                               {"", "Plate/Dial"}};
        for (const auto& [key, button] : screens) {
            if (!GetParam() && std::string_view(key).empty()) continue;
            Press(key, button);
            Do("wait 3");
            // The clock's dial asks whether to skip the tutorial; a player who tried it says no.
            if (Offers("Buttons/Refuse")) Tap("Buttons/Refuse");
            for (int tries = 0; tries < 3 && GameUIScreensManager::Instance()->IsAnyOpen(); ++tries) {
                Do("key escape");
                Do("wait 1");
            }
            EXPECT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen()) << button << " stays open";
            EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel()) << button << " holds the player";
            EXPECT_FALSE(Player::Instance()->inputManager->disableMouseLook) << button << " holds the view";
        }
    }
    void UseAt(Vec3 stand, Vec3 look, std::string_view label) {
        Walk(stand);
        Face(look);
        Use(label);
    }

    /// Opens the crate that holds this item.
    void Unpack(std::string_view itemID) {
        Handle<DeliveryCrate> crate;
        for (const auto& found : World::Current().FindAll<DeliveryCrate>()) {
            if (found->Content() && found->Content()->ItemID() == itemID) crate = found;
        }
        ASSERT_TRUE(crate) << "no crate of " << itemID;
        const Vec3 at = crate->Position();
        Walk(at + Vec3(1.4f, 0, 0));
        Face(at + Vec3(0, 0.15f, 0));
        Press("e", "Interactions/Interaction 1");
        Do("wait 1");
    }
    /// Opens the crate that holds this item, then picks up what came out of it.
    void UnpackAndTake(std::string_view itemID) {
        Unpack(itemID);
        Take(itemID);
    }
    /// Picks up an item that lies loose, from where the player stands.
    void Take(std::string_view itemID) {
        Handle<PickablesScript> item;
        for (const auto& found : World::Current().FindAll<PickablesScript>()) {
            if (found->itemToPlace->ItemID() == itemID && !found->IsPlaced()) item = found;
        }
        ASSERT_TRUE(item) << itemID << " did not come out";
        Face(item->Position());
        Press("f", "Pick Up");
        ASSERT_TRUE(PickupPlaceScript::Current()->GetCurrHeldItem()) << itemID;
    }
    /// Presses the pick-up control for a second, as a placed piece of furniture asks.
    void HoldPickUp() {
        if (!GetParam()) {
            Do("key f 1");
        } else {
            const Node seen = Do("see");
            for (const Node& target : seen["tappable"].Items()) {
                if (!target["name"].Text().ends_with("Pick Up")) continue;
                const std::string at =
                    fmt::format("{} {}", target["at"].Items()[0].Text(), target["at"].Items()[1].Text());
                Do("finger 1 down " + at);
                Do("wait 1");
                Do("finger 1 up " + at);
            }
        }
        Do("wait 0.5");
    }
    void AtTable(std::string_view label) {
        Do("walk Assembling Table/Staff Place");
        Do("face Assembling Table/Plate");
        Do("wait 0.5");
        Use(label);
    }
    static Handle<CustomerVarukTombi> Customer() {
        const auto& diners = CustomerVarukTombiSpawner::Existing()->DineInCustomers();
        return diners.empty() ? nullptr : diners.front();
    }
    static Vec3 StoredSack() {
        for (const auto& rack : World::Current().FindAll<GeneralStorageRackScript>()) {
            if (!rack->IsEmpty()) return rack->Position() + Vec3(0, 0.1f, 0);
        }
        return {};
    }
};

constexpr Vec3 kCooler{-3.02f, 0.5f, 12.35f};
constexpr Vec3 kBeforeCooler{-3.02f, 0, 11.2f};
/// A free spot on the dining floor, and where to stand to put something there.
constexpr Vec3 kDiningSpot{2, 0, 8.3f};
constexpr Vec3 kBeforeDiningSpot{2, 0, 6.8f};

/// The steps in order, each up to the tips that it brings.
class TutorialSteps : public Tutorial {
protected:
    void Welcome() {
        ReachTown();
        ASSERT_TRUE(Quests().IsInTutorial());
        ASSERT_TRUE(Sees("Pak Darto"));
        Tap("Navigation/Next");
        Tap("Buttons/OK");
        EXPECT_TRUE(Claimed("tutorial-1"));
        EXPECT_TRUE(Sees("Your first delivery is here"));
        Settle();
    }
    void OpenCrates() {
        Unpack("potted-plant");
        Unpack("cracker-tin");
        Unpack("dining-table-two");
        EXPECT_TRUE(Claimed("tutorial-2"));
        EXPECT_TRUE(Sees("Pick it up and carry it under the tent"));
        Settle();
    }
    void PlaceTable() {
        Walk(kBeforeDiningSpot);
        Face(kDiningSpot);
        Press("f", "Buttons/Place");
        EXPECT_TRUE(Claimed("tutorial-3"));
        EXPECT_TRUE(Sees("Fresh stock!"));
        Settle();
    }
    /// Fish in the cooler, rice on the rack, greens on the assembling table.
    void Stock() {
        UnpackAndTake("fish-pack");
        Walk(kBeforeCooler);
        Face(kCooler);
        EXPECT_THAT(World::Current().FindAll<IndicatorMarker>(), testing::IsEmpty())
            << "a marker at arm's length lies over the cooler's counter";
        Use("Put the fish on ice");
        EXPECT_TRUE(Claimed("tutorial-4"));
        UnpackAndTake("rice-sack");
        UseAt({-4.22f, 0, 11.2f}, {-4.22f, 1.2f, 12.45f}, "Put on rack");
        EXPECT_TRUE(Claimed("tutorial-4.2"));
        UnpackAndTake("vegetable-crate");
        AtTable("Fill the table");
        EXPECT_TRUE(Claimed("tutorial-5"));
        EXPECT_TRUE(Sees("Turn the open sign"));
        Settle();
    }
    void OpenTheStall() {
        UseAt({1.68f, 0, 4.6f}, {1.68f, 1.4f, 5.8f}, "Open or close the stall");
        EXPECT_TRUE(Claimed("tutorial-6"));
    }
    void FirstGuestSits() {
        WaitUntil([] { return Claimed("tutorial-6.5"); }, 60);
        Do("wait 1.5");
        EXPECT_TRUE(Sees("Their order floats above their head"));
        Settle();
    }
    /// Rice, then fish, each cooked and put on the table.
    void Cook() {
        CookRice();
        CookFish();
    }
    void CookRice() {
        UseAt({-4.22f, 0, 11.2f}, StoredSack(), "Take from rack");
        EXPECT_TRUE(Claimed("tutorial-7"));
        Do("walk Cooker Place 1");
        Do("face Cooker Place 1");
        Do("wait 0.5");
        Use("Cook the rice");
        EXPECT_TRUE(Claimed("tutorial-8"));
        Do("wait 6");
        Use("Take the rice");
        AtTable("Fill the table");
        EXPECT_TRUE(Claimed("tutorial-9"));
    }
    void CookFish() {
        UseAt(kBeforeCooler, kCooler, "Take a fish");
        EXPECT_TRUE(Claimed("tutorial-10"));
        Do("walk Pan Place 1");
        Do("face Pan Place 1");
        Do("wait 0.5");
        Use("Fry the fish");
        EXPECT_TRUE(Claimed("tutorial-11"));
        Do("wait 6");
        EXPECT_TRUE(Sees("Golden and crispy"));
        Settle();
        Do("face Pan Place 1");
        Use("Take the fish");
        AtTable("Fill the table");
        EXPECT_TRUE(Claimed("tutorial-12"));
        Settle();
    }
    /// The plate that the customer asked for, handed over.
    void Serve() {
        AtTable("Make a plate");
        const Dish order = Customer()->GetCustomerOrder();
        Tap("Fish Station");
        if (order.nasi) Tap("Rice Station");
        if (order.lalap) Tap("Vegetable Station");
        Tap("Serve here");
        Tap("Done");
        // The view comes back from the table before the player may look about.
        WaitUntil([] { return !Player::Instance()->inputManager->disableMouseLook; }, 5);
        EXPECT_TRUE(Claimed("tutorial-13"));
        for (const char* slot : {"Ready Place 1", "Ready Place 2"}) {
            Do(fmt::format("face Cooking/Assembling Table/{}", slot));
            Do("wait 0.5");
            if (Sees("Take the plate")) break;
        }
        Use("Take the plate");
        EXPECT_TRUE(Claimed("tutorial-14"));
        const Vec3 guest = Customer()->Position();
        UseAt(guest + Vec3(0.9f, 0, -0.9f), guest + Vec3(0, 0.9f, 0), "Serve");
        EXPECT_TRUE(Claimed("tutorial-15"));
        Settle();
        // The day ends by itself once the customer has eaten.
        WaitUntil([] { return Claimed("tutorial-16"); }, 60);
        Do("wait 3");
        EXPECT_TRUE(Sees("read how your first day went"));
        Settle();
    }
    /// The report finishes the tutorial, and its button begins the next day.
    void ReadTheReport() {
        EXPECT_TRUE(Sees("Read the report")) << "the shift ends facing the report table";
        UseAt({3.6f, 0, 9.1f}, {4.55f, 0.8f, 9.1f}, "Read the report");
        EXPECT_TRUE(Claimed("tutorial-17"));
        Tap("Buttons/OK");
        EXPECT_TRUE(Claimed(kLastTutorialQuest));
        EXPECT_FALSE(Quests().IsInTutorial());
        Settle();
        Tap("Buttons/Next Day");
        Do("wait 5");
        EXPECT_TRUE(Sees("order fish, rice and lalapan"));
        Settle();
        EXPECT_TRUE(Sees("Day 2"));
    }
    static bool TableStandsAtTheDiningSpot() {
        const auto tables = World::Current().FindAll<VarukRestoTable>();
        return std::ranges::any_of(tables, [](const Handle<VarukRestoTable>& table) {
            return table->IsTableActive() && glm::distance(table->Position(), kDiningSpot) < 1.2f;
        });
    }
};

class TutorialPlaythrough : public TutorialSteps {};

TEST_P(TutorialPlaythrough, ANewGameIsLedFromTheFirstCrateToTheSecondMorning) {
    Welcome();
    OpenCrates();
    Take("dining-table-two");
    PlaceTable();
    Stock();
    OpenTheStall();
    FirstGuestSits();
    Cook();
    Serve();
    ReadTheReport();

    Restart();
    ReachTown();
    Do("wait 2");
    EXPECT_FALSE(Quests().IsInTutorial());
    EXPECT_TRUE(Sees("Day 2"));
    EXPECT_TRUE(TableStandsAtTheDiningSpot()) << "the table placed in the tutorial stands where it was put";
}

/// How far, along the ground, the tracked step's marker stands from a place.
float MarkerDistanceTo(Vec3 place) {
    const auto target = MapScreenScript::Existing()->CurrentQuestTarget();
    if (!target) return 1000;
    const Vec3 at = target->Position();
    return glm::distance(Vec2(at.x, at.z), Vec2(place.x, place.z));
}

/// How far the marker stands from the nearest closed crate of this item.
float MarkerDistanceToCrateOf(std::string_view itemID) {
    float nearest = 1000;
    for (const auto& crate : World::Current().FindAll<DeliveryCrate>()) {
        if (crate->IsEmptied() || !crate->Content() || crate->Content()->ItemID() != itemID) continue;
        nearest = std::min(nearest, MarkerDistanceTo(crate->Position()));
    }
    return nearest;
}

TEST_P(TutorialPlaythrough, EachRestockPointsAtItsCrateUntilTheGoodsAreOut) {
    Welcome();
    OpenCrates();
    Take("dining-table-two");
    PlaceTable();
    const struct {
        const char* item;
        Vec3 destination;
        const char* step;
    } restocks[] = {{"fish-pack", kCooler, "tutorial-4"},
                    {"rice-sack", {-4.22f, 0, 12.45f}, "tutorial-4.2"},
                    {"vegetable-crate", {2.42f, 0, 12.35f}, "tutorial-4.3"}};
    for (const auto& restock : restocks) {
        Do("wait 1");
        EXPECT_LT(MarkerDistanceToCrateOf(restock.item), 0.5f) << restock.step << " points at its crate";
        EXPECT_GT(MarkerDistanceTo(restock.destination), 2) << restock.step;
        UnpackAndTake(restock.item);
        Do("wait 1");
        EXPECT_LT(MarkerDistanceTo(restock.destination), 0.6f)
            << restock.step << " points where the goods go";
        if (restock.item == std::string_view("fish-pack")) {
            UseAt(kBeforeCooler, kCooler, "Put the fish on ice");
        } else if (restock.item == std::string_view("rice-sack")) {
            UseAt({-4.22f, 0, 11.2f}, {-4.22f, 1.2f, 12.45f}, "Put on rack");
        } else {
            AtTable("Fill the table");
        }
        EXPECT_TRUE(Claimed(restock.step));
    }
}

TEST_P(TutorialPlaythrough, AContraryPlayerStillReachesTheSecondMorning) {
    Welcome();
    OpenCrates();
    // A table put down off the dining floor seats nobody and is not the step, but it may be lifted again.
    Take("dining-table-two");
    Walk({6, 0, 14.6f});
    Face({6, 0, 16});
    Press("f", "Buttons/Place");
    ASSERT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    EXPECT_FALSE(Claimed("tutorial-3"));
    Face({6, 0.3f, 16});
    HoldPickUp();
    ASSERT_TRUE(PickupPlaceScript::Current()->GetCurrHeldItem()) << "the table off the floor is lifted again";
    PlaceTable();

    // Steps out of order are refused, and change nothing.
    UseAt({1.68f, 0, 4.6f}, {1.68f, 1.4f, 5.8f}, "Open or close the stall");
    EXPECT_FALSE(Claimed("tutorial-6"));
    Stock();
    OpenTheStall();
    FirstGuestSits();

    // The first guest gives up waiting, and another comes in its place.
    const Handle<CustomerVarukTombi> first = Customer();
    Do("wait 520");
    EXPECT_FALSE(first) << "it has left";
    WaitUntil([] { return Customer() && Customer()->IsWaitingToBeServed(); }, 120);
    Cook();
    Serve();

    // The tutorial's night waits for the report, however long the player lingers.
    Do("wait 900");
    EXPECT_TRUE(Sees("18:00"));
    ReadTheReport();
}

TEST_P(TutorialPlaythrough, QuittingHalfwayThrowingBurningAndIdlingStillLeadToTheSecondMorning) {
    Welcome();
    OpenCrates();
    // The game is left in the middle: nothing of the tutorial was kept, and it starts again from its start.
    Restart();
    Welcome();
    OpenCrates();

    Take("dining-table-two");
    Do("wait 600");
    PlaceTable();
    OpenEveryScreen();

    // The fish thrown on the ground is picked up again.
    UnpackAndTake("fish-pack");
    Press("g", "Buttons/Throw");
    Do("wait 2");
    ASSERT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    TakeFromTheGround("fish-pack");
    UseAt(kBeforeCooler, kCooler, "Put the fish on ice");
    EXPECT_TRUE(Claimed("tutorial-4"));
    UnpackAndTake("rice-sack");
    UseAt({-4.22f, 0, 11.2f}, {-4.22f, 1.2f, 12.45f}, "Put on rack");
    UnpackAndTake("vegetable-crate");
    AtTable("Fill the table");
    EXPECT_TRUE(Claimed("tutorial-5"));
    Settle();
    OpenTheStall();
    FirstGuestSits();
    OpenEveryScreen();
    Do("wait 600");

    // A fish left in the pan burns; it is thrown away and another is fried.
    CookRice();
    UseAt(kBeforeCooler, kCooler, "Take a fish");
    Do("walk Pan Place 1");
    Do("face Pan Place 1");
    Do("wait 0.5");
    Use("Fry the fish");
    Do("wait 6");
    Settle();
    Do("wait 620");
    Settle();
    Do("face Pan Place 1");
    Do("wait 0.5");
    Use("Take the fish");
    AtTable("Fill the table");
    EXPECT_FALSE(Claimed("tutorial-12")) << "burnt fish is not served";
    Walk(kBeforeDiningSpot);
    Face(kDiningSpot + Vec3(0, 1, 0));
    Press("g", "Buttons/Throw");
    Do("wait 2");
    ASSERT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    WaitUntil([] { return Customer() && Customer()->IsWaitingToBeServed(); }, 120);
    CookFish();
    Serve();
    ReadTheReport();
}

INSTANTIATE_TEST_SUITE_P(, TutorialPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
