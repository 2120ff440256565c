/*
 * Turns the steps of a campaign run into input: walking, using things, talking, choosing hand
 * slots and clearing away what gets in the way. Try hands back an error that the code here can
 * answer by waiting, stepping aside or listening to a dialogue. Touch() picks between taps and
 * keys for the same action. Tap, Listen and TakeRewards call one another in a ring, because a
 * dialogue or a reward window can come up in the middle of another step.
 */
#include "campaign/Campaign.h"
#include "core/game/GameInputManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScreenReport.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk::campaign {

// An error is forgiven only while a dialogue box shows: the dialogue is played through and the tap
// made once more.
void Campaign::Tap(std::string_view what) {
    const Node answer = game.Try(fmt::format("tap {}", what));
    if (answer.Find("error")) {
        if (!BoxShows()) throw Fault(fmt::format("tap {}: {}", what, answer["error"].Text()));
        Listen();
        game.Tap(what);
        return;
    }
    Wait(0.5f);
}

// Only the touch path can see whether the press arrived, so it retries, clearing dialogues and
// rewards in between, and throws on the 21st failure. The key goes out once.
void Campaign::Press(std::string_view key, std::string_view button) {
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

bool Campaign::TryWalk(const std::string& where) {
    for (int tries = 0; tries < 6; ++tries) {
        const Node answer = game.Try("walk " + where);
        if (!answer.Find("error")) return true;
        // Only a walker who got stuck is worth another try; any other error ends the attempt at
        // once.
        if (answer["error"].Text().find("stuck") == std::string::npos) return false;
        // One who stands on something, such as a counter that was built where they stood, jumps off;
        // then a step back, and a way round from a step aside.
        game.Try(Touch() ? "tap Jump" : "key space 0.2");
        Do("key s 0.6");
        const Vec3 here = PlayerPosition();
        // Each try steps aside in another direction, 60 degrees further on: try 1 goes 1.30 along
        // x and 0.75 along z.
        const float angle = glm::radians(60.0f * static_cast<float>(tries));
        game.Try(
            fmt::format("walk {} 0 {}", here.x + 1.5f * std::sin(angle), here.z + 1.5f * std::cos(angle)));
    }
    return false;
}

void Campaign::Walk(std::string_view where) {
    if (!TryWalk(std::string(where))) Do(fmt::format("walk {}", where));
}

// Stands at place but looks at lookAt, or at place itself when lookAt is empty. The label must
// show before it is used, since the key is looked up by it.
void Campaign::Use(std::string_view place, std::string_view label, std::string_view lookAt) {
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

bool Campaign::LooksAtSomethingToUse() {
    const auto& offered = PlayerInteractScript::Current()->TriggerEventsList();
    // Null entries don't count, so the size of the list alone wouldn't answer this.
    return std::ranges::any_of(offered, [](const auto& trigger) { return trigger != nullptr; });
}

bool Campaign::Approach(const Object& object) {
    const Vec3 at = object.Position();
    // Fixed once: an object that moves later is still looked for at this spot, 0.2 above its
    // origin.
    const std::string face = fmt::format("face {} {} {}", at.x, at.y + 0.2f, at.z);
    TryWalk(fmt::format("{}", object.Path()));
    Do(face);
    Wait(0.4f);
    for (int side = 0; side < 16 && !LooksAtSomethingToUse(); ++side) {
        const float angle = glm::radians(90.0f + 45.0f * static_cast<float>(side));
        // Two rounds of eight sides, the second closer in: side 8 lies in the direction of side 0,
        // at 0.9 instead of 1.3.
        const float distance = side < 8 ? 1.3f : 0.9f;
        TryWalk(fmt::format("{} 0 {}", at.x + distance * std::sin(angle), at.z + distance * std::cos(angle)));
        Do(face);
        Wait(0.4f);
    }
    return LooksAtSomethingToUse();
}

std::string Campaign::Held() const {
    const auto* item = PickupPlaceScript::Current()->GetCurrHeldItemData();
    return item ? item->ItemID() : std::string();
}

void Campaign::PutDown() {
    if (Touch()) {
        // A missing button is accepted here, where Press would keep trying and then throw.
        if (!game.Try("tap Buttons/Place").Find("error")) Wait(0.6f);
    } else {
        Press("f", "Buttons/Place");
    }
}

void Campaign::Scroll(bool up) {
    // To show what is higher up, the pull goes downwards, from 200 to 500; a finger passes 350 on
    // the way.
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

std::optional<Vec2> Campaign::TryButtonCentre(std::string_view button) {
    const Node seen = Do("see");
    for (const Node& target : seen["tappable"].Items()) {
        // Names are matched by their ending, so a short name can fit several buttons; the first
        // one wins.
        if (!target["name"].Text().ends_with(button)) continue;
        const auto at = target["at"].Items();
        return Vec2{std::stof(at[0].Text()), std::stof(at[1].Text())};
    }
    return std::nullopt;
}

// Selects the first free one of slots 0 to 7, which answer to keys 1 to 8. Nothing is pressed when
// that slot is already selected; a later free slot that is selected is left for the first one.
void Campaign::EmptyHand() {
    ItemSlots& hand = InventoryManager::Existing()->ListHandItem;
    for (int slot = 0; slot < 8; ++slot) {
        if (hand.GetItemRuntime(slot)->ItemData) continue;
        if (PickupPlaceScript::Current()->CurrSelectedItemIdx() == slot) return;
        Press(fmt::format("{}", slot + 1), fmt::format("Hand Slots/Slot {}", slot + 1));
        return;
    }
    throw Fault("the hand is full");
}

Vec3 Campaign::PlayerPosition() {
    return PickupPlaceScript::Current()->GetObject().Position();
}

bool Campaign::InCutscene() {
    const auto modes = GameInputManager::Existing();
    return modes && (modes->IsInDialogueCutscene() || modes->IsInSequenceCutscene());
}

bool Campaign::BoxShows() {
    const auto window = DialogueSceneInstance::Existing();
    return window && window->IsDialogueActive();
}

// Acts only while time stands still, and gives up when none of the three captions shows, since the
// pause then has another cause. At most six windows are cleared.
void Campaign::TakeRewards() {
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

std::string Campaign::Showing() {
    std::string texts;
    for (const SeenText& seen : VisibleTexts())
        if (!seen.isCovered) texts += seen.text + " | ";
    return texts;
}

void Campaign::Listen(std::string_view answer) {
    for (int depth = 0; depth < 4; ++depth) {
        // The cutscene and its box may take a while to appear. When no cutscene comes, the wait
        // runs out and the method ends without choosing an answer.
        for (int frames = 0; frames < 8 * 60 && !(InCutscene() && BoxShows()); ++frames)
            game.GetDriver().RunFrames();
        for (int line = 0; line < 30 && InCutscene(); ++line) {
            Wait(2);
            // The box can be gone while the cutscene goes on: nothing is pressed then, but the
            // pass counts towards the 30.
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

bool Campaign::UsePerson(std::string_view who, std::string_view label) {
    const std::string eyes = fmt::format("{}/Eyes", who);
    for (int tries = 0; tries < 4; ++tries) {
        TakeRewards();
        TryWalk(std::string(who));
        // A reward can pop up on the way as well, and stopped time would hold up what follows.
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

bool Campaign::Talk(std::string_view who, std::string_view answer) {
    Step(fmt::format("talk to {}", who));
    if (!UsePerson(who, "Talk")) return false;
    Listen(answer);
    return true;
}

}  // namespace varuk::campaign
