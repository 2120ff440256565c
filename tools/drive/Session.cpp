/*
 * Runs one game at a time and steers it through its driver, from a fresh start to a player in the
 * town. Waiting is done by running frames until a condition holds, and a failed command or a wait
 * that takes too long ends in a `Fault`. `Start` has to come first, since the other steps use the
 * driver that it creates.
 */
#include "drive/Session.h"

#include "PreparedGames.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/WidgetElement.h"
#include "ui/menu/MainMenuManager.h"

namespace varuk {

bool HasMenuComeIn(Driver& driver) {
    const auto shown = [&](std::string_view name) {
        const auto group = driver.Find(name).Get<WidgetGroup>();
        return group && group->Alpha() >= 1;
    };
    return shown("Front/Column/Buttons") && shown("Front/Corner");
}

Driver& Session::Start(const std::string& scene) {
    // The driver goes before the application, because it was built on that application's world.
    driver.reset();
    application.reset();
    // A copy, so that a scene asked for once does not stay in `options` for the next start.
    Options started = options;
    started.scene = scene;
    application.emplace(started, content);
    return driver.emplace(application->GetWorld());
}

void Session::Do(std::string_view line) {
    const Node answer = driver->Run(line);
    if (const Node* error = answer.Find("error")) throw Fault(fmt::format("{}: {}", line, error->Text()));
}

void Session::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    for (int frame = 0; !condition(); ++frame) {
        // Counts game time in frames, not time on the clock. A condition that already holds
        // returns before any frame is run.
        if (frame * Driver::kFrame > seconds)
            throw Fault(fmt::format("waited {} s in vain for {}", seconds, what));
        driver->RunFrames();
    }
}

void Session::WaitForScene(std::string_view name) {
    WaitUntil([&] { return The<Scenes>().ActiveName() == name && !SceneLoadManager::IsLoading(); }, 60, name);
    driver->Wait(0.5f);
}

bool Session::Sees(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(), [&](const SeenText& seen) {
        return !seen.isCovered && seen.text.find(text) != std::string::npos;
    });
}

void Session::PlayFromTheMenu() {
    WaitForScene("Main Menu");
    WaitUntil([&] { return HasMenuComeIn(*driver); }, 10, "the menu's buttons");
    if (driver->Find("Language Pop-up").IsActive()) {
        Do("tap Confirm Language");
        driver->Wait(0.5f);
    }
    Do("tap Buttons/Play");
    WaitForScene("Town");
}

void Session::PrepareTownSave(const std::function<void(OfflineDataManager&)>& change) {
    Start("Town");
    WaitUntil([] { return GameManager::Loaded() != nullptr; }, 60, "the town");
    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.SetMarker(MainMenuManager::kLanguageChosenMarker);
    save.SetMarker("hasCheckedUnclaimedRankUpRewards");
    ClaimTutorial(save, *content);
    change(save);
    // Must come before the restart, which destroys this game without saving it; `save` belongs to
    // the old game and must not be used after `Start`.
    save.SaveData(false);
    Start();
}

}  // namespace varuk
