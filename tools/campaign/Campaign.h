#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign/State.h"
#include "drive/DrivenGame.h"
#include "engine/base/Math.h"
#include "engine/content/Json.h"

namespace varuk {

class BossBaseClass;
class CustomerBaseClass;
class GeneralStorageRackScript;
class PlayerHealthSystem;
class QuestManager;
struct Dish;
enum class BusinessRoomIDEnum;

namespace campaign {

/// One game from an empty data folder, played as an attentive player plays it: through the keyboard and the
/// mouse, or by touch, with the driver's commands alone. It reads the game's state only to choose what to do.
class Campaign {
public:
    Campaign(Options options, std::shared_ptr<const Content> content, int days, int restartEvery)
        : game(std::move(options), std::move(content)), lastDay(days), restartEvery(restartEvery) {}

    /// From the menu of a new game, day after day, until the last day or the top rank and the chapter's end.
    void Play();
    bool IsDone() const;
    /// The day of each step forward, and the figures of each day.
    Node Report() const;
    /// What was being done, for a failure's message.
    const std::string& Doing() const { return doing; }

private:
    // The days: Campaign.cpp.

    void Step(std::string what) { doing = std::move(what); }
    /// A new game from the menu, and the tutorial skipped by its hidden button, as a player who knows the
    /// stall does.
    void StartNewGame();
    void ReachTown();
    /// The figures of the day that ends, for the report: Report.cpp.
    void Record(int day);
    /// The next rank's challenges, such as "12/15 15/15".
    static std::string Challenges();

    // What a player does with the keys, the mouse and the fingers: Moves.cpp.

    Node Do(std::string_view command) { return game.Do(command); }
    void Wait(float seconds) { Do(fmt::format("wait {}", seconds)); }
    bool Touch() const { return game.GetOptions().touch; }
    /// Taps it; a conversation that has begun meanwhile, such as a call, is heard out first.
    void Tap(std::string_view what);
    /// The key, or the button that does the same on a touch screen.
    void Press(std::string_view key, std::string_view button);
    /// Walks there; one who is stuck, such as on a crate, steps back and tries again. Tells whether they
    /// arrived.
    bool TryWalk(const std::string& where);
    void Walk(std::string_view where);
    /// Walks up to the place, looks at it or at what is named, and uses the interaction of that label.
    void Use(std::string_view place, std::string_view label, std::string_view lookAt = {});
    /// Whether the look rests on something that offers to be used.
    bool LooksAtSomethingToUse();
    /// Walks up to the object from whichever side is free, until it can be used.
    bool Approach(const Object& object);
    static Vec3 PlayerPosition();
    /// The item of the selected slot of the hand, or an empty text.
    std::string Held() const;
    /// Puts what is held down where the look rests, if it may go there.
    void PutDown();
    /// Takes a slot that holds nothing.
    void EmptyHand();
    /// Drags a list up by a screen's third, or down.
    void Scroll(bool up = true);
    /// Where a tappable widget whose name ends so stands on the screen, if one does.
    std::optional<Vec2> TryButtonCentre(std::string_view button);
    static bool InCutscene();
    /// Whether a conversation's box is on the screen.
    static bool BoxShows();
    /// Takes the rewards that wait on the screen: a quest's, a level's or an achievement's.
    void TakeRewards();
    /// What shows, for a failure's message.
    static std::string Showing();
    /// Goes through the conversation to its end, giving that answer when it is offered, and takes the
    /// rewards.
    void Listen(std::string_view answer = {});
    /// Walks up to the person and uses the interaction of that label; whether it was offered.
    bool UsePerson(std::string_view who, std::string_view label);
    /// Whether they had something to say.
    bool Talk(std::string_view who, std::string_view answer = {});

    // The phone's ranks, staff, blueprints, upgrades and tables: Spending.cpp.

    void TakeOutPhone() { Press("tab", "Phone Button"); }
    void PutAwayPhone() { Press("tab", "Phone/Put Away"); }
    /// Claims each rank that its XP and challenges have earned, from the phone's challenges.
    void TakeRanks();
    /// Spends on what moves the stall on, as soon as the rank allows and the money lasts, keeping enough
    /// for a day's stock: the sambal table, the staff, the takeaway counter, tables for the free floor,
    /// the next area when the floor is full, and then the stations' next tiers, the cheapest first.
    void HireAndBuy();
    static constexpr float kReserve = 250;
    static constexpr float kTablePrice = 220;
    bool Affords(float price) const { return Kp() >= price + kReserve; }
    /// Hires the next of the staff once they may be hired and the money lasts; whether all are hired.
    bool HireStaff();
    /// Through the phone's blueprint app, which closes the phone to show it built.
    void BuyStation(BusinessFeatureIDEnum id, std::string_view name, std::string_view what);
    void BuyArea(BusinessRoomIDEnum room, std::string_view name);
    void Upgrade(BusinessFeatureIDEnum id);
    /// What a purchase shows off, to its end or skipped.
    void SitThroughSequence();
    void BuyTable();
    /// Whether the spot lies in a built area and no table stands there yet.
    static bool IsFreeSpot(BusinessRoomIDEnum area, Vec2 spot);
    /// Spots of the built areas where no table stands yet.
    int FreeTableSpots() const;
    /// Sets the held table down on a free spot of a dining floor that is built, with room round it for
    /// its stools.
    void PlaceTable();
    /// Whether a table is ordered, lies in its crate or waits in the hand.
    bool TableOnItsWay() const;

