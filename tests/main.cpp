#include <cstdio>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Log.h"

// The graphics driver stays loaded: once it is gone, the sanitizer takes what it kept for leaks.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

namespace {

std::set<std::filesystem::path> WorkingFolder() {
    std::set<std::filesystem::path> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) names.insert(entry.path());
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    varuk::Log::SetSink([](varuk::Log::Level level, std::string_view message) {
        if (level == varuk::Log::Level::Error) ADD_FAILURE() << "Logged error: " << message;
    });
    // Tests write into temporary folders only: what they leave in the checkout is in the way of the next
    // commit.
    const auto before = WorkingFolder();
    int result = RUN_ALL_TESTS();
    for (const auto& name : WorkingFolder()) {
        if (before.contains(name)) continue;
        std::fprintf(stderr, "A test left %s in the working folder\n", name.c_str());
        result = 1;
    }
    return result;
}
