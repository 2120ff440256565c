#include "drive/Fuzzer.h"

#include <optional>
#include <regex>

#include "core/game/GameInputManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Display.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/OnScreenControls.h"
#include "engine/widgets/ScreenReport.h"
#include "player/rig/Player.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

/// The actions whose keys open, close or answer a screen. They are pressed more often than the rest.
constexpr std::string_view kScreenActions[] = {
    "Menu",          "Cancel",      "Submit",     "Tablet",     "Inventory",
    "Quest Journal", "Achievement", "Skills",     "Map Screen", "Tutorial Collection",
    "Tool Wheel",    "Interact",    "Item Change"};
constexpr int kFingers = 4;
constexpr int kMostGap = 30;
constexpr const char* kTypings[] = {
    "Warung", "", "a", "🐟 ikan", "    ", "%s{}\\\"'", "0123456789012345678901234567890"};

/// What freeing the player may tap: the ways out of a screen, a talk or a question, but never those that
/// leave the game or throw progress away.
const std::regex kWayOut("close|back|ok|resume|continue|next|skip|cancel|later|done|confirm|exit|finish|x\\b",
                         std::regex::icase);
/// The main menu's way out of the game, and its question's answer.
const std::regex kGameExit("\\bExit\\b");
const std::regex kNeverTapped("quit|delete|reset|new game|main menu|sign|log ?out|restart",
                              std::regex::icase);

Vec2 ScreenSize() {
    return Vec2(The<Display>().Size());
}

bool IsSettled() {
    return !SceneLoadManager::IsLoading() && The<Scenes>().ActiveName() != "Splash";
}

/// The reachable targets that the pattern finds in the name or text, which the other does not.
std::vector<TapTarget> TargetsLike(const std::regex& wanted) {
    std::vector<TapTarget> found;
    for (TapTarget& target : TapTargets()) {
        if (!target.position || !target.object) continue;
        const std::string words = target.object->Name() + " " + target.text;
        if (std::regex_search(words, wanted) && !std::regex_search(words, kNeverTapped))
            found.push_back(std::move(target));
    }
    return found;
}

/// What the player sees and could tap, shortened, for a report of where they are held.
std::string Situation() {
    const Handle<Player> player = Player::Instance();
    std::vector<std::string> texts;
    for (const SeenText& seen : VisibleTexts()) {
        if (!seen.isCovered && texts.size() < 12) texts.push_back(seen.text);
    }
    std::vector<std::string> tappable;
    for (const TapTarget& target : TapTargets()) {
        if (target.position && target.object && tappable.size() < 12)
            tappable.push_back(target.object->Path());
    }
    std::vector<std::string> modes;
    if (const auto input = GameInputManager::Existing()) {
        for (const auto& [isOn, mode] : {std::pair{input->IsInUIPanel(), "in a panel"},
                                         {input->IsInDialogueCutscene(), "in a talk"},
                                         {input->IsInSequenceCutscene(), "in a cutscene"},
                                         {input->IsHUDDisabled(), "without the HUD"},
                                         {input->IsEscapeDisabled(), "without escape"},
                                         {input->IsInClaimRewardPanel(), "claiming a reward"},
                                         {input->IsInDead(), "fallen"}}) {
            if (isOn) modes.emplace_back(mode);
        }
    }
    if (const auto windows = UIUtilityManager::Existing(); windows && windows->IsBlocking())
        modes.emplace_back("behind a window");
    return fmt::format("in the scene {} at {:.0f} s, {}; time runs at {}; [{}]; texts [{}]; tappable [{}]",
                       The<Scenes>().ActiveName(), Time::RealNow(),
                       player ? "with a player" : "without a player", Time::Scale(), fmt::join(modes, ", "),
                       fmt::join(texts, " | "), fmt::join(tappable, " | "));
}

void PressOnce(Driver& driver, const std::string& control) {
    driver.Press(control);
    driver.Wait(0.3f);
}

/// Where the finger goes down that walks, if the on-screen stick can be reached.
std::optional<Vec2> StickPlace() {
    for (const TapTarget& target : TapTargets()) {
        if (target.position && target.object && target.object->Get<OnScreenStick>()) return target.position;
    }
    return std::nullopt;
}

