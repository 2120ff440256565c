#include <gmock/gmock.h>

#include "engine/base/Log.h"

/// The graphics driver leaks a little and is unloaded before the sanitizer can tell its name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    varuk::Log::SetSink([](varuk::Log::Level level, std::string_view message) {
        if (level == varuk::Log::Level::Error) ADD_FAILURE() << "Logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
