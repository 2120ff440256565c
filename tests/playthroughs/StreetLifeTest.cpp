#include "business/rank/BusinessTierSystem.h"
#include "combat/buffs/PlayerBuffs.h"
#include "combat/punch/PlayerPunchScript.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/events/EventPencuri.h"
#include "quests/events/EventTikusNyuri.h"
#include "quests/events/GameEventManager.h"
#include "quests/events/NPCPengamenEvent.h"
#include "quests/events/OtherEvents.h"
#include "quests/manager/QuestManager.h"
#include "quests/npc/AppearanceRandomizers.h"
#include "quests/npc/Pedestrians.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/customers/CustomerCanvasScript.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/StallPlaythrough.h"
#include "ui/hud/HandHints.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

/// The hand's first four slots: every plate to eat in, without sambal.
constexpr std::array<Dish, 4> kHand{{
    {.tombi = true},
    {.tombi = true, .nasi = true},
    {.tombi = true, .lalap = true},
    {.tombi = true, .lalap = true, .nasi = true},
}};

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

int RankXp() {
    return BusinessTierSystem::Existing()->CurrXp();
}

template <class T>
T& Incident() {
    return *GameEventManager::Existing()->GetEvent<T>();
}

/// The stall on its fourth day, in a shift that the player opens; by touch or by keyboard and mouse.
class StreetLife : public StallPlaythrough {
protected:
    void Start() {
        StartInTown([](LiveData& save) {
            save.cookingSystemData = {.currentNasi = 10, .currentTombi = 3, .currentLalap = 10};
            save.storageUpgradeData.currentStorageBoxCapacity = 5;
            save.laundryStatsDataList = {{static_cast<int>(StatTypeEnum::CurrentDay), 4}};
            for (int slot = 0; slot < static_cast<int>(kHand.size()); ++slot)
                save.handItemsList.push_back(
                    {.ItemID = "piring-varuk",
                     .ItemSlot = slot,
                     .ItemProperties = PlateString(kHand[static_cast<std::size_t>(slot)])});
        });
    }
    /// Leaves the incident's own rules as they are, but makes its roll certain and soon, so that one shift
    /// is enough to meet it.
    static void MakeCertain(GameEvent& incident) {
        incident.chances = 100;
        incident.LoadEventData(1, 0);
    }
    /// Where to look at a character: the eyes of the look it wears, or else a little above its feet.
    static Vec3 AimAt(const Object& who) {
        if (const auto body = who.Find("Body"))
            for (const Object* look : body->Children())
                if (look->IsActive())
                    if (const auto eyes = look->Find("Eyes")) return eyes->Position();
        if (const auto eyes = who.Find("Body/Eyes")) return eyes->Position();
        return who.Position() + Vec3(0, 0.1f, 0);
    }
    static std::string At(Vec3 point) {
        return fmt::format("{:.3f} {:.3f} {:.3f}", point.x, point.y, point.z);
    }
    /// Walks up to the character and punches it, with the fist button or the mouse. One who is gone meanwhile
    /// is not punched.
    void Punch(Object& who) {
        const Handle<Object> target(who);
        Do("walk " + At(who.Position()));
        if (target) Swing(*target);
    }
    /// Punches from where the player stands.
    void Swing(Object& who) {
        const Handle<Object> target(who);
        const auto look = [&] {
            if (target) Do("face " + At(AimAt(*target)));
        };
        look();
        Do("wait 0.1");
        look();
        Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
        // The eyes follow one who moves, until the fist lands.
        for (int glance = 0; glance < 4; ++glance) {
            Do("wait 0.04");
            look();
        }
        Do("wait 0.6");
    }
    /// Punches one who runs, aiming where it will be as the fist lands.
    void Lead(Object& who) {
        const Handle<Object> target(who);
        const Vec3 from = who.Position();
        Do("wait 0.05");
        if (!target) return;
        const Vec3 velocity = (target->Position() - from) / 0.05f;
        Do("face " + At(AimAt(*target) + velocity * 0.3f));
        Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
        Do("wait 0.6");
    }
    /// Hands the one in view the plate it asked for.
    void Serve(CustomerBaseClass& customer) {
        // What was served before is made again at the table.
        const Handle<CustomerBaseClass> who(customer);
        if (SlotFor(customer.GetCustomerOrder()) < 0) MakePlate(customer.GetCustomerOrder());
        ASSERT_TRUE(who) << "it left while the plate was made";
        Do(fmt::format("walk {}", customer.GetObject().Path()));
        Do(fmt::format("face {}", customer.GetObject().Find("Body/Eyes")->Path()));
        Do("wait 0.3");
        const Camera& eyes = *PlayerScript::Existing()->playerCamera;
        const RayHit hit = Physics::Raycast({eyes.Position(), eyes.GetObject().Forward()}, 4);
        const auto seen = hit ? hit.collider->GetObject().GetInParent<CustomerBaseClass>() : nullptr;
        const Dish order = (seen ? *seen : customer).GetCustomerOrder();
        if (SlotFor(order) < 0) MakePlate(order);
        Do(fmt::format("walk {}", customer.GetObject().Path()));
        Do(fmt::format("face {}", customer.GetObject().Find("Body/Eyes")->Path()));
        Hold(SlotFor(order));
        Use("Serve");
    }
    /// What the diner served the plate it asked for pays beyond its price. Another who sits in the way may
    /// take the plate instead; then that one's order was the same.
    float PaidByADiner() {
        const auto diner = AwaitWaiting(CustomerVarukTombiSpawner::Existing()->DineInCustomers(), 90);
        EXPECT_TRUE(diner);
        if (!diner) return 0;
        const auto eating = [] {
            std::vector<Handle<CustomerVarukTombi>> found;
            for (const auto& each : CustomerVarukTombiSpawner::Existing()->DineInCustomers())
                if (each && each->State() == CustomerState::Eat) found.push_back(each);
            return found;
        };
        const auto before = eating();
        const float kp = Kp();
        Serve(*diner);
        Handle<CustomerVarukTombi> served;
        for (const auto& each : eating())
            if (std::ranges::find(before, each) == before.end()) served = each;
        EXPECT_TRUE(served) << "nobody took the plate";
        if (!served) return 0;
        WaitUntil([&] { return served->IsWalkingBack(); }, 40);
        EXPECT_TRUE(served->IsVarukOrderCorrect());
        // A busker's song spoils the meal, right plate or not.
        const bool spoilt = Incident<NPCPengamenEvent>().IsAnyNPCSinging();
        EXPECT_THAT(
            served->Canvas()->GetObject().Find("Panels/Dialogue/Line")->Get<LanguageText>()->StringID(),
            testing::StartsWith(spoilt ? "customer-bad-rating-annoyed-" : "customer-good-rating-"));
        EXPECT_EQ(served->PayAmount(),
                  RestoVarukTombiManager::Existing()->GetVarukPrice(served->GetCustomerOrder()));
        return Kp() - kp - served->PayAmount();
    }
};

