/*
 * Keeps the open screens in a stack, openScreens, whose last entry is the one in use.
 * InitializeAwake makes one hidden copy per panel, OnFrame turns key presses into opening or
 * closing, and OpenScreen checks the rules, then takes the controls and, where asked, the clock
 * and the camera. Only the close that empties the stack gives the controls back: at once through
 * ReturnControl, or after a camera blend through RestoreView. OnScreenClosed comes last on each of
 * these paths.
 */
#include "ui/screens/GameUIScreensManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/roles/ProgressRole.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/hud/GameHud.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/PanelScreen.h"
#include "ui/tutorial/TutorialUIBlockerScript.h"

namespace varuk {

namespace {

/// Each open screen's canvas lies this much above the one before, and the first above the HUD.
constexpr int kSortOrderStep = 10;

struct CameraBlend {
    float seconds;
    /// The camera system picks the blend into a camera by its name.
    const char* cameraName;
};

// The enum value is the index, so the rows must stay in the order of UICamTweenDurEnum: Tween0_3s
// is 4 and gives 0.3 s, Instant is 5 and gives the cut. A new value needs its row at the same
// place.
CameraBlend BlendOf(UICamTweenDurEnum value) {
    constexpr CameraBlend kBlends[] = {
        {0.25f, "Cam Cutscene Tween 0.25s"}, {0.5f, "Cam Cutscene Tween 0.5s"},
        {0.75f, "Cam Cutscene Tween 0.75s"}, {1, "Cam Cutscene Tween 1s"},
        {0.3f, "Cam Cutscene Tween 0.3s"},   {0, "Cam Cutscene Cut"},
    };
    return kBlends[static_cast<int>(value)];
}

/// A screen under another is hidden, so that one whose backdrop lets the world through shows alone; it keeps
/// its state and shows again when the one above closes.
void SetShown(IUIScreen& screen, bool shown) {
    if (const auto canvas = dynamic_cast<Component&>(screen).Get<Canvas>()) canvas->SetEnabled(shown);
}

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) PlaySFX(sound);
}

/// Tells the player why not, where the rules give a reason.
bool Admits(const GameScreen& rules) {
    const auto player = PlayerRole::Holder();
    if (rules.needsIdleHands && player && player->IsHeldToolInUse()) return false;
    if (rules.needsEscape && GameInputManager::Instance()->IsEscapeDisabled()) return false;
    if (rules.needsLoadedGame && !GameManager::Loaded()) {
        ShowRefusal("popup-error");
        return false;
    }
    if (rules.duringTutorial == DuringTutorial::Opens || !ProgressRole::IsTutorialRunning()) return true;
    // Refuses plays only the fail sound, RefusesAfterItsSound the screen's own sound and then the
    // fail sound, and RefusesSilently neither; the notice below comes in all three cases.
    if (rules.duringTutorial == DuringTutorial::RefusesAfterItsSound) PlayIfNamed(rules.sound);
    if (rules.duringTutorial != DuringTutorial::RefusesSilently) PlaySFX("Duck Fail");
    ShowNotice("finish-tutorial-first", {.bypassStopNotify = rules.over != nullptr});
    return false;
}

}  // namespace

bool GameUIScreensManager::IsCovered() {
    const auto windows = UIUtilityManager::Existing();
    const auto loader = SceneLoadManager::Existing();
    const auto modes = GameInputManager::Existing();
    // A video in front takes the keys: escape closes it, not what is behind it.
    return (windows && windows->IsBlocking()) || (loader && loader->IsInLoading()) ||
           (modes && (modes->IsInClaimRewardPanel() || modes->IsEscapeDisabled())) ||
           The<RewardedVideo>().IsPlaying();
}

