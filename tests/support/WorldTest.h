#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace varuk {

/// The game's own content, parsed once for all tests.
std::shared_ptr<const Content> RealContent();

/// While it lives, the log must get an error that contains the text. Any other error fails the test.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();

private:
    std::string text;
    bool seen = false;
    Log::Sink outer;
};

/// A test with a world of its own, which starts without content.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest() { Start(""); }

    /// Begins again in a new world whose whole content is this YAML file.
    void Start(const std::string& yaml, std::uint64_t seed = 1);
    /// Begins again in a new world with the game's content, and this YAML file besides.
    void StartWithRealContent(const std::string& yaml = "");

    Object& Spawn(std::string_view templateId, const SpawnOptions& options = {});
    /// The object at that path, or its component; a `Fault` when there is none.
    Object& Find(std::string_view path);
    template <class T>
    T& Find(std::string_view path) {
        return *Find(path).Get<T>();
    }

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);

    std::unique_ptr<World> world;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace varuk

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& value, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << value[i];
    *out << ")";
}

}  // namespace glm