/// Walks half a second that way: with the keys, or with a finger on the on-screen stick.
bool Walk(Driver& driver, bool isTouch, const std::string& key, Vec2 direction) {
    if (!isTouch) {
        driver.Press(key, 0.5f);
        return true;
    }
    const auto stick = StickPlace();
    if (!stick) return false;
    constexpr int kFinger = 9;
    driver.Send(FingerEvent{kFinger, PointerPhase::Began, *stick});
    driver.RunFrames();
    for (int frame = 1; frame <= 30; ++frame) {
        driver.Send(
            FingerEvent{kFinger, PointerPhase::Moved, *stick + direction * std::min(frame * 20.0f, 120.0f)});
        driver.RunFrames();
    }
    driver.Send(FingerEvent{kFinger, PointerPhase::Ended, *stick + direction * 120.0f});
    driver.RunFrames();
    return true;
}

/// Tries each direction in turn until one moves the player.
bool Walks(Driver& driver, bool isTouch) {
    for (const auto& [key, direction] : {std::pair{"key/w", Vec2(0, 1)},
                                         {"key/s", Vec2(0, -1)},
                                         {"key/a", Vec2(-1, 0)},
                                         {"key/d", Vec2(1, 0)}}) {
        const Handle<Player> player = Player::Instance();
        if (!player || Time::Scale() == 0 || The<Input>().HasTextFocus()) return false;
        const Vec3 before = player->GetObject().Position();
        if (!Walk(driver, isTouch, key, direction)) return false;
        if (!Player::Instance()) return false;
        if (glm::length(Flat(Player::Instance()->GetObject().Position() - before)) > 0.1f) return true;
    }
    return false;
}

/// One of the ways out that a player would try, in turn.
void TryAWayOut(Driver& driver, bool isTouch, int attempt, std::mt19937_64& random) {
    switch (attempt % 6) {
        case 0:
            return PressOnce(driver, "key/escape");
        case 1:
        case 4:
            if (const auto ways = TargetsLike(kWayOut); !ways.empty()) {
                driver.Tap(*ways[random() % ways.size()].position);
                return driver.Wait(0.5f);
            }
            return driver.Wait(1);
        case 2:
            if (!isTouch) return PressOnce(driver, "key/space");
            if (const auto box = TargetsLike(std::regex("Dialogue|Window")); !box.empty()) {
                driver.Tap(*box.front().position);
                return driver.Wait(1);
            }
            return driver.Wait(1);
        case 3:
            return driver.Wait(2);
        default:
            // A question that only its answers close: any of them.
            if (const auto any = TargetsLike(std::regex(".")); !any.empty()) {
                driver.Tap(*any[random() % any.size()].position);
                return driver.Wait(0.5f);
            }
            return isTouch ? driver.Wait(1) : PressOnce(driver, "key/return");
    }
}

void WaitForTheMenu(Driver& driver) {
    for (int second = 0; second < 40; ++second) {
        if (IsSettled() && The<Scenes>().ActiveName() == "Main Menu") return;
        // Leaving may ask first.
        if (second % 4 == 3) {
            if (const auto yes = TargetsLike(std::regex("^(OK|Yes|Confirm)|/(OK|Yes)$")); !yes.empty())
                driver.Tap(*yes.front().position);
        }
        driver.Wait(1);
    }
    throw Fault("the main menu did not come: " + Situation());
}

}  // namespace

Fuzzer::Fuzzer(std::uint64_t seed, bool isTouch) : random(seed), isTouch(isTouch) {}

float Fuzzer::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

int Fuzzer::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool Fuzzer::Chance(float share) {
    return Uniform(0, 1) < share;
}

