/*
 * Keeps the stall supplied: StockUp compares stocks with their limits, Order buys through the
 * phone, and UnpackAll opens the crates, lifts the goods and has PutAway carry each to its place.
 * Fits decides whether goods are worth unpacking at all, and Lift reports nothing, so its callers
 * check Held afterwards. FetchPacks runs the same path for a quest, with packsToKeep telling
 * UnpackAll how many fish packs stay in the hand.
 */
#include <set>

#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "campaign/Campaign.h"
#include "campaign/Plan.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/storage/StorageSystem.h"
#include "world/inventory/InventoryManager.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk::campaign {

void Campaign::StockUp() {
    Step("stock up");
    // Crates already delivered go into stock first, so that the levels read below include them.
    UnpackAll();
    std::vector<std::pair<std::string, std::string>> order;
    // An order needs room for ten more: with a limit of 30, a stock of 20 is topped up and one of
    // 21 is not.
    if (Box().CurrentCapacity() + 10 <= Box().maxCapacity) order.push_back({"Tabs/Tombi", "fish-pack"});
    if (FullRacks() < 2 && EmptyRack()) order.push_back({"Tabs/Beras", "rice-sack"});
    if (const auto sambal = SambalTable(); sambal && Owns(BusinessFeatureIDEnum::Sambel) &&
                                           sambal->currentChiliStock + 10 <= sambal->maxChilliStock)
        order.push_back({"Tabs/Cabe", "chili-crate"});
    // The platter fetches the vegetables from their crate herself.
    const auto* vegetables = Table().GetIngredient(Ingredient::Lalapan);
    const bool platter = HasStaff("staff-platter");
    if (vegetables->currentStock + 10 <= vegetables->maxStock && !platter)
        order.push_back({"Tabs/Lalapan", "vegetable-crate"});
    // One at a time, so that no crate lands on another.
    for (const auto& item : order) {
        Order({item});
        UnpackAll();
    }
    const bool coming = std::ranges::any_of(DeliverySystem::Existing()->Orders(), [](const auto& delivery) {
        return delivery->item->ItemID() == "vegetable-crate";
    });
    // Ordered last, with no UnpackAll after it, so the crate is left standing for the platter. The
    // stock is read again here, through a pointer to the live ingredient.
    if (platter && !coming && vegetables->currentStock + 10 <= vegetables->maxStock)
        Order({{"Tabs/Lalapan", "vegetable-crate"}});
}

void Campaign::Order(const std::vector<std::pair<std::string, std::string>>& items) {
    if (items.empty()) return;
    TakeOutPhone();
    Tap("Groceries");
    for (const auto& [tab, itemID] : items) {
        Tap(tab);
        Do(fmt::format("tap {}/Stepper/Buttons/More", itemID));
    }
    Tap("Header/Right/Cart");
    Tap("Pay");
    // The sight of this button is the test of whether the cart can be paid.
    if (!game.Sees("Buy it")) throw Fault("the order cannot be paid");
    Tap("Buy it");
    PutAwayPhone();
}

void Campaign::UnpackAll() {
    // Without this set a crate that will not open would be chosen again on every pass, being still
    // the lowest.
    std::set<const DeliveryCrate*> passedOver;
    for (int crates = 0; crates < 12; ++crates) {
        Handle<DeliveryCrate> crate;
        // The lowest first, as one may have landed on another.
        for (const auto& each : World::Current().FindAll<DeliveryCrate>())
            if (each->Content() && !each->IsEmptied() && Fits(each->Content()->ItemID()) &&
                !passedOver.contains(each.Get()) &&
                (!crate || each->GetObject().Position().y < crate->GetObject().Position().y))
                crate = each;
        if (!crate) break;
        // The item and the place are copied now because the crate may be gone once it is emptied,
        // and Lift needs both.
        const std::string itemID = crate->Content()->ItemID();
        const Vec3 where = crate->GetObject().Position();
        Step(fmt::format("unpack {}", itemID));
        EmptyHand();
        for (int tries = 0; tries < 3 && crate && !crate->IsEmptied(); ++tries) {
            if (!Approach(crate->GetObject())) break;
            Press("e", "Interaction 1");
            Wait(1.5f);
        }
        if (crate && !crate->IsEmptied()) {
            // One that lies out of reach, such as on another, waits for a later morning.
            passedOver.insert(crate.Get());
            ++leftLying;
            continue;
        }
        Lift(itemID, where);
        // Ends the whole method, so the search for loose goods below is skipped as well.
        if (Held() != itemID) {
            // Left lying for another morning; the books note it.
            ++leftLying;
            return;
        }
        // With packsToKeep at 3 the third pack stays in the hand and a fourth goes on ice; at 0
        // every pack is put away.
        if (itemID == "fish-pack" && PacksInHand() <= packsToKeep) continue;
        PutAway(itemID);
    }
    // Goods that came out of their crate on an earlier day but were left lying.
    for (const char* itemID : {"fish-pack", "rice-sack", "vegetable-crate", "chili-crate"}) {
        // Fits is asked again before each lift, so lifting stops once the last of that kind has
        // filled its place.
        for (int tries = 0; tries < 4 && Fits(itemID); ++tries) {
            const Vec3 here = PlayerPosition();
            if (!Lying(itemID, here)) break;
            Step(fmt::format("lift {} that lies about", itemID));
            EmptyHand();
            Lift(itemID, here);
            if (Held() != itemID) break;
            PutAway(itemID);
        }
    }
}

