/*
 * Runs the game from standard input: each line goes to the Driver, and its answer is printed as a
 * line of JSON.
 */
#include <iostream>

#include "Command.h"
#include "app/Application.h"
#include "drive/Driver.h"

namespace varuk {
namespace {

class DriveCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        // Returns whether the text was a valid time, which tells the flag's reader if it can be
        // accepted.
        const auto readNow = [&options](const std::string& text) {
            options.now = DateTime::FromIso(text);
            return options.now.has_value();
        };
        flags.Option("--seed", options.seed, "The seed of all randomness");
        flags.Option("--now", "YYYY-MM-DDTHH:MM:SS", readNow, "The date and time at the start");
        flags.Option("--locale", options.locale, "The system's language, such as id_ID");
        flags.Option("--scene", options.scene, "The scene to start in, in place of the first");
    }

    int Run(const Options& options) override {
        const auto content = Application::LoadContent(options);
        std::optional<Application> application;
        const auto errors = Driver::ErrorsDuring([&] { application.emplace(options, content); });
        // Errors while starting are fatal only if no application came of it; otherwise they are
        // logged, play goes on and the exit code is 1.
        if (!application) throw Fault(errors.back());
        for (const std::string& error : errors) Log::Error("{}", error);

        Driver driver(application->GetWorld());
        bool hasFailed = !errors.empty();
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines and comments get no answer, so a script must not wait for one.
            if (Words(line).IsEmpty() || line.starts_with('#')) continue;
            const Node answer = driver.Run(line);
            // One failed command marks the whole session, but later lines still run.
            hasFailed = hasFailed || answer.Find("error");
            std::cout << FormatJson(answer) << std::endl;
        }
        return hasFailed ? 1 : 0;
    }
};

VARUK_COMMAND(DriveCommand, "drive",
              "Play without a window: a command a line in, a line of JSON out. Try \"help\"");

}  // namespace
}  // namespace varuk