/// A stranger's skin and hair are each one of the town's own tones.
void ExpectTheTownsTones(Object& stranger) {
    const Handle<RandomColorManager> tones = World::Current().FindFirst<RandomColorManager>();
    ASSERT_TRUE(tones);
    const MeshRenderer* look = nullptr;
    for (Object* each : stranger.Subtree(Search::ActiveOnly)) {
        const Handle<MeshRenderer> renderer = each->Get<MeshRenderer>();
        if (renderer && renderer->FindSlot("skin")) look = renderer.Get();
    }
    ASSERT_TRUE(look) << "no painted look is shown";
    const auto tone = [look](std::string_view section) {
        const MeshRenderer::Slot* slot = look->FindSlot(section);
        return slot && slot->color ? *slot->color : Color{};
    };
    EXPECT_THAT(tones->SkinColors(), testing::Contains(tone("skin")));
    EXPECT_THAT(tones->HairColors(), testing::Contains(tone("hair")));
}

TEST_P(StreetLife, ABuskerSpoilsTheTipsUntilAPunchSendsHimAwayForRankXpOnce) {
    Start();
    OpenStall();
    auto& busker = Incident<NPCPengamenEvent>();
    MakeCertain(busker);
    WaitUntil([&] { return busker.IsAnyNPCSinging(); }, 60);
    WaitUntil([&] { return Sees("busker is singing"); }, 10);
    EXPECT_EQ(busker.State(), EventState::Ongoing);

    // Ignored, he sings on, and a diner who gets the plate it asked for tips nothing.
    EXPECT_EQ(PaidByADiner(), 0) << "a tip while the busker sings";
    ASSERT_TRUE(busker.IsAnyNPCSinging());

    // A hand that holds a plate has no fist to punch with, and neither the button nor the key's hint shows.
    const Handle<NPCPengamen> singer = busker.CurrentSingingNPC();
    ExpectTheTownsTones(singer->GetObject());
    const auto fist = [&] {
        const auto shown = World::Current().FindFirst<HandHints>()->GetObject().Find(
            options.touch ? "Buttons/Punch" : "Hints/Punch Hint");
        return shown && shown->IsActive();
    };
    Hold(SlotFor({.tombi = true}));
    EXPECT_FALSE(fist());

    // Punched, he runs off with the song stopped; the rank's XP grows once, and the word that he sings goes.
    EmptyHand();
    Do("wait 0.3");
    EXPECT_TRUE(fist()) << "nothing tells how to punch";
    if (!options.touch) {
        EXPECT_TRUE(Sees("Punch"));
    }
    const int xp = RankXp();
    Punch(singer->GetObject());
    EXPECT_FALSE(busker.IsAnyNPCSinging());
    Do("wait 0.6");
    EXPECT_FALSE(Sees("busker is singing")) << "the notice outlasts him";
    EXPECT_FALSE(Sees("Nobody tips")) << "the notice outlasts him";
    EXPECT_EQ(singer->State(), NPCPengamen::NPCState::WalkToSpawn);
    EXPECT_EQ(busker.State(), EventState::Finish);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPengamen);
    Punch(singer->GetObject());
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPengamen) << "a second punch paid";

    WaitUntil([&] { return !singer; }, 30);
    EXPECT_EQ(busker.State(), EventState::Inacative);
    const float tip = PaidByADiner();
    EXPECT_GE(tip, 1) << "no tip once he has gone";
}

