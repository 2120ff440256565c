#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace varuk {

/// A fault in code or content. It ends the hook, listener, routine or tween that met it and is logged as
/// an error; the game goes on.
class Fault : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Messages for developers. An error means a fault, and fails any test that did not expect it.
namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends all messages to `sink` and returns the one before. The first writes to standard error.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace varuk
