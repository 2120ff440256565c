/*
 * Plays the real game content through text commands, as a player would, by touch or by keyboard
 * according to `options.touch`. The helpers send a tap or key and then mostly wait, so that the
 * screen has settled before the next command. Longer routines such as `Order` and `ServeHeldPlate`
 * build on them and check what the screen offers before they confirm.
 */
#include "support/Playthrough.h"

#include "PreparedGames.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {

Playthrough::Playthrough()
    : game(Options{.dataDir = folder / "data"}, RealContent()), options(game.ChangeOptions()) {}

void Playthrough::Pause() {
    if (options.touch) return Tap("Pause Button");
    Do("key escape");
    Do("wait 0.5");
}

void Playthrough::TakeOutPhone() {
    Do(options.touch ? "tap Phone Button" : "key tab");
    Do("wait 0.8");
}

void Playthrough::PutAwayPhone() {
    Do(options.touch ? "tap Phone/Put Away" : "key tab");
    Do("wait 0.8");
}

void Playthrough::Press(std::string_view key, std::string_view button, float settle) {
    Do(options.touch ? fmt::format("tap {}", button) : fmt::format("key {}", key));
    Do(fmt::format("wait {}", settle));
}

// Each item is a tab and an ID; an empty tab stays on the one already open. The price returned is
// summed from the item data, not read off the screen, so a test can compare it with the money
// taken.
float Playthrough::Order(std::string_view app,
                         const std::vector<std::pair<std::string, std::string>>& items) {
    Press("tab", "Phone Button");
    Tap(app);
    float price = 0;
    for (const auto& [tab, itemID] : items) {
        if (!tab.empty()) Tap(tab);
        Do(fmt::format("tap {}/Stepper/Buttons/More", itemID));
        price += DataManager::GetBuildItemData(itemID)->GetItemPrice().BuyPrice();
    }
    Tap("Header/Right/Cart");
    Tap("Pay");
    // Without the confirmation the order cannot go on, so it stops here with the screen's contents
    // in the message.
    if (!Sees("Buy it")) throw Fault(fmt::format("{} cannot be paid: {}", app, FormatJson(Do("see"))));
    Tap("Buy it");
    Press("tab", "Phone/Put Away");
    return price;
}

void Playthrough::WalkForward(float seconds) {
    if (options.touch) {
        // The finger goes down, moves 90 along the second axis and stays there for the whole walk;
        // lifting it ends the walk.
        Do("finger 1 down 176 170");
        Do("finger 1 move 176 260");
        Do(fmt::format("wait {}", seconds));
        Do("finger 1 up 176 260");
    } else {
        Do(fmt::format("key w {}", seconds));
    }
}

void Playthrough::ClaimTutorial(LiveData& save) {
    // The qualifier is needed: a plain call would find this one-parameter member first and not
    // compile.
    varuk::ClaimTutorial(save, *RealContent());
}

void Playthrough::StartInTown(const std::function<void(LiveData&)>& change) {
    PrepareTownSave(change);
    ReachTown();
}

void Playthrough::SleepAtHome() {
    Do("walk 0.8 0 16");
    Do("walk 1.2 0 19");
    Do("walk -2 0 22");
    Do("face -3.4 0.5 23");
    Do("wait 0.5");
    // A failed assertion leaves only this function; the caller carries on.
    ASSERT_TRUE(Sees("Sleep"));
    Do(options.touch ? "tap Interaction 1" : "key " + KeyOf("Sleep"));
    Do("wait 0.3");
}

void Playthrough::ServeHeldPlate(CustomerBaseClass& customer) {
    // By place, as two customers may share a name.
    const Vec3 at = customer.GetObject().Position();
    const Vec3 eyes = customer.GetObject().Find("Body/Eyes")->Position();
    const std::string face = fmt::format("face {} {} {}", eyes.x, eyes.y, eyes.z);
    // Only the look on that very customer offers to serve it.
    const auto looksAtIt = [&] {
        const auto& offered = PlayerInteractScript::Current()->TriggerEventsList();
        return Sees("Serve") && std::ranges::any_of(offered, [&](const auto& trigger) {
                   return trigger &&
                          trigger->GetObject().template GetInParent<CustomerBaseClass>().Get() == &customer;
               });
    };
    Do(fmt::format("walk {} 0 {}", at.x, at.z));
    Do(face);
    Do("wait 0.4");
    // Checked before each walk, so no walk is made if the first place already works. Otherwise it
    // tries points 1.1 from the customer, 45 degrees apart: side 0 is at z + 1.1, side 2 at x +
    // 1.1. The look is aimed again each time, as the direction to the eyes has changed.
    for (int side = 0; side < 8 && !looksAtIt(); ++side) {
        const float angle = glm::radians(45.0f * static_cast<float>(side));
        Try(fmt::format("walk {} 0 {}", at.x + 1.1f * std::sin(angle), at.z + 1.1f * std::cos(angle)));
        Do(face);
        Do("wait 0.4");
    }
    ASSERT_TRUE(looksAtIt());
    Do(options.touch ? "tap Serve" : "key " + KeyOf("Serve"));
    Do("wait 0.5");
}

}  // namespace varuk