    // Groceries, crates and where their goods go: Stock.cpp.

    /// The morning: what is short is ordered and put away, one crate at a time so that none lies on
    /// another. The platter fetches the vegetables herself.
    void StockUp();
    /// Puts one of each item in the groceries' cart and pays for it.
    void Order(const std::vector<std::pair<std::string, std::string>>& items);
    /// Opens every crate that has come, one at a time, and puts away what comes out.
    void UnpackAll();
    /// Where the nearest of the goods of that name lies, out of their crate, such as one that was just
    /// opened there; none when nothing of that name lies loose.
    static std::optional<Vec3> Lying(std::string_view name, Vec3 near);
    /// Lifts the goods of that name that lie nearest the place with a held press, from whichever side they
    /// can be reached.
    void Lift(std::string_view name, Vec3 near);
    /// Whether there is room for what the crate holds; one that has none waits for later.
    bool Fits(const std::string& itemID) const;
    /// Puts the held crate, sack or pack where it belongs.
    void PutAway(const std::string& itemID);
    Handle<GeneralStorageRackScript> EmptyRack() const;
    int FullRacks() const;
    int PacksInHand() const;
    /// Orders packs of fish and keeps them in the hand, to hand over.
    void FetchPacks(int packs);

    // The two chains of quests: Story.cpp.

    static QuestManager& Quests();
    static bool Started(const std::string& id);
    static bool Complete(const std::string& id);
    static bool Claimed(const std::string& id);
    /// Pak Darto's chain, a few of its quests each morning; a quest that asks for a night waits for it.
    void PlayChapterOne();
    void HandOverPack(std::string_view who);
    void FightOnTheField();
    /// To the old town, or back to the stall.
    void Ride(std::string_view label, std::string_view scene);
    /// Opa Han's errands, as many in one ride as the player's health lasts; back to the stall after.
    void PlayOldTown();

    // The bosses: Fights.cpp.

    static PlayerHealthSystem& Health();
    void TakeBat();
    /// Fights with the bat until one of the two is down: steps out of the circles and the charges, saves
    /// the swings while his potion works and closes in on one who keeps his distance. Whether he fell.
    bool Fight(Handle<BossBaseClass> boss);
    /// Whether one of his shots comes this way and is close.
    static bool IncomingShot();
    /// After a defeat: wakes at the clinic.
    void WakeAtTheClinic();

    // The kitchen by hand, the shift and its end: Shift.cpp.

    bool HasStaff(const char* id) const;
    /// Before opening: the table stocked with what the day's first plates need.
    void PrepareFood();
    /// Whether a hired cook came for what a station has finished, which he keeps from others once he is on
    /// his way, and brought it to the assembling table.
    bool LeftToTheCook(const std::function<bool()>& stillDone, const std::function<int()>& onTable);
    /// A station that cooks what is taken from a store and is then carried to the assembling table.
    struct Cooking {
        std::string_view store, takeLabel, storeTarget, station, startLabel, collectLabel;
        std::function<bool()> isDone;
        float seconds;
        std::function<int()> tableStock;
    };
    void Cook(const Cooking& cooking);
    void Fry();
    void CookRice();
    void GrindSambal();
    /// Whether the sambal table, with nobody hired to grind, has chilies and room for another batch.
    bool RoomForSambal() const;
    void OpenStall();
    /// Serves until the stall closes at nightfall, and keeps the table stocked in the quiet moments.
    void RunShift();
    /// One customer waiting for a plate that nobody else is making.
    Handle<CustomerBaseClass> NextWaiting() const;
    /// Makes the dish at the assembling table and takes it; adds sambal if it has some. Whether it was made.
    bool Make(Dish dish);
    /// Walks up to the customer and hands over the held plate.
    bool Serve(CustomerBaseClass& customer);
    /// With the platter making the plates and nobody to carry them: takes one that she put ready, and
    /// hands it to a customer who ordered just that.
    void CarryReadyPlate();
    /// Once those who were served have gone, reads the report and starts the next day.
    void EndTheDay();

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
    float finalKp = 0;
    float earned = 0;
    float dayEarned = 0;
    int served = 0;
    int dayServed = 0;
    int restarts = 0;
    int leftLying = 0;
};

}  // namespace campaign
}  // namespace varuk