int FriedFish() {
    return CookingSystem::Existing()->GetAsemblingTable()->CurrentTombiStock();
}

int CoolerFish() {
    return StorageSystem::Existing()->GetCollerBox()->CurrentCapacity();
}

TEST_P(StreetLife, AThiefTakesAFriedFishUnlessHeIsPunchedOrTheTableIsEmptiedFirst) {
    Start();
    OpenStall();
    auto& thief = Incident<EventPencuri>();
    const auto stealing = [&] {
        return thief.SpawnedNPC() && thief.SpawnedNPC()->State() == NPCPencuri::NPCState::Action;
    };

    // Left alone, he stands at the cooler box and takes a fried fish from the table.
    MakeCertain(thief);
    WaitUntil(stealing, 60);
    WaitUntil([&] { return Sees("after your fried fish"); }, 10);
    EXPECT_EQ(FriedFish(), 3);
    WaitUntil([&] { return thief.SpawnedNPC()->State() == NPCPencuri::NPCState::WalkToSpawn; }, 20);
    EXPECT_EQ(FriedFish(), 2) << "the thief took nothing";
    EXPECT_EQ(thief.State(), EventState::Finish);
    WaitUntil([&] { return thief.State() == EventState::Inacative; }, 40);
    EXPECT_FALSE(thief.SpawnedNPC()) << "he stays about";

    // The next one is met on his way in, between the street and the cooler box: he turns, empty handed, for
    // rank XP once, and the warning that he is about goes with him.
    EmptyHand();
    MakeCertain(thief);
    WaitUntil([&] { return thief.SpawnedNPC() != nullptr; }, 60);
    const Handle<NPCPencuri> second = thief.SpawnedNPC();
    Do("walk " +
       At(glm::mix(second->Position(), World::Current().FindObject("Thief Steals")->Position(), 0.6f)));
    WaitUntil(
        [&] {
            return glm::distance(second->Position(), PlayerScript::Existing()->Position()) < 2.5f ||
                   second->State() != NPCPencuri::NPCState::WalkToTarget;
        },
        20);
    ASSERT_EQ(second->State(), NPCPencuri::NPCState::WalkToTarget) << "he reached the box first";
    const int xp = RankXp();
    for (int tries = 0; tries < 3 && RankXp() == xp && second; ++tries) Lead(second->GetObject());
    EXPECT_EQ(second->State(), NPCPencuri::NPCState::WalkToSpawn);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPencuri);
    EXPECT_FALSE(Sees("a thief is about")) << "the warning outlasts him";
    Punch(second->GetObject());
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPencuri) << "a second punch paid";
    WaitUntil([&] { return thief.State() == EventState::Inacative; }, 40);
    EXPECT_EQ(FriedFish(), 2);

    // The last one finds fish on the table, but the player plates them both while he stands there: he goes
    // with nothing, and says nothing of a theft.
    MakeCertain(thief);
    WaitUntil(stealing, 60);
    Do("walk Assembling Table/Staff Place");
    Do("face Assembling Table/Plate");
    Do("wait 0.4");
    Do(options.touch ? "tap Make a plate" : "key " + KeyOf("Make a plate"));
    Do("wait 0.5");
    for (int plate = 0; plate < 2; ++plate) {
        Press("Fish Station");
        Press("Serve here");
    }
    // The screen closes by itself once the table has no room for another plate.
    EXPECT_EQ(FriedFish(), 0);
    ASSERT_TRUE(stealing()) << "he left before the table was empty";
    WaitUntil([&] { return thief.State() == EventState::Finish; }, 20);
    EXPECT_EQ(FriedFish(), 0);
    EXPECT_EQ(thief.SpawnedNPC()->State(), NPCPencuri::NPCState::WalkToSpawn);
    Do("wait 0.5");
    EXPECT_FALSE(Sees("ran off with a fried fish"));
    WaitUntil([&] { return thief.State() == EventState::Inacative; }, 40);
}

