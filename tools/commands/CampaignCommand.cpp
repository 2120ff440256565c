#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>

#include "Command.h"
#include "app/Application.h"
#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "combat/bat/BaseballBat.h"
#include "combat/bosses/BossBaseClass.h"
#include "combat/bosses/BossPremanCategoryA.h"
#include "combat/bosses/BossPremanCategoryC.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/bosses/BossShooter.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "drive/DrivenGame.h"
#include "engine/content/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScreenReport.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "progression/level/LevelXPManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/ContohQuestSceneInstance.h"
#include "quests/story/StoryReferenceManager.h"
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
#include "restaurant/staff/StaffBaseClass.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}
CookingSystem& Kitchen() {
    return *CookingSystem::Existing();
}
FoodAssemblingTable& Table() {
    return *Kitchen().GetAsemblingTable();
}
RestoVarukTombiManager& Stall() {
    return *RestoVarukTombiManager::Existing();
}
BusinessTierSystem& Rank() {
    return *BusinessTierSystem::Existing();
}
CoolerBox& Box() {
    return *StorageSystem::Existing()->GetCollerBox();
}
Handle<MejaUlekSambal> SambalTable() {
    const auto manager = MejaUlekSambalManager::Existing();
    return manager ? manager->CurrentMejaUlek() : nullptr;
}
bool Owns(BusinessFeatureIDEnum feature) {
    return BusinessUpgradeManager::Existing()->IsFeatureUnlocked(feature);
}
int Day() {
    return static_cast<int>(StatTrackingSystem::Existing()->GetTotalStatValue(StatTypeEnum::CurrentDay));
}

/// Resident memory now, in MB.
double MemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

Node Number(double value, int decimals = 0) {
    return Node::Scalar(Node::Kind::Number, fmt::format("{:.{}f}", value, decimals));
}

/// Where the tables go, on the dining floor of each area, apart enough that every stool stands free.
const std::pair<BusinessRoomIDEnum, Vec2> kTableSpots[] = {
    {BusinessRoomIDEnum::Default, {1.6f, 8.3f}}, {BusinessRoomIDEnum::Area2, {-7.35f, 7.5f}},
    {BusinessRoomIDEnum::Area2, {-7.35f, 9.8f}}, {BusinessRoomIDEnum::Area3, {6.6f, 7.3f}},
    {BusinessRoomIDEnum::Area3, {6.6f, 9.9f}},
};

/// What a quest of a chain asks, once its giver has handed it over.
enum class Task { Talk, WalkTo, HandOverFish, Pay, Sleep, Fight };
struct Quest {
    const char* id;
    Task task;
    /// Where to walk, or how many packs to hand over.
    const char* where = "";
    int packs = 0;
    /// The answer to give, where the giver offers some.
    const char* answer = "";
};
/// Pak Darto's chain, which ends the first chapter with the fight on the football field.
const Quest kChapterOne[] = {
    {"Story1-1", Task::Talk},
    {"Story1-2", Task::WalkTo, "35.5 0 16"},
    {"Story1-3", Task::HandOverFish, "", 1},
    {"Story1-4", Task::Talk},
    {"Story1-5", Task::Pay},
    {"Story1-6", Task::Sleep},
    {"Story1-7", Task::WalkTo, "-18.4 0 -9"},
    {"Story1-8", Task::HandOverFish, "", 1},
    {"Story1-9", Task::HandOverFish, "", 2},
    {"Story1-10", Task::Pay},
    {"Story1-11", Task::WalkTo, "-27 0 4.2"},
    {"Story1-12", Task::Sleep},
    {"Story1-13", Task::WalkTo, "-18.4 0 -9"},
    {"Story1-14", Task::Talk, "", 0, "I'll face him."},
    {"Story1-15", Task::Fight},
};
/// Opa Han's errands in the old town: each a place to walk into, and a boss who waits there.
struct Errand {
    const char* quest;
    const char* boss;
    std::vector<const char*> way;
};
const Errand kOldTown[] = {
    {"old-town-1", "Si Popcorn", {"24 0 1"}},
    {"old-town-2", "Mas Minuman", {"11 0 -22"}},
    {"old-town-3", "Bang Sendal", {"-12 0 1.5", "-24 0 1.5"}},
    {"old-town-4", "Bang Banteng", {"-4 0 -2"}},
    {"old-town-5", "Juragan Sambal", {"-6 0 -20"}},
};

/// The staff in the order in which a newcomer can afford and needs them.
struct Hire {
    const char* id;
    const char* nameText;
};
/// The areas in the order in which they are built.
const std::pair<BusinessRoomIDEnum, const char*> kAreas[] = {{BusinessRoomIDEnum::Area2, "Area2"},
                                                             {BusinessRoomIDEnum::Area3, "Area3"},
                                                             {BusinessRoomIDEnum::Area4, "Area4"}};
/// The stations that have tiers to buy, by their names in the apps.
const std::pair<BusinessFeatureIDEnum, const char*> kStations[] = {
    {BusinessFeatureIDEnum::Sambel, "Sambel"},
    {BusinessFeatureIDEnum::Takeaway, "Takeaway"},
    {BusinessFeatureIDEnum::CoolerBox, "CoolerBox"},
    {BusinessFeatureIDEnum::RiceStockingShelf, "RiceStockingShelf"},
    {BusinessFeatureIDEnum::AssemblingDesk, "AssemblingDesk"},
    {BusinessFeatureIDEnum::RiceCooker, "RiceCooker"},
    {BusinessFeatureIDEnum::FryingPan, "FryingPan"},
};

constexpr Hire kHires[] = {
    {"staff-cook", "staff-cook-name"},
    {"staff-platter", "staff-platter-name"},
    {"staff-sambal", "staff-sambal-name"},
    {"staff-server", "staff-server-name"},
};

/// One game from an empty data folder, played as an attentive player plays it: through the keyboard and the
/// mouse, or by touch, with the driver's commands alone. It reads the game's state only to choose what to do.
class Campaign {
public:
    Campaign(Options options, std::shared_ptr<const Content> content, int days, int restartEvery)
        : game(std::move(options), std::move(content)), lastDay(days), restartEvery(restartEvery) {}

    void Play() {
        StartNewGame();
        for (int played = 0; played < lastDay && !IsDone(); ++played) {
            const int day = Day();
            Step(fmt::format("day {}", day));
            TakeRanks();
            HireAndBuy();
            StockUp();
            PlayChapterOne();
            PlayOldTown();
            HireAndBuy();
            PrepareFood();
            OpenStall();
            RunShift();
            TakeRanks();
            EndTheDay();
            Record(day);
            if (restartEvery > 0 && (played + 1) % restartEvery == 0) {
                Step("restart");
                game.Restart();
                ReachTown();
            }
        }
        TakeRanks();
    }

