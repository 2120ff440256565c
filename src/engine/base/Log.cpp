/*
 * Hands each message to one sink shared by the whole process.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace varuk::Log {
namespace {

void WriteToStandardError(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

// A static inside a function is built on first use, so messages logged while other globals are
// being constructed find a sink.
Sink& CurrentSink() {
    static Sink sink = WriteToStandardError;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view message) {
    CurrentSink()(level, message);
}

}  // namespace varuk::Log