void GameUIScreensManager::Describe(Type<GameUIScreensManager>& type) {
    type.Field("hud", &GameUIScreensManager::hud).Required();
    type.Field("screensParent", &GameUIScreensManager::screensParent).Required();
    type.Field("pauseScreen", &GameUIScreensManager::pauseScreen).Required();
    type.Field("alertTitleColor", &GameUIScreensManager::alertTitleColor);
    type.Field("OnPaused", &GameUIScreensManager::OnPaused);
    type.Field("OnUnpaused", &GameUIScreensManager::OnUnpaused);
    type.Operation("Open", &GameUIScreensManager::Open).Names(AssetIds<GameScreen>());
    type.Operation("OpenPauseScreen", &GameUIScreensManager::OpenPauseScreen);
    type.Operation("OpenPhotoMode", &GameUIScreensManager::OpenPhotoMode);
    type.Operation("CloseCurrOpenedScreen", &GameUIScreensManager::CloseCurrOpenedScreen);
    type.Operation("ManualSaveBtn", &GameUIScreensManager::ManualSaveBtn);
    type.Operation("MainMenu", &GameUIScreensManager::MainMenu);
    type.Operation("GoToMainMenu", &GameUIScreensManager::GoToMainMenu);
    type.Operation("OnClickSecretBtnSkipTutorial", &GameUIScreensManager::OnClickSecretBtnSkipTutorial);
    type.Operation("OnClickOKSkipTutorial", &GameUIScreensManager::OnClickOKSkipTutorial);
    type.Operation("OnClickOKSkipAllQuests", &GameUIScreensManager::OnClickOKSkipAllQuests);
}
VARUK_REGISTER(GameUIScreensManager);

void GameUIScreensManager::InitializeAwake() {
    for (const GameScreen* rules : GetWorld().GetContent().All<GameScreen>()) {
        // Two entries with the same panel get one spawned copy but an entry each, so both keys
        // lead to the same screen object.
        const auto twin =
            std::ranges::find(entries, rules->panel, [](const Entry& e) { return e.rules->panel; });
        const Handle<IUIScreen> screen =
            twin != entries.end()
                ? twin->screen
                : rules->panel->Spawn({.parent = screensParent, .active = false}).Get<IUIScreen>();
        if (screen) {
            entries.push_back({rules, screen});
        } else {
            Log::Error("The panel of the screen \"{}\" has no IUIScreen on its root", rules->Id());
        }
    }
    hud->MakeElements();
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) ShutSheets();
    });
}

void GameUIScreensManager::ShutSheets() {
    for (const auto& sheet : screensParent->GetAllInChildren<OpenClosePopUp>(Search::IncludeInactive)) {
        // A screen of its own is shut by the screens' rules, not here.
        if (sheet->IsOpen() && sheet->GetObject().Parent() != screensParent) sheet->CloseMenu();
    }
}

void GameUIScreensManager::OnStart() {
    // The tutorial's overlay is only ever shown on purpose.
    for (const auto& blocker : World::Current().FindAll<TutorialUIBlockerScript>(Search::IncludeInactive)) {
        blocker->DeactivateBlocker();
    }
    GameManager::WaitUntilInitialize(this, [this] {
        // Walks the children, not the entries, so that a copy shared by two entries is told once.
        for (const Object* child : screensParent->Children()) {
            if (const auto screen = child->Get<IUIScreen>()) Guarded(child, [&] { screen->OnGameLoaded(); });
        }
    });
}

void GameUIScreensManager::OnFrame() {
    for (const Entry& entry : entries) {
        const std::string& action = entry.rules->action;
        // Returns after the first match, so a frame handles one action at most, and a key shared
        // by two entries cannot close one screen and open another.
        if (!action.empty() && The<Input>().Action(action).WasPressed()) return PressAction(*entry.rules);
    }
}