    bool IsDone() const { return Rank().IsMaxLevel() && chapterDone > 0; }

    Node Report() const {
        std::vector<Node::Entry> ranks, hires;
        for (const auto& [rank, day] : rankDays) ranks.push_back({fmt::format("{}", rank), Number(day)});
        for (const auto& [id, day] : hireDays) hires.push_back({id, Number(day)});
        std::vector<Node> days;
        for (const Node& day : dayFigures) days.push_back(day);
        std::vector<Node::Entry> bought;
        for (const auto& [what, day] : boughtDays) bought.push_back({what, Number(day)});
        std::vector<Node::Entry> story, bosses;
        for (const auto& [id, day] : storyDays) story.push_back({id, Number(day)});
        for (const auto& [name, day] : bossDays) bosses.push_back({name, Number(day)});
        std::vector<Node> tables;
        for (const int day : tablesPlaced) tables.push_back(Number(day));
        return Node::Map({
            {"days", Number(static_cast<double>(dayFigures.size()))},
            {"topRankReached", Node::Scalar(Node::Kind::Bool, IsDone() ? "true" : "false")},
            {"rankDays", Node::Map(std::move(ranks))},
            {"hireDays", Node::Map(std::move(hires))},
            {"boughtDays", Node::Map(std::move(bought))},
            {"tablesPlacedOnDays", Node::List(std::move(tables))},
            {"storyDays", Node::Map(std::move(story))},
            {"bossDays", Node::Map(std::move(bosses))},
            {"chapterEndDay", Number(chapterDone)},
            {"defeats", Number(defeats)},
            {"restarts", Number(restarts)},
            {"totalKp", Number(dayFigures.empty() ? 0 : finalKp, 2)},
            {"earnedKp", Number(earned, 2)},
            {"served", Number(served)},
            {"cratesLeftLying", Number(leftLying)},
            {"byDay", Node::List(std::move(days))},
        });
    }

    /// What was being done, for a failure's message.
    const std::string& Doing() const { return doing; }

private:
    void Step(std::string what) { doing = std::move(what); }
    Node Do(std::string_view command) { return game.Do(command); }
    /// Taps it; a conversation that has begun meanwhile, such as a call, is heard out first.
    void Tap(std::string_view what) {
        const Node answer = game.Try(fmt::format("tap {}", what));
        if (answer.Find("error")) {
            if (!BoxShows()) throw Fault(fmt::format("tap {}: {}", what, answer["error"].Text()));
            Listen();
            game.Tap(what);
            return;
        }
        Wait(0.5f);
    }
    void Wait(float seconds) { Do(fmt::format("wait {}", seconds)); }
    bool Touch() const { return game.GetOptions().touch; }
    /// The key, or the button that does the same on a touch screen.
    void Press(std::string_view key, std::string_view button) {
        if (Touch()) {
            // The button shows once a conversation or a fade is over.
            for (int waits = 0;; ++waits) {
                const Node answer = game.Try(fmt::format("tap {}", button));
                if (!answer.Find("error")) break;
                if (waits == 20) throw Fault(fmt::format("tap {}: {}", button, answer["error"].Text()));
                if (BoxShows()) Listen();
                TakeRewards();
                Wait(0.5f);
            }
            return Wait(0.6f);
        }
        Do(fmt::format("key {}", key));
        Wait(0.6f);
    }

    void ReachTown() {
        game.ReachTown();
        ++restarts;
    }

    /// A new game from the menu, and the tutorial skipped by its hidden button, as a player who knows the
    /// stall does.
    void StartNewGame() {
        Step("new game");
        ReachTown();
        restarts = 0;
        Tap("Navigation/Next");
        Tap("Buttons/OK");
        Tap("Buttons/OK");
        if (Touch()) {
            Tap("Plate/Dial");
        } else {
            if (!game.Sees("Take your time")) {
                Do("key escape");
                Wait(0.5f);
            }
            Tap("Window/Secret");
        }
        Wait(0.5f);
        Tap("OK");
        ReachTown();
        restarts = 0;
        startKp = Kp();
        rankDays[Rank().CurrRank()] = Day();
    }

    /// Walks there; one who is stuck, such as on a crate, steps back and tries again. Tells whether they
    /// arrived.
    bool TryWalk(const std::string& where) {
        for (int tries = 0; tries < 6; ++tries) {
            const Node answer = game.Try("walk " + where);
            if (!answer.Find("error")) return true;
            if (answer["error"].Text().find("stuck") == std::string::npos) return false;
            // One who stands on something, such as a counter that was built where they stood, jumps off;
            // then a step back, and a way round from a step aside.
            game.Try(Touch() ? "tap Jump" : "key space 0.2");
            Do("key s 0.6");
            const Vec3 here = PlayerPosition();
            const float angle = glm::radians(60.0f * static_cast<float>(tries));
            game.Try(fmt::format("walk {} 0 {}", here.x + 1.5f * std::sin(angle),
                                 here.z + 1.5f * std::cos(angle)));
        }
        return false;
    }
    void Walk(std::string_view where) {
        if (!TryWalk(std::string(where))) Do(fmt::format("walk {}", where));
    }
    /// Walks up to the place, looks at it or at what is named, and uses the interaction of that label.
    void Use(std::string_view place, std::string_view label, std::string_view lookAt = {}) {
        const std::string target(lookAt.empty() ? place : lookAt);
        Walk(place);
        Do(fmt::format("face {}", target));
        Wait(0.4f);
        for (int tries = 0; tries < 3 && !game.Sees(label); ++tries) Wait(0.3f);
        // Someone or something may stand in the look: then from round about.
        if (!game.Sees(label)) {
            const Vec3 at = game.GetDriver().Find(target).Position();
            for (int side = 0; side < 8 && !game.Sees(label); ++side) {
                const float angle = glm::radians(45.0f * static_cast<float>(side));
                TryWalk(fmt::format("{} 0 {}", at.x + 1.2f * std::sin(angle), at.z + 1.2f * std::cos(angle)));
                Do(fmt::format("face {}", target));
                Wait(0.5f);
            }
        }
        if (!game.Sees(label)) {
            const auto* held = PickupPlaceScript::Current()->GetCurrHeldItemData();
            throw Fault(fmt::format("{} offers no \"{}\" to one who holds {}", target, label,
                                    held ? held->ItemID() : "nothing"));
        }
        Do(Touch() ? fmt::format("tap {}", label) : "key " + game.KeyOf(label));
        Wait(0.5f);
    }