// Gives the position of the nearest active object with exactly this name under "Placed Items", or
// nothing if there is none.
std::optional<Vec3> Campaign::Lying(std::string_view name, Vec3 near) {
    const auto placed = World::Current().FindObject("Placed Items");
    std::optional<Vec3> nearest;
    if (!placed) return nearest;
    for (const auto& child : placed->Children()) {
        if (child->Name() != name || !child->IsActive()) continue;
        const Vec3 at = child->Position();
        if (!nearest || glm::distance(at, near) < glm::distance(*nearest, near)) nearest = at;
    }
    return nearest;
}

void Campaign::Lift(std::string_view name, Vec3 near) {
    const auto lying = Lying(name, near);
    if (!lying) return;
    const Vec3 at = *lying;
    const auto holds = [&] { return Held() == name; };
    // Side -1 walks to the item's own position; sides 0 to 7 then try a circle around it until the
    // item is held.
    for (int side = -1; side < 8 && !holds(); ++side) {
        // Something else that was lifted by mistake goes down where it was, or stays in its slot while
        // an empty one is taken.
        if (!Held().empty()) {
            PutDown();
            if (!Held().empty()) EmptyHand();
        }
        if (side < 0) {
            TryWalk(fmt::format("{} 0 {}", at.x, at.z));
        } else {
            // Steps of 45 degrees at a distance of 1.2: side 0 is 90 degrees, which stands at x +
            // 1.2, and side 2 is 180 degrees, at z - 1.2.
            const float angle = glm::radians(90.0f + 45.0f * static_cast<float>(side));
            TryWalk(fmt::format("{} 0 {}", at.x + 1.2f * std::sin(angle), at.z + 1.2f * std::cos(angle)));
        }
        Do(fmt::format("face {} {} {}", at.x, at.y + 0.25f, at.z));
        Wait(0.5f);
        if (Touch()) {
            const auto button = TryButtonCentre("Pick Up");
            // No button means the item is out of reach from here, so the next side is tried.
            if (!button) continue;
            Do(fmt::format("finger 1 down {} {}", button->x, button->y));
            // The wait between down and up makes this a held press rather than a tap.
            Wait(1);
            Do(fmt::format("finger 1 up {} {}", button->x, button->y));
        } else {
            Do("key f 1");
        }
        Wait(0.5f);
    }
}

// Asks for any room at all, where StockUp wants room for ten before it orders. Items not named
// here, such as tables, always fit, so their crates are opened too.
bool Campaign::Fits(const std::string& itemID) const {
    if (itemID == "fish-pack")
        return PacksInHand() < packsToKeep || Box().CurrentCapacity() < Box().maxCapacity;
    if (itemID == "rice-sack") return EmptyRack() != nullptr;
    if (itemID == "vegetable-crate") {
        const auto* vegetables = Table().GetIngredient(Ingredient::Lalapan);
        return vegetables->currentStock < vegetables->maxStock;
    }
    if (itemID == "chili-crate") {
        const auto sambal = SambalTable();
        return sambal && Owns(BusinessFeatureIDEnum::Sambel) &&
               sambal->currentChiliStock < sambal->maxChilliStock;
    }
    return true;
}

// Expects the item to be in the hand already. The rack's own name forms the paths to its standing
// place and its target, so whichever rack is free can be used.
void Campaign::PutAway(const std::string& itemID) {
    Step(fmt::format("put away {}", itemID));
    if (itemID == "fish-pack") {
        Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
    } else if (itemID == "rice-sack") {
        const auto rack = EmptyRack();
        if (!rack) throw Fault("no room on the racks");
        const std::string name = rack->GetObject().Name();
        Use(name + "/Staff Place", "Put on rack", name + "/Put");
    } else if (itemID == "vegetable-crate") {
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    } else if (itemID == "chili-crate") {
        Use("Sambal/Tier 1", "Pour in the chilies", "Sambal/Tier 1/Mortar");
    } else if (itemID.starts_with("dining-table")) {
        PlaceTable();
    }
    // Anything else stays in its slot of the hand.
}

Handle<GeneralStorageRackScript> Campaign::EmptyRack() const {
    // A rack reserved by staff is passed over even when empty; it counts neither here nor in
    // FullRacks.
    for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
        if (rack->IsEmpty() && !rack->reservedStaff) return rack;
    return nullptr;
}

int Campaign::FullRacks() const {
    int full = 0;
    // A rack with anything on it counts as full.
    for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
        full += rack->IsEmpty() ? 0 : 1;
    return full;
}

// Counts slots that hold a pack.
int Campaign::PacksInHand() const {
    ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
    int packs = 0;
    for (int slot = 0; slot < 8; ++slot)
        if (const auto* item = hand.GetItemRuntime(slot)->ItemData; item && item->ItemID() == "fish-pack")
            ++packs;
    return packs;
}

void Campaign::FetchPacks(int packs) {
    // Must be set before UnpackAll runs, or the packs would go on ice; it is cleared afterwards so
    // that later unpacking stores them again.
    packsToKeep = packs;
    // Two orders beyond the need are allowed for packs that get left lying: for 3 packs at most 5
    // orders. Nothing is ordered if the hand already holds enough.
    for (int orders = 0; orders < packs + 2 && PacksInHand() < packs; ++orders) {
        Order({{"Tabs/Tombi", "fish-pack"}});
        UnpackAll();
    }
    packsToKeep = 0;
}

}  // namespace varuk::campaign