TEST_P(StreetLife, ARatEatsAFishUnlessItIsPunchedOrCaughtInTheTrap) {
    Start();
    OpenStall();
    auto& rats = Incident<EventTikusNyuri>();

    // Left alone, it eats and runs off with a fish from the cooler box.
    MakeCertain(rats);
    WaitUntil([&] { return rats.SpawnedNPC() && rats.SpawnedNPC()->IsStealing(); }, 60);
    EXPECT_EQ(CoolerFish(), 5);
    WaitUntil([&] { return rats.State() == EventState::Inacative; }, 40);
    EXPECT_EQ(CoolerFish(), 4);

    // Punched while it eats, it runs off empty for rank XP once.
    EmptyHand();
    MakeCertain(rats);
    WaitUntil([&] { return rats.SpawnedNPC() && rats.SpawnedNPC()->IsStealing(); }, 60);
    const Handle<NPCTikusNyuri> eater = rats.SpawnedNPC();
    const int xp = RankXp();
    Punch(eater->GetObject());
    EXPECT_EQ(eater->State(), NPCTikusNyuri::NPCState::WalkToSpawn);
    EXPECT_EQ(rats.State(), EventState::Finish);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirTikus);
    if (eater) Punch(eater->GetObject());
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirTikus) << "a second punch paid";
    WaitUntil([&] { return rats.State() == EventState::Inacative; }, 40);
    EXPECT_EQ(CoolerFish(), 4);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirTikus);

    // With the trap set beforehand, the next rat goes for the trap and dies in it.
    Do("walk Mouse Trap");
    Do("face Mouse Trap");
    Use("Set the trap");
    WaitUntil([&] { return Sees("Mouse trap set"); }, 10);
    MakeCertain(rats);
    WaitUntil([&] { return rats.SpawnedNPC() != nullptr; }, 60);
    const Handle<NPCTikusNyuri> caught = rats.SpawnedNPC();
    WaitUntil([&] { return caught->HasDiedInTrap(); }, 40);
    Do("wait 0.3");
    EXPECT_EQ(caught->State(), NPCTikusNyuri::NPCState::Idle);
    WaitUntil([&] { return !caught; }, 6);
    EXPECT_EQ(CoolerFish(), 4);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirTikus) << "a catch paid XP";
    Do("face Mouse Trap");
    WaitUntil([&] { return Sees("Set the trap"); }, 5);
}

