#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "drive/Driver.h"

namespace varuk {

class OfflineDataManager;

/// Whether the main menu's buttons and corner have finished coming in, so that a player can press them.
bool HasMenuComeIn(Driver& driver);

/// One game on its data folder, with a driver, that can be ended without a chance to save and started again,
/// as a player who quits or whose game is killed would.
class Session {
public:
    Session(Options options, std::shared_ptr<const Content> content)
        : options(std::move(options)), content(std::move(content)) {}

    /// Ends the game that runs, if any, and starts another: in its first scene, or in that one.
    Driver& Start(const std::string& scene = "");
    Driver& Get() { return *driver; }
    const Options& GetOptions() const { return options; }

    /// Runs one of the driver's commands; a `Fault` when it fails.
    void Do(std::string_view line);
    /// Runs frames until the condition holds; a `Fault` that names `what` after that many seconds.
    void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);
    /// Until that scene is the active one and the loading screen has gone.
    void WaitForScene(std::string_view name);
    /// Whether a text that is in sight and not covered contains this.
    bool Sees(std::string_view text) const;
    /// From the menu through its buttons, with the offered language if it asks, into the town.
    void PlayFromTheMenu();
    /// Writes the game of a player who has chosen a language and left the tutorial behind, as the game saves
    /// it, changed by `change` in the town, and starts again on it.
    void PrepareTownSave(const std::function<void(OfflineDataManager&)>& change);

private:
    Options options;
    std::shared_ptr<const Content> content;
    std::optional<Application> application;
    std::optional<Driver> driver;
};

}  // namespace varuk
