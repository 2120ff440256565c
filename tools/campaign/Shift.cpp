/*
 * Plays a day at the stall from cooking ahead to the closing report, leaving to hired staff what
 * they take over. RunShift repeats short passes until the stall closes, and each pass reads
 * stocks, customers and staff afresh, because they can change while the player walks. Cooking,
 * plating and serving go through walks and prompts that take game time, so a customer's handle is
 * tested again after long steps. EndTheDay leaves the day's takings in dayEarned and dayServed,
 * from which Record reads them.
 */
#include "business/delivery/DeliveryCrate.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "campaign/Campaign.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/sambal/MinigameSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "world/items/BuildItem.h"

namespace varuk::campaign {

bool Campaign::HasStaff(const char* id) const {
    return StaffManager::Existing()->IsStaffUnlocked(std::string(id));
}

// Rice is topped up below 5 and fish below 3, unless a cook does it. Sambal is ground only when
// there is none left.
void Campaign::PrepareFood() {
    if (!HasStaff("staff-cook")) {
        if (Table().CurrentNasiStock() < 5) CookRice();
        if (Table().CurrentTombiStock() < 3) Fry();
    }
    if (!HasStaff("staff-sambal") && Owns(BusinessFeatureIDEnum::Sambel) && SambalTable() &&
        SambalTable()->currentSambalStock == 0)
        GrindSambal();
}

// True means the food was taken off the station and the player has nothing to collect. Without a
// cook this answers false at once; when the food still lies there after 60 waits, the player
// collects it after all.
bool Campaign::LeftToTheCook(const std::function<bool()>& stillDone, const std::function<int()>& onTable) {
    for (int waited = 0; HasStaff("staff-cook") && waited < 60; ++waited) {
        if (!stillDone()) {
            // Food taken off may still be on its way: up to 30 waits let it reach the table,
            // though the answer is true even when it doesn't.
            for (int more = 0; more < 30 && onTable() == 0; ++more) Wait(1);
            return true;
        }
        Wait(1);
    }
    return false;
}

void Campaign::Cook(const Cooking& cooking) {
    EmptyHand();
    Use(cooking.store, cooking.takeLabel, cooking.storeTarget);
    Use(cooking.station, cooking.startLabel);
    game.WaitUntil(cooking.isDone, cooking.seconds);
    if (LeftToTheCook(cooking.isDone, cooking.tableStock)) return;
    Use(cooking.station, cooking.collectLabel);
    Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
}

void Campaign::Fry() {
    // An empty cooler is no fault here and lets no time pass, so a caller that needs fish must
    // check the stock afterwards.
    if (Box().CurrentCapacity() == 0) return;
    Step("fry");
    // The wait watches the first pan in the list while the walk leads to Pan Place 1, so both must
    // mean the same pan.
    const auto& pan = Kitchen().FryingPans().front();
    Cook({"Storage/Cooler 1", "Take a fish", "Storage/Cooler 1/Full", "Pan Place 1", "Fry the fish",
          "Take the fish", [&] { return pan->CurrState() == FryingPanState::DoneCooking; }, 60,
          [&] { return Table().CurrentTombiStock(); }});
}

void Campaign::CookRice() {
    if (FullRacks() == 0) return;
    Step("cook rice");
    const auto& cooker = Kitchen().RiceCookers().front();
    Cook({"Rack 1/Staff Place", "Take from rack", "Rack 1/Take", "Cooker Place 1", "Cook the rice",
          "Take the rice", [&] { return cooker->CurrState() == RiceCookerState::DoneCooking; }, 90,
          [&] { return Table().CurrentNasiStock(); }});
}

// A whole batch must fit: if one gave 5 and the table held 20, a stock of 15 would pass and 16
// would not.
bool Campaign::RoomForSambal() const {
    const auto sambal = SambalTable();
    return !HasStaff("staff-sambal") && Owns(BusinessFeatureIDEnum::Sambel) && sambal &&
           sambal->currentChiliStock > 0 &&
           sambal->currentSambalStock + MejaUlekSambal::SAMBAL_GAIN_PER_CREATE <= sambal->maxSambalStock;
}

void Campaign::GrindSambal() {
    const auto sambal = SambalTable();
    if (!sambal || sambal->currentChiliStock == 0) return;
    Step("grind sambal");
    EmptyHand();
    Use("Sambal/Tier 1", "Grind sambal", "Sambal/Tier 1/Mortar");
    Wait(1.5f);
    auto& minigame = *World::Current().FindFirst<MinigameSambal>();
    // The target angle is read anew for each swipe, as the minigame is held by reference.
    for (int swipe = 0; swipe < 8; ++swipe) game.Swipe(minigame.targetAngle);
    Wait(2.5f);
}

void Campaign::OpenStall() {
    Step("open");
    Use("Open Sign", "Open or close the stall", "Open Sign/Board");
    Tap("Just open");
    Wait(0.5f);
    if (!Stall().IsRestoOpen()) throw Fault("the stall did not open");
}

void Campaign::RunShift() {
    Step("shift");
    while (Stall().IsRestoOpen()) {
        if (HasStaff("staff-server")) {
            Wait(2);
            continue;
        }
        if (HasStaff("staff-platter")) {
            CarryReadyPlate();
            continue;
        }
        const auto customer = NextWaiting();
        if (!customer) {
            // Supplies are checked here although Fry and CookRice do so too: with none left they
            // return without any game time passing, and the loop would spin.
            if (!HasStaff("staff-cook") && Table().CurrentTombiStock() < 3 && Box().CurrentCapacity() > 0) {
                Fry();
            } else if (!HasStaff("staff-cook") && Table().CurrentNasiStock() < 3 && FullRacks() > 0) {
                CookRice();
            } else if (RoomForSambal()) {
                GrindSambal();
            } else {
                Wait(1);
            }
            continue;
        }
        Dish order = customer->GetCustomerOrder();
        // Whoever isn't a CustomerVarukTombi gets the dish wrapped, whatever the order itself
        // says.
        order.takeAway = !dynamic_cast<CustomerVarukTombi*>(customer.Get());
        if (Table().CurrentTombiStock() == 0 && Box().CurrentCapacity() == 0) {
            // Out of fish: more is ordered, and the customer waits or leaves meanwhile.
            Step("more fish");
            const auto crates = World::Current().FindAll<DeliveryCrate>();
            // A crate of fish that still waits to be unpacked keeps a second order from going out.
            if (std::ranges::none_of(crates, [](const auto& crate) {
                    return crate->Content() && crate->Content()->ItemID() == "fish-pack";
                }))
                Order({{"Tabs/Tombi", "fish-pack"}});
            UnpackAll();
            if (Box().CurrentCapacity() == 0) Wait(5);
            continue;
        }
        // The customer may be gone by the time the plate is made, so the handle is tested before
        // it is used.
        if (Make(order) && customer && customer->IsWaitingToBeServed()) Serve(*customer);
        // A plate that nobody took waits in the hand for the next one who wants it; clear it if the
        // hand fills.
    }
}

Handle<CustomerBaseClass> Campaign::NextWaiting() const {
    const auto& spawner = *CustomerVarukTombiSpawner::Existing();
    const bool serverWorks = HasStaff("staff-server");
    if (!serverWorks) {
        for (const auto& diner : spawner.DineInCustomers())
            if (diner && diner->IsWaitingToBeServed()) return diner;
    }
    for (const auto& customer : spawner.TakeAwayCustomers())
        if (customer && customer->IsWaitingToBeServed() && !serverWorks) return customer;
    return nullptr;
}

// The dish is a copy, cut down to what can be had: rice and lalap are dropped when they run out,
// but without fish there is no plate and a Fault is thrown.
bool Campaign::Make(Dish dish) {
    if (Table().CurrentTombiStock() == 0) Fry();
    if (dish.nasi && Table().CurrentNasiStock() == 0) CookRice();
    if (dish.nasi && Table().CurrentNasiStock() == 0) dish.nasi = false;
    if (dish.lalap && Table().CurrentLalapStock() == 0) dish.lalap = false;
    if (Table().CurrentTombiStock() == 0) throw Fault("no fish left to fry");
    const auto sambal = SambalTable();
    if (dish.sambal && sambal && sambal->currentSambalStock == 0) GrindSambal();
    Step("make a plate");
    EmptyHand();
    Use("Assembling Table/Staff Place", "Make a plate", "Assembling Table/Plate");
    // A thief may have made off with the last fish on the way: the plate waits for more, once the view
    // has left the table.
    if (Table().CurrentTombiStock() == 0) {
        Tap("Done");
        Wait(1);
        return false;
    }
    Tap("Fish Station");
    if (dish.nasi) Tap("Rice Station");
    if (dish.lalap) Tap("Vegetable Station");
    Tap(dish.takeAway ? "Wrap to go" : "Serve here");
    Tap("Done");
    Wait(1);
    Handle<ReadyVarukOrderVisual> ready;
    for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
        if (!slot->IsFree()) ready = slot;
    if (!ready) throw Fault("no plate was made");
    Use("Assembling Table/Staff Place", "Take the plate", ready->GetObject().Path() + "/Plate");
    // Sambal goes on last, with the plate already in the hand. The stock is looked at again,
    // because grinding does nothing without chillies.
    if (dish.sambal && sambal && sambal->currentSambalStock > 0)
        Use("Sambal/Tier 1", "Add sambal", "Sambal/Tier 1/Mortar");
    return true;
}

// False means the prompt showed neither at the customer's spot nor from the eight points around
// it, 1.1 away; the plate then stays in the hand.
bool Campaign::Serve(CustomerBaseClass& customer) {
    Step("serve");
    const Vec3 at = customer.GetObject().Position();
    const Vec3 eyes = customer.GetObject().Find("Body/Eyes")->Position();
    const std::string face = fmt::format("face {} {} {}", eyes.x, eyes.y, eyes.z);
    TryWalk(fmt::format("{} 0 {}", at.x, at.z));
    Do(face);
    Wait(0.4f);
    for (int side = 0; side < 8 && !game.Sees("Serve"); ++side) {
        const float angle = glm::radians(45.0f * static_cast<float>(side));
        game.Try(fmt::format("walk {} 0 {}", at.x + 1.1f * std::sin(angle), at.z + 1.1f * std::cos(angle)));
        Do(face);
        Wait(0.4f);
    }
    if (!game.Sees("Serve")) return false;
    Do(Touch() ? "tap Serve" : "key " + game.KeyOf("Serve"));
    Wait(0.5f);
    return true;
}

void Campaign::CarryReadyPlate() {
    Handle<ReadyVarukOrderVisual> ready;
    for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
        if (!slot->IsFree() && slot->plate) ready = slot;
    // Waiting here lets time pass for RunShift, which calls again straight away.
    if (!ready) return Wait(1);
    const Dish dish = ready->plate->GetDish();
    Handle<CustomerBaseClass> wanting;
    const auto& spawner = *CustomerVarukTombiSpawner::Existing();
    // Sambal isn't compared, as it is added after the plate is taken: a plate with rice and no
    // lalap suits an order for rice with or without sambal. Since takeAway must match, a dish can
    // find takers in only one of the two lists.
    const auto wants = [&](const CustomerBaseClass& customer, bool takeAway) {
        const Dish order = customer.GetCustomerOrder();
        return customer.IsWaitingToBeServed() && order.lalap == dish.lalap && order.nasi == dish.nasi &&
               takeAway == dish.takeAway;
    };
    for (const auto& diner : spawner.DineInCustomers())
        if (diner && wants(*diner, false)) wanting = diner;
    for (const auto& customer : spawner.TakeAwayCustomers())
        if (customer && wants(*customer, true)) wanting = customer;
    if (!wanting) return Wait(1);
    Step("carry a plate");
    EmptyHand();
    Use("Assembling Table/Staff Place", "Take the plate", ready->GetObject().Path() + "/Plate");
    const auto sambal = SambalTable();
    if (wanting && wanting->GetCustomerOrder().sambal && sambal && sambal->currentSambalStock > 0)
        Use("Sambal/Tier 1", "Add sambal", "Sambal/Tier 1/Mortar");
    if (wanting && wanting->IsWaitingToBeServed()) Serve(*wanting);
}

void Campaign::EndTheDay() {
    Step("end of the day");
    const auto& spawner = *CustomerVarukTombiSpawner::Existing();
    // The last guests must be gone before the figures are read, or their payments could be
    // missing.
    game.WaitUntil([&] { return spawner.DineInCustomers().empty() && spawner.TakeAwayCustomers().empty(); },
                   240);
    using enum StatTypeEnum;
    StatTrackingSystem& stats = *StatTrackingSystem::Existing();
    // Dine-in money, takeaway money and tips add up: 100, 40 and 5 make 145. They are read before
    // Next Day is tapped, while they still belong to this day.
    dayEarned = stats.GetDailyStatValue(MoneyGained) + stats.GetDailyStatValue(TakeawayMoneyGained) +
                stats.GetDailyStatValue(TipGained);
    dayServed = static_cast<int>(stats.GetDailyStatValue(CustomersServed) +
                                 stats.GetDailyStatValue(TakeawayCustomersServed));
    Use("Report Table", "Read the report");
    Tap("Window/Buttons/Next Day");
    Wait(4);
}

}  // namespace varuk::campaign
