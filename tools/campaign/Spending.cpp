/*
 * Spends the campaign's money and claims ranks by tapping through the game's phone screens, then
 * reads the game's state back to tell whether a rank, hire, station, area or upgrade took; one
 * that did not throws a Fault. HireAndBuy sets the priorities and calls the buying methods.
 * HireAndBuy and Upgrade share notToday, the stations that refused an upgrade today. A table takes
 * two stages: BuyTable orders it, and PlaceTable stands it on a free spot once it is in the hand.
 */
#include <limits>

#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "campaign/Campaign.h"
#include "campaign/Plan.h"
#include "core/roles/StallRole.h"
#include "progression/level/LevelXPManager.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/InventoryManager.h"

namespace varuk::campaign {

void Campaign::TakeRanks() {
    if (!Rank().IsTierUpReady()) return;
    Step("rank up");
    TakeOutPhone();
    Tap("Icons/Challenges");
    // Several ranks may be due at once, so the phone stays open and each pass claims one.
    while (Rank().IsTierUpReady()) {
        const int before = Rank().CurrRank();
        Tap(fmt::format("Rank {}", before));
        Tap("Claim");
        Wait(1);
        // A claim that did not take would leave IsTierUpReady true and the loop would never end.
        if (Rank().CurrRank() == before) throw Fault("the rank was not claimed");
        // CurrRank is read anew here, so a claim that moves rank 2 to 3 fills rankDays[3].
        rankDays[Rank().CurrRank()] = Day();
        Tap("Great!");
    }
    Tap("Header/Back");
    PutAwayPhone();
}

void Campaign::HireAndBuy() {
    // A second call on the same day keeps the set, so a station that refused is not tried again
    // until the day number changes.
    if (Day() != spendingDay) notToday.clear();
    spendingDay = Day();
    BusinessUpgradeManager& premises = *BusinessUpgradeManager::Existing();
    // A sambal table that is still too dear does not end the method, unlike the later purchases:
    // hiring goes on without it.
    if (!Owns(BusinessFeatureIDEnum::Sambel) &&
        premises.IsFeatureReadyToUnlock(BusinessFeatureIDEnum::Sambel) &&
        Affords(premises.GetFeature(BusinessFeatureIDEnum::Sambel)->unlockPrice.BuyPrice()))
        BuyStation(BusinessFeatureIDEnum::Sambel, "Sambel", "the sambal table");
    // False means the next hire lacks only the money, so nothing further down may eat into what is
    // being saved.
    if (!HireStaff()) return;
    if (!Owns(BusinessFeatureIDEnum::Takeaway) &&
        premises.IsFeatureReadyToUnlock(BusinessFeatureIDEnum::Takeaway)) {
        if (!Affords(premises.GetFeature(BusinessFeatureIDEnum::Takeaway)->unlockPrice.BuyPrice())) return;
        BuyStation(BusinessFeatureIDEnum::Takeaway, "Takeaway", "the takeaway counter");
    }
    // FreeTableSpots sees only tables that already stand, so without TableOnItsWay a second table
    // would be bought for the same spot before the first arrives.
    if (FreeTableSpots() > 0 && !TableOnItsWay() && LevelXPManager::Existing()->Level() >= 2) {
        if (!Affords(kTablePrice)) return;
        BuyTable();
    }
    // Then the cheaper of the next area, once the floor is full, and the cheapest next tier of a
    // station; the dearer waits, saved for.
    for (int bought = 0; bought < 4; ++bought) {
        std::optional<std::pair<BusinessRoomIDEnum, const char*>> area;
        for (const auto& [room, name] : kAreas) {
            if (premises.IsRoomUnlocked(room)) continue;
            if (premises.IsRoomReadyToUnlock(room) && FreeTableSpots() == 0) area = {room, name};
            // Only the first area still locked is considered, so areas are bought in the order of
            // kAreas even if a later one is ready.
            break;
        }
        const BusinessUpgradeFeatureContainer* cheapest = nullptr;
        for (const auto& [id, name] : kStations) {
            const auto* station = premises.GetFeature(id);
            if (!station || !Owns(id) || station->IsMaxUpgrade() || notToday.contains(id)) continue;
            const auto* next = station->GetNextUpgradeTier();
            if (!next || !next->IsLevelRequirementMet()) continue;
            if (!cheapest ||
                next->upgradePrice.BuyPrice() < cheapest->GetNextUpgradeTier()->upgradePrice.BuyPrice())
                cheapest = station;
        }
        // A missing choice costs the largest float and so loses the comparison. An area at 500
        // with no tier on offer is bought; against a tier at 300 the tier wins. Equal prices go to
        // the area.
        const float areaPrice =
            area ? premises.GetRoom(area->first)->unlockPrice.BuyPrice() : std::numeric_limits<float>::max();
        const float tierPrice = cheapest ? cheapest->GetNextUpgradeTier()->upgradePrice.BuyPrice()
                                         : std::numeric_limits<float>::max();
        // This has to come before the comparison: with both missing the prices are equal, the area
        // branch would be taken, and it would read an empty optional.
        if (!area && !cheapest) return;
        if (!Affords(std::min(areaPrice, tierPrice))) return;
        if (areaPrice <= tierPrice) {
            BuyArea(area->first, area->second);
        } else {
            Upgrade(cheapest->featureID);
        }
    }
}

// Works down kHires in order and hires as many as the money allows in one call. Only a hire who is
// eligible but too dear gives false; a blocked one gives true, and those after it are not looked
// at.
bool Campaign::HireStaff() {
    StaffManager& roster = *StaffManager::Existing();
    for (const Hire& hire : kHires) {
        if (roster.IsStaffUnlocked(std::string(hire.id))) continue;
        const auto staff = roster.GetStaff(std::string(hire.id));
        // One who cannot be hired yet leaves the money for the rest; one who can is saved for.
        if (!staff->IsAllUnlockRequirementFulfilled()) return true;
        if (!Affords(staff->unlockPrice)) return false;
        Step(fmt::format("hire {}", hire.id));
        TakeOutPhone();
        Tap("Icons/Staff");
        const std::string name = Translate(hire.nameText);
        for (int scrolls = 0; scrolls < 3 && !game.Sees(name); ++scrolls) Scroll();
        Tap(name);
        Tap("Content/Hire/Hire");
        Tap("Confirm/Card/Body/Buttons/Yes");
        if (!roster.IsStaffUnlocked(std::string(hire.id))) throw Fault("not hired");
        Tap("Auto/Switch/Off");
        Tap("Detail/Card/Close");
        PutAwayPhone();
        hireDays[hire.id] = Day();
    }
    return true;
}

void Campaign::BuyStation(BusinessFeatureIDEnum id, std::string_view name, std::string_view what) {
    Step(fmt::format("buy {}", what));
    TakeOutPhone();
    Tap("Icons/Blueprint");
    Tap("Tabs/Stations");
    Tap(fmt::format("{}/Face/Layout/Texts/Buy", name));
    Tap("Confirm/Card/Body/Buttons/Yes");
    // This also puts the phone away, so none of the station, area or upgrade purchases does so
    // itself on success.
    SitThroughSequence();
    if (!Owns(id)) throw Fault(fmt::format("{} was not bought", what));
    boughtDays[std::string(name)] = Day();
}

void Campaign::BuyArea(BusinessRoomIDEnum room, std::string_view name) {
    Step(fmt::format("buy {}", name));
    TakeOutPhone();
    Tap("Icons/Blueprint");
    Tap("Tabs/Areas");
    Tap(fmt::format("{}/Face/Layout/Texts/Buy", name));
    Tap("Confirm/Card/Body/Buttons/Yes");
    SitThroughSequence();
    if (!BusinessUpgradeManager::Existing()->IsRoomUnlocked(room))
        throw Fault(fmt::format("{} was not bought", name));
    boughtDays[std::string(name)] = Day();
}

void Campaign::Upgrade(BusinessFeatureIDEnum id) {
    const auto* station = BusinessUpgradeManager::Existing()->GetFeature(id);
    // Copied, because station points at the live feature and its currTier is read again after the
    // purchase.
    const int before = station->currTier;
    // The id must be listed in kStations, since the result is used without a check against the
    // end. HireAndBuy picks from that same list.
    const std::string name =
        std::ranges::find(kStations, id, &std::pair<BusinessFeatureIDEnum, const char*>::first)->second;
    Step(fmt::format("upgrade {}", name));
    TakeOutPhone();
    Tap("Icons/Upgrades");
    // A station low in the list comes into sight as it is scrolled.
    const std::string look = fmt::format("Stations/Content/{}/Look", name);
    // The tap itself tests whether the station is in sight: each error leads to a scroll, and the
    // first tap that lands ends the loop.
    for (int scrolls = 0; scrolls < 6 && game.Try("tap " + look).Find("error"); ++scrolls)
        Scroll(scrolls < 3);
    Wait(0.5f);
    // The cooker and the pan take their next tier only while the kitchen is idle, and a station that the
    // list does not bring into sight waits too: another morning.
    if (game.Try("tap Detail/Card/Body/Upgrade").Find("error")) {
        // HireAndBuy skips what is in this set, so its next pass can choose another station
        // instead of meeting the same refusal.
        notToday.insert(id);
        game.Try("tap Detail/Card/Close");
        Wait(0.5f);
        if (game.GetDriver().Find("Phone/Put Away").IsActive()) PutAwayPhone();
        return;
    }
    Wait(0.5f);
    // The cook may have started a batch since the list was opened: that waits for another morning too.
    const bool kitchenWasIdle = !StallRole::IsAnyUtensilInUse();
    Tap("Confirm/Card/Body/Buttons/Yes");
    // With an idle kitchen an unchanged tier is not yet a failure; it is read once more after the
    // sequence, and only then faulted.
    if (station->currTier == before && !kitchenWasIdle) {
        notToday.insert(id);
        game.Try("tap Confirm/Card/Body/Buttons/No");
        game.Try("tap Detail/Card/Close");
        Wait(0.5f);
        if (game.GetDriver().Find("Phone/Put Away").IsActive()) PutAwayPhone();
        return;
    }
    SitThroughSequence();
    if (station->currTier == before) throw Fault(fmt::format("{} was not upgraded", name));
    // The entry is one above currTier: a station going from 0 to 1 is noted as its name followed
    // by 2.
    boughtDays[fmt::format("{} {}", name, station->currTier + 1)] = Day();
}

void Campaign::SitThroughSequence() {
    Wait(6);
    if (game.Sees("Skip")) Tap("Skip");
    Wait(1);
    if (game.GetDriver().Find("Phone/Put Away").IsActive()) PutAwayPhone();
}

void Campaign::BuyTable() {
    Step("buy a table");
    TakeOutPhone();
    Tap("Icons/Tables");
    Do("tap dining-table-four/Stepper/Buttons/More");
    Tap("Header/Right/Cart");
    Tap("Pay");
    if (!game.Sees("Buy it")) throw Fault("the table cannot be paid");
    Tap("Buy it");
    PutAwayPhone();
}

bool Campaign::IsFreeSpot(BusinessRoomIDEnum area, Vec2 spot) {
    if (area != BusinessRoomIDEnum::Default && !BusinessUpgradeManager::Existing()->IsRoomUnlocked(area))
        return false;
    // Spots are floor positions, so spot.y is compared with the world's z and height is ignored. A
    // table at (2, 3) takes the spot (3, 4), as they are about 1.41 apart, under the 1.8 limit.
    return std::ranges::none_of(Stall().Tables(), [&](const auto& table) {
        if (!table) return false;
        const Vec3 at = table->GetObject().Position();
        return glm::distance(Vec2(at.x, at.z), spot) < 1.8f;
    });
}

int Campaign::FreeTableSpots() const {
    int free = 0;
    for (const auto& [area, spot] : kTableSpots) free += IsFreeSpot(area, spot);
    return free;
}

void Campaign::PlaceTable() {
    Step("place a table");
    for (const auto& [area, spot] : kTableSpots) {
        if (!IsFreeSpot(area, spot)) continue;
        // From in front of the spot, looking down at it.
        TryWalk(fmt::format("{} 0 {}", spot.x, spot.y - 1.6f));
        Do(fmt::format("face {} 0 {}", spot.x, spot.y));
        Wait(0.5f);
        PutDown();
        // An empty hand is the proof that the table went down; if it is still held, the next free
        // spot is tried.
        if (Held().empty()) {
            tablesPlaced.push_back(Day());
            return;
        }
    }
    // No room: it waits in the hand until there is.
}

// Looks at the stages a table passes before it stands: an open order, a crate not yet emptied, and
// the eight slots of the hand.
bool Campaign::TableOnItsWay() const {
    const auto isTable = [](const std::string& id) { return id.starts_with("dining-table"); };
    if (std::ranges::any_of(DeliverySystem::Existing()->Orders(),
                            [&](const auto& order) { return isTable(order->item->ItemID()); }))
        return true;
    for (const auto& crate : World::Current().FindAll<DeliveryCrate>())
        if (crate->Content() && !crate->IsEmptied() && isTable(crate->Content()->ItemID())) return true;
    ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
    for (int slot = 0; slot < 8; ++slot)
        if (const auto* item = hand.GetItemRuntime(slot)->ItemData; item && isTable(item->ItemID()))
            return true;
    return false;
}

}  // namespace varuk::campaign