    // The phone.

    void TakeOutPhone() { Press("tab", "Phone Button"); }
    void PutAwayPhone() { Press("tab", "Phone/Put Away"); }

    /// Claims each rank that its XP and challenges have earned, from the phone's challenges.
    void TakeRanks() {
        if (!Rank().IsTierUpReady()) return;
        Step("rank up");
        TakeOutPhone();
        Tap("Icons/Challenges");
        while (Rank().IsTierUpReady()) {
            const int before = Rank().CurrRank();
            Tap(fmt::format("Rank {}", before));
            Tap("Claim");
            Wait(1);
            if (Rank().CurrRank() == before) throw Fault("the rank was not claimed");
            rankDays[Rank().CurrRank()] = Day();
            Tap("Great!");
        }
        Tap("Header/Back");
        PutAwayPhone();
    }

    /// Spends on what moves the stall on, as soon as the rank allows and the money lasts, keeping enough
    /// for a day's stock: the sambal table, the staff, the takeaway counter, tables for the free floor,
    /// the next area when the floor is full, and then the stations' next tiers, the cheapest first.
    void HireAndBuy() {
        if (Day() != spendingDay) notToday.clear();
        spendingDay = Day();
        BusinessUpgradeManager& premises = *BusinessUpgradeManager::Existing();
        if (!Owns(BusinessFeatureIDEnum::Sambel) &&
            premises.IsFeatureReadyToUnlock(BusinessFeatureIDEnum::Sambel) &&
            Affords(premises.GetFeature(BusinessFeatureIDEnum::Sambel)->unlockPrice.BuyPrice()))
            BuyStation(BusinessFeatureIDEnum::Sambel, "Sambel", "the sambal table");
        if (!HireStaff()) return;
        if (!Owns(BusinessFeatureIDEnum::Takeaway) &&
            premises.IsFeatureReadyToUnlock(BusinessFeatureIDEnum::Takeaway)) {
            if (!Affords(premises.GetFeature(BusinessFeatureIDEnum::Takeaway)->unlockPrice.BuyPrice()))
                return;
            BuyStation(BusinessFeatureIDEnum::Takeaway, "Takeaway", "the takeaway counter");
        }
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
            const float areaPrice = area ? premises.GetRoom(area->first)->unlockPrice.BuyPrice()
                                         : std::numeric_limits<float>::max();
            const float tierPrice = cheapest ? cheapest->GetNextUpgradeTier()->upgradePrice.BuyPrice()
                                             : std::numeric_limits<float>::max();
            if (!area && !cheapest) return;
            if (!Affords(std::min(areaPrice, tierPrice))) return;
            if (areaPrice <= tierPrice) {
                BuyArea(area->first, area->second);
            } else {
                Upgrade(cheapest->featureID);
            }
        }
    }
    static constexpr float kReserve = 250;
    static constexpr float kTablePrice = 220;
    bool Affords(float price) const { return Kp() >= price + kReserve; }

    /// Hires the next of the staff once they may be hired and the money lasts; whether all are hired.
    bool HireStaff() {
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
    /// Through the phone's blueprint app, which closes the phone to show it built.
    void BuyStation(BusinessFeatureIDEnum id, std::string_view name, std::string_view what) {
        Step(fmt::format("buy {}", what));
        TakeOutPhone();
        Tap("Icons/Blueprint");
        Tap("Tabs/Stations");
        Tap(fmt::format("{}/Face/Layout/Texts/Buy", name));
        Tap("Confirm/Card/Body/Buttons/Yes");
        SitThroughSequence();
        if (!Owns(id)) throw Fault(fmt::format("{} was not bought", what));
        boughtDays[std::string(name)] = Day();
    }
    void BuyArea(BusinessRoomIDEnum room, std::string_view name) {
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
    void Upgrade(BusinessFeatureIDEnum id) {
        const auto* station = BusinessUpgradeManager::Existing()->GetFeature(id);
        const int before = station->currTier;
        const std::string name =
            std::ranges::find(kStations, id, &std::pair<BusinessFeatureIDEnum, const char*>::first)->second;
        Step(fmt::format("upgrade {}", name));
        TakeOutPhone();
        Tap("Icons/Upgrades");
        // A station low in the list comes into sight as it is scrolled.
        const std::string look = fmt::format("Stations/Content/{}/Look", name);
        for (int scrolls = 0; scrolls < 6 && game.Try("tap " + look).Find("error"); ++scrolls)
            Scroll(scrolls < 3);
        Wait(0.5f);
        // The cooker and the pan take their next tier only while the kitchen is idle, and a station that the
        // list does not bring into sight waits too: another morning.
        if (game.Try("tap Detail/Card/Body/Upgrade").Find("error")) {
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
        boughtDays[fmt::format("{} {}", name, station->currTier + 1)] = Day();
    }
    /// What a purchase shows off, to its end or skipped.
    void SitThroughSequence() {
        Wait(6);
        if (game.Sees("Skip")) Tap("Skip");
        Wait(1);
        if (game.GetDriver().Find("Phone/Put Away").IsActive()) PutAwayPhone();
    }
    void BuyTable() {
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
    /// Spots of the built areas where no table stands yet.
    int FreeTableSpots() const {
        int free = 0;
        for (const auto& [area, spot] : kTableSpots) {
            if (area != BusinessRoomIDEnum::Default &&
                !BusinessUpgradeManager::Existing()->IsRoomUnlocked(area))
                continue;
            free += std::ranges::none_of(Stall().Tables(), [&](const auto& table) {
                if (!table) return false;
                const Vec3 at = table->GetObject().Position();
                return glm::distance(Vec2(at.x, at.z), spot) < 1.8f;
            });
        }
        return free;
    }
    /// Whether a table is ordered, lies in its crate or waits in the hand.
    bool TableOnItsWay() const {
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

    /// Puts one of each item in the groceries' cart and pays for it.
    void Order(const std::vector<std::pair<std::string, std::string>>& items) {
        if (items.empty()) return;
        TakeOutPhone();
        Tap("Groceries");
        for (const auto& [tab, itemID] : items) {
            Tap(tab);
            Do(fmt::format("tap {}/Stepper/Buttons/More", itemID));
        }
        Tap("Header/Right/Cart");
        Tap("Pay");
        if (!game.Sees("Buy it")) throw Fault("the order cannot be paid");
        Tap("Buy it");
        PutAwayPhone();
    }
    /// Whether the look rests on something that offers to be used.
    bool LooksAtSomethingToUse() {
        const auto& offered = PlayerInteractScript::Current()->TriggerEventsList();
        return std::ranges::any_of(offered, [](const auto& trigger) { return trigger != nullptr; });
    }
    /// Walks up to the object from whichever side is free, until it can be used.
    bool Approach(const Object& object) {
        const Vec3 at = object.Position();
        const std::string face = fmt::format("face {} {} {}", at.x, at.y + 0.2f, at.z);
        TryWalk(fmt::format("{}", object.Path()));
        Do(face);
        Wait(0.4f);
        for (int side = 0; side < 16 && !LooksAtSomethingToUse(); ++side) {
            const float angle = glm::radians(90.0f + 45.0f * static_cast<float>(side));
            const float distance = side < 8 ? 1.3f : 0.9f;
            TryWalk(
                fmt::format("{} 0 {}", at.x + distance * std::sin(angle), at.z + distance * std::cos(angle)));
            Do(face);
            Wait(0.4f);
        }
        return LooksAtSomethingToUse();
    }
    /// Where the nearest of the goods of that name lies, out of their crate, such as one that was just
    /// opened there; none when nothing of that name lies loose.
    static std::optional<Vec3> Lying(std::string_view name, Vec3 near) {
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
    std::string Held() const {
        const auto* item = PickupPlaceScript::Current()->GetCurrHeldItemData();
        return item ? item->ItemID() : std::string();
    }
    /// Puts what is held down where the look rests, if it may go there.
    void PutDown() {
        if (Touch()) {
            if (!game.Try("tap Buttons/Place").Find("error")) Wait(0.6f);
        } else {
            Press("f", "Buttons/Place");
        }
    }
    /// Lifts the goods of that name that lie nearest the place with a held press, from whichever side they
    /// can be reached.
    void Lift(std::string_view name, Vec3 near) {
        const auto lying = Lying(name, near);
        if (!lying) return;
        const Vec3 at = *lying;
        const auto holds = [&] { return Held() == name; };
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
                const float angle = glm::radians(90.0f + 45.0f * static_cast<float>(side));
                TryWalk(fmt::format("{} 0 {}", at.x + 1.2f * std::sin(angle), at.z + 1.2f * std::cos(angle)));
            }
            Do(fmt::format("face {} {} {}", at.x, at.y + 0.25f, at.z));
            Wait(0.5f);
            if (Touch()) {
                const auto button = TryButtonCentre("Pick Up");
                if (!button) continue;
                Do(fmt::format("finger 1 down {} {}", button->x, button->y));
                Wait(1);
                Do(fmt::format("finger 1 up {} {}", button->x, button->y));
            } else {
                Do("key f 1");
            }
            Wait(0.5f);
        }
    }
    /// Drags a list up by a screen's third, or down.
    void Scroll(bool up = true) {
        const int from = up ? 200 : 500;
        const int to = up ? 500 : 200;
        if (Touch()) {
            Do(fmt::format("finger 1 down 640 {}", from));
            Do(fmt::format("finger 1 move 640 {}", (from + to) / 2));
            Do(fmt::format("finger 1 move 640 {}", to));
            Do(fmt::format("finger 1 up 640 {}", to));
        } else {
            Do(fmt::format("drag 640 {} 640 {}", from, to));
        }
        Wait(0.3f);
    }
    /// Opens every crate that has come, one at a time, and puts away what comes out.
    void UnpackAll() {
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
            if (Held() != itemID) {
                // Left lying for another morning; the books note it.
                ++leftLying;
                return;
            }
            if (itemID == "fish-pack" && PacksInHand() <= packsToKeep) continue;
            PutAway(itemID);
        }
        // Goods that came out of their crate on an earlier day but were left lying.
        for (const char* itemID : {"fish-pack", "rice-sack", "vegetable-crate", "chili-crate"}) {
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
    static Vec3 PlayerPosition() { return PickupPlaceScript::Current()->GetObject().Position(); }
    /// Whether there is room for what the crate holds; one that has none waits for later.
    bool Fits(const std::string& itemID) const {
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
    /// Puts the held crate, sack or pack where it belongs.
    void PutAway(const std::string& itemID) {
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
    /// Sets the held table down on a free spot of a dining floor that is built, with room round it for
    /// its stools.
    void PlaceTable() {
        Step("place a table");
        for (const auto& [area, spot] : kTableSpots) {
            if (area != BusinessRoomIDEnum::Default &&
                !BusinessUpgradeManager::Existing()->IsRoomUnlocked(area))
                continue;
            const bool taken = std::ranges::any_of(Stall().Tables(), [&](const auto& table) {
                if (!table) return false;
                const Vec3 at = table->GetObject().Position();
                return glm::distance(Vec2(at.x, at.z), spot) < 1.8f;
            });
            if (taken) continue;
            // From in front of the spot, looking down at it.
            TryWalk(fmt::format("{} 0 {}", spot.x, spot.y - 1.6f));
            Do(fmt::format("face {} 0 {}", spot.x, spot.y));
            Wait(0.5f);
            PutDown();
            if (Held().empty()) {
                tablesPlaced.push_back(Day());
                return;
            }
        }
        // No room: it waits in the hand until there is.
    }
    std::optional<Vec2> TryButtonCentre(std::string_view button) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            if (!target["name"].Text().ends_with(button)) continue;
            const auto at = target["at"].Items();
            return Vec2{std::stof(at[0].Text()), std::stof(at[1].Text())};
        }
        return std::nullopt;
    }
    Vec2 ButtonCentre(std::string_view button) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            if (!target["name"].Text().ends_with(button)) continue;
            const auto at = target["at"].Items();
            return {std::stof(at[0].Text()), std::stof(at[1].Text())};
        }
        throw Fault(fmt::format("no button {}", button));
    }
    Handle<GeneralStorageRackScript> EmptyRack() const {
        for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
            if (rack->IsEmpty() && !rack->reservedStaff) return rack;
        return nullptr;
    }
    int FullRacks() const {
        int full = 0;
        for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
            full += rack->IsEmpty() ? 0 : 1;
        return full;
    }
    bool HasStaff(const char* id) const { return StaffManager::Existing()->IsStaffUnlocked(std::string(id)); }

    /// The morning: what is short is ordered and put away, one crate at a time so that none lies on
    /// another. The platter fetches the vegetables herself.
    void StockUp() {
        Step("stock up");
        UnpackAll();
        std::vector<std::pair<std::string, std::string>> order;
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
        const bool coming = std::ranges::any_of(
            DeliverySystem::Existing()->Orders(),
            [](const auto& delivery) { return delivery->item->ItemID() == "vegetable-crate"; });
        if (platter && !coming && vegetables->currentStock + 10 <= vegetables->maxStock)
            Order({{"Tabs/Lalapan", "vegetable-crate"}});
    }

    // The story.

    static QuestManager& Quests() { return *QuestManager::Existing(); }
    static bool Started(const std::string& id) { return Quests().IsQuestStarted(id); }
    static bool Complete(const std::string& id) { return Quests().IsQuestComplete(id); }
    static bool Claimed(const std::string& id) { return Quests().IsCompletedQuestClaimed(id); }
    static bool InCutscene() {
        const auto modes = GameInputManager::Existing();
        return modes && (modes->IsInDialogueCutscene() || modes->IsInSequenceCutscene());
    }
    static bool BoxShows() {
        const auto window = DialogueSceneInstance::Existing();
        return window && window->IsDialogueActive();
    }
    static PlayerHealthSystem& Health() { return *PlayerScript::Instance()->playerHealth; }

    /// Takes the rewards that wait on the screen: a quest's, a level's or an achievement's.
    void TakeRewards() {
        for (int reward = 0; reward < 6 && Time::Scale() == 0; ++reward) {
            if (game.Sees("Claim")) {
                Tap("Claim");
            } else if (game.Sees("Great!")) {
                Tap("Great!");
            } else if (game.Sees("Nice!")) {
                Tap("Nice!");
            } else {
                return;
            }
            Wait(1);
        }
    }
    /// What shows, for a failure's message.
    static std::string Showing() {
        std::string texts;
        for (const SeenText& seen : VisibleTexts())
            if (!seen.isCovered) texts += seen.text + " | ";
        return texts;
    }
    /// Goes through the conversation to its end, giving that answer when it is offered, and takes the
    /// rewards.
    void Listen(std::string_view answer = {}) {
        for (int depth = 0; depth < 4; ++depth) {
            for (int frames = 0; frames < 8 * 60 && !(InCutscene() && BoxShows()); ++frames)
                game.GetDriver().RunFrames();
            for (int line = 0; line < 30 && InCutscene(); ++line) {
                Wait(2);
                if (!BoxShows()) continue;
                if (!answer.empty() && game.Sees(answer)) {
                    Tap(answer);
                } else if (game.GetDriver().Find("Answers/Answer 1").IsActive()) {
                    Tap("Answers/Answer 1");
                } else {
                    Do(Touch() ? "tap Dialogue/Window" : "key space");
                }
            }
            Wait(1.5f);
            TakeRewards();
            // Another story may have waited for this one to end.
            if (!InCutscene()) return;
        }
    }
    /// Walks up to the person and uses the interaction of that label; whether it was offered.
    bool UsePerson(std::string_view who, std::string_view label) {
        const std::string eyes = fmt::format("{}/Eyes", who);
        for (int tries = 0; tries < 4; ++tries) {
            TakeRewards();
            TryWalk(std::string(who));
            TakeRewards();
            if (Time::Scale() == 0) throw Fault("paused by what shows: " + Showing());
            Do(fmt::format("face {}", eyes));
            Wait(0.5f);
            if (game.Sees(label)) {
                Do(Touch() ? fmt::format("tap {}", label) : "key " + game.KeyOf(label));
                Wait(0.5f);
                return true;
            }
            // Someone may stand in the way: from a step aside.
            Do(tries % 2 ? "key a 0.5" : "key d 0.5");
        }
        return false;
    }
    bool Talk(std::string_view who, std::string_view answer = {}) {
        Step(fmt::format("talk to {}", who));
        if (!UsePerson(who, "Talk")) return false;
        Listen(answer);
        return true;
    }
    int PacksInHand() const {
        ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
        int packs = 0;
        for (int slot = 0; slot < 8; ++slot)
            if (const auto* item = hand.GetItemRuntime(slot)->ItemData; item && item->ItemID() == "fish-pack")
                ++packs;
        return packs;
    }
    /// Orders packs of fish and keeps them in the hand, to hand over.
    void FetchPacks(int packs) {
        packsToKeep = packs;
        for (int orders = 0; orders < packs + 2 && PacksInHand() < packs; ++orders) {
            Order({{"Tabs/Tombi", "fish-pack"}});
            UnpackAll();
        }
        packsToKeep = 0;
    }
    void HandOverPack(std::string_view who) {
        ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
        for (int slot = 0; slot < 8; ++slot) {
            const auto* item = hand.GetItemRuntime(slot)->ItemData;
            if (!item || item->ItemID() != "fish-pack") continue;
            Press(fmt::format("{}", slot + 1), fmt::format("Hand Slots/Slot {}", slot + 1));
            UsePerson(who, "Hand over");
            return;
        }
    }

    /// Pak Darto's chain, a few of its quests each morning; a quest that asks for a night waits for it.
    void PlayChapterOne() {
        for (int steps = 0; steps < 8; ++steps) {
            const auto quest =
                std::ranges::find_if(kChapterOne, [](const Quest& each) { return !Claimed(each.id); });
            if (quest == std::end(kChapterOne)) return;
            const std::string id = quest->id;
            if (!Started(id)) {
                if (quest->task == Task::Fight) return FightOnTheField();
                if (quest->task == Task::HandOverFish) FetchPacks(quest->packs);
                if (!Talk("Pak Darto", quest->answer) || !Started(id)) return;
                continue;
            }
            if (!Complete(id)) {
                Step(fmt::format("do {}", id));
                switch (quest->task) {
                    case Task::WalkTo:
                        Walk(quest->where);
                        break;
                    case Task::HandOverFish:
                        FetchPacks(quest->packs);
                        for (int pack = 0; pack < quest->packs && !Complete(id); ++pack)
                            HandOverPack("Pak Darto");
                        break;
                    case Task::Pay:
                        if (Kp() < 300) return;
                        UsePerson("Pak Darto", "Pay");
                        break;
                    case Task::Sleep:
                        return;
                    case Task::Talk:
                    case Task::Fight:
                        break;
                }
                if (!Complete(id)) return;
            }
            if (!Talk("Pak Darto") || !Claimed(id)) return;
            storyDays[id] = Day();
        }
    }

    void TakeBat() {
        Press("9", "Hand Slots/Slot 9");
        game.WaitUntil(
            [] {
                const auto hands = PickupPlaceScript::Current();
                const auto held = hands->GetCurrHeldItem();
                return held && held->Get<BaseballBat>() && hands->CanPickupThrowSwitch();
            },
            5);
    }
    /// Fights with the bat until one of the two is down: steps out of the circles and the charges, saves
    /// the swings while his potion works and closes in on one who keeps his distance. Whether he fell.
    bool Fight(Handle<BossBaseClass> boss) {
        const bool throws = dynamic_cast<BossShooter*>(boss.Get()) != nullptr;
        const std::string scene(The<Scenes>().ActiveName());
        // A defeat may end in the town before the loop sees it.
        const auto on = [&] { return boss && The<Scenes>().ActiveName() == scene && !Health().IsDead(); };
        TakeBat();
        const std::string chest = boss->GetObject().Path() + "/Body/Hips/Spine/Chest";
        const auto* charger = dynamic_cast<BossPremanCategoryC*>(boss.Get());
        for (int round = 0; round < 600 && on() && !boss->IsBossDead(); ++round) {
            game.Try("face " + chest);
            if (charger && charger->chargeMarker->IsActive()) {
                Do(Touch() ? "drag 200 200 330 200" : "key d 0.5");
                continue;
            }
            if (const auto marker = boss->AOEMarker()) {
                if (marker->IsCharging() && marker->Fill() > 0.5f) {
                    Do(Touch() ? "drag 200 200 320 200" : "key d 1");
                    continue;
                }
                const Vec3 me = PlayerPosition();
                const Vec3 centre = marker->Position();
                if (marker->IsOpen() &&
                    glm::distance(Vec2(me.x, me.z), Vec2(centre.x, centre.z)) < marker->AOERadius + 0.3f) {
                    Vec3 out = me - centre;
                    out.y = 0;
                    if (glm::length(out) < 0.1f) out = {1, 0, 0};
                    const Vec3 goal = centre + glm::normalize(out) * (marker->AOERadius + 1.5f);
                    game.Try(fmt::format("walk {} 0 {}", goal.x, goal.z));
                    Wait(0.3f);
                    continue;
                }
            }
            // A shot on its way is sent back at him with the bat: a block, and a swing in time.
            if (throws && IncomingShot()) {
                Do(Touch() ? "tap Buttons/Second Use" : "key mouse/right");
                Do(Touch() ? "tap Buttons/Use" : "key mouse/left");
                Wait(0.6f);
                continue;
            }
            if (boss->IsInvincible()) {
                Wait(0.4f);
                continue;
            }
            const Vec3 at = boss->GetObject().Position();
            const Vec3 me = PlayerPosition();
            if (glm::distance(Vec2(at.x, at.z), Vec2(me.x, me.z)) > 1.6f)
                game.Try("walk " + boss->GetObject().Path());
            game.Try("face " + chest);
            if (on() && !boss->IsBossDead()) Do(Touch() ? "tap Buttons/Use" : "key mouse/left 0.1");
            Wait(0.4f);
        }
        const bool won = boss && boss->IsBossDead();
        if (The<Scenes>().ActiveName() == scene && !Health().IsDead()) EmptyHand();
        return won;
    }
    /// Whether one of his shots comes this way and is close.
    static bool IncomingShot() {
        const Vec3 me = PlayerPosition();
        for (const auto& shot : World::Current().FindAll<Projectile>()) {
            if (!shot->IsShooted() || shot->Get<AOEProjectile>()) continue;
            const Vec3 at = shot->GetObject().Position();
            const Vec2 towards(me.x - at.x, me.z - at.z);
            if (glm::dot(Vec2(shot->Direction().x, shot->Direction().z), towards) > 0 &&
                glm::length(towards) < 2.4f)
                return true;
        }
        return false;
    }
    /// After a defeat: wakes at the clinic.
    void WakeAtTheClinic() {
        Step("to the clinic");
        ++defeats;
        for (int waits = 0; waits < 20 && Health().IsDead() && !game.Sees("To the clinic!"); ++waits)
            Wait(0.5f);
        if (!Health().IsDead()) return Wait(2);
        if (!game.Sees("To the clinic!")) throw Fault("no way to the clinic: " + Showing());
        // The window slides in before its button takes a tap.
        Wait(2);
        const std::string scene(The<Scenes>().ActiveName());
        for (int taps = 0; taps < 3 && Health().IsDead() && game.Sees("To the clinic!"); ++taps) {
            Tap("To the clinic!");
            Wait(3);
        }
        if (scene != "Town") game.WaitForScene("Town");
        game.WaitUntil([] { return !Health().IsDead(); }, 20);
        Wait(3);
    }
    void FightOnTheField() {
        Step("the fight on the field");
        if (!Talk("Pak Darto")) return;
        const auto finale = StoryReferenceManager::Find<ContohQuestSceneInstance>();
        game.WaitUntil([&] { return finale->IsFightRunning() && !InCutscene(); }, 40);
        Wait(2.5f);
        const bool won = Fight(finale->Boss());
        if (!won) return WakeAtTheClinic();
        bossDays["Bang Gondrong"] = Day();
        game.WaitUntil([] { return Claimed("Story1-15"); }, 20);
        Wait(3);
        game.WaitUntil([] { return !InCutscene(); }, 40);
        TakeRewards();
        storyDays["Story1-15"] = Day();
        chapterDone = Day();
    }

    void Ride(std::string_view label, std::string_view scene) {
        Step(fmt::format("ride to {}", scene));
        const bool there = label.starts_with("Ride to");
        Walk(there ? "15.4 0 -4.7" : "5 0 -22.8");
        Do(there ? "face 17 1 -2.5" : "face 5 1 -25");
        Wait(0.5f);
        if (!game.Sees(label)) throw Fault(fmt::format("no \"{}\"", label));
        Do(Touch() ? fmt::format("tap {}", label) : "key " + game.KeyOf(label));
        game.WaitForScene(scene);
        Wait(1);
    }
    /// Opa Han's errands, as many in one ride as the player's health lasts; back to the stall after.
    void PlayOldTown() {
        const auto errand =
            std::ranges::find_if(kOldTown, [](const Errand& each) { return !Claimed(each.quest); });
        if (errand == std::end(kOldTown)) return;
        Ride("Ride to the old town", "Old Town");
        for (auto next = errand; next != std::end(kOldTown); ++next) {
            const std::string id = next->quest;
            if (!Started(id)) {
                Walk("6.9 0 4.6");
                if (!Talk("Opa Han") || !Started(id)) break;
            }
            if (!Complete(id)) {
                Step(fmt::format("meet {}", next->boss));
                for (const char* step : next->way) Walk(step);
                const auto found = World::Current().FindAll<BossBaseClass>();
                const auto boss = std::ranges::find_if(
                    found, [&](const auto& each) { return each->GetObject().Name() == next->boss; });
                if (boss == found.end()) throw Fault(fmt::format("no {}", next->boss));
                game.WaitUntil([&] { return (*boss)->GetObject().IsActive() && (*boss)->IsCombating(); }, 10);
                if (!Fight(*boss)) return WakeAtTheClinic();
                bossDays[next->boss] = Day();
                game.WaitUntil([&] { return Complete(id); }, 10);
                Wait(2);
                TakeRewards();
            }
            Walk("6.9 0 4.6");
            if (!Talk("Opa Han") || !Claimed(id)) break;
            storyDays[id] = Day();
            // A fight with little health left waits for another day.
            if (Health().HealthPoint() < 0.6f * Health().MaxHealthPoint()) break;
        }
        Ride("Ride back to the stall", "Town");
    }

    // The kitchen, by hand.

    /// Whether a hired cook came for what a station has finished, which he keeps from others once he is on
    /// his way, and brought it to the assembling table.
    bool LeftToTheCook(const std::function<bool()>& stillDone, const std::function<int()>& onTable) {
        for (int waited = 0; HasStaff("staff-cook") && waited < 60; ++waited) {
            if (!stillDone()) {
                for (int more = 0; more < 30 && onTable() == 0; ++more) Wait(1);
                return true;
            }
            Wait(1);
        }
        return false;
    }
    void Fry() {
        if (Box().CurrentCapacity() == 0) return;
        Step("fry");
        EmptyHand();
        Use("Storage/Cooler 1", "Take a fish", "Storage/Cooler 1/Full");
        Use("Pan Place 1", "Fry the fish");
        const auto& pan = Kitchen().FryingPans().front();
        game.WaitUntil([&] { return pan->CurrState() == FryingPanState::DoneCooking; }, 60);
        if (LeftToTheCook([&] { return pan->CurrState() == FryingPanState::DoneCooking; },
                          [&] { return Table().CurrentTombiStock(); }))
            return;
        Use("Pan Place 1", "Take the fish");
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    }
    void CookRice() {
        if (FullRacks() == 0) return;
        Step("cook rice");
        EmptyHand();
        Use("Rack 1/Staff Place", "Take from rack", "Rack 1/Take");
        Use("Cooker Place 1", "Cook the rice");
        const auto& cooker = Kitchen().RiceCookers().front();
        game.WaitUntil([&] { return cooker->CurrState() == RiceCookerState::DoneCooking; }, 90);
        if (LeftToTheCook([&] { return cooker->CurrState() == RiceCookerState::DoneCooking; },
                          [&] { return Table().CurrentNasiStock(); }))
            return;
        Use("Cooker Place 1", "Take the rice");
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    }
    void Swipe(float degrees) {
        const Vec2 from{640, 300};
        const Vec2 to =
            from + 160.0f * Vec2(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        if (Touch()) {
            Do(fmt::format("finger 1 down {} {}", from.x, from.y));
            Do(fmt::format("finger 1 move {} {}", to.x, to.y));
            Do(fmt::format("finger 1 up {} {}", to.x, to.y));
        } else {
            Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        }
        Wait(0.2f);
    }
    void GrindSambal() {
        const auto sambal = SambalTable();
        if (!sambal || sambal->currentChiliStock == 0) return;
        Step("grind sambal");
        EmptyHand();
        Use("Sambal/Tier 1", "Grind sambal", "Sambal/Tier 1/Mortar");
        Wait(1.5f);
        auto& minigame = *World::Current().FindFirst<MinigameSambal>();
        for (int swipe = 0; swipe < 8; ++swipe) Swipe(minigame.targetAngle);
        Wait(2.5f);
    }
    /// Takes a slot that holds nothing.
    void EmptyHand() {
        ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
        for (int slot = 0; slot < 8; ++slot) {
            if (hand.GetItemRuntime(slot)->ItemData) continue;
            if (PickupPlaceScript::Current()->CurrSelectedItemIdx() == slot) return;
            Press(fmt::format("{}", slot + 1), fmt::format("Hand Slots/Slot {}", slot + 1));
            return;
        }
        throw Fault("the hand is full");
    }

    /// Before opening: the table stocked with what the day's first plates need.
    void PrepareFood() {
        if (!HasStaff("staff-cook")) {
            if (Table().CurrentNasiStock() < 5) CookRice();
            if (Table().CurrentTombiStock() < 3) Fry();
        }
        if (!HasStaff("staff-sambal") && Owns(BusinessFeatureIDEnum::Sambel) && SambalTable() &&
            SambalTable()->currentSambalStock == 0)
            GrindSambal();
    }

    void OpenStall() {
        Step("open");
        Use("Open Sign", "Open or close the stall", "Open Sign/Board");
        Tap("Just open");
        Wait(0.5f);
        if (!Stall().IsRestoOpen()) throw Fault("the stall did not open");
    }

    /// One customer waiting for a plate that nobody else is making.
    Handle<CustomerBaseClass> NextWaiting() const {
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

    /// Makes the dish at the assembling table and takes it; adds sambal if it has some.
    void Make(Dish dish) {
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
        if (dish.sambal && sambal && sambal->currentSambalStock > 0)
            Use("Sambal/Tier 1", "Add sambal", "Sambal/Tier 1/Mortar");
    }

    /// Walks up to the customer and hands over the held plate.
    bool Serve(CustomerBaseClass& customer) {
        Step("serve");
        const Vec3 at = customer.GetObject().Position();
        const Vec3 eyes = customer.GetObject().Find("Body/Eyes")->Position();
        const std::string face = fmt::format("face {} {} {}", eyes.x, eyes.y, eyes.z);
        TryWalk(fmt::format("{} 0 {}", at.x, at.z));
        Do(face);
        Wait(0.4f);
        for (int side = 0; side < 8 && !game.Sees("Serve"); ++side) {
            const float angle = glm::radians(45.0f * static_cast<float>(side));
            game.Try(
                fmt::format("walk {} 0 {}", at.x + 1.1f * std::sin(angle), at.z + 1.1f * std::cos(angle)));
            Do(face);
            Wait(0.4f);
        }
        if (!game.Sees("Serve")) return false;
        Do(Touch() ? "tap Serve" : "key " + game.KeyOf("Serve"));
        Wait(0.5f);
        return true;
    }

    /// Serves until the stall closes at nightfall, and keeps the table stocked in the quiet moments.
    /// With the platter making the plates and nobody to carry them: takes one that she put ready, and
    /// hands it to a customer who ordered just that.
    void CarryReadyPlate() {
        Handle<ReadyVarukOrderVisual> ready;
        for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
            if (!slot->IsFree() && slot->plate) ready = slot;
        if (!ready) return Wait(1);
        const Dish dish = ready->plate->GetDish();
        Handle<CustomerBaseClass> wanting;
        const auto& spawner = *CustomerVarukTombiSpawner::Existing();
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

    void RunShift() {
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
                if (!HasStaff("staff-cook") && Table().CurrentTombiStock() < 3 &&
                    Box().CurrentCapacity() > 0) {
                    Fry();
                } else if (!HasStaff("staff-cook") && Table().CurrentNasiStock() < 3 && FullRacks() > 0) {
                    CookRice();
                } else {
                    Wait(1);
                }
                continue;
            }
            Dish order = customer->GetCustomerOrder();
            order.takeAway = !dynamic_cast<CustomerVarukTombi*>(customer.Get());
            if (Table().CurrentTombiStock() == 0 && Box().CurrentCapacity() == 0) {
                // Out of fish: more is ordered, and the customer waits or leaves meanwhile.
                Step("more fish");
                const auto crates = World::Current().FindAll<DeliveryCrate>();
                if (std::ranges::none_of(crates, [](const auto& crate) {
                        return crate->Content() && crate->Content()->ItemID() == "fish-pack";
                    }))
                    Order({{"Tabs/Tombi", "fish-pack"}});
                UnpackAll();
                if (Box().CurrentCapacity() == 0) Wait(5);
                continue;
            }
            Make(order);
            if (customer && customer->IsWaitingToBeServed()) {
                Serve(*customer);
            }
            // A plate that nobody took waits in the hand for the next one who wants it; clear it if the
            // hand fills.
        }
    }

    /// Once those who were served have gone, reads the report and starts the next day.
    void EndTheDay() {
        Step("end of the day");
        const auto& spawner = *CustomerVarukTombiSpawner::Existing();
        game.WaitUntil(
            [&] { return spawner.DineInCustomers().empty() && spawner.TakeAwayCustomers().empty(); }, 240);
        using enum StatTypeEnum;
        StatTrackingSystem& stats = *StatTrackingSystem::Existing();
        dayEarned = stats.GetDailyStatValue(MoneyGained) + stats.GetDailyStatValue(TakeawayMoneyGained) +
                    stats.GetDailyStatValue(TipGained);
        dayServed = static_cast<int>(stats.GetDailyStatValue(CustomersServed) +
                                     stats.GetDailyStatValue(TakeawayCustomersServed));
        Use("Report Table", "Read the report");
        Tap("Window/Buttons/Next Day");
        Wait(4);
    }

    /// The next rank's challenges, such as "12/15 15/15".
    static std::string Challenges() {
        const BusinessTierContainer* next = Rank().GetNextTierProgression();
        if (!next) return "";
        std::string text;
        for (const BusinessTierChallengeContainer& challenge : next->challenges)
            text += fmt::format("{}{:.0f}/{}", text.empty() ? "" : " ", challenge.currProgress,
                                challenge.maxProgress);
        return text;
    }

    void Record(int day) {
        // Quests that a night finished, or that finished along the way.
        for (const Quest& quest : kChapterOne)
            if (Claimed(quest.id) && !storyDays.contains(quest.id)) storyDays[quest.id] = day;
        for (const Errand& errand : kOldTown)
            if (Claimed(errand.quest) && !storyDays.contains(errand.quest)) storyDays[errand.quest] = day;
        const WorldCensus census = World::Current().TakeCensus();
        earned += dayEarned;
        served += dayServed;
        finalKp = Kp();
        dayFigures.push_back(Node::Map({
            {"day", Number(day)},
            {"kp", Number(Kp(), 2)},
            {"earned", Number(dayEarned, 2)},
            {"served", Number(dayServed)},
            {"rank", Number(Rank().CurrRank())},
            {"rankXp", Number(Rank().CurrXp())},
            {"challenges", Node::Scalar(Node::Kind::Text, Challenges())},
            {"level", Number(LevelXPManager::Existing()->Level())},
            {"objects", Number(static_cast<double>(census.objects))},
            {"components", Number(static_cast<double>(census.components))},
            {"listeners", Number(static_cast<double>(census.listeners))},
            {"deferred", Number(static_cast<double>(census.deferred))},
            {"memoryMb", Number(MemoryMb(), 1)},
        }));
        std::cerr << FormatJson(dayFigures.back()) << std::endl;
    }

    DrivenGame game;
    int lastDay;
    int restartEvery;
    std::string doing;
    std::map<int, int> rankDays;
    std::map<std::string, int> hireDays;
    std::map<std::string, int> boughtDays;
    std::vector<int> tablesPlaced;
    std::map<std::string, int> storyDays;
    std::map<std::string, int> bossDays;
    int chapterDone = 0;
    int defeats = 0;
    int packsToKeep = 0;
    std::set<BusinessFeatureIDEnum> notToday;
    int spendingDay = 0;
    std::vector<Node> dayFigures;
    float startKp = 0;
    float finalKp = 0;
    float earned = 0;
    float dayEarned = 0;
    int served = 0;
    int dayServed = 0;
    int restarts = 0;
    int leftLying = 0;
};

class CampaignCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("--seed", options.seed, "The seed of all randomness");
        flags.Option("--days", days, "Stop after this many days, or at the top rank");
        flags.Option("--restart-every", restartEvery, "Quit and start again after this many days; 0 never");
    }

    int Run(const Options& given) override {
        Options options = given;
        if (options.dataDir.empty()) throw Fault("campaign needs an empty --data-dir");
        if (std::filesystem::exists(options.dataDir) && !std::filesystem::is_empty(options.dataDir))
            throw Fault(fmt::format("{} is not empty", options.dataDir));
        options.now = options.now.value_or(DateTime::FromIso("2026-03-02T08:00:00").value());
        Campaign campaign(options, Application::LoadContent(options), days, restartEvery);
        std::string failure;
        const auto errors = Driver::ErrorsDuring([&] { campaign.Play(); });
        Node report = campaign.Report();
        std::vector<Node::Entry> entries(report.Entries().begin(), report.Entries().end());
        if (!errors.empty()) {
            std::vector<Node> list;
            for (const std::string& error : errors) list.push_back(Node::Scalar(Node::Kind::Text, error));
            entries.push_back({"failedAt", Node::Scalar(Node::Kind::Text, campaign.Doing())});
            entries.push_back({"errors", Node::List(std::move(list))});
        }
        std::cout << FormatJson(Node::Map(std::move(entries))) << std::endl;
        return errors.empty() ? 0 : 1;
    }

    int days = 40;
    int restartEvery = 3;
};

VARUK_COMMAND(CampaignCommand, "campaign",
              "Play one game from an empty data folder to the top rank through input, and print its pace");

}  // namespace
}  // namespace varuk
