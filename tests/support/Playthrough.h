#pragma once

#include <optional>

#include "app/Application.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace varuk {

/// Plays the real game through the driver, on a data folder of its own. The game starts with the first
/// command, so set `options` before that. Suites with "Long" in their name are left out under the sanitizers.
class Playthrough : public testing::Test {
protected:
    Playthrough();

    /// Runs one of `varuk-dev drive`'s commands and gives its answer. A failure ends the test.
    Node Do(std::string_view command);
    /// The same, but a failure is only reported in the answer.
    Node Try(std::string_view command) { return GetDriver().Run(command); }
    /// Runs frames until the condition holds; ends the test if that takes longer.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Ends the game without a chance to save, and starts it again on the same folders.
    void Restart();
    /// Gives the game a cloud folder from its next start on. Another name is another account.
    void UseCloud(const std::string& account = "cloud") { options.cloudDir = folder / account; }

    Driver& GetDriver();

    TempFolder folder;
    Options options;

private:
    std::optional<Application> application;
    std::optional<Driver> driver;
};

}  // namespace varuk
