#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/events/GameEventManager.h"
#include "quests/events/NPCPengamenEvent.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

std::string PlateString(const Dish& dish) {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{}|{}|{}|{}|False|0|0", word(dish.tombi), word(dish.lalap), word(dish.nasi),
                       word(dish.sambal));
}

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
class StreetLife : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    StreetLife() { options.touch = GetParam(); }

    void Start() {
        StartInTown([](LiveData& save) {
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
    void Use(std::string_view label) {
        Do("wait 0.3");
        ASSERT_TRUE(Sees(label)) << label;
        if (options.touch) {
            Tap(label);
        } else {
            Do("key e");
        }
        Do("wait 0.3");
    }
    void OpenStall() {
        Do("walk Open Sign");
        Do("face Open Sign/Board");
        Use("Open or close the stall");
        Tap("Just open");
        Do("wait 0.5");
        ASSERT_TRUE(RestoVarukTombiManager::Existing()->IsRestoOpen());
    }
    /// Walks up to the character and punches it, with the fist button or the mouse.
    void Punch(const Object& who, std::string_view aim = "Eyes") {
        Do(fmt::format("walk {}", who.Path()));
        const auto target = who.Find(aim);
        Do(target ? fmt::format("face {}", target->Path()) : fmt::format("face {}", who.Path()));
        Do("wait 0.2");
        Do(options.touch ? "tap Buttons/Punch" : "key mouse/left");
        Do("wait 0.8");
    }
    void Hold(int slot) {
        Do(options.touch ? fmt::format("tap Hand Slots/Slot {}", slot + 1) : fmt::format("key {}", slot + 1));
        WaitUntil([] { return PickupPlaceScript::Current()->CanPickupThrowSwitch(); }, 5);
        EXPECT_EQ(PickupPlaceScript::Current()->CurrSelectedItemIdx(), slot);
    }
    /// A slot that holds nothing, for the empty hand that punches.
    void EmptyHand() { Hold(4); }
    static int SlotFor(const Dish& dish) {
        for (int slot = 0; slot < static_cast<int>(kHand.size()); ++slot)
            if (kHand[static_cast<std::size_t>(slot)].nasi == dish.nasi &&
                kHand[static_cast<std::size_t>(slot)].lalap == dish.lalap)
                return slot;
        return -1;
    }
    static void Refill() {
        ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
        for (int slot = 0; slot < static_cast<int>(kHand.size()); ++slot) {
            if (hand.GetItemRuntime(slot)->ItemData) continue;
            hand.AddItemToSlot({DataManager::GetBuildItemData("piring-varuk"),
                                PlateString(kHand[static_cast<std::size_t>(slot)])},
                               slot, ItemSourceChangeEnum::System);
        }
    }
    Handle<CustomerVarukTombi> AwaitWaitingDiner(float seconds = 90) {
        Handle<CustomerVarukTombi> found;
        WaitUntil(
            [&] {
                for (const auto& diner : CustomerVarukTombiSpawner::Existing()->DineInCustomers())
                    if (diner && diner->IsWaitingToBeServed()) found = diner;
                return found != nullptr;
            },
            seconds);
        return found;
    }
    /// Hands the one in view the plate it asked for.
    void Serve(CustomerBaseClass& customer) {
        Refill();
        Do(fmt::format("walk {}", customer.GetObject().Path()));
        Do(fmt::format("face {}", customer.GetObject().Find("Body/Eyes")->Path()));
        Do("wait 0.3");
        const Camera& eyes = *PlayerScript::Existing()->playerCamera;
        const RayHit hit = Physics::Raycast({eyes.Position(), eyes.GetObject().Forward()}, 4);
        const auto seen = hit ? hit.collider->GetObject().GetInParent<CustomerBaseClass>() : nullptr;
        Hold(SlotFor((seen ? *seen : customer).GetCustomerOrder()));
        Use("Serve");
    }
    /// What the diner served the plate it asked for pays beyond its price. Another who sits in the way may
    /// take the plate instead; then that one's order was the same.
    float PaidByADiner() {
        const auto diner = AwaitWaitingDiner();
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
        EXPECT_EQ(served->PayAmount(),
                  RestoVarukTombiManager::Existing()->GetVarukPrice(served->GetCustomerOrder()));
        return Kp() - kp - served->PayAmount();
    }
};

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

    // A hand that holds a plate has no fist to punch with.
    const Handle<NPCPengamen> singer = busker.CurrentSingingNPC();
    Hold(0);
    if (options.touch) {
        const auto button = World::Current().FindObject("Buttons/Punch");
        EXPECT_TRUE(!button || !button->IsActive());
    }

    // Punched, he runs off with the song stopped; the rank's XP grows once.
    EmptyHand();
    const int xp = RankXp();
    Punch(singer->GetObject(), "Body/Look A/Eyes");
    EXPECT_FALSE(busker.IsAnyNPCSinging());
    EXPECT_EQ(singer->State(), NPCPengamen::NPCState::WalkToSpawn);
    EXPECT_EQ(busker.State(), EventState::Finish);
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPengamen);
    Punch(singer->GetObject(), "Body/Look A/Eyes");
    EXPECT_EQ(RankXp(), xp + 2 * BusinessTierSystem::Existing()->xp_UsirPengamen) << "a second punch paid";

    WaitUntil([&] { return !singer; }, 30);
    EXPECT_EQ(busker.State(), EventState::Inacative);
    const float tip = PaidByADiner();
    EXPECT_GE(tip, 1) << "no tip once he has gone";
}

INSTANTIATE_TEST_SUITE_P(, StreetLife, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