float Fuzzer::Play(Driver& driver, float seconds) {
    if (buttons.empty()) {
        for (const InputActions* map : driver.GetWorld().GetContent().All<InputActions>()) {
            for (const auto& [action, bindings] : map->Actions()) {
                const bool opensScreens = std::ranges::count(kScreenActions, action) > 0;
                for (const Binding& binding : bindings) {
                    for (const Binding::Part& part : binding.parts) {
                        if (!Controls::IsButton(part.control) ||
                            Controls::DeviceOf(part.control) == Device::Touch)
                            continue;
                        buttons.push_back(part.control);
                        if (opensScreens && part.control.starts_with("key/"))
                            screenKeys.push_back(part.control);
                    }
                }
            }
        }
        // A phone has no keyboard, only its back button.
        if (isTouch) {
            buttons.clear();
            screenKeys.clear();
        }
        buttons.push_back("key/escape");
        screenKeys.push_back("key/escape");
    }
    const Host& host = driver.GetWorld().Get<Host>();
    const int begin = frame;
    const int end = frame + std::max(1, static_cast<int>(seconds / Driver::kFrame));
    Vec2 mouseVelocity;
    int mouseMovesUntil = 0;
    while (frame < end && !host.IsQuitting()) {
        if (frame >= nextAct) {
            Act(driver);
            ++acts;
            nextAct = frame + Between(0, kMostGap);
            if (Chance(0.1f)) {
                mouseVelocity = {Uniform(-40, 40), Uniform(-40, 40)};
                mouseMovesUntil = frame + Between(1, 40);
            }
        }
        if (frame < mouseMovesUntil) {
            const Vec2 at = glm::clamp(The<Input>().MousePosition() + mouseVelocity, Vec2(0), ScreenSize());
            driver.Send(MouseMoveEvent{at, mouseVelocity});
        }
        MoveFingers(driver);
        for (auto each = held.begin(); each != held.end();) {
            if (each->second > frame) {
                ++each;
                continue;
            }
            driver.Send(ControlEvent{each->first, {0, 0}});
            each = held.erase(each);
        }
        driver.RunFrames();
        ++frame;
    }
    return std::max(1, frame - begin) * Driver::kFrame;
}

void Fuzzer::Act(Driver& driver) {
    const float roll = Uniform(0, 1);
    if (roll < 0.22f) return TapSomething(driver);
    if (roll < 0.30f) {
        driver.Send(MouseMoveEvent{{Uniform(0, ScreenSize().x), Uniform(0, ScreenSize().y)}});
        return Hold(driver, std::string(Controls::kMouseButton), Between(1, 4));
    }
    if (roll < 0.52f) return Hold(driver, buttons[random() % buttons.size()], Between(1, 90));
    if (roll < 0.67f) {
        // Now and then two or three within a frame or two of each other.
        for (int press = Chance(0.3f) ? Between(2, 3) : 1; press > 0; --press) {
            Hold(driver, screenKeys[random() % screenKeys.size()], Between(1, 3));
        }
        return;
    }
    if (roll < 0.80f) {
        if (isTouch) return Touch(driver);
        // A drag with the mouse: the button is held while the mouse goes on moving.
        driver.Send(MouseMoveEvent{{Uniform(0, ScreenSize().x), Uniform(0, ScreenSize().y)}});
        return Hold(driver, Chance(0.8f) ? std::string(Controls::kMouseButton) : "mouse/right",
                    Between(5, 40));
    }
    if (roll < 0.85f) {
        return driver.Send(
            ControlEvent{std::string(Controls::kWheel), {static_cast<float>(Between(-3, 3)), 0}});
    }
    if (roll < 0.87f) {
        held.clear();
        return driver.Send(FocusLostEvent{});
    }
    if (roll < 0.91f && The<Input>().HasTextFocus()) {
        if (Chance(0.3f)) return Hold(driver, Chance(0.5f) ? "key/backspace" : "key/return", Between(1, 30));
        return driver.Send(TextEvent{kTypings[random() % std::size(kTypings)]});
    }
    if (roll < 0.94f) return Touch(driver);
    nextAct = frame + Between(30, 240);
}

void Fuzzer::TapSomething(Driver& driver) {
    std::vector<Vec2> places;
    for (const TapTarget& target : TapTargets()) {
        if (target.position) places.push_back(*target.position);
    }
    if (places.empty()) return;
    const Vec2 place = places[random() % places.size()];
    if (isTouch && Chance(0.5f)) {
        // A finger of its own, beside whatever else is down.
        for (int id = 1; id <= kFingers; ++id) {
            if (fingers.contains(id)) continue;
            driver.Send(FingerEvent{id, PointerPhase::Began, place});
            fingers[id] = {place, {}, frame + Between(1, 5)};
            return;
        }
    }
    driver.Send(MouseMoveEvent{place});
    Hold(driver, std::string(Controls::kMouseButton), Between(1, 5));
}

void Fuzzer::Hold(Driver& driver, const std::string& control, int frames) {
    if (held.contains(control)) return;
    driver.Send(ControlEvent{control, {1, 0}});
    held[control] = frame + frames;
}

void Fuzzer::Touch(Driver& driver) {
    // One to three fingers, often on both halves of the screen at once, as walking and looking are.
    for (int count = Between(1, 3); count > 0; --count) {
        int id = Between(1, kFingers);
        if (fingers.contains(id)) continue;
        const Vec2 place{Uniform(0, ScreenSize().x), Uniform(0, ScreenSize().y)};
        driver.Send(FingerEvent{id, PointerPhase::Began, place});
        fingers[id] = {place, {Uniform(-25, 25), Uniform(-25, 25)}, frame + Between(1, 120)};
    }
}

