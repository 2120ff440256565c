#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace varuk {

/// A program's flags, or those of one of its subcommands. A name such as "--size" is a flag; one without
/// dashes is a positional argument. Values keep what they hold when they are not given.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);

    void Version(const std::string& text);
    void Flag(const std::string& name, bool& value, const std::string& help);
    /// T is `std::string`, `int`, `float`, `std::uint64_t` or `std::vector<std::string>`.
    template <class T>
    void Option(const std::string& name, T& value, const std::string& help);
    /// An option with a spelling of its own, such as "WxH". `read` tells whether the text has that form.
    void Option(const std::string& name, const std::string& form,
                std::function<bool(const std::string&)> read, const std::string& help);
    /// Makes an option that was added before compulsory.
    void Require(const std::string& name);

    /// One of the subcommands must be chosen. This one's flags may stand before or after its name.
    CommandLine Subcommand(const std::string& name, const std::string& description);
    bool WasChosen() const;

    /// When the program should end here (help, version or a mistake, all printed), gives its exit status.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;

    explicit CommandLine(std::shared_ptr<Parser> parser) : parser(std::move(parser)) {}

    std::shared_ptr<Parser> parser;
};

}  // namespace varuk