void GameUIScreensManager::PressAction(const GameScreen& rules) {
    if (IsCovered()) return;
    // The pause action doubles as the close key for a top screen with closesOnMenu. For one
    // without it, the press falls through to OpenScreen, which refuses unless pauseScreen names
    // that one in its over. With nothing open, a key opens a screen only while the HUD is not
    // disabled.
    if (IsOpen(rules.Id()) ||
        (&rules == pauseScreen && IsAnyOpen() && openScreens.back().rules->closesOnMenu)) {
        CloseCurrOpenedScreen();
    } else if (IsAnyOpen() || !IsHudDisabled()) {
        OpenScreen(rules.Id());
    }
}

// Opening

const GameUIScreensManager::Entry& GameUIScreensManager::EntryOf(std::string_view key) const {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& e) { return e.rules->Id() == key; });
    if (entry == entries.end()) throw Fault(fmt::format("There is no screen \"{}\"", key));
    return *entry;
}

bool GameUIScreensManager::MakeWayFor(const GameScreen& rules) {
    if (!rules.over) return !IsAnyOpen();
    // With over set, the top screen must be that one; when nothing is open it is opened here
    // first, under its own rules, and its refusal stops both.
    return IsAnyOpen() ? IsOpen(rules.over->Id()) : OpenScreen(rules.over->Id());
}

bool GameUIScreensManager::OpenScreen(std::string_view key, const OpenScreenOptions& options) {
    const Entry& entry = EntryOf(key);
    if (!MakeWayFor(*entry.rules) || !Admits(*entry.rules)) return false;

    // The last screen's late hand-back would otherwise free the player under this one.
    blendBack.Cancel(Completion::Run);
    PlayIfNamed(entry.rules->sound);
    if (options.prepare) options.prepare();
    GameInputManager::Instance()->SetIsInUIPanel(true);
    // Must come before the push, after which the back entry is the new screen.
    if (IsAnyOpen()) SetShown(*openScreens.back().screen, false);
    openScreens.push_back(entry);
    if (const auto canvas = dynamic_cast<Component&>(*entry.screen).Get<Canvas>()) {
        // Counted after the push: the first screen gets 10, one over it 20.
        canvas->SetSortOrder(kSortOrderStep * static_cast<int>(openScreens.size()));
    }
    if (entry.rules->pause) {
        Time::SetScale(0);
        OnPaused.Raise();
    }
    if (options.camera) {
        screenCamera = options.camera;
        screenCameraBlend = options.blend;
        cameraSwitch = StartRoutine(SwitchCamera());
    }
    entry.screen->OpenMenu();
    return true;
}

void GameUIScreensManager::OpenPauseScreen() {
    OpenScreen(pauseScreen->Id());
}

void GameUIScreensManager::OpenPhotoMode() {
    CloseAllScreens();
    OpenScreen("photo-mode");
}

Routine GameUIScreensManager::SwitchCamera() {
    // The name must be set before the camera is activated, because it selects the blend.
    screenCamera->SetName(BlendOf(screenCameraBlend).cameraName);
    if (const auto player = PlayerRole::Holder()) {
        player->SetDialogueCam(true);
        player->AnimHandDown();
    }
    co_await EndOfFrame();
    screenCamera->SetActive(true);
}

// Closing

void GameUIScreensManager::CloseCurrOpenedScreen() {
    if (!IsAnyOpen()) return;
    // A copy, as the entry is erased below while its rules and key are still needed.
    const Entry closed = openScreens.back();
    if (!closed.screen->MayClose()) return;
    Guarded(this, [&] { closed.screen->CloseMenu(); });
    // Removed by its rules, not popped, so the right entry goes even if CloseMenu changed the
    // stack.
    std::erase_if(openScreens, [&](const Entry& entry) { return entry.rules == closed.rules; });
    if (IsAnyOpen()) {
        SetShown(*openScreens.back().screen, true);
        return OnScreenClosed.Raise(closed.rules->Id());
    }

    Time::SetScale(1);
    OnUnpaused.Raise();
    if (screenCamera) return RestoreView(closed.rules->Id());
    ReturnControl(closed.rules->Id());
}