void Fuzzer::MoveFingers(Driver& driver) {
    for (auto each = fingers.begin(); each != fingers.end();) {
        auto& [id, finger] = *each;
        if (finger.liftAt <= frame) {
            driver.Send(FingerEvent{id, Chance(0.05f) ? PointerPhase::Cancelled : PointerPhase::Ended,
                                    finger.position});
            each = fingers.erase(each);
            continue;
        }
        if (finger.velocity != Vec2(0)) {
            finger.position = glm::clamp(finger.position + finger.velocity, Vec2(0), ScreenSize());
            driver.Send(FingerEvent{id, PointerPhase::Moved, finger.position});
        }
        ++each;
    }
}

void Fuzzer::LetGo(Driver& driver) {
    for (const auto& [control, until] : held) driver.Send(ControlEvent{control, {0, 0}});
    held.clear();
    for (const auto& [id, finger] : fingers)
        driver.Send(FingerEvent{id, PointerPhase::Ended, finger.position});
    fingers.clear();
    driver.RunFrames();
}

void FreeThePlayer(Driver& driver, bool isTouch, std::mt19937_64& random) {
    constexpr int kAttempts = 48;
    for (int attempt = 0;; ++attempt) {
        if (driver.GetWorld().Get<Host>().IsQuitting()) throw Fault("the game quit");
        if (attempt == kAttempts) throw Fault("the player cannot walk: " + Situation());
        if (!IsSettled()) {
            driver.Wait(1);
        } else if (The<Scenes>().ActiveName() == "Main Menu") {
            const auto play = TargetsLike(std::regex("Confirm Language|^Play\\b|\\bPlay$"));
            if (play.empty()) {
                // What covers the menu's buttons: the back key, or a tap on anything but the way out of
                // the game, as a list that is open wants one.
                std::vector<TapTarget> others = TargetsLike(std::regex("."));
                std::erase_if(others, [](const TapTarget& target) {
                    return std::regex_search(target.object->Name() + " " + target.text, kGameExit);
                });
                if (attempt % 2 == 0 || others.empty()) {
                    PressOnce(driver, "key/escape");
                } else {
                    driver.Tap(*others[random() % others.size()].position);
                    driver.Wait(0.5f);
                }
            } else {
                driver.Tap(*play.front().position);
                driver.Wait(1);
            }
        } else if (Walks(driver, isTouch)) {
            return;
        } else {
            TryAWayOut(driver, isTouch, attempt, random);
        }
    }
}

/// Pauses and leaves for the main menu. Says why not, if it cannot.
std::optional<std::string> LeaveThroughThePause(Driver& driver, bool isTouch) {
    // A fade or a window that is on its way out holds the pause back for a moment.
    std::string whyNot;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (isTouch) {
            const Node paused = driver.Run("tap Pause Button");
            if (const Node* error = paused.Find("error")) whyNot = error->Text();
        } else {
            driver.Press("key/escape");
        }
        driver.Wait(0.5f);
        const Node left = driver.Run("tap Window/Main Menu");
        if (!left.Find("error")) return std::nullopt;
        if (!isTouch) whyNot = left["error"].Text();
        driver.Wait(1);
    }
    return whyNot;
}

void CheckThePlayerIsFree(Driver& driver, bool isTouch) {
    std::mt19937_64 random(1);
    // A fight goes on meanwhile, and may knock the player down before the pause is reached: the player is
    // then freed again. One who walks and still cannot pause is stuck.
    for (int round = 0;; ++round) {
        FreeThePlayer(driver, isTouch, random);
        const std::optional<std::string> whyNot = LeaveThroughThePause(driver, isTouch);
        if (!whyNot) break;
        // A window that leaves the player free to walk holds the pause back until it is answered.
        const auto windows = UIUtilityManager::Existing();
        if (round < 4 && windows && windows->IsBlocking()) {
            TryAWayOut(driver, isTouch, round % 2 == 0 ? 1 : 5, random);
            continue;
        }
        if (round >= 2 || (IsSettled() && Walks(driver, isTouch))) {
            throw Fault(
                fmt::format("the pause panel offers no way to the main menu: {}; {}", *whyNot, Situation()));
        }
    }
    WaitForTheMenu(driver);
}

}  // namespace varuk
