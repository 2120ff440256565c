#include "support/Playthrough.h"

#include "PreparedGames.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "drive/Session.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/WidgetElement.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "ui/menu/MainMenuManager.h"

namespace varuk {
namespace {

/// Longer than any panel takes to open or close.
constexpr float kSettleSeconds = 0.5f;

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

void Playthrough::Stop() {
    driver.reset();
    application.reset();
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

std::string Playthrough::KeyOf(std::string_view label) {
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

void Playthrough::ClaimTutorial(LiveData& save) {
    varuk::ClaimTutorial(save, *RealContent());
}

void Playthrough::PrepareTownSave(const std::function<void(LiveData&)>& change) {
    PrepareSave([&](LiveData& save) {
        ClaimTutorial(save);
        if (change) change(save);
    });
}

void Playthrough::StartInTown(const std::function<void(LiveData&)>& change) {
    PrepareTownSave(change);
    ReachTown();
}

void Playthrough::ReachMenu() {
    WaitForScene("Main Menu");
    // The buttons and the corner slide in after the title has settled.
    WaitUntil([&] { return HasMenuComeIn(GetDriver()); });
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