TEST_P(StreetLife, ACustomerWhoRunsOffWithoutPayingPaysWhenPunched) {
    Start();
    OpenStall();
    auto& runaway = Incident<EventCustomerRunAwayNotPaying>();
    const auto marked = [] {
        Handle<CustomerVarukTombi> found;
        for (const auto& diner : CustomerVarukTombiSpawner::Existing()->DineInCustomers())
            if (diner && diner->IsNotPaying) found = diner;
        return found;
    };
    // With a single diner at the tables, the incident can only pick that one.
    const auto alone = [] {
        int present = 0;
        for (const auto& diner : CustomerVarukTombiSpawner::Existing()->DineInCustomers())
            present += diner && !diner->IsWalkingBack();
        return present == 1;
    };
    for (int round = 0; round < 2; ++round) {
        WaitUntil(alone, 120);
        MakeCertain(runaway);
        WaitUntil([&] { return marked() != nullptr; }, 10);
        const Handle<CustomerVarukTombi> runner = marked();
        WaitUntil([&] { return runner->IsWaitingToBeServed(); }, 60);
        const float kp = Kp();
        const float price = RestoVarukTombiManager::Existing()->GetVarukPrice(runner->GetCustomerOrder());
        Serve(*runner);
        ASSERT_EQ(runner->State(), CustomerState::Eat) << "the marked diner was not served";
        EmptyHand();
        if (round == 1) {
            // The player waits on the way out, a few steps from the table.
            const Vec3 seat = runner->Position();
            Vec3 out = runner->DespawnPosition()->Position() - seat;
            out.y = 0;
            Do("walk " + At(seat + glm::normalize(out) * 3.0f));
        }
        WaitUntil([&] { return runner->State() == CustomerState::RunToDespawn; }, 60);
        EXPECT_EQ(runaway.State(), EventState::Finish);
        if (round == 0) {
            // Ignored, it runs off with the plate eaten and nothing paid.
            WaitUntil([&] { return !runner; }, 60);
            EXPECT_EQ(Kp(), kp);
        } else {
            // Caught as it runs past, it pays the plate and its tip, once. A miss may be tried again.
            WaitUntil(
                [&] {
                    return glm::distance(runner->Position(), PlayerScript::Existing()->Position()) < 2.5f;
                },
                5);
            for (int tries = 0; tries < 3 && Kp() == kp && runner; ++tries) Lead(runner->GetObject());
            const float paid = Kp() - kp;
            EXPECT_GE(paid, price);
            if (runner) Punch(runner->GetObject());
            EXPECT_EQ(Kp() - kp, paid) << "paid twice";
        }
        WaitUntil([&] { return runaway.State() == EventState::Inacative; }, 60);
    }
}

TEST_P(StreetLife, TheSinkGivesOneHitPunchesAndTheToiletLighterFeetEachForItsTime) {
    Start();
    const auto buffs = PlayerBuffManager::Current();
    const auto icon = [](std::string_view kind) {
        return World::Current().FindObject(fmt::format("HUD Buffs/{}", kind));
    };

    // With a plate in the hand, the sink refuses.
    Hold(0);
    Do("walk House/Sink");
    Do("face House/Sink/Tap");
    Use("Wash your hands");
    WaitUntil([&] { return Sees("Put down what you're holding first"); }, 5);
    EXPECT_FALSE(buffs->Buff(PlayerBuffTypeEnum::OneHitPunch)->IsActive());

    // Washing takes three seconds, and then the punches are one-hit punches for a minute.
    EmptyHand();
    Do("face House/Toilet");
    Do("face House/Sink/Tap");
    Use("Wash your hands");
    EXPECT_FALSE(PlayerPunchScript::Current()->is1HitPunch);
    Do("wait 3.2");
    EXPECT_TRUE(PlayerPunchScript::Current()->is1HitPunch);
    ASSERT_TRUE(icon("One Hit Punch") && icon("One Hit Punch")->IsActive());
    EXPECT_TRUE(Sees("00:59"));

    // The toilet, after its fade, makes the player faster for a minute and a half.
    const float walk = PlayerScript::Existing()->playerMovementScript->controller->walkSpeed;
    Do("walk House/Toilet");
    Do("face House/Toilet");
    Use("Use the toilet");
    Do("wait 3");
    EXPECT_TRUE(buffs->Buff(PlayerBuffTypeEnum::MoveSpeed)->IsActive());
    EXPECT_NEAR(PlayerScript::Existing()->playerMovementScript->controller->walkSpeed, walk * 1.3f, 0.01f);
    EXPECT_TRUE(icon("Move Speed")->IsActive());
    EXPECT_TRUE(Sees("01:2"));

    // Each runs out by itself: its icon goes, and what it gave with it.
    Do("wait 56");
    EXPECT_FALSE(PlayerPunchScript::Current()->is1HitPunch);
    EXPECT_FALSE(icon("One Hit Punch") && icon("One Hit Punch")->IsActive());
    EXPECT_TRUE(buffs->Buff(PlayerBuffTypeEnum::MoveSpeed)->IsActive());
    Do("wait 32");
    EXPECT_FALSE(buffs->Buff(PlayerBuffTypeEnum::MoveSpeed)->IsActive());
    EXPECT_NEAR(PlayerScript::Existing()->playerMovementScript->controller->walkSpeed, walk, 0.01f);
}

