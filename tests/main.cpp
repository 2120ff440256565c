#include <gmock/gmock.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    varuk::Log::SetSink([](varuk::Log::Level level, std::string_view message) {
        if (level == varuk::Log::Level::Error) ADD_FAILURE() << "Logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
