#include "drive/DrivenGame.h"

#include <algorithm>

#include "core/scenes/SceneLoadManager.h"
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScreenReport.h"

namespace varuk {
namespace {

/// Longer than any panel takes to open or close.
constexpr float kSettleSeconds = 0.5f;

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
        return std::string(1, "etyh"[std::stoi(name.substr(name.size() - 1)) - 1]);
    }
    return "e";
}

void DrivenGame::WaitUntil(const std::function<bool()>& condition, float seconds) {
    Driver& running = GetDriver();
    for (int frame = 0; !condition(); ++frame) {
        if (static_cast<float>(frame) * Driver::kFrame > seconds)
            throw Fault(fmt::format("waited {} s in vain", seconds));
        running.RunFrames();
    }
}

void DrivenGame::WaitForScene(std::string_view name) {
    WaitUntil([&] {
        const auto loader = SceneLoadManager::Existing();
        return The<Scenes>().ActiveName() == name && !(loader && loader->IsInLoading());
    });
    GetDriver().Wait(kSettleSeconds);
}

void DrivenGame::ReachMenu() {
    WaitForScene("Main Menu");
    // The buttons and the corner slide in after the title has settled.
    WaitUntil([&] { return HasMenuComeIn(GetDriver()); });
}

void DrivenGame::ReachTown() {
    ReachMenu();
    if (GetDriver().Find("Language Pop-up").IsActive()) Tap("Confirm Language");
    Tap("Buttons/Play");
    WaitForScene("Town");
}

void DrivenGame::Restart() {
    driver.reset();
    // The old game lets go of its folders first.
    application.reset();
    application.emplace(options, content);
    driver.emplace(application->GetWorld());
}

void DrivenGame::Stop() {
    driver.reset();
    application.reset();
}

Driver& DrivenGame::GetDriver() {
    if (!driver) Restart();
    return *driver;
}

}  // namespace varuk
