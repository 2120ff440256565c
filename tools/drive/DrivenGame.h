#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "drive/Driver.h"

namespace varuk {

struct LiveData;

/// The real game on its folders, played through the driver's commands: what a playthrough or a long run
/// needs to start it, act on it, look at it and start it again, as a player who quits or whose game is
/// killed would. A failed command is a `Fault`.
class DrivenGame {
public:
    DrivenGame(Options options, std::shared_ptr<const Content> content)
        : options(std::move(options)), content(std::move(content)) {}

    /// Runs one of the driver's commands and gives its answer; a `Fault` when it fails.
    Node Do(std::string_view command);
    /// The same, but a failure is only reported in the answer.
    Node Try(std::string_view command) { return GetDriver().Run(command); }
    /// Taps the text or object, and lets what that opens or closes settle.
    void Tap(std::string_view what);
    /// Whether a text that is in sight and not covered contains this.
    bool Sees(std::string_view text);
    /// The key that uses the shown interaction whose label contains this: "e" for the first, then "t", "y"
    /// and "h"; "e" when none does.
    std::string KeyOf(std::string_view label);
    /// Runs frames until the condition holds; a `Fault` that names `what` if that takes longer.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30, std::string_view what = "");
    /// Until that scene is the active one and the loading screen has gone.
    void WaitForScene(std::string_view name);
    /// A stroke from the screen's middle of 160 pixels in that direction, by finger or mouse: 0 degrees is
    /// up, 90 is left.
    void Swipe(float degrees);
    /// Until the hand holds the bat, ready to swing it, as after its slot is taken.
    void WaitForBat();

    /// Waits through the splash or the loading screen until the main menu is there and its buttons have slid
    /// in.
    void ReachMenu();
    /// From the splash or the menu: takes the offered language if asked, presses Play and waits for the town.
    void ReachTown();

    /// Starts again on a save whose player has chosen a language and had the first rank's money, and that
    /// `change` has been applied to. It is written in the menu, or in that scene for what reads its content.
    void PrepareSave(const std::function<void(LiveData&)>& change, const std::string& scene = "");
    /// The same with the tutorial behind the player, every step of it claimed and paid.
    void PrepareTownSave(const std::function<void(LiveData&)>& change, const std::string& scene = "");

    /// Ends the game without a chance to save, and starts it again on the same folders: in its first scene,
    /// or in that one.
    void Restart(const std::string& scene = "");
    /// Ends the game without a chance to save.
    void Stop();
    bool IsRunning() const { return driver.has_value(); }

    /// Starts the game at the first command.
    Driver& GetDriver();
    const Options& GetOptions() const { return options; }
    Options& ChangeOptions() { return options; }

private:
    Options options;
    std::shared_ptr<const Content> content;
    std::optional<Application> application;
    std::optional<Driver> driver;
};

}  // namespace varuk
