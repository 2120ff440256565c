/*
 * Builds one run of the game from its options and drives its frames. Content is read and checked
 * first; the constructor then locks the data folder, gives the world its services, installs the
 * load and save orders and enters a scene. `Play` opens the window and exchanges, advances and
 * draws until the host quits, then writes the preferences.
 */
#include "app/Application.h"

#include "app/SaveTables.h"
#include "engine/audio/Speakers.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace varuk {
namespace {

// Replaces the display's cap while the host is paused: the loop still comes round about every 100
// ms to exchange with the window, at little cost.
constexpr int kPausedFrameRate = 10;

/// Gives the world a T that works on the folder. Without a path, T's own default stays.
template <class T>
void ProvideOn(const std::string& path, World& world) {
    if (!path.empty()) world.Provide(std::make_shared<T>(std::make_shared<DiskFolder>(path)));
}

}  // namespace

std::shared_ptr<const Content> Application::LoadContent(const Options& options) {
    const std::string folder = options.ContentFolder();
    auto content = std::make_shared<const Content>(Content::ReadFolder(folder));
    if (content->GetFiles().empty()) throw Fault(fmt::format("there is no content in {}", folder));
    if (!content->GetProblems().IsEmpty()) {
        throw Fault(fmt::format("the content in {} is broken:\n{}", folder,
                                fmt::join(content->GetProblems().Lines(), "\n")));
    }
    return content;
}

Application::Application(const Options& options, std::shared_ptr<const Content> content)
    : world(std::move(content), options.seed) {
    // The lock comes before any service is put on the folder, so a folder that another game holds
    // throws here, before the preferences or analytics work on it. Without a data folder there is
    // nothing to lock.
    if (!options.dataDir.empty()) dataLock.emplace(options.dataDir);
    ProvideServices(options);
    world.Get<LoadOrder>() = MakeLoadOrder();
    world.Get<SaveOrder>() = MakeSaveOrder();
    LoadFirstScene(options);
}

void Application::ProvideServices(const Options& options) {
    Display& display = world.Get<Display>();
    display.SetSize(options.size);
    display.SetMobile(options.touch);
    if (options.fullscreen) display.SetMode(ScreenMode::Borderless);
    world.Get<Input>();

    world.Get<Host>().SetLocale(options.locale);
    if (options.isInteractive) world.Get<Host>().SetBrowser(Desktop::OpenInBrowser);
    // An interactive run hands `now` on even when it is empty. Other runs touch the calendar only
    // when a date is given.
    if (options.isInteractive || options.now) world.Get<Calendar>().start = options.now;

    ProvideOn<Preferences>(options.dataDir, world);
    ProvideOn<Analytics>(options.dataDir, world);
    ProvideOn<CloudSave>(options.cloudDir, world);
    // A data folder of `/tmp/a` and no pictures folder gives `/tmp/a/pictures`. With neither, the
    // path is empty and `ProvideOn` leaves the gallery's default.
    const bool hasOnlyData = options.picturesDir.empty() && !options.dataDir.empty();
    ProvideOn<Gallery>(hasOnlyData ? options.dataDir + "/pictures" : options.picturesDir, world);
}

void Application::LoadFirstScene(const Options& options) {
    Scenes& scenes = world.Get<Scenes>();
    if (!options.scene.empty()) {
        scenes.LoadNow(options.scene);
    } else if (!scenes.Ordered().empty()) {
        scenes.LoadNow(scenes.Ordered().front()->Id());
    }
}

void Application::Play() {
    const Display& display = world.Get<Display>();
    const Host& host = world.Get<Host>();
    window.emplace(WindowOptions{.title = kTitle, .size = display.Size()});
    const std::unique_ptr<Speakers> speakers = Speakers::Open();
    if (!speakers) Log::Info("No sound card was found: playing without sound");
    FramePacer pacer;
    while (!host.IsQuitting()) {
        const float seconds = pacer.NextFrame(host.IsPaused() ? kPausedFrameRate : display.FrameRateCap());
        window->Exchange(world);
        if (speakers) speakers->SetSuspended(host.IsPaused());
        // A paused pass ends after the exchange, which must still run for the pause to end. Its
        // seconds are dropped, so the world does not advance by them.
        if (host.IsPaused()) continue;
        world.Advance(seconds);
        if (speakers) speakers->Follow(world.Get<Audio>());
        world.Get<Renderer>().DrawFrame();
        window->Present();
    }
    Preferences& preferences = world.Get<Preferences>();
    preferences.Save();
    preferences.Finish();
}

}  // namespace varuk
