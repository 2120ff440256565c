/*
 * Wraps CLI11 so that users of the header need none of it. Options are declared first and bind to
 * the caller's variables, which therefore have to outlive the parse that fills them. A subcommand
 * is a second handle on the same tree of parsers, and after the parse it can tell whether it was
 * the one chosen.
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>

namespace varuk {
namespace {

constexpr int kUsageStatus = 2;

}  // namespace

// `program` shares ownership of the whole tree, so `app` stays valid in a subcommand's handle even
// when the root's handle is gone.
struct CommandLine::Parser {
    std::shared_ptr<CLI::App> program;
    /// The program, or one of its subcommands.
    CLI::App& app;
};

CommandLine::CommandLine(const std::string& program, const std::string& description) {
    const auto app = std::make_shared<CLI::App>(description, program);
    // Subcommands copy this setting when they are added, so it has to come first.
    app->fallthrough();
    app->failure_message([program](const CLI::App*, const CLI::Error& error) {
        return program + ": " + error.what() + " (see --help)\n";
    });
    parser = std::make_shared<Parser>(Parser{app, *app});
}

void CommandLine::Version(const std::string& text) {
    parser->app.set_version_flag("--version", text);
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser->app.add_flag(name, value, help);
}

template <class T>
void CommandLine::Option(const std::string& name, T& value, const std::string& help) {
    parser->app.add_option(name, value, help);
}

template void CommandLine::Option(const std::string&, std::string&, const std::string&);
template void CommandLine::Option(const std::string&, int&, const std::string&);
template void CommandLine::Option(const std::string&, float&, const std::string&);
template void CommandLine::Option(const std::string&, std::uint64_t&, const std::string&);
template void CommandLine::Option(const std::string&, std::vector<std::string>&, const std::string&);

void CommandLine::Option(const std::string& name, const std::string& form,
                         std::function<bool(const std::string&)> read, const std::string& help) {
    // Captures copies, since this runs during `Parse`, when the arguments of this call may be
    // gone.
    const auto take = [=](const std::string& text) {
        if (!read(text)) throw CLI::ValidationError(name, "expected " + form + ", found \"" + text + "\"");
    };
    parser->app.add_option_function<std::string>(name, take, help)->type_name(form);
}

void CommandLine::Require(const std::string& name) {
    parser->app.get_option(name)->required();
}

CommandLine CommandLine::Subcommand(const std::string& name, const std::string& description) {
    parser->app.require_subcommand(1);
    return CommandLine(
        std::make_shared<Parser>(Parser{parser->program, *parser->app.add_subcommand(name, description)}));
}

bool CommandLine::WasChosen() const {
    return parser->app.parsed();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        parser->app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too: `exit` prints them and gives 0. The library's
        // various codes for mistakes all become 2.
        return parser->app.exit(error) == 0 ? 0 : kUsageStatus;
    }
}

}  // namespace varuk
