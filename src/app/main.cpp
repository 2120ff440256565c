/*
 * Starts the game for a person at a desktop: sets defaults, lets the flags override them, then
 * builds the application and plays.
 */
#include <random>

#include "app/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Host.h"

using namespace varuk;

// The handler covers the whole body, so an exception from loading or playing ends as one message
// and exit code 1.
int main(int argc, char** argv) try {
    Desktop::KeepFreedMemory();
    Options options{.picturesDir = Desktop::PicturesFolder(),
                    .isInteractive = true,
                    .seed = std::random_device()(),
                    .locale = Desktop::Locale()};

    CommandLine commandLine("varuk", Application::kTitle);
    commandLine.Version("varuk " + Host::Version());
    options.AddSharedFlags(commandLine);
    commandLine.Flag("--fullscreen", options.fullscreen, "Fill the screen");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    // Filled in after the parse, so that `--data-dir` wins.
    if (options.dataDir.empty()) options.dataDir = Desktop::DataHome() + "/varuk";

    Application application(options);
    application.Play();
    return 0;
} catch (const std::exception& fault) {
    fmt::print(stderr, "varuk: {}\n", fault.what());
    return 1;
}
