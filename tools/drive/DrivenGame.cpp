/*
 * Starts, restarts and plays a whole game, held as an application and a driver that refers to its
 * world. Actions go through GetDriver, which starts a game if none is running. Text commands pass
 * through Do, which turns an error in the answer into a Fault, while the waits run frames until
 * the game's state meets a condition. Prepared saves are changed inside a running game, saved
 * there, and followed by a restart.
 */
#include "drive/DrivenGame.h"

#include <algorithm>

#include "PreparedGames.h"
#include "combat/bat/BaseballBat.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/render/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/WidgetElement.h"
#include "player/hands/PickupPlaceScript.h"
#include "ui/menu/MainMenuManager.h"

namespace varuk {
namespace {

/// Longer than any panel takes to open or close.
constexpr float kSettleSeconds = 0.5f;

/// Whether the main menu's buttons and corner have finished coming in, so that a player can press them.
bool HasMenuComeIn(const Driver& driver) {
    // Find throws when an object does not exist, so ask only once the menu's scene is active, as
    // ReachMenu does.
    const auto shown = [&](std::string_view name) {
        const auto group = driver.Find(name).Get<WidgetGroup>();
        return group && group->Alpha() >= 1;
    };
    return shown("Front/Column/Buttons") && shown("Front/Corner");
}

}  // namespace

Node DrivenGame::Do(std::string_view command) {
    const Node answer = Try(command);
    if (answer.Find("error")) throw Fault(fmt::format("{}: {}", command, answer["error"].Text()));
    return answer;
}

void DrivenGame::Tap(std::string_view what) {
    Do(fmt::format("tap {}", what));
    GetDriver().Wait(kSettleSeconds);
}

bool DrivenGame::Sees(std::string_view text) {
    // Called only for its effect: VisibleTexts takes no world, so a game has to be running before
    // it is asked.
    GetDriver();
    return std::ranges::any_of(VisibleTexts(), [&](const SeenText& seen) {
        return !seen.isCovered && seen.text.find(text) != std::string::npos;
    });
}

std::string DrivenGame::KeyOf(std::string_view label) {
    const Node seen = Do("see");
    for (const Node& target : seen["tappable"].Items()) {
        const std::string& name = target["name"].Text();
        if (target["text"].Text().find(label) == std::string::npos ||
            !name.starts_with("Interactions/Interaction "))
            continue;
        // The last digit of the name picks the key: "Interactions/Interaction 2" gives index 1,
        // which is "t". Only the digits 1 to 4 have a key.
        return std::string(1, "etyh"[std::stoi(name.substr(name.size() - 1)) - 1]);
    }
    return "e";
}

void DrivenGame::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    Driver& running = GetDriver();
    // The condition is tested before the first frame, so one that holds already costs no time. The
    // limit counts game frames and not the clock on the wall: 30 s are about 1800 frames, however
    // fast they run.
    for (int frame = 0; !condition(); ++frame) {
        if (static_cast<float>(frame) * Driver::kFrame > seconds)
            throw Fault(what.empty() ? fmt::format("waited {} s in vain", seconds)
                                     : fmt::format("waited {} s in vain for {}", seconds, what));
        running.RunFrames();
    }
}

void DrivenGame::Swipe(float degrees) {
    const Vec2 from{640, 300};
    // With y up, 0 degrees ends at (640, 460) and 90 degrees at (480, 300).
    const Vec2 to = from + 160.0f * Vec2(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    if (options.touch) {
        Do(fmt::format("finger 1 down {} {}", from.x, from.y));
        Do(fmt::format("finger 1 move {} {}", to.x, to.y));
        Do(fmt::format("finger 1 up {} {}", to.x, to.y));
    } else {
        Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    }
    Do("wait 0.2");
}

void DrivenGame::WaitForBat() {
    WaitUntil(
        [] {
            const auto hands = PickupPlaceScript::Current();
            const auto held = hands->GetCurrHeldItem();
            return held && held->Get<BaseballBat>() && hands->CanPickupThrowSwitch();
        },
        5);
}

void DrivenGame::WaitForScene(std::string_view name) {
    // The name alone is not enough, because the scene can be active while loading still goes on.
    WaitUntil([&] { return The<Scenes>().ActiveName() == name && !SceneLoadManager::IsLoading(); }, 60, name);
    GetDriver().Wait(kSettleSeconds);
}

void DrivenGame::ReachMenu() {
    WaitForScene("Main Menu");
    // The buttons and the corner slide in after the title has settled.
    WaitUntil([&] { return HasMenuComeIn(GetDriver()); }, 30, "the menu's buttons");
}

void DrivenGame::ReachTown() {
    ReachMenu();
    if (GetDriver().Find("Language Pop-up").IsActive()) Tap("Confirm Language");
    Tap("Buttons/Play");
    WaitForScene("Town");
}

void DrivenGame::PrepareSave(const std::function<void(LiveData&)>& change, const std::string& scene) {
    if (scene.empty()) {
        // The menu gives a new game its settings.
        ReachMenu();
    } else {
        Restart(scene);
        WaitForScene(scene);
    }
    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.SetMarker(MainMenuManager::kLanguageChosenMarker);
    // A prepared game is one under way, which has had its first rank's money.
    save.SetMarker("hasCheckedUnclaimedRankUpRewards");
    // Comes after the markers, so the caller's change has the last word on them.
    if (change) change(save);
    save.SaveData(false);
    // Starts without the scene used for preparing, so the new game begins where the options say.
    Restart();
}

void DrivenGame::PrepareTownSave(const std::function<void(LiveData&)>& change, const std::string& scene) {
    PrepareSave(
        [&](LiveData& save) {
            // The tutorial is claimed first, so the caller's change works on its results and can
            // override them.
            ClaimTutorial(save, *content);
            if (change) change(save);
        },
        scene);
}

void DrivenGame::Restart(const std::string& scene) {
    // The driver keeps a reference to the application's world, so it has to go before the
    // application does.
    driver.reset();
    // The old game lets go of its folders first.
    application.reset();
    // A copy, so that a scene asked for once does not stay in the options for later restarts.
    Options started = options;
    if (!scene.empty()) started.scene = scene;
    application.emplace(started, content);
    // Nothing draws its frames, so figures that no camera faces need not be posed.
    application->GetWorld().Get<Sight>().LookThroughCameras();
    driver.emplace(application->GetWorld());
}

void DrivenGame::Stop() {
    driver.reset();
    application.reset();
}

Driver& DrivenGame::GetDriver() {
    // Restart and Stop destroy the driver, so a reference taken from here must not be kept across
    // either of them.
    if (!driver) Restart();
    return *driver;
}

}  // namespace varuk