TEST_P(StreetLife, APunchSwingsTheGymBagAndOneIntoTheAirHitsNothing) {
    Start();
    EmptyHand();
    const Object& bag = *World::Current().FindObject("Gym/Punching Bag");
    const Vec3 middle = bag.ToWorld({0, -2.25f, 0});
    Do("walk " + At(middle));
    Do("face 20 6 -30");
    Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
    EXPECT_TRUE(PlayerPunchScript::Current()->IsPunching());
    Do("wait 0.8");
    EXPECT_FALSE(PlayerPunchScript::Current()->IsPunching()) << "the punch never ended";
    EXPECT_FALSE(bag.Get<Animator>()->IsInState("Swing"));
    Do("face " + At(middle));
    Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
    Do("wait 0.4");
    EXPECT_TRUE(bag.Get<Animator>()->IsInState("Swing"));
}

TEST_P(StreetLife, TheButtonsToUseThingsWaitForAPunchToEnd) {
    Start();
    EmptyHand();
    Do("walk Open Sign");
    Do("face Open Sign/Board");
    Do("wait 0.3");
    ASSERT_TRUE(Sees("Open or close the stall"));
    Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
    Do(options.touch ? "tap Open or close the stall" : "key e");
    Do("wait 0.3");
    EXPECT_FALSE(Sees("Just open")) << "used during the punch";
    Do("wait 1");
    Do("face Open Sign");
    Do("face Open Sign/Board");
    Use("Open or close the stall");
    EXPECT_TRUE(Sees("Just open"));
}

TEST_P(StreetLife, TheNextDayClearsTheIncidentsAndLeavesOnlyTheBuskerUntilHeIsPunched) {
    Start();
    OpenStall();
    auto& busker = Incident<NPCPengamenEvent>();
    auto& rats = Incident<EventTikusNyuri>();
    MakeCertain(busker);
    WaitUntil([&] { return busker.IsAnyNPCSinging(); }, 60);
    MakeCertain(rats);
    WaitUntil([&] { return rats.State() != EventState::Inacative; }, 10);

    // The stall closes by hand and the report leads to the next morning.
    Do("walk Open Sign");
    Do("face Open Sign/Board");
    Use("Open or close the stall");
    Tap("OK");
    Do("wait 2.5");
    Do("walk Report Table");
    Use("Read the report");
    Tap("Start the next day");
    Do("wait 3.5");
    ASSERT_TRUE(Sees("Day 5"));
    EXPECT_EQ(busker.State(), EventState::Inacative);

    // A rat that was on its way runs its course and goes; none is left behind, and none comes while closed.
    WaitUntil([&] { return !World::Current().FindFirst<NPCTikusNyuri>(); }, 60);
    Do("wait 20");
    EXPECT_EQ(rats.State(), EventState::Inacative);
    EXPECT_FALSE(World::Current().FindFirst<NPCTikusNyuri>());

    // The busker sings on until he is punched, and then leaves as ever.
    const Handle<NPCPengamen> singer = busker.CurrentSingingNPC();
    ExpectTheTownsTones(singer->GetObject());
    ASSERT_TRUE(singer && busker.IsAnyNPCSinging());
    EmptyHand();
    Punch(singer->GetObject());
    EXPECT_FALSE(busker.IsAnyNPCSinging());
    WaitUntil([&] { return !singer; }, 30);
    EXPECT_EQ(busker.State(), EventState::Inacative);
}

