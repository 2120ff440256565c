/*
 * Builds the command line with one subcommand for each registered command, parses it and runs the
 * chosen one, whose result becomes the exit status.
 */
#include "Command.h"
#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Host.h"

using namespace varuk;

int main(int argc, char** argv) try {
    Desktop::KeepFreedMemory();
    Options options;
    CommandLine commandLine("varuk-dev", "The workshop tool. Without --data-dir it saves nothing.");
    commandLine.Version("varuk-dev " + Host::Version());
    options.AddSharedFlags(commandLine);

    std::vector<std::pair<CommandLine, std::unique_ptr<Command>>> commands;
    for (const Command::Entry& entry : Command::All()) {
        // These references point into the vector and may dangle after the next `emplace_back`, so
        // they serve this round only.
        auto& [flags, command] =
            commands.emplace_back(commandLine.Subcommand(entry.name, entry.description), entry.make());
        command->AddFlags(flags, options);
    }
    // A status from the parser ends the program before any command runs.
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    const auto chosen =
        std::ranges::find_if(commands, [](const auto& each) { return each.first.WasChosen(); });
    return chosen->second->Run(options);
} catch (const std::exception& fault) {
    fmt::print(stderr, "varuk-dev: {}\n", fault.what());
    return 1;
}
