#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/platform/CommandLine.h"

namespace varuk {

/// A subcommand of `varuk-dev`. Each has a file in commands/, which ends with
///
///     VARUK_COMMAND(CheckCommand, "check", "Load all content and print every mistake");
class Command {
public:
    struct Entry {
        std::string name;
        std::string description;
        std::unique_ptr<Command> (*make)();
    };

    static const std::vector<Entry>& All();
    static bool Register(Entry entry);

    virtual ~Command() = default;

    /// Adds its own flags, which fill its fields or the options.
    virtual void AddFlags(CommandLine&, Options&) {}
    /// Gives the exit status. A `Fault` is printed, and makes that 1.
    virtual int Run(const Options& options) = 0;
};

#define VARUK_COMMAND(T, name, description)                               \
    [[maybe_unused]] static const bool registered##T = Command::Register( \
        {name, description, []() -> std::unique_ptr<Command> { return std::make_unique<T>(); }})

}  // namespace varuk