TEST_P(StreetLife, NothingHappensDuringTheTutorial) {
    PrepareSave();
    ReachTown();
    ASSERT_TRUE(QuestManager::Existing()->IsInTutorial());
    auto& busker = Incident<NPCPengamenEvent>();
    busker.chances = 100;
    busker.fromDay = 0;
    busker.availability = EventAvailability::AlwaysAvailable;
    busker.availableTime = EventAvailableTime::AllTheTime;
    busker.LoadEventData(1, 0);
    Do("wait 20");
    EXPECT_EQ(busker.State(), EventState::Inacative);
    EXPECT_FALSE(World::Current().FindFirst<NPCPengamen>());
    EXPECT_FLOAT_EQ(busker.CurrentTriggerTimer(), 1) << "its countdown ran";
}

TEST_P(StreetLife, PassersByWalkTheStreetAndNoneAppearsInSight) {
    Start();
    const auto& chain = *World::Current().FindFirst<PedestrianSystemManager>();
    ExpectWalkable(chain);
    Do("walk Stall Front");
    Do("face 0 1.5 0");
    std::vector<Handle<Pedestrian>> known = chain.Spawned();
    EXPECT_GE(known.size(), 2u) << "nobody on the street at the start";
    std::map<const Pedestrian*, Vec3> start;
    for (const auto& walker : known) start[walker.Get()] = walker->Position();
    int appeared = 0;
    // The player stands on the pavement where they pass: they step round, and none walks through the camera.
    float closest = 99;
    for (int step = 0; step < 90; ++step) {
        Do(step % 20 < 10 ? "face 20 1.5 0" : "face -20 1.5 -3");
        Do("wait 0.5");
        EXPECT_LE(chain.SpawnedAmount(), 4);
        for (const auto& walker : chain.Spawned()) {
            Vec3 apart = walker->Position() - PlayerScript::Existing()->Position();
            apart.y = 0;
            closest = std::min(closest, glm::length(apart));
        }
        for (const auto& walker : chain.Spawned()) {
            if (std::ranges::find(known, walker) != known.end()) continue;
            known.push_back(walker);
            ++appeared;
            EXPECT_FALSE(InSight(walker->Position() + Vec3(0, 1.5f, 0))) << "one popped up in sight";
        }
    }
    EXPECT_GE(appeared, 1) << "nobody came out of the yard";
    EXPECT_GT(closest, 0.4f) << "one walked through the player";
    for (const auto& [walker, from] : start)
        EXPECT_GT(glm::distance(walker->Position(), from), 5)
            << "one stood still at " << walker->Position().x << " " << walker->Position().z << " for "
            << (walker->Target() ? walker->Target()->Name() : "none") << " from " << from.x << " " << from.z;
}

TEST_P(StreetLife, ABuskerLeftFromTheDayBeforeKeepsTheSpotToHimself) {
    Start();
    OpenStall();
    auto& busker = Incident<NPCPengamenEvent>();
    MakeCertain(busker);
    WaitUntil([&] { return busker.IsAnyNPCSinging(); }, 60);
    const Handle<NPCPengamen> first = busker.CurrentSingingNPC();
    // The next morning clears the incident and leaves him singing.
    GameEventManager::Existing()->ClearAllEvent();
    MakeCertain(busker);
    Do("wait 30");
    EXPECT_EQ(busker.CurrentSingingNPC(), first);
    const auto buskers = World::Current().FindAll<NPCPengamen>();
    EXPECT_EQ(std::ranges::count_if(buskers, [](const auto& each) { return each->GetObject().IsActive(); }),
              1);
}

INSTANTIATE_TEST_SUITE_P(, StreetLife, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