void GameUIScreensManager::SetScreensShown(bool shown) {
    if (screensParent) screensParent->SetActive(shown);
}

void GameUIScreensManager::CloseAllScreens() {
    // The count is fixed first, so a screen that refuses to close cannot make this loop endlessly;
    // it and those below it stay open.
    for (std::size_t count = openScreens.size(); count > 0; --count) CloseCurrOpenedScreen();
}

void GameUIScreensManager::CloseAbove(std::string_view key) {
    const Handle<IUIScreen> screen = EntryOf(key).screen;
    const bool isOpen =
        std::ranges::any_of(openScreens, [&](const Entry& entry) { return entry.screen == screen; });
    // With A, B and C open, CloseAbove of A closes C, then B, and stops. When the key's screen is
    // not in the stack, the loop goes on until none is open.
    while (IsAnyOpen() && !(isOpen && CurrOpenScreen() == screen)) {
        const std::size_t count = openScreens.size();
        CloseCurrOpenedScreen();
        // One that may not close yet keeps those below it.
        if (openScreens.size() == count) return;
    }
}

void GameUIScreensManager::RestoreView(const std::string& key) {
    const float seconds = BlendOf(screenCameraBlend).seconds;
    const auto player = PlayerRole::Holder();
    if (player) player->SetDialogueCamDefaultBlendDur(seconds);
    // A screen closed in the frame it opened has its routine still waiting, which would go on to
    // use screenCamera after it is emptied below.
    StopRoutine(cameraSwitch);
    std::exchange(screenCamera, nullptr)->SetActive(false);

    // Captures key by value, since the caller's string is gone when a delayed blend ends. A screen
    // opened meanwhile runs this early by cancelling blendBack.
    const auto handBack = [this, player, key] {
        if (player) {
            player->SetDialogueCam(false);
            player->ResetDialogueCamDefaultBlendDur();
            player->AnimHandUp();
        }
        ReturnControl(key);
    };
    if (seconds == 0) return handBack();
    blendBack = After(seconds, handBack);
}

void GameUIScreensManager::ReturnControl(const std::string& key) {
    // Dropped before the event is raised, so a listener that opens another screen does not have
    // its own flag cleared afterwards.
    GameInputManager::Instance()->SetIsInUIPanel(false);
    if (const auto windows = UIUtilityManager::Existing()) windows->RenewLocks();
    OnScreenClosed.Raise(key);
}

// State

Handle<IUIScreen> GameUIScreensManager::ScreenOf(std::string_view key) const {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& e) { return e.rules->Id() == key; });
    return entry == entries.end() ? nullptr : entry->screen;
}

Handle<IUIScreen> GameUIScreensManager::CurrOpenScreen() const {
    return IsAnyOpen() ? openScreens.back().screen : nullptr;
}

bool GameUIScreensManager::IsOpen(std::string_view key) const {
    // Compares screens, not keys: true only for the top one, and then for both keys of a shared
    // panel. A screen hidden under another counts as not open.
    return CurrOpenScreen() == EntryOf(key).screen;
}

bool GameUIScreensManager::IsPaused() const {
    // Looks at hidden screens too, as one below may be the one that paused.
    return std::ranges::any_of(openScreens, [](const Entry& entry) { return entry.rules->pause; });
}

GameHud& GameUIScreensManager::Hud() const {
    return *hud;
}

void GameUIScreensManager::SetHUD(bool hudEnabled, const std::string& sourceID) {
    hud->SetHUD(hudEnabled, sourceID);
}

bool GameUIScreensManager::IsHudDisabled() const {
    return hud->IsHudDisabled();
}

void GameUIScreensManager::SetTopRightButtons(bool active) {
    // Switches the slot directly, with no source kept, so the last call wins.
    hud->Slot(HudSlot::TopButtons).SetActive(active);
}

}  // namespace varuk
