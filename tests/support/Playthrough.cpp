#include "support/Playthrough.h"

#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/widgets/ScreenReport.h"
#include "ui/menu/MainMenuManager.h"

namespace varuk {
namespace {

/// Longer than any panel takes to open or close.
constexpr float kSettleSeconds = 0.5f;

constexpr const char* kTutorialSteps[] = {"1", "2",  "3",  "4",  "4.2", "4.3", "5",  "6",  "6.5", "7", "8",
                                          "9", "10", "11", "12", "13",  "14",  "15", "16", "17",  "18"};

}  // namespace

Playthrough::Playthrough() : options{.dataDir = folder / "data"} {}

Node Playthrough::Do(std::string_view command) {
    const Node answer = Try(command);
    if (answer.Find("error")) throw Fault(fmt::format("{}: {}", command, answer["error"].Text()));
    return answer;
}

void Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
    Driver& running = GetDriver();
    for (int frame = 0; !condition(); ++frame) {
        if (frame * Driver::kFrame > seconds) throw Fault(fmt::format("waited {} s in vain", seconds));
        running.RunFrames();
    }
}

void Playthrough::Pause() {
    if (options.touch) return Tap("Pause Button");
    Do("key escape");
    Do("wait 0.5");
}

void Playthrough::Restart() {
    driver.reset();
    application.emplace(options, RealContent());
    driver.emplace(application->GetWorld());
}

void Playthrough::Tap(std::string_view what) {
    Do(fmt::format("tap {}", what));
    GetDriver().Wait(kSettleSeconds);
}

bool Playthrough::Sees(std::string_view text) {
    GetDriver();
    return std::ranges::any_of(VisibleTexts(), [&](const SeenText& seen) {
        return !seen.isCovered && seen.text.find(text) != std::string::npos;
    });
}

void Playthrough::PrepareSave(const std::function<void(LiveData&)>& change) {
    // The menu gives a new game its settings.
    ReachMenu();
    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.SetMarker(MainMenuManager::kLanguageChosenMarker);
    // A prepared game is one under way, which has had its first rank's money.
    save.SetMarker("hasCheckedUnclaimedRankUpRewards");
    if (change) change(save);
    save.SaveData(false);
    Restart();
}

void Playthrough::StartInTown(const std::function<void(LiveData&)>& change) {
    PrepareSave([&](LiveData& save) {
        for (const char* step : kTutorialSteps) {
            save.questDataList.push_back({fmt::format("tutorial-{}", step), 1, true});
        }
        save.isTutorialFinished = true;
        if (change) change(save);
    });
    ReachTown();
}

void Playthrough::ReachMenu() {
    WaitForScene("Main Menu");
}

void Playthrough::ReachTown() {
    ReachMenu();
    if (GetDriver().Find("Language Pop-up").IsActive()) Tap("Confirm Language");
    Tap("Buttons/Play");
    WaitForScene("Town");
}

void Playthrough::WaitForScene(std::string_view name) {
    WaitUntil([&] {
        const auto loader = SceneLoadManager::Existing();
        return The<Scenes>().ActiveName() == name && !(loader && loader->IsInLoading());
    });
    GetDriver().Wait(kSettleSeconds);
}

Driver& Playthrough::GetDriver() {
    if (!driver) Restart();
    return *driver;
}

}  // namespace varuk
