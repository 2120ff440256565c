/*
 * Reads the content folder, prints the mistakes that CheckContent finds with a closing count, and
 * exits with 1 if there were any.
 */
#include "Command.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/ContentCheck.h"

namespace varuk {
namespace {

class CheckCommand : public Command {
    void AddFlags(CommandLine& flags, Options&) override {
        flags.Flag("--unused", listsUnused,
                   "Also list the component types that neither content nor code uses");
    }

    int Run(const Options& options) override {
        const auto content = std::make_shared<const Content>(Content::ReadFolder(options.ContentFolder()));
        const ContentReport report = CheckContent(content);
        for (const auto& problem : report.problems) fmt::print("{}\n", problem);
        // These lists are for information: unused or unwired components change neither the count
        // of mistakes nor the exit code.
        if (listsUnused) {
            for (const auto& line : report.unusedComponents) fmt::print("unused: {}\n", line);
            for (const auto& name : report.unwiredComponents) fmt::print("unwired: {}\n", name);
        }
        // Printed even when nothing is wrong, so a good run still shows how many files were read.
        fmt::print("content files: {}, mistakes: {}\n", content->GetFiles().size(), report.problems.size());
        return report.problems.empty() ? 0 : 1;
    }

    bool listsUnused = false;
};

VARUK_COMMAND(CheckCommand, "check", "Load all content and print every mistake");

}  // namespace
}  // namespace varuk
