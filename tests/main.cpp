#include <gmock/gmock.h>

#include "engine/base/Log.h"

// The graphics driver stays loaded: once it is gone, the sanitizer takes what it kept for leaks.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    varuk::Log::SetSink([](varuk::Log::Level level, std::string_view message) {
        if (level == varuk::Log::Level::Error) ADD_FAILURE() << "Logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
